#pragma once
// The queue's three stages: the ping gate's pending list, the retry delay and
// the execution of attempts on the HTTP client.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "sdk/net/queue/qnetwork_analytics.h"
#include "sdk/net/queue/qnetwork_dependencies.h"
#include "sdk/net/queue/qnetwork_ping.h"
#include "sdk/net/queue/qnetwork_request.h"

namespace Quillfern::Network {

using QNetworkRequestCallback = std::function<void(const QNetworkRequestPtr&)>;
using QNetworkRequestFailCallback =
    std::function<void(const QNetworkRequestPtr&, const QNetworkRequestFailedResult&, bool retryAllowed)>;
using QNetworkRequestSuccessCallback =
    std::function<void(const QNetworkRequestPtr&, const QNetworkRequestSucceedResult&)>;
using QNetworkRequestList = std::vector<QNetworkRequestPtr>;
using QNetworkInProcessTable = std::map<std::uint64_t, QNetworkRequestPtr>;

// Requests held until a ping round answers.
class QNetworkPending {
public:
    QNetworkPending(QNetworkPing& ping, QNetworkRequestList& pending, QNetworkRequestCallback fail,
                    QNetworkRequestCallback execute);

    void ProcessRequest(const QNetworkRequestPtr& request);
    bool TryMarkLastAttempt(std::uint64_t id);
    bool TryAbortRequest(std::uint64_t id);
    void OnPingReceived(bool online);

private:
    void StartRound();

    QNetworkPing& _ping;
    QNetworkRequestList& _pending;
    QNetworkRequestCallback _fail;
    QNetworkRequestCallback _execute;
    bool _isCallbackProcessing = false;
    QNetworkPing::CallbackId _roundCallback = 0;
};

// Requests waiting out their retry delay in frame time.
class QNetworkDelayWait {
public:
    explicit QNetworkDelayWait(QNetworkRequestCallback done) : _done(std::move(done)) {}

    void ProcessRequest(const QNetworkRequestPtr& request);
    void Update(float deltaSeconds);
    bool TryForceRun(std::uint64_t id);
    bool TryAbort(std::uint64_t id);
    [[nodiscard]] std::size_t Count() const { return _delayed.size(); }

private:
    QNetworkRequestCallback _done;
    QNetworkRequestList _delayed;
};

// Runs attempts on the HTTP client and classifies their outcomes.
class QNetworkExecute {
public:
    QNetworkExecute(::Engine::HttpClient& client, const IQNetworkAppController* app, const QNetworkAnalytics& analytics,
                    std::uint32_t settings, QNetworkInProcessTable& table, QNetworkRequestFailCallback fail,
                    QNetworkRequestSuccessCallback done);

    void ExecuteRequest(const QNetworkRequestPtr& request);
    void Update(float deltaSeconds);
    void SetSettings(std::uint32_t settings) { _settings = settings; }
    // Aborts an executing request; false when it is not executing.
    bool TryAbort(std::uint64_t id);

private:
    void ProcessRequest(const QNetworkRequestPtr& request, float deltaSeconds);
    void Release(QNetworkRequest& request, bool disposeSink);

    ::Engine::HttpClient& _client;
    const IQNetworkAppController* _app;
    const QNetworkAnalytics& _analytics;
    std::uint32_t _settings;
    QNetworkInProcessTable& _table;
    QNetworkRequestFailCallback _fail;
    QNetworkRequestSuccessCallback _done;
    std::vector<std::uint64_t> _updateIds;
};

}  // namespace Quillfern::Network
