#pragma once
// The application's composition root: the project context that fills the
// process-wide container in two phases. The first phase (InitContainer)
// binds what everything needs from the first frame and never waits; the
// second phase runs once the game's A/B groups are known. Every bind and
// start-up step is noted, in order, in Steps() and in the engine's log.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/root/game_end_pipeline.h"
#include "game/app/root/installer_outputs.h"
#include "game/app/root/session_start_gate.h"
#include "game/app/root/wiring_check.h"
#include "game/session/core/session_services.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
class PlayerProfile;
class QueuedSaveFiles;
}  // namespace Harrowdeck::Core::Data
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
class NativeAnalyticsSink;
}  // namespace Harrowdeck::Events
namespace Harrowdeck::Migration {
class IMigrationHost;
}
namespace Harrowdeck::Session {
class SessionRoot;
class ConfigWrapper;
class NativeRemoteConfig;
class SystemLocalClock;
}  // namespace Harrowdeck::Session
namespace Quillfern::Themes {
class ThemeManager;
class ThemesCatalog;
}  // namespace Quillfern::Themes
namespace Quillfern::LocalData {
class LocalStorage;
}
namespace Harrowdeck::App {
struct GameSceneServices;
struct RootSessionServices;
struct RootShopServices;
class HarrowdeckQuillUtilsAndroid;
class RootNetwork;
class RootCrashReports;
class RootTicker;
struct RootAudio;
struct RootDealSources;
class RatePrompt;
struct RootTableServices;
struct RootAwards;
struct RootEventsCore;
struct RootDailyChallenges;
struct RootDeeplinks;
struct RootNotifications;
struct RootTournaments;
struct RootLiveOps;
class StorageNoticeToast;
}  // namespace Harrowdeck::App
namespace Engine {
class AudioSystem;
}
namespace Quillfern::Backend {
class ServerSettingsScrObj;
}
namespace Quillfern::Native {
class QuillAppController;
class QuillAbController;
class QuillConfig;
class QuillZendesk;
}  // namespace Quillfern::Native
namespace Quillfern::Localization {
class LocalizationController;
class LocalizationTextFileProvider;
class ILanguageDetector;
class LocalizationListener;
class RichTextFontsController;
struct RichTextFontsControllerSettings;
}  // namespace Quillfern::Localization

namespace Harrowdeck::App {

// What the root is started with (the build's and the command line's settings).
struct RootSettings {
    std::string AppVersion = "1.0.0";
    // The persistent data folder; empty: the engine's persistent data path.
    std::string PersistentDataPath;
    // The packaged localization folder (files.json, culture.json, fonts.json,
    // fonts/) and the folder of the packed language files.
    std::filesystem::path LocalizationDir;
    std::filesystem::path LocalizationBinaryDir;
    // The packaged screen templates (LoadingScreen.json).
    std::filesystem::path TemplatesDir;
    // The packaged theme catalogue (themes/catalog.json); empty: no theme manager, theme colours stay clear.
    std::filesystem::path ThemesCatalogFile;
    // The language the player asked for; none: the device languages.
    std::optional<std::string> Language;
    // The packaged rule data (klondike.json...) and card art; an empty rules folder opens no table.
    std::filesystem::path RulesDir;
    std::filesystem::path ArtDir;
    // The back-end services' base address (`--services`); none: the
    // "Services" link of the server settings file, else the local stand-in.
    std::optional<std::string> ServicesUrl;
    // The packaged server settings (JSON links by module); empty or missing: none.
    std::filesystem::path ServerSettingsFile;
    // The enciphered stores' key salt ({"default_salt": Base64}); empty: none is set.
    std::filesystem::path CryptoSettingsFile;
    // The packaged sound settings and the folder of their clips; the audio
    // system sounds play through (none: a silent one that keeps time).
    std::filesystem::path SoundSettingsFile;
    std::filesystem::path SoundsDir;
    std::shared_ptr<Engine::AudioSystem> Audio;
    // The level packages (KlondikeLevels.qfr); an empty levels folder binds no deal sources.
    std::filesystem::path LevelsDir;
    // The tables packed at build time (the win-rate table's binary form).
    std::filesystem::path PackedTablesDir;
    // The packaged settings files (coins_settings.json, IAPs_GP.json...); empty: "configs" beside the
    // templates folder.
    std::filesystem::path ConfigsDir;
    [[nodiscard]] std::filesystem::path ConfigsFolder() const {
        return !ConfigsDir.empty() ? ConfigsDir : TemplatesDir.parent_path() / "configs";
    }
    // The folder the resources loader reads packaged assets from; empty: the app's data folder.
    std::filesystem::path ResourcesDir;
};

class ProjectContextHarrowdeck : public Quillfern::Core::ProjectContext {
    QF_TYPE(ProjectContextHarrowdeck, Quillfern::Core::ProjectContext);
    static constexpr const char* Tag = "[root]";
    // Seconds of game time after which a start still waiting for the A/B
    // groups is reported to the log.
    static constexpr float AbWaitWarningSeconds = 5.0f;

