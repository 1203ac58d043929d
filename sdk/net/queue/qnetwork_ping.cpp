/*
 * Turns ping settings into one item per address and answers callers online or offline from the
 * items' echoes. Initialize checks the settings and calls Connect, which resolves the host name if
 * one is used, builds the items, and retries through a helper routine on failure. Ping runs one
 * shared round: the first reachable answer ends it as online, and it ends as offline once every
 * item has timed out. Polling and retry waits are routines stepped by the helper, so they advance
 * only with its Tick.
 */
#include "sdk/net/queue/qnetwork_ping.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quillfern::Network {

namespace {
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Searches from the start after each removal, so a match formed by joining the two sides is
// removed too. The part must not be empty, since an empty one is found every time and the loop
// would not end.
void EraseAll(std::string& text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) {
        text.erase(at, part.size());
    }
}
}  // namespace

QNetworkPingSettings QNetworkPingSettings::GetDefaultSettings() {
    QNetworkPingSettings settings;
    settings.Ips = std::vector<std::string>{"1.1.1.1", "8.8.8.8"};
    return settings;
}

bool QNetworkPingSettings::IsValid() const {
    // A non-empty address list decides alone and HostOrUrl is not looked at. An empty list counts
    // the same as no list. One bad address rejects the whole set.
    if (Ips && !Ips->empty()) {
        for (const auto& ip : *Ips) {
            if (!::Engine::IsIpAddress(Trim(ip))) {
                return false;
            }
        }
    } else if (HostOrUrl.empty()) {
        return false;
    }
    return ResponseWaitLimit >= 2 && ResponseCheckRate > 0;
}

std::string QNetworkPingSettings::GetLogString() const {
    std::string text;
    if (Ips) {
        text = "Ips:";
        for (std::size_t i = 0; i < Ips->size(); ++i) {
            text += (i == 0 ? "" : ",") + (*Ips)[i];
        }
        text += ";";
    } else {
        text = "Ips:null;";
    }
    text += "HostOrUrl:" + HostOrUrl + ";";
    text += fmt::format(
        "MaxConnectionAttempts:{};ConnectionAttemptsInterval:{};ResponseWaitLimit:{};"
        "ResponseCheckRate:{};",
        MaxConnectionAttempts, ConnectionAttemptsInterval, ResponseWaitLimit, ResponseCheckRate);
    return text;
}

QNetworkPingIpItem::QNetworkPingIpItem(QNetworkRequestHelper& host, const QNetworkPingPlatform& platform,
                                       std::string ip, int waitLimitMs, float checkRate)
    : _host(host), _platform(platform), _ip(std::move(ip)), _waitLimitMs(waitLimitMs), _checkRate(checkRate) {}

QNetworkPingIpItem::~QNetworkPingIpItem() {
    AbortPing();
}

// Starts a fresh echo, dropping one still running, and answers once unless aborted first. The
// answer can arrive before this method returns, because the first poll is made right here.
void QNetworkPingIpItem::Ping(Answer answer) {
    if (!_host.IsActive()) {
        // With the host inactive no routine would be stepped, so the address is reported as
        // reachable instead of being left without an answer.
        answer(0, true);
        return;
    }
    AbortPing();
    _currentPing = -1;
    _echo = _platform.StartEcho(_ip);
    const double start = _host.NowSeconds();
    auto finish = [this, answer](int time, bool reachable) {
        _isInternetConnected = reachable;
        // The echo and routine id are cleared before answering because the answer may abort or
        // ping this item again, and a later reset would wipe out the new ping's state.
        _echo.reset();
        _routine = 0;
        answer(time, reachable);
    };
    auto poll = [this, start, finish]() -> bool {  // true: keep polling
        // A finished echo with a negative time does not count as a reply; polling goes on until
        // the wait limit.
        if (_echo && _echo->IsDone() && _echo->TimeMs() >= 0) {
            _currentPing = _echo->TimeMs();
            finish(_currentPing, true);
            return false;
        }
        if ((_host.NowSeconds() - start) * 1000.0 > _waitLimitMs) {
            _currentPing = _waitLimitMs;
            finish(_waitLimitMs, false);
            return false;
        }
        return true;
    };
    if (!poll()) {
        return;
    }
    // The helper runs a copy of the step on each tick, so the elapsed time is shared through a
    // pointer; a float captured by value would start from zero every time.
    auto waited = std::make_shared<float>(0.0f);
    _routine = _host.StartRoutine([this, waited, poll](float delta) {
        *waited += delta;
        if (*waited < _checkRate) {
            return true;
        }
        *waited = 0;
        // The routine goes on only if it is still the item's current one, as the poll may have
        // ended it or put another in its place.
        const QNetworkRequestHelper::RoutineId self = _routine;
        const bool keep = poll();
        return keep && _routine == self;
    });
}

