// The composition root's network steps: the request queue and the HTTP
// provider bound in the second phase's bindings, then the queue's
// initialisation, the process-wide server settings and the content-service
// client, all on one base address of the back-end services.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/screen.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_ticker.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/tournaments/integration/tournaments_constants.h"

namespace Harrowdeck::App {

namespace {

template <typename T>
std::shared_ptr<T> Owned(const std::shared_ptr<RootNetwork>& owner, const std::shared_ptr<T>& member) {
    return std::shared_ptr<T>(owner, member.get());
}

// The tournament service's folder under the services' base address, and its
// request timeout in seconds.
constexpr const char* TournamentsPath = "/tournaments";
constexpr int TournamentsTimeoutSeconds = 5;

// The links of `settings` (none when null) with the tournament service's
// link on `baseUrl` in place of any packaged one.
std::shared_ptr<const Quillfern::Backend::ServerSettingsScrObj> WithTournaments(
    const Quillfern::Backend::ServerSettingsScrObj* settings, const std::string& baseUrl) {
    std::vector<std::shared_ptr<Quillfern::Backend::BaseServerLink>> links;
    links.push_back(std::make_shared<Quillfern::Backend::ConfiguredServerLink>(
        std::string(Quillfern::Tournaments::Constants::ModuleName), baseUrl + TournamentsPath,
        TournamentsTimeoutSeconds, std::vector<int>{}));
    if (settings) {
        for (const auto& link : settings->Links())
            if (link && link->ModuleName() != Quillfern::Tournaments::Constants::ModuleName) links.push_back(link);
    }
    return std::make_shared<const Quillfern::Backend::ServerSettingsScrObj>(std::move(links));
}

}  // namespace

void ProjectContextHarrowdeck::BindNetworkQueue() {
    // The packaged server settings (none when the file is missing or damaged) name the services' address.
    _serverSettings = ServicesAddress::LoadSettings(_settings.ServerSettingsFile.string());
    const auto* settings = _serverSettings.get();

    RootNetworkSettings network;
    network.BaseUrl = ServicesAddress::Choose(_settings.ServicesUrl, settings);
    network.AppVersion = _settings.AppVersion;
    const auto persistent =
        _settings.PersistentDataPath.empty() ? Engine::AppPaths::PersistentDataPath() : _settings.PersistentDataPath;
    network.CacheFolder = (std::filesystem::path(persistent) / "vexa_cache").string() + "/";
    if (settings) {
        if (const int timeout = settings->GetTimeout(ServicesAddress::SettingsModule); timeout > 0)
            network.ContentTimeoutSeconds = timeout;
        network.ContentRetryDelays = settings->GetRequestDelays(ServicesAddress::SettingsModule);
    }
    _network = std::make_shared<RootNetwork>(
        std::move(network), *_appController, *_config, *_eventManager,
        std::vector<std::shared_ptr<const void>>{_appController, _config, _eventManager, _sink, _clock});
    Note("services " + _network->Settings().BaseUrl);
    BindNoted<Quillfern::Network::QNetwork>("QNetwork", Owned(_network, _network->Queue()));

    Ticker().AddOwned(
        _network, [](RootNetwork& network, float delta) { network.Tick(delta); },
        [](RootNetwork& network) { return network.TimeUntilDue(); });
}

void ProjectContextHarrowdeck::BindRequestProvider() {
    BindNoted<Quillfern::Backend::HttpRequestProvider>("HttpRequestProvider", Owned(_network, _network->Http()));
    BindNoted<Quillfern::Backend::IWebRequestProvider>("IWebRequestProvider", Owned(_network, _network->Http()));
}

void ProjectContextHarrowdeck::InitServer() {
    // The process-wide server settings: the packaged links, with the
    // tournament service on the services' base address like the others.
    Quillfern::Backend::ServerSettings::Init(WithTournaments(_serverSettings.get(), _network->Settings().BaseUrl));
    Note("InitServer");
}

void ProjectContextHarrowdeck::InitNetwork() {
    _network->InitializeQueue();
    Note("init QNetwork");
}

void ProjectContextHarrowdeck::InitVexa() {
    auto language = _lifetime.Guard([this]() -> std::string {
        if (!_localization) return {};
        return _localization->GetActual();
    });
    _network->InitContent(std::move(language),
                          std::to_string(Engine::Screen::Width()) + "x" + std::to_string(Engine::Screen::Height()));
    BindNoted<Quillfern::VEXA::ResourcesProvider>("ResourcesProvider", Owned(_network, _network->Content()));
    Note("init ResourcesProvider " + _network->ContentLink().GetLink());
}

}  // namespace Harrowdeck::App