    explicit ProjectContextHarrowdeck(RootSettings settings);
    ~ProjectContextHarrowdeck() override;

    // The root of this process; null before the first phase and after it is gone.
    static ProjectContextHarrowdeck* Instance();
    // Raised with the paused flag whenever the app is paused or resumed. Handlers may
    // subscribe and end their subscriptions from any thread.
    static inline Quillfern::Core::Event<bool> ApplicationPauseChanged;

    // The analytics placement screens report as where the player came from.
    std::string CurrentUIPlacement = "open_app";
    // The live-ops level that the menu or the games manager starts; set by the live-ops side.
    std::optional<Session::PlayRequestData> LiveOpsData;

    // Each bind ("bind <type>"), start-up step and gate, in the order done.
    [[nodiscard]] const std::vector<std::string>& Steps() const { return _steps; }
    [[nodiscard]] bool SecondPhaseDone() const { return _secondPhaseDone; }
    // The required hooks, checked at the end of start-up (the second phase); each one left empty
    // was reported on standard error by name.
    [[nodiscard]] const WiringCheck& Wiring() const { return _wiring; }
    // Notes every required hook again and reports the ones left empty (root_wiring.cpp).
    const WiringCheck& CheckWiring();
    // What the process was started with (folders of the packaged data, options).
    [[nodiscard]] const RootSettings& Settings() const { return _settings; }
    // The session services, once the second phase has built them.
    [[nodiscard]] const std::shared_ptr<Session::SessionRoot>& SessionServices() const;
    // What the save migrations reach of the app's services, once the second phase has built it.
    [[nodiscard]] Migration::IMigrationHost* MigrationHost() const;
    // The network clients, once the second phase has built them.
    [[nodiscard]] const std::shared_ptr<RootNetwork>& Network() const { return _network; }

