#pragma once
// GameSceneTutorial: the scripted tutorial game's overlay on the game screen.
// It builds the overlay (start popup, one bubble per scripted text, skip
// buttons, completion popup) as a child of the game screen window, feeds it
// the app's services, and answers its events: start runs the script, every
// step text and the skip, new-game and finish taps are reported, skipping
// and the new game leave the tutorial the way its session settings say. The
// table's win animation opens the completion popup.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::GameScreen {
class TutorialVc;
}
namespace Harrowdeck::GameView {
class GameController;
}
namespace Harrowdeck::Session {
class HarrowdeckGame;
class TutorialController;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}

namespace Harrowdeck::App {

// The settings screen's how-to-play over the table: the game in play is saved and reported as quit, and the
// tutorial starts; when it ends, that game continues with the settings screen open over it.
class GameSceneTutorialStarter final : public Menus::ITutorialStarter {
public:
    static constexpr const char* Placement = "settings_suits";
    void StartTutorialFromSettings() override;
};

class GameSceneTutorial {
public:
    // Builds and shows the overlay under `screen` (the game screen window's object).
    GameSceneTutorial(Engine::GameObject& screen, Session::HarrowdeckGame& game, Session::TutorialController& tutorial,
                      GameView::GameController& table);
    ~GameSceneTutorial();
    GameSceneTutorial(const GameSceneTutorial&) = delete;
    GameSceneTutorial& operator=(const GameSceneTutorial&) = delete;

    [[nodiscard]] GameScreen::TutorialVc* Overlay() const { return _overlay; }
    // The back key in the tutorial: the overlay's skip at its current step, as its button does.
    void SkipAtCurrentStep();

private:
    class Navigator;
    void HookOverlay();
    [[nodiscard]] static std::string Placement();

    Session::HarrowdeckGame& _game;
    Session::TutorialController& _tutorial;
    GameView::GameController& _table;
    std::shared_ptr<Events::EventManagerHarrowdeck> _analytics;
    std::unique_ptr<Navigator> _navigator;
    std::unique_ptr<Session::TutorialExit> _exit;
    std::shared_ptr<Engine::GameObject> _root;
    GameScreen::TutorialVc* _overlay = nullptr;
    Quillfern::Core::Subscription _winAnimationEnded;
};

}  // namespace Harrowdeck::App
