#pragma once
// FrameWake: how work handed to the main thread from elsewhere cuts a resting
// frame loop's wait short. A queue that other threads fill for the main thread
// (the dispatcher, the asset loader's completions, the network clients'
// answers) calls Wake() after adding to it; the running loop then runs its
// next frame at once, which drains the queue, instead of sleeping on to its
// next deadline. Wake() may be called from any thread at any time, also
// while no loop runs (it then does nothing).

#include <functional>

namespace Engine::FrameWake {

// Any thread: the loop's wait in progress ends, or the next one does not begin.
void Wake();

// The frame loop's side. Install() names what ends its waiter's wait (called
// from any thread, at most once a wait); Uninstall() before the waiter goes:
// no call comes after it returns.
void Install(std::function<void()> interrupt);
void Uninstall();
// Around each wait: Begin() answers false when a wake came since the last
// wait (then the loop skips the wait); End() after the wait.
[[nodiscard]] bool BeginWait();
void EndWait();

}  // namespace Engine::FrameWake