    void Unload() override;

protected:
    // The foreground minute counts stop while the app is paused or unfocused.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

public:
protected:
    void InitContainer() override;

private:
    template <typename T, typename U>
    void BindNoted(const char* name, std::shared_ptr<U> obj) {
        Note(std::string("bind ") + name);
        Bind<T>(std::move(obj));
    }
    void Note(std::string step);
    // The app's state that crash reports carry: the scene and the A/B groups.
    void UpdateCrashSnapshot();
    // The first phase's engine settings: the overlay, frame rate and screen mode.
    void InitEngineSettings();
    void OnAbControllerInitialized(const std::shared_ptr<HarrowdeckAbTestsController>& ab);
    // Runs once both the ads manager is up and the second phase has made the
    // banner switches (root_shop_services.cpp).
    void OnAdsManagerHarrowdeckInitialized();
    void OnLocalizationControllerInitialized(
        const std::shared_ptr<Quillfern::Localization::LocalizationController>& controller);
    void LocalizationControllerOnOnLanguageChange();
    // The second phase: every feature's steps in one ordered list, in three blocks (the binds, the
    // initialisations, and the loading scene's once-per-launch steps), with the scenes' services
    // registered between the second and the third (root_install_order.cpp).
    void RunSecondPhase();
    // The language files, the controller, the detector and the listener, then
    // their initialisation and the fonts of the loaded language (root_localization.cpp).
    void BindLocalizationController();
    void BindLocalizationListener();
    void InitLocalization();
    void InitializeFontsController();
    // The rate prompt the win screens count wins towards and ask for its
    // dialog (root_rate_us.cpp); its decision state is made by InitRateUs.
    void BindRateUs();
    void InitRateUs();
    // The theme manager over the packaged catalogue, which every screen's theme colours come from.
    void BindThemes();
    void InitThemes();
    // The session services over the data provider and the profile, the
    // migrations before them, and the counters they hold.
    void BindMigrationsAndSessionServices();
    void BindSessionCounters();
    void BindSaveValidator();
    void InitApplicationFocus();
    // The second phase's small steps over the session services, each at its
    // place in the fixed order (root_session_binds.cpp).
    void BindOpenBanners();
    void BindNewLevelAttemptsProvider();
    void BindHighScore();
    void BindDebugLevelData();
    void BindWindowInfoProvider();
    void BindTutorialProvider();
    void BindAppVersion();
    void BindAutolock();
    void BindGameModeProvider();
    void BindHaptics();
    void BindGameProviders();
    void BindStorage();
    void InitAppVersion();
    void InitEvents();
    void InitUiUtilsAdapter();
    void InitAutolock();
    void InitTutorialProvider();
    // The calendars of the cultures that use them, loaded before any date is
    // formatted (root_calendars.cpp).
    void FixDateTimeCulture();
    // Registers the game scene (the table of the packaged rule data) for the
    // scene changes to open; without a rules folder there is none.
    void RegisterGameScene();
    // What the game scene takes from the app, from the services bound by now (root_game_scene_services.cpp).
    [[nodiscard]] GameSceneServices MakeGameSceneServices();
    // What every menu scene takes from the app (MenuSceneServices), and the check of its
    // required fields (root_menu_scene.cpp).
    void RegisterMenuScene();
    static void CheckMenuSceneWiring(WiringCheck& check);
    void BindUpdateService();
    // The resources loader and the gyro controller (root_utilities.cpp).
    void BindResourcesLoader();
    // The app's handle on the scene camera; each scene points it at its own.
    void BindCamera();
    void InitGyro();
    void BindMetrics();
    void BindAudio();
    // The level store and the win-rate deal sources the game scene deals from.
    void BindDealSources();
    // The root object's per-frame steps.
    RootTicker& Ticker();
    // The request queue, the HTTP provider; the server settings, the queue's
    // initialisation and the content-service client (project_context_network.cpp).
    void BindNetworkQueue();
    void BindRequestProvider();
    void InitServer();
    void InitNetwork();
    void InitVexa();
    // The shop: made by its installer in the first phase (shop_installer.h), bound and started at
    // their places in both phases (root_shop_services.cpp).
    void BindBoosterCounts();
    void BindAdsPacing();
    void BindSafeAreaBanner();
    void InitCoins();
    void BindCoinsController();
    void InitRewarded();
    void CreateStarterPackController();
    void LoadStoreProducts();
    // The seven older features' steps, each over its installer (root_feature_steps.cpp): the
    // awards' manager, made and bound, then started before the daily challenge.
    void BindAwards();
    void InitAwards();
    // The live-event framework's wrapper: made and bound, then started after the awards.
    void BindEventsCore();
    void InitEventsCore();
    // The live-ops module: its controller, adapters and windows made and bound, then started once
    // after the awards.
    void BindLiveOps();
    void InitLiveOps();
    // Sets CurrentUIPlacement while the root lives, as the features' screens report where they are.
    [[nodiscard]] std::function<void(const std::string&)> PlacementSetter();
    // The ads manager's rewarded-ads switch, as the event and live-ops modules ask for it
    // (false once the shop is gone).
    [[nodiscard]] std::function<bool()> RewardedAdsSwitch() const;
    // The deep-link receiver: bound, started, and its waiting link handed to
    // the menu or dropped in the game each frame.
    void BindDeeplinkReceiver();
    void InitDeeplinkReceiver();
    void OnDeeplinkFocusChanged(bool hasFocus);
    // Local notifications: the adapter and facade bound, the facade started,
    // the focus listener over the features, the permission.
    void BindNotifications();
    void InitNotificationsFacade();
    void InitNotifications();
    void RequestNotificationsPermission();
    // The Me hub's holder while the Me tab is on (root_menu_services.cpp).
    void InitUiElementsWrapper();
    // The about windows' links (about_links.json) and the running version.
    void BindAboutInfo();
    // The card table's services, each bound at its place in the fixed order (root_table_services.cpp).
    RootTableServices& TableServices();
    void BindDeviceTypeProvider();
    void BindVegasCumulativeEnabled();
    void BindInputLocker();
    void BindAnimationSwitches();
    void BindCardFactory();
    void BindDailyGame();
    void BindScoreModeProvider();
    void BindTutorialConfig();
    void BindStyleProvider();
    void BindBackgroundCustomization();
    void BindCardAnimations();
    void BindCumulativeScoreProvider();
    void BindCardViewConfigs();
    void BindNoMoreMoves();
    void InitDailyGame();
    // The daily challenge's host objects, owner and deal provider, then its
    // start once per process.
    void BindDailyChallenges();
    void InitDailyChallenges();
    // The tournaments module's owner: bound, then started once the remote config is usable.
    void BindTournaments();
    void InitTournaments();
    // The animation switches and the automatic foundation moves once the groups and remote config are known.
    void InitAnimationSwitches();
    // The one-time start grants of hints, undos and jokers, once the booster
    // stocks and the coin switches are bound.
    void CheckStartBoosterGrants();
    // The app controller's session starts and contact-support requests.
    void InitQuillAppController();
    // A new native session: the analytics record's session counter goes up,
    // the hub's session start and the retention events follow.
    void OnSessionStarted();

