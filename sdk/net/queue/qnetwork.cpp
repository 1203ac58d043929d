/*
 * Moves each request between a waiting list, a ping stage, an execute stage and a delay stage.
 * Submit and the delay stage both enter through TryExecuteRequest, which picks the next place from
 * the free slots and the network state. Requests in process or pending take up slots; waiting and
 * delayed ones do not. When a stage reports an outcome, the callbacks here choose between a retry
 * and a final result, then offer the slots to the waiting list. Initialize must run first, as it
 * creates the stages.
 */
#include "sdk/net/queue/qnetwork.h"

#include <algorithm>

#include "engine/net/network_reachability.h"
#include "sdk/net/queue/url_reachability.h"

namespace Quillfern::Network {

QNetwork::QNetwork(::Engine::HttpClient& client, std::uint8_t limit, std::optional<QNetworkPingSettings> pingSettings,
                   bool usePingForRequests, QNetworkPingPlatform pingPlatform)
    : _client(client), _limit(limit), _helper(client), _usePing(usePingForRequests) {
    _ping = std::make_unique<QNetworkPing>(_helper, std::move(pingPlatform));
    _ping->Initialize(pingSettings ? pingSettings : QNetworkPingSettings::GetDefaultSettings());
}

// The subscriptions go first, so no frame tick or config change reaches the queue during teardown.
// An entry in process may have no web request yet, hence the null check.
QNetwork::~QNetwork() {
    _updateToken.Reset();
    if (_config != nullptr) {
        _configToken.Reset();
    }
    for (auto& [id, request] : _inProcess) {
        if (request->WebRequest != nullptr) {
            request->WebRequest->Abort();
            request->WebRequest->Dispose();
        }
    }
}

void QNetwork::Initialize(const IQNetworkAppController* app, IQNetworkConfigController* config,
                          IQNetworkAnalyticsSender* analytics) {
    if (_isInitialized) {
        return;
    }
    _app = app;
    _config = config;
    _analytics = std::make_unique<QNetworkAnalytics>(analytics);
    if (_config != nullptr) {
        _settings =
            _config->GetConfigValue(SettingsKey, static_cast<std::uint32_t>(QNetworkConfigSettings::DefaultValue));
    }
    _updateToken = _helper.OnUpdate.Subscribe([this](float delta) { OnUpdate(delta); });
    // The lambda reads _executeStage when it is called, not here, so the pending stage can be
    // built before the execute stage exists.
    _pendingStage = std::make_unique<QNetworkPending>(
        *_ping, _pending, [this](const QNetworkRequestPtr& r) { OnPendingFail(r); },
        [this](const QNetworkRequestPtr& r) { _executeStage->ExecuteRequest(r); });
    _delayStage = std::make_unique<QNetworkDelayWait>([this](const QNetworkRequestPtr& r) { TryExecuteRequest(r); });
    _executeStage = std::make_unique<QNetworkExecute>(
        _client, _app, *_analytics, _settings, _inProcess,
        [this](const QNetworkRequestPtr& r, const QNetworkRequestFailedResult& f, bool retry) {
            OnRequestFail(r, f, retry);
        },
        [this](const QNetworkRequestPtr& r, const QNetworkRequestSucceedResult& s) { OnRequestDone(r, s); });
    if (_config != nullptr) {
        _configToken = _config->ConfigUpdated.Subscribe([this] { OnConfigUpdated(); });
    }
    _isInitialized = true;
}

void QNetwork::OnConfigUpdated() {
    // The current value is the fallback, so a missing key keeps the settings in force. The execute
    // stage has to be told separately.
    _settings = _config->GetConfigValue(SettingsKey, _settings);
    _executeStage->SetSettings(_settings);
}

std::uint64_t QNetwork::Get(QNetworkRequestModel model) {
    return Submit(std::move(model), QNetworkRequestType::Get);
}

std::uint64_t QNetwork::Post(QNetworkRequestModel model) {
    return Submit(std::move(model), QNetworkRequestType::Post);
}

std::uint64_t QNetwork::Submit(QNetworkRequestModel model, QNetworkRequestType type) {
    if (!_isInitialized) {
        return 0;
    }
    const std::uint64_t id = ++_createdCount;
    auto request = std::make_shared<QNetworkRequest>(id, type, std::move(model));
    TryExecuteRequest(request);
    return id;
}

bool QNetwork::HasInternet() const {
    return ::Engine::NetworkReachability::HasInternet();
}

int QNetwork::RequestsDelayedNow() const {
    return _delayStage != nullptr ? static_cast<int>(_delayStage->Count()) : 0;
}

QNetworkRequestFailedResult QNetwork::NoInternet(const QNetworkRequest& request) const {
    return QNetworkRequestFailedResult(request.Model.Url, QNetworkRequestFailedReason::NoInternet,
                                       request.AttemptNumber, -1, "no internet");
}

void QNetwork::TryExecuteRequest(const QNetworkRequestPtr& request) {
    // With a limit of 7, five requests in process and two pending send the next one to the waiting
    // list, before any network check and without using up an attempt.
    if (RequestsInProcessNow() + RequestsInPendingNow() >= _limit) {
        AddRequestToWaitingList(request);
        return;
    }
    if (request->Model.InternetCheck && !CanReach(request->Model.Url)) {
        // An unreachable network costs an attempt although nothing was sent. With AttemptsLimit 3,
        // going from 1 to 2 leads to a delay, and going from 2 to 3 ends the request with both
        // failure callbacks.
        ++request->AttemptNumber;
        if (request->AttemptNumber >= request->AttemptsLimit || request->IsForceLastAttempt) {
            _helper.InvokeCallback(request->Model.OnFailedAttempt, NoInternet(*request));
            _helper.InvokeCallback(request->Model.OnFailed, NoInternet(*request));
        } else {
            // Queued before the callback runs, so a callback that calls Abort or
            // ForceRunLastAttempt with this id can find the request in the delay stage.
            _delayStage->ProcessRequest(request);
            _helper.InvokeCallback(request->Model.OnFailedAttempt, NoInternet(*request));
        }
        return;
    }
    if (request->Model.InternetCheck && _usePing) {
        _pendingStage->ProcessRequest(request);
        return;
    }
    _executeStage->ExecuteRequest(request);
}

void QNetwork::AddRequestToWaitingList(const QNetworkRequestPtr& request) {
    _waiting.Add(request);
}

void QNetwork::OnUpdate(float deltaSeconds) {
    _delayStage->Update(deltaSeconds);
    _executeStage->Update(deltaSeconds);
}

// A failed ping counts as an attempt, just like the failed reachability check in
// TryExecuteRequest. The slots are offered again at the end, since pending requests count against
// the limit.
void QNetwork::OnPendingFail(const QNetworkRequestPtr& request) {
    ++request->AttemptNumber;
    if (request->AttemptNumber < request->AttemptsLimit) {
        _delayStage->ProcessRequest(request);
        _helper.InvokeCallback(request->Model.OnFailedAttempt, NoInternet(*request));
    } else {
        _helper.InvokeCallback(request->Model.OnFailedAttempt, NoInternet(*request));
        _helper.InvokeCallback(request->Model.OnFailed, NoInternet(*request));
    }
    OnRequestsSlotsChanged();
}

void QNetwork::OnRequestFail(const QNetworkRequestPtr& request, const QNetworkRequestFailedResult& result, bool retry) {
    // All four conditions are needed for another attempt, so a request without InternetCheck ends
    // at its first failure even when the error is retryable.
    if (!request->IsForceLastAttempt && retry && request->Model.InternetCheck &&
        request->AttemptNumber < request->AttemptsLimit) {
        _delayStage->ProcessRequest(request);
        _helper.InvokeCallback(request->Model.OnFailedAttempt, result);
    } else {
        _helper.InvokeCallback(request->Model.OnFailedAttempt, result);
        _helper.InvokeCallback(request->Model.OnFailed, result);
    }
    OnRequestsSlotsChanged();
}

void QNetwork::OnRequestDone(const QNetworkRequestPtr& request, const QNetworkRequestSucceedResult& result) {
    _helper.InvokeCallback(request->Model.OnSuccess, result);
    OnRequestsSlotsChanged();
}

void QNetwork::OnRequestsSlotsChanged() {
    // Pending requests are not subtracted here, but TryExecuteRequest counts them and puts a
    // request back on the list when no slot is left. Fixing n beforehand keeps such returns from
    // prolonging the loop: with limit 7, five in process, two pending and three waiting, n is 2
    // and both requests go back.
    const int free = static_cast<int>(_limit) - RequestsInProcessNow();
    const int n = std::min(free, static_cast<int>(_waiting.Size()));
    for (int i = 0; i < n && !_waiting.Empty(); ++i) {
        TryExecuteRequest(_waiting.TakeHead());
    }
}

// Looks through the stages in turn and stops at the first that knows the id; an unknown or
// finished id has no effect. Requests in process or waiting are only flagged, and the flag is read
// when they next fail.
void QNetwork::ForceRunLastAttempt(std::uint64_t id) {
    if (!_isInitialized) {
        return;
    }
    if (auto it = _inProcess.find(id); it != _inProcess.end()) {
        it->second->IsForceLastAttempt = true;
        return;
    }
    if (_pendingStage->TryMarkLastAttempt(id)) {
        return;
    }
    if (_delayStage->TryForceRun(id)) {
        return;
    }
    if (auto request = _waiting.Find(id)) {
        request->IsForceLastAttempt = true;
    }
}

void QNetwork::Abort(std::uint64_t id) {
    if (!_isInitialized) {
        return;
    }
    // Only the execute and pending stages hold slots, so only these two branches let waiting
    // requests move up.
    if (_executeStage->TryAbort(id)) {
        OnRequestsSlotsChanged();
        return;
    }
    if (_pendingStage->TryAbortRequest(id)) {
        OnRequestsSlotsChanged();
        return;
    }
    if (_delayStage->TryAbort(id)) {
        return;
    }
    _waiting.Remove(id);
}

}  // namespace Quillfern::Network