void QNetworkPingIpItem::AbortPing() {
    _echo.reset();
    if (_routine != 0) {
        _host.StopRoutine(_routine);
        _routine = 0;
    }
}

QNetworkPing::QNetworkPing(QNetworkRequestHelper& host, QNetworkPingPlatform platform)
    : _host(host), _platform(std::move(platform)) {}

QNetworkPing::~QNetworkPing() {
    // The waiting step captures this object, so it must not outlive it. The items stop their own
    // routines in their destructors.
    if (_connectWait != 0) {
        _host.StopRoutine(_connectWait);
    }
}

void QNetworkPing::Initialize(std::optional<QNetworkPingSettings> settings) {
    // The settings are stored even when rejected, so that the error text and Settings() show what
    // was passed in.
    _settings = settings.value_or(QNetworkPingSettings{});
    if (!settings || !settings->IsValid()) {
        _lastError = "PingSettings is not valid, setting: '" + _settings.GetLogString() + "'";
        return;
    }
    if (!_settings.Ips || _settings.Ips->empty()) {
        std::string host = _settings.HostOrUrl;
        EraseAll(host, "https://");
        EraseAll(host, "http://");
        const auto slash = host.find('/');
        if (slash != std::string::npos && slash != 0) {
            host = host.substr(0, slash);
        }
        _hostName = host;
    }
    _isInitialized = true;
    Connect();
}

void QNetworkPing::Connect() {
    try {
        if (!_hostName.empty()) {
            const auto addresses = _platform.ResolveHost(_hostName);
            if (addresses.empty()) {
                // An empty result is thrown so that it shares the retry path below with exceptions
                // from the resolver.
                throw std::runtime_error("no ips fo host: " + _hostName);
            }
            _settings.Ips = addresses;
        }
        _items.clear();
        for (const auto& ip : *_settings.Ips) {
            _items.push_back(std::make_unique<QNetworkPingIpItem>(
                _host, _platform, Trim(ip), _settings.ResponseWaitLimit, _settings.ResponseCheckRate));
        }
        _isConnected = true;
    } catch (const std::exception& error) {
        _lastError = error.what();
        ++_connectAttempts;
        // A limit of zero or less means retrying without end. With a limit of 2, the first failure
        // starts a wait and the second gives up.
        if (_settings.MaxConnectionAttempts > 0 && _connectAttempts >= _settings.MaxConnectionAttempts) {
            return;
        }
        if (!_host.IsActive()) {
            return;
        }
        auto waited = std::make_shared<float>(0.0f);
        _connectWait = _host.StartRoutine([this, waited](float delta) {
            *waited += delta;
            if (*waited < static_cast<float>(_settings.ConnectionAttemptsInterval)) {
                return true;
            }
            // Cleared before the call because Connect may fail again and store the id of a new
            // wait here.
            _connectWait = 0;
            Connect();
            return false;
        });
    }
}

// Joins the running round or starts one. The callback may run before the id is returned, either
// because the gate is inactive or because an echo answers at once.
QNetworkPing::CallbackId QNetworkPing::Ping(Callback callback) {
    const CallbackId id = ++_lastCallback;
    if (!_isInitialized || !_isConnected) {
        callback(true);
        return id;
    }
    _callbacks.emplace_back(id, std::move(callback));
    if (_isPingSent) {
        return id;
    }
    // Set before the loop since an item can answer inside its own Ping. The loop condition then
    // stops further echoes from being started.
    _isPingSent = true;
    _unreachableAnswers = 0;
    const std::size_t total = _items.size();
    for (std::size_t i = 0; i < _items.size() && _isPingSent; ++i) {
        _items[i]->Ping([this, total](int, bool reachable) {
            if (!_isPingSent) {
                return;
            }
            if (reachable) {
                AbortPing();
                Finish(true);
            } else if (++_unreachableAnswers >= static_cast<int>(total)) {
                _isPingSent = false;
                Finish(false);
            }
        });
    }
    return id;
}

void QNetworkPing::Finish(bool online) {
    // The list is moved out first, so a callback that calls Ping adds to a new list and not to the
    // one being walked. Both callers clear _isPingSent beforehand, which lets that Ping start a
    // new round.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& [id, callback] : callbacks) {
        callback(online);
    }
}

void QNetworkPing::RemovePingCallback(CallbackId id) {
    if (!_isConnected || !_isPingSent) {
        return;
    }
    std::erase_if(_callbacks, [id](const auto& entry) { return entry.first == id; });
    // Once nobody is waiting for the answer, the remaining echoes are stopped.
    if (_callbacks.empty()) {
        AbortPing();
    }
}

// Ends the round without calling or dropping the callbacks; those still in the list are answered
// by the next round.
void QNetworkPing::AbortPing() {
    if (!_isPingSent) {
        return;
    }
    _isPingSent = false;
    for (auto& item : _items) {
        item->AbortPing();
    }
}

}  // namespace Quillfern::Network
