// The tournaments module in the composition root: its owner is bound in the
// second phase's binds and started in its initialisations, after the daily
// challenge and only when the remote switch and the new-loop group allow.
//
// The module reads its own switch from the remote config as it starts, and
// the config refuses reads until its first update came; until then the
// start waits (it is never attempted inside the second phase, where a throw
// would stop the whole start-up).

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/tournaments/tournaments_win_screen_source.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/config/config_switches.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_audio.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_windows.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/main/forced_popup_sources.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/win/endless_mode_win_screen_vc.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/session/app/session_root.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/widget/tournaments_widget_template.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

using Adapters::Tournaments::TournamentsWrapper;

namespace {

// The windows over which a pending tournaments popup may open: the main
// menu and the win screens.
bool IsScreenTypeForPopup(const Quillfern::UI::AbstractWindowViewController* window) {
    return dynamic_cast<const Menus::DailyWInScreenVc*>(window) ||
           dynamic_cast<const Menus::EndlessModeWinScreenVc*>(window) ||
           dynamic_cast<const Menus::EndlessModeWinScreenVcNHS*>(window) ||
           dynamic_cast<const Menus::MainScreenViewController*>(window) ||
           dynamic_cast<const Menus::LiveOpsWinScreenVc*>(window) ||
           dynamic_cast<const Menus::EventsCoreWinScreenVc*>(window);
}

// The shown top window of a windows manager, or none.
const Quillfern::UI::AbstractWindowViewController* ShownTop(Quillfern::UI::WindowsManager* windows) {
    auto* top = windows ? dynamic_cast<Quillfern::UI::AbstractWindowViewController*>(windows->GetTop()) : nullptr;
    return top && top->IsShown() ? top : nullptr;
}

// In the menu or the game scene, while the rewarded scene is not up.
bool CanShowPopUpOnScene() {
    const auto scene = Engine::SceneManager::GetActiveScene().name;
    if (scene != HarrowdeckSceneManager::MenuScene && scene != HarrowdeckSceneManager::GameScene) return false;
    return !Engine::SceneManager::IsSceneLoaded(HarrowdeckSceneManager::RewardedScene);
}

// Over the main menu or a win screen of the scene's windows, and with no
// other window of the live-ops module (when the app has it) shown over it.
bool CanShowPopUpOnScreen(const ::LiveOps::LiveOpsController* liveOps) {
    const auto* top = ShownTop(SceneWindows());
    if (top == nullptr || !IsScreenTypeForPopup(top)) return false;
    if (!liveOps) return true;
    const auto* liveOpsTop = ShownTop(liveOps->WindowsManager().get());
    return liveOpsTop == nullptr || IsScreenTypeForPopup(liveOpsTop);
}

// What the main menu's forced popups ask of the tournaments.
class TournamentsForcedPopups final : public Menus::ITournamentsPopups {
public:
    explicit TournamentsForcedPopups(std::weak_ptr<TournamentsWrapper> wrapper) : _wrapper(std::move(wrapper)) {}
    void ShowPendingPopUp() override {
        if (const auto live = _wrapper.lock()) live->ShowPendingPopUp();
    }
    [[nodiscard]] bool IsFinishedPopup(const Quillfern::UI::IWindowController* window) const override {
        return TournamentsWrapper::IsFinishedPopup(window);
    }

private:
    std::weak_ptr<TournamentsWrapper> _wrapper;
};

}  // namespace

struct RootTournaments {
    RootTournaments() {
        _sceneLoaded = Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene) { FollowScene(); });
    }
    ~RootTournaments() { Engine::SceneManager::SceneLoaded().Remove(_sceneLoaded); }
    RootTournaments(const RootTournaments&) = delete;
    RootTournaments& operator=(const RootTournaments&) = delete;

    // The module's windows open in the loaded scene's windows; each scene
    // gets the win screen's progress widget template anew (the last scene's
    // objects went with it).
    void FollowScene() const {
        if (!Wrapper || !Wrapper->IsInited() || !Settings) return;
        auto* windows = SceneWindows();
        if (!windows) return;
        Settings->_progressWidgetTemplate = Quillfern::Tournaments::TournamentsWidgetTemplate::Build({});
        Wrapper->SetWindowsManager(windows);
    }

    std::shared_ptr<TournamentsWrapper> Wrapper;
    std::shared_ptr<Quillfern::Tournaments::TournamentsSettings> Settings;
    // The start waits for the remote config; it is tried once.
    bool Waiting = false;
    Quillfern::Core::Subscription ConfigUpdated;

private:
    Engine::CallbackList<Engine::Scene>::Token _sceneLoaded = 0;
};

namespace {

constexpr int TournamentsPopUpSortingOrder = 10;

bool ConfigUsable(const Quillfern::Native::IConfigController& config) {
    return config.IsInitialized() && config.IsConfigLoaded();
}

}  // namespace

