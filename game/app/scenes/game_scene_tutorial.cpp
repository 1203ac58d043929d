/*
 * Wires the tutorial overlay to the session, the table and analytics, and starts the tutorial from
 * the settings screen. The constructor builds the overlay hidden behind two sets of callbacks:
 * HookOverlay sets the event handlers, then Init receives the service functions, and only after
 * that is the root made active. Services the session lacks stay unset, so a table without a
 * session still gets its overlay. The way out runs through _exit, which works on _navigator. Win
 * animation, script and overlay share the references passed in, which must outlive this object.
 */
#include "game/app/scenes/game_scene_tutorial.h"

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_menu_services.h"
#include "game/app/scenes/white_ui.h"
#include "game/menus/common/menu_services.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/tutorial/tutorial_template.h"
#include "game/screen/tutorial/tutorial_vc.h"
#include "game/session/app/session_root.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/events/game_analytics.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/tutorial/tutorial_controller.h"
#include "game/table/controller/game_controller.h"
#include "sdk/ui/kit/themed_ui_targets.h"

namespace Harrowdeck::App {

// Does nothing without a session, a manager or a current game. The game is saved before the
// manager switches to the tutorial, and its SaveKey goes along so that the exit can find that same
// game again.
void GameSceneTutorialStarter::StartTutorialFromSettings() {
    const auto& app = GameSceneContext::AppServices();
    const auto session = app.Session.Get();
    auto* manager = session ? session->Manager.get() : nullptr;
    const auto game = manager ? manager->Game() : nullptr;
    if (!game) return;
    session->Saves.SaveGame(*game);
    app.SetCurrentPlacement("game_screen");
    // A quit is reported just for a real game still in play: a finished game has already ended,
    // and restarting from within a tutorial abandons no player's game.
    if (game->Mode() != Core::GameMode::Tutorial && game->State() != Core::GameState::Finished) {
        if (session->Analytics) session->Analytics->OnGameQuit();
    }
    // Placement here is the starter's own constant, "settings_suits", not the "game_screen" set as
    // the current placement above.
    manager->StartTutorial(Placement,
                           Session::GameSessionSettings{game->SaveKey, Session::TutorialExit::SettingsScreen});
}

// The app's way back to the menu, with the waste block of this table.
class GameSceneTutorial::Navigator final : public Session::IMenuNavigator {
public:
    Navigator(std::shared_ptr<Session::IMenuNavigator> app, GameView::GameController& table)
        : _app(std::move(app)), _table(table) {}
    void GoToMenu(std::optional<int> screen, const std::string& text) override {
        if (_app) _app->GoToMenu(screen, text);
    }
    // The waste block goes to this table directly, so it works even when the app has no navigator.
    void SetBlockWaste(bool blocked) override { _table.SetBlockWaste(blocked); }
    void SetCurrentUIPlacement(const std::string& placement) override {
        if (_app) _app->SetCurrentUIPlacement(placement);
    }

private:
    std::shared_ptr<Session::IMenuNavigator> _app;
    GameView::GameController& _table;
};

GameSceneTutorial::GameSceneTutorial(Engine::GameObject& screen, Session::HarrowdeckGame& game,
                                     Session::TutorialController& tutorial, GameView::GameController& table)
    : _game(game), _tutorial(tutorial), _table(table), _analytics(GameSceneContext::AppServices().Hub.Get()) {
    const auto& app = GameSceneContext::AppServices();
    // _exit is handed a reference to this navigator. The header declares _navigator first, so it
    // is destroyed after _exit; keep that order.
    _navigator = std::make_unique<Navigator>(app.Navigator.Get(), table);
    const auto session = app.Session.Get();
    // Without the session services (a table alone) the tutorial has nowhere to lead.
    if (session && session->Manager)
        _exit = std::make_unique<Session::TutorialExit>(*session->Manager, session->Saves, *_navigator, tutorial);

    // The lambdas below copy menu, because they are called long after this constructor's locals
    // are gone.
    const auto menu = MenuServicesOf(app);
    const auto text = [menu](const std::string& key) { return menu.Text(key); };
    // The coach's pictures are the packaged art's "ui" atlas.
    const auto picture = [](const std::string& name) {
        return Quillfern::UI::Elements::ThemedUiImage::Resolve({"ui", name});
    };
    auto* safe = Engine::FindDescendant(screen.GetTransform(), GameScreen::GameScreenTemplates::Safe);
    auto made = GameScreen::TutorialTemplate::Build(screen, text, picture, safe ? &safe->GetGameObject() : nullptr);
    _root = made.Root;
    _overlay = made.Overlay;
    // Handlers go in before Init and SetActive, so an event raised by either one already finds its
    // receiver.
    HookOverlay();

    GameScreen::TutorialServices s;
    s.IsTablet = Engine::Screen::IsTablet();
    s.Text = text;
    s.ClickSound = [menu] { menu.Click(); };
    if (auto tutorials = PartOf(session, &Session::SessionRoot::Tutorial))
        s.FinishTutorial = [tutorials] { tutorials->FinishTutorial(); };
    if (auto info = app.WindowsInfo.Get())
        s.SetCurrentScreenId = [info](const std::string& id) { info->SetCurrentScreenId(id); };
    s.SetCurrentUIPlacement = [menu](const std::string& placement) { menu.SetCurrentUIPlacement(placement); };
    if (_analytics) {
        // Placement() is read when the display is sent, not when the overlay is built, so the
        // report carries the placement current at that moment.
        s.SendTutorialDisplay = [analytics = _analytics](const std::string& shown) {
            analytics->SendTutorialDisplay(Placement(), shown);
        };
    }
    if (auto openings = PartOf(session, &Session::SessionRoot::Openings)) {
        s.CountOpening = [openings] { openings->IncreaseOpeningsNumberForScreen(GameScreen::TutorialVc::ScreenId); };
    }
    // With no white overlay the callback runs at once, so whatever waits for the white screen
    // still happens.
    s.WhiteFadeIn = [](std::function<void()> whenWhite) {
        if (auto* overlay = WhiteUI::Instance()) {
            overlay->FadeIn(std::move(whenWhite));
        } else if (whenWhite) {
            whenWhite();
        }
    };
    s.ContinueAfterTutorial = [this] {
        if (_exit) _exit->ContinueAfterTutorial();
    };
    // A pointer to the controller's own field, not a copy: the overlay sees later changes to it.
    s.StepTutorialKing = &tutorial.StepTutorialKing;
    s.StartedFromFirstLaunch = game.GameStartPlacement == "first_launch";
    _overlay->Init(std::move(s));
    _root->SetActive(true);

    // The win animation's end opens the completion popup.
    _winAnimationEnded = table.WinAnimationEnded.Subscribe([this] { _overlay->WinEnded(true); });
}

// The win subscription is dropped first, as its callback uses _overlay. The handlers are cleared
// because start and skip capture this, while the shared _root may keep the overlay alive after
// this object.
GameSceneTutorial::~GameSceneTutorial() {
    _winAnimationEnded.Reset();
    if (_overlay) {
        _overlay->OnOpenTutorial = _overlay->OnStartTutorial = _overlay->OnFinish = nullptr;
        _overlay->OnSkipTutorial = _overlay->OnNewGame = _overlay->OnStep = nullptr;
    }
}

std::string GameSceneTutorial::Placement() {
    return GameSceneContext::AppServices().CurrentPlacement();
}

void GameSceneTutorial::HookOverlay() {
    auto analytics = _analytics;
    // Without analytics nothing is sent, but the start and skip handlers still do their work.
    const auto action = [analytics](const std::string& screen, const std::string& what) {
        if (analytics) analytics->SendTutorialAction("main", screen, Placement(), what);
    };
    _overlay->OnStartTutorial = [this, action] {
        _tutorial.StartTutorial();
        action("start_window", "continue");
    };
    _overlay->OnOpenTutorial = [analytics] {
        if (analytics) analytics->SendTutorialDisplay(Placement(), "start_window");
    };
    // Here 0 means the start popup and steps count from 1: 0 reports "start_window", 3 reports
    // "tutorial_step_3". The report precedes the exit, so it reads the placement before the
    // tutorial is left.
    _overlay->OnSkipTutorial = [this, action](int step) {
        action(step == 0 ? "start_window" : "tutorial_step_" + std::to_string(step), "skip");
        if (_exit) _exit->SkipTutorial();
    };
    // This handler just reports; leaving the tutorial goes through the ContinueAfterTutorial
    // service.
    _overlay->OnNewGame = [action](int) { action("finish_window", "continue"); };
    _overlay->OnFinish = [analytics] {
        if (analytics) analytics->SendTutorialFinish(Placement());
    };
    // Unlike the skip event, this step counts from 0, hence the + 1: step 0 is reported as
    // "tutorial_step_1", matching the numbers that skip sends.
    _overlay->OnStep = [analytics](int step) {
        if (analytics) analytics->SendTutorialDisplay(Placement(), "tutorial_step_" + std::to_string(step + 1));
    };
}

// The back key skips as the popup's own skip does: reported, left as the
// session says, and marked finished so the next start does not offer it again.
void GameSceneTutorial::SkipAtCurrentStep() {
    if (_overlay) _overlay->SkipTutorialClick();
}

}  // namespace Harrowdeck::App