    RootSettings _settings;
    std::vector<std::string> _steps;
    bool _secondPhaseDone = false;
    WiringCheck _wiring;

    std::shared_ptr<Events::NativeAnalyticsSink> _sink;
    std::shared_ptr<Session::SystemLocalClock> _clock;
    std::shared_ptr<Events::EventManagerHarrowdeck> _eventManager;
    std::shared_ptr<HarrowdeckQuillUtilsAndroid> _utils;
    std::shared_ptr<Quillfern::Native::QuillAppController> _appController;
    std::shared_ptr<Quillfern::Native::QuillAbController> _sdkAb;
    std::shared_ptr<HarrowdeckAbTestsController> _ab;
    std::shared_ptr<Quillfern::Native::QuillConfig> _config;
    std::shared_ptr<Session::NativeRemoteConfig> _remoteConfig;
    std::shared_ptr<Session::ConfigWrapper> _configWrapper;
    std::shared_ptr<Quillfern::LocalData::LocalStorage> _localStorage;
    std::shared_ptr<Core::Data::QueuedSaveFiles> _saveFiles;
    std::shared_ptr<Quillfern::Native::QuillZendesk> _zendesk;
    std::shared_ptr<Core::Data::DataProviderWrapper> _dataProvider;
    std::shared_ptr<Core::Data::PlayerProfile> _profile;
    std::shared_ptr<Quillfern::Localization::LocalizationTextFileProvider> _localizationFiles;
    std::shared_ptr<Quillfern::Localization::LocalizationController> _localization;
    std::shared_ptr<Quillfern::Themes::ThemeManager> _themes;
    std::shared_ptr<Quillfern::Themes::ThemesCatalog> _themesCatalog;
    std::shared_ptr<Quillfern::Localization::ILanguageDetector> _languageDetector;
    std::shared_ptr<Quillfern::Localization::RichTextFontsControllerSettings> _fontSettings;
    std::shared_ptr<Quillfern::Localization::LocalizationListener> _localizationListener;
    std::shared_ptr<Quillfern::Localization::RichTextFontsController> _fonts;
    std::shared_ptr<RatePrompt> _rateUs;
    // The session services of the second phase and what they are built over.
    std::shared_ptr<RootSessionServices> _sessionServices;
    // The card table's services of the second phase.
    std::shared_ptr<RootTableServices> _tableServices;
    std::shared_ptr<RootNetwork> _network;
    // The packaged server settings, made the process-wide ones by InitServer.
    std::shared_ptr<const Quillfern::Backend::ServerSettingsScrObj> _serverSettings;
    std::shared_ptr<RootAudio> _audio;
    std::shared_ptr<RootCrashReports> _crashReports;
    std::uint64_t _sceneLoadedToken = 0;
    std::shared_ptr<RootShopServices> _shopServices;
    std::shared_ptr<RootAwards> _awards;
    std::shared_ptr<RootEventsCore> _eventsCore;
    std::shared_ptr<RootDailyChallenges> _dailyChallenges;
    std::shared_ptr<RootDeeplinks> _deeplinks;
    std::shared_ptr<RootNotifications> _notifications;
    std::shared_ptr<RootTournaments> _tournaments;
    std::shared_ptr<RootLiveOps> _liveOps;
    // What each feature's step handed back, which the scenes' bundles are filled from.
    InstallerOutputs _installed;
    // The on-screen notice of a data folder that refuses writes.
    std::weak_ptr<StorageNoticeToast> _storageNotice;
    // The app's reactions to the current game's end, in their written order.
    std::shared_ptr<GameEndPipeline> _gameEnd = std::make_shared<GameEndPipeline>();
    std::vector<std::shared_ptr<Quillfern::Core::IStoppable>> _waits;
    Quillfern::Core::Lifetime _lifetime;
    Quillfern::Core::Subscription _languageToken;
    SessionStartGate _sessionStarts;
    Quillfern::Core::Subscription _sessionStateToken;
    Quillfern::Core::Subscription _contactSupportToken;
    // The minute counts' pause handler; ends before the session services it reaches.
    Quillfern::Core::Subscription _metricsPauseToken;
};

}  // namespace Harrowdeck::App
