// The tournaments module's installer (tournaments_installer.h).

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
#include "game/app/root/root_audio.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_windows.h"
#include "game/app/root/tournaments_installer.h"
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
    // The start waits for the remote config; it is tried once, over what it was asked with.
    bool Waiting = false;
    TournamentsStartInput Pending;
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

TournamentsInstalled InstallTournaments(const TournamentsInput& input) {
    auto tournaments = std::make_shared<RootTournaments>();
    tournaments->Wrapper = std::make_shared<TournamentsWrapper>([config = std::weak_ptr(input.Config)] {
        const auto live = config.lock();
        return !live || ConfigSwitches::TournamentsEnabled(*live);
    });
    TournamentsOutputs outputs;
    outputs.Wrapper = tournaments->Wrapper;
    // The main menu's forced popups show a finished tournament's popup first.
    outputs.Popups = std::make_shared<TournamentsForcedPopups>(std::weak_ptr(tournaments->Wrapper));
    // The win screens' tournament band and widget; it answers "no tournament"
    // until the wrapper is started.
    outputs.WinScreen =
        std::make_shared<Adapters::Tournaments::TournamentsWinScreenSource>(std::weak_ptr(tournaments->Wrapper));
    return {std::move(tournaments), std::move(outputs)};
}

namespace {

Adapters::Tournaments::TournamentsHost TournamentsHostSide(const TournamentsStartInput& input) {
    Adapters::Tournaments::TournamentsHost host;
    // The module keeps what it is handed for the run: it shares the root's
    // services, and the network's clients through the network's owner.
    host.DataProvider = input.Data;
    host.LocalStorage = input.LocalStorage;
    host.RequestsProvider =
        std::shared_ptr<Quillfern::Backend::IWebRequestProvider>(input.Network, input.Network->Http().get());
    host.AbController = input.SdkAb;
    host.ResourcesProvider =
        std::shared_ptr<Quillfern::VEXA::ResourcesProvider>(input.Network, input.Network->Content().get());
    host.AppController = input.App;
    host.ConfigController = input.RemoteConfig;
    host.Zendesk = input.Zendesk;
    host.Awards = input.Awards;
    host.Audio = input.Audio ? input.Audio->Manager.get() : nullptr;
    host.IsTablet = Engine::Screen::IsTablet();
    host.AppVersion = [version = input.AppVersion] { return version; };
    host.HighScoreTotal = [weak = std::weak_ptr(input.Session)] {
        const auto live = weak.lock();
        return live ? live->HighScore.TotalScore() : 0;
    };
    host.PlayRequested = [weak = std::weak_ptr(input.Session), placement = input.SetPlacement] {
        HarrowdeckSceneManager::DefaultScreenType = ScreenType::Tournaments;
        if (placement) placement(TournamentsWrapper::TournamentsScreenId);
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
    host.CanShowPopUp = [liveOps = std::weak_ptr(input.LiveOps)] {
        return CanShowPopUpOnScene() && CanShowPopUpOnScreen(liveOps.lock().get());
    };
    host.CurrentWindows = [] { return static_cast<Quillfern::UI::IWindowsManager*>(SceneWindows()); };
    return host;
}

void StartNow(RootTournaments& tournaments, const TournamentsStartInput& input) {
    auto& wrapper = *tournaments.Wrapper;
    if (!wrapper.AreTournamentEnabled()) return;
    auto& games = *input.Session->Manager;
    tournaments.Settings = std::make_shared<Quillfern::Tournaments::TournamentsSettings>();
    // The module's popups (rules, results) draw above its screens, which keep
    // their templates' order: the rules the leaderboards' "?" opens come over them.
    tournaments.Settings->_popUpSortingOrder = TournamentsPopUpSortingOrder;
    try {
        wrapper.Init(std::make_shared<Quillfern::Tournaments::TournamentsController>(), tournaments.Settings,
                     TournamentsHostSide(input), &games);
    } catch (const std::exception& error) {
        // The game plays on without tournaments for this run.
        std::fprintf(stderr, "harrowdeck: tournaments not started: %s\n", error.what());
        return;
    }
    // A high-score run closed by a new run's start counts for the tournament.
    games.Services().Tournaments = &wrapper;
    // A scene already up gets the module's windows now.
    tournaments.FollowScene();
}

}  // namespace

TournamentsStart StartTournaments(RootTournaments& tournaments, TournamentsStartInput input) {
    if (!input.Ab || !input.Ab->NewLoopOn()) return TournamentsStart::Off;
    if (ConfigUsable(*input.RemoteConfig)) {
        StartNow(tournaments, input);
        return TournamentsStart::Now;
    }
    tournaments.Waiting = true;
    tournaments.Pending = std::move(input);
    // The subscription goes with the module's owner.
    tournaments.ConfigUpdated = tournaments.Pending.RemoteConfig->ConfigUpdated().Subscribe([&tournaments] {
        if (!tournaments.Waiting || !ConfigUsable(*tournaments.Pending.RemoteConfig)) return;
        tournaments.Waiting = false;
        const auto input = std::move(tournaments.Pending);
        tournaments.Pending = {};
        StartNow(tournaments, input);
    });
    return TournamentsStart::OnceConfigCame;
}

}  // namespace Harrowdeck::App
