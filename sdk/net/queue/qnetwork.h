#pragma once
// QNetwork: the shared queue of HTTP requests. Gives each request an id, runs
// at most `limit` at once (the rest wait, highest priority first), checks the
// network before each attempt of requests that ask for it, retries retryable
// failures after per-request delays of frame time, and reports every failed
// attempt and the final outcome through the model's callbacks, on the main
// thread. Everything runs on the main thread; the frame loop calls
// Helper().Tick(delta) once per frame.
//
//   QNetwork queue(client, 7);
//   queue.Initialize(&app, &config, &analytics);
//   QNetworkRequestModel model(url);
//   model.OnSuccess = [](const QNetworkRequestSucceedResult& r) { ... };
//   queue.Get(model);

#include <cstdint>
#include <memory>
#include <optional>

#include "sdk/net/queue/qnetwork_analytics.h"
#include "sdk/net/queue/qnetwork_dependencies.h"
#include "sdk/net/queue/qnetwork_ping.h"
#include "sdk/net/queue/qnetwork_request_helper.h"
#include "sdk/net/queue/qnetwork_stages.h"
#include "sdk/net/queue/qnetwork_waiting_list.h"

namespace Quillfern::Network {

class QNetwork {
public:
    static constexpr std::uint8_t DefaultConcurrentRequestsLimit = 7;
    static constexpr const char* SettingsKey = "qnetwork_settings";

    explicit QNetwork(::Engine::HttpClient& client, std::uint8_t limit = DefaultConcurrentRequestsLimit,
                      std::optional<QNetworkPingSettings> pingSettings = std::nullopt, bool usePingForRequests = false,
                      QNetworkPingPlatform pingPlatform = {});
    ~QNetwork();
    QNetwork(const QNetwork&) = delete;
    QNetwork& operator=(const QNetwork&) = delete;

    // Runs once; later calls do nothing. Any of the three may be null (no
    // ids, default settings, no analytics).
    void Initialize(const IQNetworkAppController* app, IQNetworkConfigController* config,
                    IQNetworkAnalyticsSender* analytics = nullptr);

    // The request id (from 1, never reused), or 0 before Initialize.
    // Callbacks may run before it returns.
    std::uint64_t Get(QNetworkRequestModel model);
    std::uint64_t Post(QNetworkRequestModel model);

    // The request's next failure is final.
    void ForceRunLastAttempt(std::uint64_t id);
    // Ends the request without any further callback.
    void Abort(std::uint64_t id);

    [[nodiscard]] int RequestsInProcessNow() const { return static_cast<int>(_inProcess.size()); }
    [[nodiscard]] int RequestsInPendingNow() const { return static_cast<int>(_pending.size()); }
    [[nodiscard]] int RequestsWaitingNow() const { return static_cast<int>(_waiting.Size()); }
    [[nodiscard]] int RequestsDelayedNow() const;
    [[nodiscard]] bool IsCanAddNewRequest() const { return RequestsInProcessNow() + RequestsInPendingNow() < _limit; }
    [[nodiscard]] bool HasInternet() const;
    [[nodiscard]] QNetworkPing& Ping() { return *_ping; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    // The ids and version given to Initialize; null before it or when none was given.
    [[nodiscard]] const IQNetworkAppController* AppController() const { return _app; }
    [[nodiscard]] std::uint32_t Settings() const { return _settings; }
    [[nodiscard]] QNetworkRequestHelper& Helper() { return _helper; }

private:
    std::uint64_t Submit(QNetworkRequestModel model, QNetworkRequestType type);
    void TryExecuteRequest(const QNetworkRequestPtr& request);
    void AddRequestToWaitingList(const QNetworkRequestPtr& request);
    void OnUpdate(float deltaSeconds);
    void OnConfigUpdated();
    void OnPendingFail(const QNetworkRequestPtr& request);
    void OnRequestFail(const QNetworkRequestPtr& request, const QNetworkRequestFailedResult& result, bool retry);
    void OnRequestDone(const QNetworkRequestPtr& request, const QNetworkRequestSucceedResult& result);
    void OnRequestsSlotsChanged();
    QNetworkRequestFailedResult NoInternet(const QNetworkRequest& request) const;

    ::Engine::HttpClient& _client;
    std::uint8_t _limit;
    QNetworkRequestHelper _helper;
    std::unique_ptr<QNetworkPing> _ping;
    bool _usePing;
    QNetworkWaitingList _waiting;
    QNetworkRequestList _pending;
    QNetworkInProcessTable _inProcess;
    const IQNetworkAppController* _app = nullptr;
    IQNetworkConfigController* _config = nullptr;
    std::unique_ptr<QNetworkAnalytics> _analytics;
    std::unique_ptr<QNetworkPending> _pendingStage;
    std::unique_ptr<QNetworkDelayWait> _delayStage;
    std::unique_ptr<QNetworkExecute> _executeStage;
    std::uint64_t _createdCount = 0;
    bool _isInitialized = false;
    std::uint32_t _settings = static_cast<std::uint32_t>(QNetworkConfigSettings::DefaultValue);
    Core::Subscription _updateToken;
    Core::Subscription _configToken;
};

}  // namespace Quillfern::Network
