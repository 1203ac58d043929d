/*
 * Holds one process-wide pointer to the current flow, not owned and null until set.
 */
#include "game/screen/popups/popup_game_flow.h"

namespace Harrowdeck::GameScreen {
namespace {
PopupGameFlow* current = nullptr;
}

PopupGameFlow* PopupGameFlow::Current() {
    return current;
}
void PopupGameFlow::SetCurrent(PopupGameFlow* flow) {
    current = flow;
}

}  // namespace Harrowdeck::GameScreen
