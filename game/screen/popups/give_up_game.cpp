/*
 * Records the loss first and picks the way on by mode afterwards, so the tutorial is marked, saved
 * and reported too. Modes that break out of the switch share the FinishAndGoBack at the end, while
 * those that return have already taken their own way on. An unset callback just skips its step.
 */
#include "game/screen/popups/give_up_game.h"

#include "game/rules/model/game_base.h"
#include "game/screen/popups/popup_game_flow.h"

namespace Harrowdeck::GameScreen {

void GiveUpGame(PopupGameFlow& flow, const std::function<void(const std::string&)>& alert,
                const std::function<void(const std::string&)>& setPlacement) {
    const auto send = [&](const char* action) {
        if (alert) alert(action);
    };
    const auto place = [&] {
        if (setPlacement) setPlacement("no_more_moves");
    };
    // Set before SaveGame, so that the saved game already carries the loss.
    if (auto* game = flow.Game ? flow.Game() : nullptr) game->Result = Core::GameResult::Lost;
    if (flow.SaveGame) flow.SaveGame();
    if (flow.ReportLoss) flow.ReportLoss();
    // Without Info the game counts as a random deal.
    const auto mode = flow.Info ? flow.Info().Mode : Core::GameMode::Random;
    switch (mode) {
        case Core::GameMode::Random:
            place();
            send("start_new_game");
            if (flow.StartNewRandom) flow.StartNewRandom("joker_new");
            return;
        case Core::GameMode::HighScore:
            send("to_results");
            if (flow.ShowWinScreen) flow.ShowWinScreen();
            return;
        case Core::GameMode::Tutorial:
            return;
        case Core::GameMode::LiveOps:
            place();
            send("start_new_game");
            // Comes before FinishAndGoBack, while the level is still the current one.
            if (flow.AddCumulativeLiveOpsBoosters) flow.AddCumulativeLiveOpsBoosters();
            break;
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            place();
            send("event");
            break;
        default:
            place();
            send("start_new_game");
            break;
    }
    if (flow.FinishAndGoBack) flow.FinishAndGoBack();
}

}  // namespace Harrowdeck::GameScreen
