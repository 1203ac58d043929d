/*
 * Takes a request through its three waits: for a ping answer, for the end of a retry delay, and
 * for the HTTP client to finish an attempt. The stages don't call one another; they pass a request
 * on through the callbacks given to their constructors. The pending list and the in-process table
 * are references to containers held elsewhere, while the delay stage owns its list. A stage takes
 * a request out of its container before calling back, because the callback may add, abort or run
 * requests in the same stage.
 */
#include "sdk/net/queue/qnetwork_stages.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sdk/net/queue/qnetwork_headers.h"

namespace Quillfern::Network {

using ::Engine::HttpMethod;
using ::Engine::HttpResult;

namespace {
bool Contains(const QNetworkRequestList& list, const QNetworkRequestPtr& request) {
    return std::find(list.begin(), list.end(), request) != list.end();
}

// The returned pointer keeps the request alive after its entry is erased. An unknown id gives
// nullptr and leaves the list as it was, which the abort and force methods turn into false.
QNetworkRequestPtr TakeById(QNetworkRequestList& list, std::uint64_t id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& r) { return r->Id == id; });
    if (it == list.end()) {
        return nullptr;
    }
    QNetworkRequestPtr request = *it;
    list.erase(it);
    return request;
}
}  // namespace

// ---- pending (ping gate) ----

QNetworkPending::QNetworkPending(QNetworkPing& ping, QNetworkRequestList& pending, QNetworkRequestCallback fail,
                                 QNetworkRequestCallback execute)
    : _ping(ping), _pending(pending), _fail(std::move(fail)), _execute(std::move(execute)) {}

// Only the first request of an empty list starts a ping; later ones share its answer. While
// answers are being handed out no round starts here, because OnPingReceived starts one at its end
// if the list isn't empty.
void QNetworkPending::ProcessRequest(const QNetworkRequestPtr& request) {
    _pending.push_back(request);
    if (_pending.size() == 1 && !_isCallbackProcessing) {
        StartRound();
    }
}

void QNetworkPending::StartRound() {
    _roundCallback = _ping.Ping([this](bool online) { OnPingReceived(online); });
}

// Only sets the flag: the request stays in the list and still waits for the ping's answer.
bool QNetworkPending::TryMarkLastAttempt(std::uint64_t id) {
    for (auto& request : _pending) {
        if (request->Id == id) {
            request->IsForceLastAttempt = true;
            return true;
        }
    }
    return false;
}

bool QNetworkPending::TryAbortRequest(std::uint64_t id) {
    if (TakeById(_pending, id) == nullptr) {
        return false;
    }
    // With nobody left to wait, the ping callback is withdrawn. Inside OnPingReceived the round
    // has already answered, so there is nothing to withdraw.
    if (_pending.empty() && !_isCallbackProcessing) {
        _ping.RemovePingCallback(_roundCallback);
    }
    return true;
}

void QNetworkPending::OnPingReceived(bool online) {
    _isCallbackProcessing = true;
    // The loop walks a copy because the callbacks may change _pending. With A and B held, if A's
    // callback aborts B, B is still in the copy but fails the Contains test and is skipped. A
    // request added by a callback isn't in the copy and waits for the next round.
    const QNetworkRequestList snapshot = _pending;
    for (const auto& request : snapshot) {
        if (!Contains(_pending, request)) {
            continue;
        }
        _pending.erase(std::find(_pending.begin(), _pending.end(), request));
        (online ? _execute : _fail)(request);
    }
    _isCallbackProcessing = false;
    if (!_pending.empty()) {
        StartRound();
    }
}

// ---- retry delay ----

void QNetworkDelayWait::ProcessRequest(const QNetworkRequestPtr& request) {
    const auto& delays = request->Model.Delays();
    if (delays.empty()) {
        request->AttemptDelaySeconds = 0.0f;
    } else {
        // Attempt 1 uses the first delay, and attempts past the end repeat the last one: with {10,
        // 20}, failed attempts 1, 2 and 3 wait 10, 20 and 20 seconds. The test for 0 keeps the
        // subtraction from wrapping round.
        const std::size_t index =
            std::min<std::size_t>(request->AttemptNumber == 0 ? 0 : request->AttemptNumber - 1u, delays.size() - 1);
        request->AttemptDelaySeconds = static_cast<float>(delays[index]);
    }
    // Even a zero delay goes through the list, so _done is called from Update or TryForceRun and
    // not from inside this method.
    _delayed.push_back(request);
}

