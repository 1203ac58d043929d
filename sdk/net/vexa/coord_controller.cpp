/*
 * Runs a retry loop that ends once a usable CDN list has arrived. The constructor takes over a
 * cached list, then RequestCoordUntilGot sends a request through RequestCoord; OnCoordAnswered
 * gets the outcome and, on failure, starts a frame routine that counts down and calls
 * RequestCoordUntilGot again. _openRequest and _waitRoutine hold 0 when idle and together keep a
 * second chain from starting, so each must be cleared before the next attempt.
 */
#include "sdk/net/vexa/coord_controller.h"

#include <algorithm>
#include <iostream>

#include "sdk/net/vexa/vexa_facade.h"

namespace Quillfern::VEXA {

CoordController::CoordController(Network::QNetwork& network, const VEXAServerLink& serverLink, CacheController& cache,
                                 InternetStateProvider internet, RequestHelper& helper,
                                 const IRequestsHeadersProvider& headers, Analytics& analytics)
    : _network(network),
      _serverLink(serverLink),
      _cache(cache),
      _internet(std::move(internet)),
      _helper(helper),
      _headers(headers),
      _analytics(analytics) {
    RequestCdns();
}

CoordController::~CoordController() {
    if (_waitRoutine != 0) {
        _helper.StopRoutine(_waitRoutine);
    }
    if (_openRequest != 0) {
        _network.Abort(_openRequest);
    }
}

std::optional<std::vector<std::string>> CoordController::ToList(const StringArray& cdns) {
    if (!cdns) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    for (const auto& cdn : *cdns) {
        // Only http and https bases: anything else would send requests
        // where the client must not go.
        if (cdn && (cdn->rfind("http://", 0) == 0 || cdn->rfind("https://", 0) == 0)) {
            list.push_back(*cdn);
        }
    }
    return list;
}

void CoordController::RequestCdns() {
    Bytes cached;
    if (_cache.GetCoordsContent(cached)) {
        auto coord = VEXAFacade::TryDeserialize<CoordContentResponseModelV2>(cached);
        if (coord.Ok()) {
            auto list = ToList(coord->Cdns);
            // A readable record with no usable base leaves _cdns unset; only an unreadable one is
            // cleared, as it would fail again at the next start.
            if (list && !list->empty()) {
                _cdns = std::move(list);
            }
        } else {
            _analytics.SendGameHandledExceptionMainTread(GameHandledException::parse_error, "coord",
                                                         coord.ErrorMessage());
            _cache.ClearCoordsContent();
        }
    }
    RequestCoordUntilGot();
}

void CoordController::RequestCoordUntilGot() {
    _requestCoordCooldown = 0;
    // One open request and one waiting routine at most: a wait in progress
    // fires at its next frame, an open request answers for this call too.
    if (_openRequest != 0 || _waitRoutine != 0) {
        return;
    }
    RequestCoord([this](bool ok) { OnCoordAnswered(ok); });
}

void CoordController::OnCoordAnswered(bool ok) {
    if (ok) {
        return;
    }
    const auto& delays = _serverLink.GetRequestDelays();
    const int count = static_cast<int>(delays.size());
    // The index stops at the last delay: with 30, 60, 120 the first failure waits 30, and the
    // sixth takes min(5, 2) = 2, so 120. An empty list falls back to 30.
    _requestCoordCooldown =
        count > 0
            ? static_cast<float>(delays[static_cast<std::size_t>(std::min(_requestCoordCooldownIndex, count - 1))])
            : 30.0f;
    ++_requestCoordCooldownIndex;
    _waitRoutine = _helper.StartRoutine([this](float delta) {
        _requestCoordCooldown -= delta;
        if (_requestCoordCooldown > 0) {
            return true;
        }
        // Must be cleared before the call below, whose guard would otherwise see a wait in
        // progress and return, ending the retries.
        _waitRoutine = 0;
        RequestCoordUntilGot();
        return false;
    });
}

void CoordController::ResetRequestCoordCooldown() {
    _requestCoordCooldownIndex = 0;
    RequestCoordUntilGot();
}

void CoordController::RefreshCDNs() {
    // Unlike ResetRequestCoordCooldown, this drops the list, so HasCDNs is false until a new
    // answer comes.
    _cdns.reset();
    _requestCoordCooldownIndex = 0;
    RequestCoordUntilGot();
}

void CoordController::RequestCoord(std::function<void(bool)> callback) {
    // With no provider set the check is skipped; being offline counts as a failure and takes the
    // same delayed retry.
    if (_internet && !_internet()) {
        callback(false);
        return;
    }
    const std::string url = _serverLink.GetLink() + CoordApi;
    Network::QNetworkRequestModel model(url);
    model.DownloadHandlerProvider = Network::QNetworkDownloadHandlerProviders::BufferHandlerProvider();
    model.Priority = 2147483647;
    model.Headers = Headers::CreateForCoord(_headers);
    model.TimeOutSeconds = static_cast<float>(std::max(0, _serverLink.GetTimeout()));
    model.InternetCheck = false;
    // OnSuccess reads the handler's data and disposes of it itself, so the queue must not do so
    // first.
    model.DisposeDownloadHandlerAfterSuccess = false;
    model.DisposeDownloadHandlerAfterFailByProtocol = true;
    // Shared with both callbacks, because they may run inside Get, before the request id is known.
    // Storing the id afterwards would mark a finished request as open and block later attempts.
    auto answered = std::make_shared<bool>(false);
    model.OnSuccess =
        _lifetime.Guard([this, answered, callback, url](const Network::QNetworkRequestSucceedResult& result) {
            *answered = true;
            _openRequest = 0;
            Bytes body;
            if (result.DownloadHandler != nullptr) {
                body = result.DownloadHandler->Data();
                result.DownloadHandler->Dispose();
            }
            if (body.empty()) {
                callback(false);
                return;
            }
            auto response = VEXAFacade::TryDeserialize<CoordResponseModelV2>(body);
            if (!response.Ok()) {
                callback(false);
                return;
            }
            try {
                // The new answer replaces the list before it is checked, so one without a usable
                // base also drops the cached list and counts as a failure.
                _cdns = response->Content ? ToList(response->Content->Cdns) : std::nullopt;
                if (!HasCDNs()) {
                    _cdns.reset();
                    callback(false);
                    return;
                }
                CoordContentResponseModelV2 content;
                // The filtered list is what gets cached. Listeners are told after that, when
                // CDNs() already holds it.
                content.Cdns = Strings(_cdns->begin(), _cdns->end());
                _cache.CacheCoord(content);
                OnCDNsUpdated.Raise();
                callback(true);
            } catch (const std::exception& error) {
                _analytics.SendGameHandledExceptionMainTread(GameHandledException::parse_error, url, error.what());
                callback(false);
            }
        });
    model.OnFailed = _lifetime.Guard([this, answered, callback](const Network::QNetworkRequestFailedResult&) {
        *answered = true;
        _openRequest = 0;
        callback(false);
    });
    const std::uint64_t id = _network.Get(std::move(model));
    if (id == 0) {
        callback(false);  // the queue is not ready: try again after the delay
        return;
    }
    if (!*answered) {  // the queue can answer inside Get
        _openRequest = id;
    }
}

}  // namespace Quillfern::VEXA
