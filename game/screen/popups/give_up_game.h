#pragma once
// GiveUpGame: the end of a game the player gives up at the joker offer (the
// joker no-moves popup's new-game button, the rewarded joker offer's cancel
// button): the game is lost and saved, the loss reported, and the mode's way
// on taken: a new random deal ("joker_new"), the high-score results, the
// mode's menu screen, or nothing in the tutorial.

#include <functional>
#include <string>

namespace Harrowdeck::GameScreen {

struct PopupGameFlow;

// `alert` sends "g_alert_action" on "no_more_moves" with the action; `setPlacement`
// writes the current UI placement. Either may be empty.
void GiveUpGame(PopupGameFlow& flow, const std::function<void(const std::string&)>& alert,
                const std::function<void(const std::string&)>& setPlacement);

}  // namespace Harrowdeck::GameScreen