void QNetworkDelayWait::Update(float deltaSeconds) {
    // The delays count down in place; only a frame in which some ran out lists those requests
    // (a callback may add, abort or run delayed requests), so a frame of waiting allocates nothing.
    std::size_t ready = 0;
    for (const auto& request : _delayed) {
        if (!request->AttemptDelaySeconds) {
            continue;
        }
        *request->AttemptDelaySeconds -= deltaSeconds;
        ready += request->IsReadyToNewAttempt() ? 1 : 0;
    }
    if (ready == 0) {
        return;
    }
    QNetworkRequestList due;
    due.reserve(ready);
    // Requests that ran out together are listed in the order they entered the stage, not by who
    // ran out first.
    for (const auto& request : _delayed) {
        if (request->IsReadyToNewAttempt()) {
            due.push_back(request);
        }
    }
    for (const auto& request : due) {
        const auto it = std::find(_delayed.begin(), _delayed.end(), request);
        // An earlier callback in this loop may have aborted or force-run this request, or put it
        // back with a new delay. It is therefore looked up and tested again before it runs.
        if (it == _delayed.end() || !request->IsReadyToNewAttempt()) {
            continue;
        }
        request->AttemptDelaySeconds.reset();
        _delayed.erase(it);
        _done(request);
    }
}

// Runs _done before returning, whatever is left of the delay. The flag makes this attempt the
// final one.
bool QNetworkDelayWait::TryForceRun(std::uint64_t id) {
    QNetworkRequestPtr request = TakeById(_delayed, id);
    if (request == nullptr) {
        return false;
    }
    request->AttemptDelaySeconds.reset();
    request->IsForceLastAttempt = true;
    _done(request);
    return true;
}

bool QNetworkDelayWait::TryAbort(std::uint64_t id) {
    return TakeById(_delayed, id) != nullptr;
}

// ---- execution ----

QNetworkExecute::QNetworkExecute(::Engine::HttpClient& client, const IQNetworkAppController* app,
                                 const QNetworkAnalytics& analytics, std::uint32_t settings,
                                 QNetworkInProcessTable& table, QNetworkRequestFailCallback fail,
                                 QNetworkRequestSuccessCallback done)
    : _client(client),
      _app(app),
      _analytics(analytics),
      _settings(settings),
      _table(table),
      _fail(std::move(fail)),
      _done(std::move(done)) {}

void QNetworkExecute::ExecuteRequest(const QNetworkRequestPtr& request) {
    request->LastAttemptSeconds = 0;
    // Counted before the headers are checked, so a request refused for its headers on the first
    // try reports attempt 1.
    ++request->AttemptNumber;
    HttpMethod method = HttpMethod::Get;
    switch (request->Type) {
        case QNetworkRequestType::Get:
            method = HttpMethod::Get;
            break;
        case QNetworkRequestType::Post:
            method = HttpMethod::Post;
            break;
        case QNetworkRequestType::Delete:
            method = HttpMethod::Delete;
            break;
        default:
            throw std::out_of_range("QNetworkRequest.Type");
    }
    auto web = _client.Create(method, request->Model.Url);
    if (!request->Model.Data.empty()) {
        web->SetUploadData(request->Model.Data);
    }
    static const QNetworkHeaderStrategyAbort defaultStrategy;
    const IQNetworkHeaderStrategy* strategy = &defaultStrategy;
    if (request->Model.HeaderStrategy != nullptr) {
        strategy = request->Model.HeaderStrategy.get();
    }
    if (!QNetworkHeaders::AssignHeaders(*web, request->Model.Headers, _app, *strategy, _analytics)) {
        web->Dispose();
        // This failure is reported while ExecuteRequest is still running, before the request
        // enters the table, and it allows no retry.
        _fail(request,
              QNetworkRequestFailedResult(request->Model.Url, QNetworkRequestFailedReason::InvalidHeaders,
                                          request->AttemptNumber, -1, "Invalid headers"),
              false);
        return;
    }
    // The client takes whole seconds, so the limit is rounded up: 0.4 becomes 1, where the cast
    // alone would give 0.
    web->SetTimeoutSeconds(static_cast<int>(std::ceil(request->Model.TimeOutSeconds)));
    // Release decides about the sink instead, because a result may hand it to the caller after the
    // web request is gone.
    web->SetDisposeDownloadHandlerOnDispose(false);
    web->SetDownloadHandler(request->DownloadHandlerAssigned
                                ? request->Model.DownloadHandlerProvider()
                                : QNetworkDownloadHandlerProviders::BufferHandlerProvider()());
    request->WebRequest = web;
    _table[request->Id] = request;
    web->Send();
    // The queue's own timer is set again for each attempt. It keeps the unrounded value and counts
    // frame time.
    if (request->Model.TimeOutSeconds > 0) {
        request->TimeOutSecondsLast = request->Model.TimeOutSeconds;
    }
}

void QNetworkExecute::Update(float deltaSeconds) {
    if (_table.empty()) {
        return;
    }
    // The ids are listed first (a request's end changes the table) in a list kept across frames.
    std::vector<std::uint64_t> ids = std::move(_updateIds);
    ids.clear();
    for (const auto& entry : _table) {
        ids.push_back(entry.first);
    }
    for (const std::uint64_t id : ids) {
        // Looked up again by id, since the callback of an earlier request may have ended this one.
        auto it = _table.find(id);
        if (it == _table.end() || it->second->IsAborted) {
            continue;
        }
        // This copy keeps the request alive once ProcessRequest erases its table entry; the
        // references held there point into it.
        const QNetworkRequestPtr request = it->second;
        ProcessRequest(request, deltaSeconds);
    }
    _updateIds = std::move(ids);
}

