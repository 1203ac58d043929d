/*
 * Chooses where the player goes when the tutorial ends: a new run, the saved game named in the
 * session settings, or a menu screen. SkipTutorial ends in ContinueAfterTutorial unless the game
 * was started from the main screen.
 */
#include "game/session/tutorial/tutorial_exit.h"

#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/tutorial/tutorial_controller.h"

namespace Harrowdeck::Session {

void TutorialExit::SkipTutorial() {
    _tutorial.ForgetHintRoutine();
    const auto& game = _manager.Game();
    if (game && game->GameStartPlacement == "main_screen") {
        _manager.StartNewHighScoreGame("main_screen", DifficultGame::None);
        return;
    }
    _menu.SetBlockWaste(false);
    ContinueAfterTutorial();
}

void TutorialExit::ContinueAfterTutorial() {
    const auto game = _manager.Game();
    // The conditional yields a copy, kept alive by the reference, so OpenScreen can still be read
    // below after a failed attempt to continue.
    const auto& settings = game ? game->SessionSettings : std::optional<GameSessionSettings>{};
    if (settings && !settings->ContinueGameSaveKey.empty()) {
        GameSessionSettings next;
        next.OpenScreen = SettingsScreen;
        if (_manager.ContinueGameFromSaveIfPossible(_saves.GetSave(settings->ContinueGameSaveKey), next)) {
            _menu.SetCurrentUIPlacement("tutorial");
            return;
        }
    }
    _menu.GoToMenu(settings && settings->OpenScreen ? *settings->OpenScreen : MainScreen, "");
}

}  // namespace Harrowdeck::Session