void ProjectContextHarrowdeck::BindTournaments() {
    _tournaments = std::make_shared<RootTournaments>();
    _tournaments->Wrapper = std::make_shared<TournamentsWrapper>([config = std::weak_ptr(_configWrapper)] {
        const auto live = config.lock();
        return !live || ConfigSwitches::TournamentsEnabled(*live);
    });
    BindNoted<TournamentsWrapper>("TournamentsWrapper", _tournaments->Wrapper);
    // The main menu's forced popups show a finished tournament's popup first.
    auto& installed = _installed.Tournaments;
    installed.Wrapper = _tournaments->Wrapper;
    installed.Popups = std::make_shared<TournamentsForcedPopups>(std::weak_ptr(_tournaments->Wrapper));
    Bind<Menus::ITournamentsPopups>(installed.Popups);
    // The win screens' tournament band and widget; it answers "no tournament"
    // until the wrapper is started.
    installed.WinScreen =
        std::make_shared<Adapters::Tournaments::TournamentsWinScreenSource>(std::weak_ptr(_tournaments->Wrapper));
    BindNoted<Menus::ITournamentsWinScreenSource>("ITournamentsWinScreenSource", installed.WinScreen);
}

Adapters::Tournaments::TournamentsHost ProjectContextHarrowdeck::TournamentsHostSide() {
    Adapters::Tournaments::TournamentsHost host;
    // The module keeps what it is handed for the run: it shares the root's
    // services, and the network's clients through the network's owner.
    host.DataProvider = _dataProvider;
    host.LocalStorage = _localStorage;
    host.RequestsProvider = std::shared_ptr<Quillfern::Backend::IWebRequestProvider>(_network, _network->Http().get());
    host.AbController = _sdkAb;
    host.ResourcesProvider = std::shared_ptr<Quillfern::VEXA::ResourcesProvider>(_network, _network->Content().get());
    host.AppController = _appController;
    host.ConfigController = _config;
    host.Zendesk = _zendesk;
    host.Awards = _installed.Awards.Manager;
    host.Audio = _audio ? _audio->Manager.get() : nullptr;
    host.IsTablet = Engine::Screen::IsTablet();
    host.AppVersion = [version = _settings.AppVersion] { return version; };
    host.HighScoreTotal = [weak = std::weak_ptr(_sessionServices->Session)] {
        const auto live = weak.lock();
        return live ? live->HighScore.TotalScore() : 0;
    };
    host.PlayRequested = [weak = std::weak_ptr(_sessionServices->Session)] {
        HarrowdeckSceneManager::DefaultScreenType = ScreenType::Tournaments;
        if (auto* root = ProjectContextHarrowdeck::Instance())
            root->CurrentUIPlacement = TournamentsWrapper::TournamentsScreenId;
        const auto live = weak.lock();
        auto* menu = MenuSceneContext::Current();
        if (!menu) {
            if (live) live->Manager->StartNewRandom("tournaments_new", Session::DifficultGame::None);
            return;
        }
        // In the menu the player's saved run goes on; without one, or when it
        // cannot, a new game of the default mode starts.
        bool saved = false;
        if (live) {
            const auto* validator = live->Manager->Services().Validator;
            saved = live->Saves.GetSave(live->Keys.GetHighScoreSaveKey()).has_value() ||
                    (validator && validator->IsNextStageHighscoreSaveExist());
        }
        if (!saved || !menu->ContinueGame()) menu->StartNewDefaultModeGame("tournaments_new");
    };
    host.CanShowPopUp = [liveOps = std::weak_ptr(_installed.LiveOps.Controller)] {
        return CanShowPopUpOnScene() && CanShowPopUpOnScreen(liveOps.lock().get());
    };
    host.CurrentWindows = [] { return static_cast<Quillfern::UI::IWindowsManager*>(SceneWindows()); };
    return host;
}

void ProjectContextHarrowdeck::InitTournaments() {
    if (!_tournaments || !_ab || !_ab->NewLoopOn()) return;
    if (ConfigUsable(*_config)) {
        StartTournaments();
        Note("init TournamentsWrapper");
        return;
    }
    _tournaments->Waiting = true;
    _tournaments->ConfigUpdated = _config->ConfigUpdated().Subscribe([this] {
        if (!_tournaments->Waiting || !ConfigUsable(*_config)) return;
        _tournaments->Waiting = false;
        StartTournaments();
    });
    Note("init TournamentsWrapper once the remote config came");
}

void ProjectContextHarrowdeck::StartTournaments() {
    auto& wrapper = *_tournaments->Wrapper;
    if (!wrapper.AreTournamentEnabled()) return;
    auto& games = *_sessionServices->Session->Manager;
    _tournaments->Settings = std::make_shared<Quillfern::Tournaments::TournamentsSettings>();
    // The module's popups (rules, results) draw above its screens, which keep
    // their templates' order: the rules the leaderboards' "?" opens come over them.
    _tournaments->Settings->_popUpSortingOrder = TournamentsPopUpSortingOrder;
    try {
        wrapper.Init(std::make_shared<Quillfern::Tournaments::TournamentsController>(), _tournaments->Settings,
                     TournamentsHostSide(), &games);
    } catch (const std::exception& error) {
        // The game plays on without tournaments for this run.
        std::fprintf(stderr, "harrowdeck: tournaments not started: %s\n", error.what());
        return;
    }
    // A high-score run closed by a new run's start counts for the tournament.
    games.Services().Tournaments = &wrapper;
    // A scene already up gets the module's windows now.
    _tournaments->FollowScene();
}

}  // namespace Harrowdeck::App
