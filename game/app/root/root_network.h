#pragma once
// The root's network clients: one HTTP client, the shared request queue, the
// plain HTTP provider and the content-service client, all pointed at one
// base address of the back-end services, and the adapters of the native
// services to the queue's interfaces. Nothing here blocks: with no server
// reachable every request fails in the background and the game plays on.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/net_frame_host.h"
#include "sdk/core/subscription.h"
#include "sdk/net/http/http_request_provider.h"
#include "sdk/net/http/server_settings.h"
#include "sdk/net/queue/qnetwork.h"
#include "sdk/net/vexa/resources_provider.h"
#include "sdk/net/vexa/vexa_server_link.h"

namespace Quillfern::Native {
class IQuillAppController;
class IConfigController;
}  // namespace Quillfern::Native
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}

namespace Harrowdeck::App {

// The services' base address: the `--services` choice, else the "Services"
// link of the packaged server settings, else the local stand-in server.
struct ServicesAddress {
    static constexpr const char* DefaultBaseUrl = "http://127.0.0.1:8080";
    static constexpr const char* SettingsModule = "Services";
    static constexpr const char* ContentApiPath = "/api/v2/";

    // The base address without a trailing '/'.
    static std::string Choose(const std::optional<std::string>& option,
                              const Quillfern::Backend::ServerSettingsScrObj* settings);
    // Reads the server settings file; a missing file gives none, a damaged
    // one is logged with its path and gives none.
    static std::shared_ptr<const Quillfern::Backend::ServerSettingsScrObj> LoadSettings(const std::string& path);
};

// The app controller's ids and the build's version, as the queue asks.
class QNetworkAppControllerAdapter final : public Quillfern::Network::IQNetworkAppController {
public:
    QNetworkAppControllerAdapter(Quillfern::Native::IQuillAppController& app, std::string appVersion)
        : _app(app), _appVersion(std::move(appVersion)) {}
    [[nodiscard]] std::optional<std::string> Qaid() const override;
    [[nodiscard]] std::optional<std::string> Quid() const override;
    [[nodiscard]] std::string AppVersion() const override { return _appVersion; }

private:
    Quillfern::Native::IQuillAppController& _app;
    std::string _appVersion;
};

// Remote-config lookups for the queue: the default until a config is
// usable (the config throws on reads before that), and its change notice.
class QNetworkConfigAdapter final : public Quillfern::Network::IQNetworkConfigController {
public:
    explicit QNetworkConfigAdapter(Quillfern::Native::IConfigController& config);
    QNetworkConfigAdapter(const QNetworkConfigAdapter&) = delete;
    QNetworkConfigAdapter& operator=(const QNetworkConfigAdapter&) = delete;
    [[nodiscard]] std::uint32_t GetConfigValue(const std::string& key, std::uint32_t defaultValue) const override;

private:
    Quillfern::Native::IConfigController& _config;
    Quillfern::Core::Subscription _configUpdated;
};

// The queue's and the content client's analytics events, sent through the
// game's analytics hub with every value as text.
class QNetworkAnalyticsAdapter final : public Quillfern::Network::IQNetworkAnalyticsSender {
public:
    explicit QNetworkAnalyticsAdapter(Events::EventManagerHarrowdeck& hub) : _hub(hub) {}
    void SendEvent(const std::string& eventName, const Quillfern::Network::AnalyticsParameters& parameters,
                   const std::string& callerName) override;

private:
    Events::EventManagerHarrowdeck& _hub;
};

struct RootNetworkSettings {
    std::string BaseUrl;  // without a trailing '/'
    std::string AppVersion;
    std::string CacheFolder;  // the content client's cache, ending in '/'
    int ContentTimeoutSeconds = 10;
    std::optional<std::vector<int>> ContentRetryDelays;
};

class RootNetwork {
public:
    static constexpr int ContentRequestsQueueSize = 4;

    // `collaborators` hold the app controller, the config and the hub alive
    // as long as the clients (container bindings may outlive the root).
    RootNetwork(RootNetworkSettings settings, Quillfern::Native::IQuillAppController& app,
                Quillfern::Native::IConfigController& config, Events::EventManagerHarrowdeck& hub,
                std::vector<std::shared_ptr<const void>> collaborators = {});
    ~RootNetwork();
    RootNetwork(const RootNetwork&) = delete;
    RootNetwork& operator=(const RootNetwork&) = delete;

    // The queue's ids, settings and analytics (once).
    void InitializeQueue();
    // Makes the content-service client, which asks for the CDN list at
    // once; `languageCode` gives the language sent with every request.
    void InitContent(std::function<std::string()> languageCode, std::string screenResolution);

    // Advances every transfer and the clients' routines by one frame.
    void Tick(float deltaSeconds);
    // The real seconds after which a Tick next has work (a resting frame loop wakes for it):
    // BusyPollSeconds while transfers are under way on the client (they advance only as it is
    // polled), else none (infinity). The clients' routines waiting on time (retry delays, the
    // offline ping) are stepped by whatever frames come, at the latest the loop's rest interval.
    [[nodiscard]] float TimeUntilDue();
    static constexpr float BusyPollSeconds = 0.1f;

    [[nodiscard]] const RootNetworkSettings& Settings() const { return _settings; }
    [[nodiscard]] const std::shared_ptr<Quillfern::Network::QNetwork>& Queue() const { return _queue; }
    [[nodiscard]] const std::shared_ptr<Quillfern::Backend::HttpRequestProvider>& Http() const { return _http; }
    [[nodiscard]] const std::shared_ptr<Quillfern::VEXA::ResourcesProvider>& Content() const { return _content; }
    [[nodiscard]] const Quillfern::VEXA::VEXAServerLink& ContentLink() const { return _contentLink; }
    // The one HTTP client every service request of the app goes through.
    [[nodiscard]] Engine::HttpClient& Client() { return _client; }

private:
    std::vector<std::shared_ptr<const void>> _collaborators;
    RootNetworkSettings _settings;
    Engine::HttpClient _client;
    QNetworkAppControllerAdapter _app;
    QNetworkConfigAdapter _config;
    QNetworkAnalyticsAdapter _analytics;
    std::shared_ptr<Engine::NetFrameHost> _httpHost;
    std::shared_ptr<Quillfern::Network::QNetwork> _queue;
    std::shared_ptr<Quillfern::Backend::HttpRequestProvider> _http;
    Quillfern::VEXA::VEXAServerLink _contentLink;
    std::unique_ptr<Quillfern::VEXA::IRequestsHeadersProvider> _headers;
    std::shared_ptr<Quillfern::VEXA::ResourcesProvider> _content;
};

}  // namespace Harrowdeck::App
