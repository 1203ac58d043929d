/*
 * Delays the placeholder windows' debug steps: each public method starts a coroutine that waits,
 * then calls the step that changes the state.
 */
#include "game/tools/mock_screens/mock_windows.h"

namespace Harrowdeck::Tools {

void InfoDcVc::NextInfoDebug() {
    StartRoutine(NextLater());
}

Engine::Routine InfoDcVc::NextLater() {
    co_await Engine::Wait::Seconds(0.1f);
    NextDebug();
}

void WinDcVc::SwipeDebug() {
    StartRoutine(CompleteLater());
}

Engine::Routine WinDcVc::CompleteLater() {
    co_await Engine::Wait::Seconds(0.5f);
    CompleteDebug();
}

}  // namespace Harrowdeck::Tools
