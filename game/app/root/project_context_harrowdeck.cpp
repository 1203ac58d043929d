#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/back_key_route.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/handheld.h"
#include "engine/platform/screen.h"
#include "engine/platform/storage_notice.h"
#include "game/app/root/root_audio.h"
#include "game/app/root/root_crash_reports.h"
#include "game/app/root/root_crypto_settings.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/root/root_ticker.h"
#include "game/app/root/root_windows_canvas.h"
#include "game/app/root/shop_installer.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/storage_notice_toast.h"
#include "game/app/scenes/white_ui.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/core/deferred.h"
#include "game/save/ab_groups.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/handled_exception_reporter.h"
#include "game/save/lazy_reporter.h"
#include "game/save/level_constants.h"
#include "game/save/player_profile.h"
#include "game/save/queued_save_files.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/events/native_analytics_sink.h"
#include "game/session/ports/app_services.h"
#include "game/session/ports/local_clock.h"
#include "game/session/ports/native_remote_config.h"
#include "game/session/stages/config_wrapper.h"
#include "game/tools/log_viewer/debug_console.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/q_debug.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/persistence/storage/local_storage.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_listener.h"

namespace Harrowdeck::App {

namespace {
ProjectContextHarrowdeck* g_instance = nullptr;

// The storage's handled problems, sent by the analytics hub while it lives.
class StorageReports final : public Core::Data::IGameHandledExceptionReporter {
public:
    explicit StorageReports(std::weak_ptr<Events::EventManagerHarrowdeck> hub) : _hub(std::move(hub)) {}
    void SendGameHandledException(const std::string& source, Core::ExceptionReason reason, const std::string& paramName,
                                  const std::string& errorMessage) override {
        if (const auto live = _hub.lock()) live->SendGameHandledException(source, reason, paramName, errorMessage);
    }

private:
    std::weak_ptr<Events::EventManagerHarrowdeck> _hub;
};

// The A/B groups as the storage's constants read them, from the game's controller once its groups are read.
class StorageAbGroups final : public Core::Data::IHarrowdeckAbGroups {
public:
    explicit StorageAbGroups(std::weak_ptr<const HarrowdeckAbTestsController> ab) : _ab(std::move(ab)) {}
    [[nodiscard]] Core::Data::ab_newloop NewLoopGroup() const override {
        const auto live = _ab.lock();
        return live ? static_cast<Core::Data::ab_newloop>(live->NewLoopGroup())
                    : Core::Data::ab_newloop::ab_newloop_out;
    }
    [[nodiscard]] Core::Data::ab_deals_new DealsNewGroup() const override {
        const auto live = _ab.lock();
        return live ? static_cast<Core::Data::ab_deals_new>(live->DealsNewGroup())
                    : Core::Data::ab_deals_new::ab_deals_new_out;
    }
    [[nodiscard]] Core::Data::ab_deals_old DealsOldGroup() const override {
        const auto live = _ab.lock();
        return live ? static_cast<Core::Data::ab_deals_old>(live->DealsOldGroup())
                    : Core::Data::ab_deals_old::ab_deals_old_out;
    }

private:
    std::weak_ptr<const HarrowdeckAbTestsController> _ab;
};

Core::Data::LazyReporter StorageReportsTo(std::weak_ptr<Events::EventManagerHarrowdeck> hub) {
    return Core::Data::LazyReporter(
        [reports = std::make_shared<StorageReports>(std::move(hub))]() -> Core::Data::IGameHandledExceptionReporter* {
            return reports.get();
        });
}
}  // namespace

namespace Native = Quillfern::Native;
namespace L10n = Quillfern::Localization;

ProjectContextHarrowdeck::ProjectContextHarrowdeck(RootSettings settings) : _settings(std::move(settings)) {}

ProjectContextHarrowdeck::~ProjectContextHarrowdeck() {
    if (_sceneLoadedToken != 0) Engine::SceneManager::SceneLoaded().Remove(_sceneLoadedToken);
    if (g_instance == this) {
        Engine::StorageNotice::SetListener({});
        g_instance = nullptr;
        GameSceneContext::SetAppServices({});
        MenuSceneContext::SetAppServices({});
    }
    if (_sessionServices && _sessionServices->Haptics) Engine::Handheld::SetVibrator({});
    BackKeyRoute::Reset();
}

void ProjectContextHarrowdeck::UpdateCrashSnapshot() {
    if (!_crashReports) return;
    Events::CrashContextSnapshot snapshot;
    snapshot.Scene = HarrowdeckSceneManager::CurrentScene();
    if (_ab && _ab->IsInitialized()) {
        snapshot.NewLoopGroup =
            std::string(Native::AbTestEnum<ab_newloop>::Members[static_cast<std::size_t>(_ab->NewLoopGroup())]);
        snapshot.WinscreenNewGroup = std::string(
            Native::AbTestEnum<ab_winscreen_new>::Members[static_cast<std::size_t>(_ab->WinscreenNewGroup())]);
        snapshot.WinscreenOldGroup = std::string(
            Native::AbTestEnum<ab_winscreen_old>::Members[static_cast<std::size_t>(_ab->WinscreenOldGroup())]);
    }
    _crashReports->SetSnapshot(std::move(snapshot));
}

const std::shared_ptr<Session::SessionRoot>& ProjectContextHarrowdeck::SessionServices() const {
    static const std::shared_ptr<Session::SessionRoot> none;
    return _sessionServices ? _sessionServices->Session : none;
}

Migration::IMigrationHost* ProjectContextHarrowdeck::MigrationHost() const {
    return _sessionServices ? _sessionServices->MigrationHost.get() : nullptr;
}

ProjectContextHarrowdeck* ProjectContextHarrowdeck::Instance() {
    return g_instance;
}

RootTicker& ProjectContextHarrowdeck::Ticker() {
    auto ticker = GetGameObject().GetComponent<RootTicker>();
    if (!ticker) ticker = GetGameObject().AddComponent<RootTicker>();
    return *ticker;
}

void ProjectContextHarrowdeck::Note(std::string step) {
    Quillfern::Core::QDebug::Log(std::string(Tag) + " " + step);
    _steps.push_back(std::move(step));
}

void ProjectContextHarrowdeck::OnApplicationFocus(bool hasFocus) {
    if (_sessionServices) _sessionServices->Focus.OnApplicationFocus(hasFocus);
    OnDeeplinkFocusChanged(hasFocus);
    if (_shopServices && _shopServices->StarterPack) _shopServices->StarterPack->OnFocusChanged(hasFocus);
}

void ProjectContextHarrowdeck::OnApplicationPause(bool paused) {
    ApplicationPauseChanged.Raise(paused);
}

void ProjectContextHarrowdeck::Unload() {
    CurrentUIPlacement = "open_app";
    LiveOpsData.reset();
    ProjectContext::Unload();
}

void ProjectContextHarrowdeck::InitEngineSettings() {
    // The overlay that hides scene changes, kept across scene loads.
    WhiteUI::Create()->Init();
    Note("init WhiteUI");
    Engine::Application::SetTargetFrameRate(60);
    Engine::Screen::SetVSyncCount(1);
    Note("frame rate 60, vsync 1");
    // The system status bar may show.
    Engine::Screen::SetFullScreen(false);
    Note("full screen off");
}

void ProjectContextHarrowdeck::InitContainer() {
    if (!IsProjectContext()) return;
    Note("phase one");
    // The template's debugging components remove themselves: this app shows neither.
    if (Tools::InitDebugConsole(GetGameObject())) Note("init ErrorPopup, LogViewer");
    InitEngineSettings();
    g_instance = this;
    // A data folder that refuses writes is said on screen, once, over every scene. The refusal
    // comes on the writing thread (or at once, when it came before this root).
    _storageNotice =
        MakeRootWindowsCanvas("StorageNotice", GetGameObject().GetTransform(), StorageNoticeToast::SortingOrder)
            ->AddComponent<StorageNoticeToast>();
    Engine::StorageNotice::SetListener([notice = _storageNotice](const std::string&) {
        Quillfern::Core::MainThreadDispatcher::EnqueueStatic([notice] {
            if (auto live = notice.lock()) live->Show();
        });
    });
    // Deferred steps without a live host of their own run on the root.
    Utils::Deferred::SetRootHost(Engine::Handle<Engine::Behaviour>(*this));

    // Exceptions the engine logs reach the native crash reporter.
    if (auto* world = Engine::World::Current()) {
        _crashReports = RootCrashReports::Install(*world);
        _sceneLoadedToken = Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene) { UpdateCrashSnapshot(); });
        UpdateCrashSnapshot();
    }

    _sink = std::make_shared<Events::NativeAnalyticsSink>();
    _clock = std::make_shared<Session::SystemLocalClock>();
    _eventManager = std::make_shared<Events::EventManagerHarrowdeck>(*_sink, *_clock);
    BindNoted<Events::EventManagerHarrowdeck>("EventManagerHarrowdeck", _eventManager);

    _utils = Native::QuillUtils::Create<HarrowdeckQuillUtilsAndroid>();
    BindNoted<Native::QuillUtils>("QuillUtils", _utils);
    BindNoted<Native::IQuillUtils>("IQuillUtils", _utils);

    _appController = Native::QuillAppController::Create();
    // The first session starts while this phase runs: it is counted once the session services exist.
    _sessionStateToken = _appController->SessionStateChanged().Subscribe([this](Native::QuillSessionState state) {
        if (state == Native::QuillSessionState::started) _sessionStarts.Started();
    });
    _sdkAb = Native::QuillAbController::Create();
    // The SDK's A/B service reports from its own thread: the groups are read,
    // and the second phase runs, on the main thread.
    _ab = std::make_shared<AndroidHarrowdeckAbTestsController>(_sdkAb, [](std::function<void()> action) {
        Quillfern::Core::MainThreadDispatcher::EnqueueStatic(std::move(action));
    });

    _config = Native::QuillConfig::Create(_settings.AppVersion);
    _remoteConfig = std::make_shared<Session::NativeRemoteConfig>(*_config);
    _configWrapper = std::make_shared<Session::ConfigWrapper>(*_remoteConfig, _eventManager.get());

    // The enciphered stores' key salt, before any store opens.
    if (!_settings.CryptoSettingsFile.empty()) {
        std::string error;
        // Outside data: the error is shown in every build, not only with the debug log.
        if (!RootCryptoSettings::Apply(_settings.CryptoSettingsFile, error))
            std::fprintf(stderr, "harrowdeck: %s\n", error.c_str());
    }

    Quillfern::LocalData::LocalStorageServices storageServices;
    storageServices.PersistentDataPath = _settings.PersistentDataPath;
    storageServices.FindConfig =
        [config = std::weak_ptr<Native::QuillConfig>(_config)]() -> std::shared_ptr<const Native::IConfigController> {
        return config.lock();
    };
    _localStorage = std::make_shared<Quillfern::LocalData::LocalStorage>(
        Quillfern::LocalData::LocalStorageConfig::Create(1), std::move(storageServices));
    _zendesk = Native::QuillZendesk::Create();

    const auto persistent =
        _settings.PersistentDataPath.empty() ? Engine::AppPaths::PersistentDataPath() : _settings.PersistentDataPath;
    _saveFiles = std::make_shared<Core::Data::QueuedSaveFiles>(_localStorage->IO(), StorageReportsTo(_eventManager));
    _dataProvider = std::make_shared<Core::Data::DataProviderWrapper>(
        *_saveFiles, (std::filesystem::path(persistent) / "save").string(), StorageReportsTo(_eventManager));
    _profile = std::make_shared<Core::Data::PlayerProfile>(*_dataProvider);
    BindNoted<Core::Data::PlayerProfile>("PlayerProfile", _profile);
    auto json = std::make_shared<Quillfern::Json::EngineJsonProvider>();
    BindNoted<Quillfern::DataManagement::IDataProvider>("IDataProvider", _dataProvider);
    BindNoted<Core::Data::DataProviderWrapper>("DataProviderWrapper", _dataProvider);

    // The shop is made over the profile and the coin switches; the ads manager over the store's packs.
    auto installedShop = InstallShop({_profile, _dataProvider, _eventManager, _configWrapper, _remoteConfig, _config,
                                      _ab, _utils, _clock, _settings.ConfigsFolder()});
    for (const auto& problem : installedShop.Problems)
        Quillfern::Core::QDebug::LogWarning(std::string(Tag) + " " + problem);
    _shopServices = std::move(installedShop.Services);
    auto& shop = *_shopServices;
    const auto& owner = _shopServices;
    BindNoted<Quillfern::Json::IJsonProvider>("IJsonProvider", json);
    BindNoted<Quillfern::LocalData::LocalStorage>("LocalStorage", _localStorage);
    BindNoted<Coins::CoinsProvider>("CoinsProvider",
                                    std::shared_ptr<Coins::CoinsProvider>(owner, shop.CoinsSwitches.get()));
    // The container starts the store once this phase returns.
    BindNoted<Shop::HarrowdeckStoreController>(
        "HarrowdeckStoreController", std::shared_ptr<Shop::HarrowdeckStoreController>(owner, shop.Store.get()));
    BindNoted<Shop::StarterPackDataContainer>(
        "StarterPackDataContainer", std::make_shared<Shop::StarterPackDataContainer>(shop.Store->StarterPacks()));
    BindNoted<Shop::AdsManagerHarrowdeck>("AdsManagerHarrowdeck",
                                          std::shared_ptr<Shop::AdsManagerHarrowdeck>(owner, shop.Ads.get()));

    BindNoted<Native::IConfigController>("IConfigController", _config);
    BindNoted<Session::ConfigWrapper>("ConfigWrapper", _configWrapper);
    BindNoted<Native::QuillZendesk>("QuillZendesk", _zendesk);
    // The Me hub's Help and tickets rows and the settings' help find the support desk by its interface
    // (outside the noted order).
    Bind<Native::IQuillZendesk>(_zendesk);
    BindNoted<HarrowdeckAbTestsController>("HarrowdeckAbTestsController", _ab);
    // The menus read the groups through the session's interface (outside the noted order).
    Bind<Session::IAbTests>(_ab);
    BindNoted<Native::IQuillAbController>("IQuillAbController", _sdkAb);
    BindNoted<Native::QuillAbController>("QuillAbController", _sdkAb);
    BindNoted<Native::IQuillAppController>("IQuillAppController", _appController);
    BindNoted<Native::QuillAppController>("QuillAppController", _appController);
    BindNoted<Shop::HarrowdeckRewardedManager>(
        "HarrowdeckRewardedManager", std::shared_ptr<Shop::HarrowdeckRewardedManager>(owner, shop.Rewarded.get()));

    // A callback that fires after the root is gone does nothing.
    _waits.push_back(AddCallback<HarrowdeckAbTestsController>(
        _lifetime.Guard([this](std::shared_ptr<HarrowdeckAbTestsController> ab) { OnAbControllerInitialized(ab); })));
    // Start-up has no time-out of its own: the second phase waits for the
    // groups however long they take. The native stand-in answers within the
    // first frames; a start still waiting after a while says so, in every
    // build (the debug log is off in most).
    auto warnIfWaiting = _lifetime.Guard([this] {
        if (!_secondPhaseDone)
            std::fprintf(stderr, "harrowdeck: %s the A/B groups have not arrived yet: start-up waits for them\n", Tag);
    });
    Utils::Deferred::DoInSeconds(AbWaitWarningSeconds, std::move(warnIfWaiting),
                                 Engine::Handle<Engine::Behaviour>(*this));
    // The ads manager's steps wait for the banner switches of the second phase too.
    _waits.push_back(AddCallback<Shop::AdsManagerHarrowdeck>(
        _lifetime.Guard([this](std::shared_ptr<Shop::AdsManagerHarrowdeck>) { _shopServices->AdsReady.AdsReady(); })));
    _waits.push_back(AddCallback<L10n::LocalizationController>(_lifetime.Guard(
        [this](std::shared_ptr<L10n::LocalizationController> c) { OnLocalizationControllerInitialized(c); })));
    if (auto* overlay = WhiteUI::Instance()) overlay->FadeOut();
    Note("WhiteUI.FadeOut");
    Note("phase one done");
}