void QNetworkExecute::Release(QNetworkRequest& request, bool disposeSink) {
    if (request.WebRequest == nullptr) {
        return;
    }
    // The sink is fetched while the web request still exists. Calling Release again does nothing,
    // as WebRequest is then null.
    const auto sink = request.WebRequest->GetDownloadHandler();
    request.WebRequest->Dispose();
    if (disposeSink && sink != nullptr) {
        sink->Dispose();
    }
    request.WebRequest.reset();
}

void QNetworkExecute::ProcessRequest(const QNetworkRequestPtr& request, float deltaSeconds) {
    if (request->TimeOutSecondsLast) {
        *request->TimeOutSecondsLast -= deltaSeconds;
    }
    request->LastAttemptSeconds += deltaSeconds;
    auto& web = request->WebRequest;
    const std::string& url = request->Model.Url;
    const int attempt = request->AttemptNumber;
    // Completion is tested before the timer, so an attempt that finishes in the frame where its
    // time runs out counts as finished.
    if (web->IsDone()) {
        const auto sink = web->GetDownloadHandler();
        if (request->DownloadHandlerAssigned && (sink == nullptr || sink->IsDisposed())) {
            Release(*request, true);
            _table.erase(request->Id);
            _fail(request,
                  QNetworkRequestFailedResult(url, QNetworkRequestFailedReason::DownloadHandlerDisposed, attempt, -1,
                                              "download handler was disposed"),
                  false);
            return;
        }
        // Code and error are copied out now because Release resets WebRequest, to which web is a
        // reference.
        const std::int64_t code = web->ResponseCode();
        const std::string error = web->Error();
        switch (web->Result()) {
            case HttpResult::Success: {
                QNetworkRequestSucceedResult result;
                result.Url = url;
                result.ResponseHeaders = web->ResponseHeaders();
                result.ResponseCode = code;
                result.RetriesDone = attempt - 1;
                result.LastAttemptSeconds = request->LastAttemptSeconds;
                // The sink is passed on even if Release disposes it, so the callback can get a
                // disposed one.
                result.DownloadHandler = sink;
                Release(*request, request->Model.DisposeDownloadHandlerAfterSuccess);
                _table.erase(request->Id);
                _done(request, result);
                return;
            }
            case HttpResult::ConnectionError:
            case HttpResult::InProgress:
                Release(*request, true);
                _table.erase(request->Id);
                _fail(request,
                      QNetworkRequestFailedResult(url, QNetworkRequestFailedReason::ConnectionError, attempt, code,
                                                  error),
                      true);
                return;
            case HttpResult::DataProcessingError: {
                // Must come before Release, while the request still has its web request to report
                // on.
                if (HasFlag(_settings, QNetworkConfigSettings::UseAnalyticsOnDataProcessingError)) {
                    _analytics.RequestError(*request);
                }
                Release(*request, true);
                _table.erase(request->Id);
                _fail(request,
                      QNetworkRequestFailedResult(url, QNetworkRequestFailedReason::DataProcessingError, attempt, code,
                                                  error),
                      HasFlag(_settings, QNetworkConfigSettings::UseRetryOnDataProcessingError));
                return;
            }
            case HttpResult::ProtocolError: {
                // 0, 408 and 500 to 599 may be retried; other codes, such as 404 or 429, end the
                // request at once.
                const bool retryable = code == 0 || code == 408 || (code >= 500 && code <= 599);
                const bool lastAttempt =
                    request->IsForceLastAttempt || request->AttemptNumber >= request->AttemptsLimit;
                // The error body is kept only if the model asks for it and no retry can follow. A
                // 404 keeps it on attempt 1, while a 503 on attempt 2 of 5 has its sink disposed.
                const bool keepSink = !request->Model.DisposeDownloadHandlerAfterFailByProtocol &&
                                      !request->IsAborted && (!retryable || lastAttempt);
                Release(*request, !keepSink);
                _table.erase(request->Id);
                _fail(request,
                      QNetworkRequestFailedResult(url, QNetworkRequestFailedReason::ResponseCode, attempt, code, error,
                                                  keepSink ? sink : nullptr),
                      retryable);
                return;
            }
        }
        return;
    }
    if (request->TimedOut()) {
        web->Abort();
        Release(*request, true);
        _table.erase(request->Id);
        _fail(request, QNetworkRequestFailedResult(url, QNetworkRequestFailedReason::TimeOut, attempt, -1, "timeout"),
              true);
    }
}

// Calls neither _fail nor _done, so whoever aborts has to free what the request occupied.
bool QNetworkExecute::TryAbort(std::uint64_t id) {
    auto it = _table.find(id);
    if (it == _table.end()) {
        return false;
    }
    const QNetworkRequestPtr request = it->second;
    if (!request->IsAborted) {
        if (request->WebRequest != nullptr) {
            request->WebRequest->Abort();
        }
        Release(*request, true);
        request->IsAborted = true;
    }
    _table.erase(id);
    return true;
}

}  // namespace Quillfern::Network
