// The second phase's small steps over the session services: each binds or
// starts one of them at its place in the fixed order (the order itself is in
// project_context_second_phase.cpp).

#include <memory>
#include <string>

#include "engine/platform/handheld.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_session_services.h"
#include "game/menus/carousel/open_screen_banner_show.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/session/app/session_root.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/widgets/ui_utils_adapter.h"

namespace Harrowdeck::App {

void ProjectContextHarrowdeck::BindOpenBanners() {
    // Passed as a temporary, so this step keeps no handle of its own and the service is reached
    // through the binding.
    BindNoted<Menus::OpenScreenBannerAnimationsProvider>("OpenScreenBannerAnimationsProvider",
                                                         std::make_shared<Menus::OpenScreenBannerAnimationsProvider>());
}

void ProjectContextHarrowdeck::BindNewLevelAttemptsProvider() {
    // SessionMember returns a pointer to the field that shares ownership of the whole
    // RootSessionServices, so whoever holds the binding also keeps the session and its stores
    // alive. Session is followed unchecked and has to be made before this step.
    BindNoted<Session::NewLevelAttemptsProvider>(
        "NewLevelAttemptsProvider", SessionMember(_sessionServices, _sessionServices->Session->LevelAttempts));
}

void ProjectContextHarrowdeck::BindHighScore() {
    const auto& owner = _sessionServices;
    auto& session = *owner->Session;
    // These handles point at different fields but share one owner, so any one of them left in use
    // holds back the destruction of all the session services.
    BindNoted<Session::HighscoreStagesWinratesProvider>("HighscoreStagesWinratesProvider",
                                                        SessionMember(owner, session.Winrates));
    BindNoted<Session::HighScoresGameSession>("HighScoresGameSession", SessionMember(owner, session.HighScoreSession));
    BindNoted<Session::HighScoreProvider>("HighScoreProvider", SessionMember(owner, session.HighScore));
    // Spider's keeper, for the older Spider builds' migrations (outside the noted order).
    Bind<Session::SpiderHighScoreProvider>(SessionMember(owner, session.SpiderHighScore));
}

void ProjectContextHarrowdeck::BindDebugLevelData() {
    BindNoted<Core::GameDataProvider::DebugLevelData>(
        "DebugLevelData", SessionMember(_sessionServices, _sessionServices->Session->Debug));
}

void ProjectContextHarrowdeck::BindWindowInfoProvider() {
    // Windows stays null until this step; filling the field first lets the binding and the session
    // services share one object.
    _sessionServices->Windows = std::make_shared<WindowInfoProvider>(_utils);
    BindNoted<Session::IWindowsInfoProvider>("IWindowsInfoProvider", _sessionServices->Windows);
}

void ProjectContextHarrowdeck::BindTutorialProvider() {
    auto& session = *_sessionServices->Session;
    // The binding owns a share of the session services, while the address stored below owns
    // nothing and is good only as long as this session lives.
    BindNoted<Core::Tutorial::TutorialProvider>("TutorialProvider", SessionMember(_sessionServices, session.Tutorial));
    // The booster bar's small variants follow the session's tutorial state.
    session.Configs.BoosterButtonsSettingsContainer._tutorialProvider = &session.Tutorial;
}

void ProjectContextHarrowdeck::BindAppVersion() {
    // Version exists from the construction of RootSessionServices, and InitAppVersion later fills
    // that same object in place, so a holder that resolved it earlier sees the result.
    BindNoted<AppVersion>("AppVersion", _sessionServices->Version);
}

void ProjectContextHarrowdeck::BindAutolock() {
    // One object under two types: a state change made through the concrete controller is seen
    // through the screen interface too.
    BindNoted<AutolockController>("AutolockController", _sessionServices->Autolock);
    BindNoted<Menus::IScreenAutoLock>("IScreenAutoLock", _sessionServices->Autolock);
}

void ProjectContextHarrowdeck::BindGameModeProvider() {
    BindNoted<Session::GameModeProvider>("GameModeProvider",
                                         SessionMember(_sessionServices, _sessionServices->Session->Modes));
}

void ProjectContextHarrowdeck::BindHaptics() {
    auto& services = *_sessionServices;
    // The profile is dereferenced here without a check and must already exist, while the platform
    // utilities may be absent, as the test below allows. In that case this step leaves the
    // engine's vibrator as it was.
    services.Haptics = std::make_shared<HapticsController>(*_profile, _utils);
    BindNoted<HapticsController>("HapticsController", services.Haptics);
    BindNoted<Menus::IVibration>("IVibration", services.Haptics);
    // The engine's one-shot device vibration goes to the vibrator service
    // until this root goes.
    if (_utils) Engine::Handheld::SetVibrator([utils = _utils] { utils->Vibrate(); });
}

void ProjectContextHarrowdeck::BindGameProviders() {
    const auto& owner = _sessionServices;
    BindNoted<Session::GameSaveKeyProvider>("GameSaveKeyProvider", SessionMember(owner, owner->Session->Keys));
    BindNoted<Session::GameSaveProvider>("GameSaveProvider", SessionMember(owner, owner->Session->Saves));
}

void ProjectContextHarrowdeck::BindStorage() {
    _sessionServices->Storage = std::make_shared<StorageInfoProvider>(_utils);
    BindNoted<Quillfern::Core::IStorageInfoProvider>("IStorageInfoProvider", _sessionServices->Storage);
}

void ProjectContextHarrowdeck::InitAppVersion() {
    auto& version = *_sessionServices->Version;
    // The callback carries the event hub as a plain pointer and calls through it unchecked, so the
    // hub has to exist and outlive every report made through it.
    version.Init(*_dataProvider, _settings.AppVersion,
                 [hub = _eventManager.get()](const std::string& key, const std::string& what) {
                     hub->SendGameHandledException("AppVersion", Core::ExceptionReason::invalid_value, key, what);
                 });
    // Read after Init so that the note shows the version Init settled on. InitAnimationSwitches
    // hands the same value to the animation provider, so it belongs after this step.
    Note("init AppVersion " + version.InstalledVersion().ToString());
}

void ProjectContextHarrowdeck::InitEvents() {
    _sessionServices->Session->InitAnalytics();
    Note("init GameAnalytics");
}

void ProjectContextHarrowdeck::InitUiUtilsAdapter() {
    // Kept with the installed UI parts and not in RootSessionServices, so its lifetime is not tied
    // to the session's. Despite the step's name, the binding is made here too.
    _installed.Ui.StatusBar = std::make_shared<Utils::UI::UiUtilsAdapter>(_utils);
    BindNoted<Utils::UI::IUiUtilsAdapter>("IUiUtilsAdapter", _installed.Ui.StatusBar);
}

void ProjectContextHarrowdeck::InitAutolock() {
    // Works on the object BindAutolock binds, so both of its bindings see the profile-based state
    // without being bound again.
    _sessionServices->Autolock->Init(*_profile);
    Note("init AutolockController");
}

void ProjectContextHarrowdeck::InitTutorialProvider() {
    // Runs on the session itself, so the tutorial handle and the booster bar's pointer set in
    // BindTutorialProvider stay valid.
    _sessionServices->Session->InitTutorial();
    Note("init TutorialProvider");
}

}  // namespace Harrowdeck::App
