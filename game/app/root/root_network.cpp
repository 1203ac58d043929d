/*
 * Settles the back-end base address and drives the clients that share one HTTP client. The
 * constructor wires the queue and the plain HTTP provider; InitializeQueue then hands the queue
 * the three adapters, InitContent makes the content client, and Tick moves them all on each frame.
 * Until InitContent has run, Content() is null and Tick passes over it. The clients work with
 * pointers and references to members of the root, so the adapters, headers and client have to
 * outlive them.
 */
#include "game/app/root/root_network.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/config/i_config_controller.h"

namespace Harrowdeck::App {

namespace {
std::optional<std::string> NonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}
}  // namespace

// An empty option or link counts as none, so the choice falls through to the next source. All
// trailing slashes go, not just one: a base ending in "//" joined with "/api/v2/" still has a
// single slash at the seam. A base made of slashes alone ends up empty, where the loop's empty()
// test keeps back() from being called.
std::string ServicesAddress::Choose(const std::optional<std::string>& option,
                                    const Quillfern::Backend::ServerSettingsScrObj* settings) {
    std::string base = DefaultBaseUrl;
    if (option && !option->empty()) {
        base = *option;
    } else if (settings) {
        if (auto link = settings->GetLink(SettingsModule); link && !link->empty()) base = *link;
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::shared_ptr<const Quillfern::Backend::ServerSettingsScrObj> ServicesAddress::LoadSettings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = Quillfern::Backend::ServerSettingsScrObj::FromJson(text.str());
    if (!parsed.Ok()) {
        // Outside data: the error is shown in every build, not only with the debug log.
        std::fprintf(stderr, "harrowdeck: %s: %s\n", path.c_str(), parsed.ErrorMessage().c_str());
        return nullptr;
    }
    return std::make_shared<const Quillfern::Backend::ServerSettingsScrObj>(std::move(*parsed));
}

std::optional<std::string> QNetworkAppControllerAdapter::Qaid() const {
    return NonEmpty(_app.Qaid());
}

std::optional<std::string> QNetworkAppControllerAdapter::Quid() const {
    return NonEmpty(_app.Quid());
}

QNetworkConfigAdapter::QNetworkConfigAdapter(Quillfern::Native::IConfigController& config) : _config(config) {
    // The handler captures this, so the adapter must stay where it was made; the deleted copy
    // operations in the header keep it there.
    _configUpdated = _config.ConfigUpdated().Subscribe([this] { ConfigUpdated.Raise(); });
}

std::uint32_t QNetworkConfigAdapter::GetConfigValue(const std::string& key, std::uint32_t defaultValue) const {
    if (!_config.IsConfigLoaded()) return defaultValue;
    return _config.GetConfigValue<std::uint32_t>(key, defaultValue);
}

void QNetworkAnalyticsAdapter::SendEvent(const std::string& eventName,
                                         const Quillfern::Network::AnalyticsParameters& parameters,
                                         const std::string& /*callerName*/) {
    Session::AnalyticsEvent event{eventName, {}};
    for (const auto& [key, value] : parameters) event.Add(key, value);
    _hub.Send(event);
}

// Members are initialised in the order the header declares them. _settings comes before _app,
// which reads the version from the member because the parameter has been moved from by then, and
// _client comes before the host and the queue built on it.
RootNetwork::RootNetwork(RootNetworkSettings settings, Quillfern::Native::IQuillAppController& app,
                         Quillfern::Native::IConfigController& config, Events::EventManagerHarrowdeck& hub,
                         std::vector<std::shared_ptr<const void>> collaborators)
    : _collaborators(std::move(collaborators)),
      _settings(std::move(settings)),
      _app(app, _settings.AppVersion),
      _config(config),
      _analytics(hub),
      _httpHost(std::make_shared<Engine::NetFrameHost>(_client)),
      _queue(std::make_shared<Quillfern::Network::QNetwork>(
          _client, Quillfern::Network::QNetwork::DefaultConcurrentRequestsLimit, std::nullopt, false)),
      _http(std::make_shared<Quillfern::Backend::HttpRequestProvider>(_httpHost, true)) {
    _contentLink.SetLink(_settings.BaseUrl + ServicesAddress::ContentApiPath);
    _contentLink.SetTimeout(_settings.ContentTimeoutSeconds);
    if (_settings.ContentRetryDelays && !_settings.ContentRetryDelays->empty())
        _contentLink.SetRequestDelays(*_settings.ContentRetryDelays);
}

// The resets drop the root's own references only. Queue(), Http() and Content() hand out shared
// pointers, so their holders must let go before the root ends.
RootNetwork::~RootNetwork() {
    // The clients go before the transfers' host and the client they run on.
    _content.reset();
    _http.reset();
    _queue.reset();
    _httpHost->Destroy();
}

void RootNetwork::InitializeQueue() {
    _queue->Initialize(&_app, &_config, &_analytics);
}

// The first call wins: a later one returns at once and its language and resolution are ignored.
// The headers provider is made first because the content client receives a reference to it.
void RootNetwork::InitContent(std::function<std::string()> languageCode, std::string screenResolution) {
    if (_content) return;
    _headers = std::make_unique<Quillfern::VEXA::DefaultRequestsHeadersProvider>(_app, std::move(languageCode),
                                                                                 std::move(screenResolution));
    Quillfern::VEXA::ResourcesProvider::Setup setup;
    setup.CacheFolder = _settings.CacheFolder;
    setup.AnalyticsSender = &_analytics;
    setup.AppVersion = _settings.AppVersion;
    _content = std::make_shared<Quillfern::VEXA::ResourcesProvider>(std::move(setup), &_config, _contentLink, *_headers,
                                                                    *_queue, _client, ContentRequestsQueueSize);
}

void RootNetwork::Tick(float deltaSeconds) {
    // Each host advances the shared client before its own routines.
    _queue->Helper().Tick(deltaSeconds);
    _httpHost->Tick(deltaSeconds);
    if (_content) _content->Helper().Tick(deltaSeconds);
}

float RootNetwork::TimeUntilDue() {
    return _client.ActiveTransfers() > 0 ? BusyPollSeconds : std::numeric_limits<float>::infinity();
}

}  // namespace Harrowdeck::App