void ProjectContextHarrowdeck::OnAbControllerInitialized(const std::shared_ptr<HarrowdeckAbTestsController>& ab) {
    Note(std::string("gate ab_newloop=") +
         std::string(Native::AbTestEnum<ab_newloop>::Members[static_cast<std::size_t>(ab->NewLoopGroup())]));
    Note("phase two");
    // The Spider deals in use follow the deals groups, read from now on.
    Core::Data::SpiderLevelsConstants::UseAbGroups(std::make_shared<StorageAbGroups>(ab));
    UpdateCrashSnapshot();
    RunSecondPhase();
    CheckWiring();
    _secondPhaseDone = true;
    Note("phase two done");
}

void ProjectContextHarrowdeck::RegisterGameScene() {
    GameSceneContext::SetAppServices(MakeGameSceneServices());
    RegisterMenuScene();
    if (_settings.RulesDir.empty()) return;
    GameSceneSettings scene;
    scene.RulesFile = _settings.RulesDir / "klondike.json";
    scene.ArtDir = _settings.ArtDir;
    scene.InstalledVersion = _settings.AppVersion;
    scene.FromPlayerSettings = true;
    // The games manager's games are dealt from the packaged levels by the root's deal sources.
    if (RootDealSources* deals = _sessionServices ? _sessionServices->DealSources.get() : nullptr) {
        scene.Levels = &deals->Levels;
        scene.DealSources = deals->Factories;
        scene.Random = &deals->Random;
        scene.Spider = &deals->Spider;
    }
    GameSceneContext::Register(std::move(scene));
    Note("register GameScene");
}

}  // namespace Harrowdeck::App
