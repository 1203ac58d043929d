#include "engine/core/frame_wake.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace Engine::FrameWake {
namespace {

struct State {
    // A wake came since the loop last began a wait.
    std::atomic<bool> pending{false};
    // The loop waits (or is about to) and nobody has interrupted it yet.
    std::atomic<bool> waiting{false};
    std::mutex lock;
    std::function<void()> interrupt;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void Wake() {
    State& state = TheState();
    // Both flags are sequentially consistent: either the loop sees `pending` before it waits,
    // or this sees `waiting` and interrupts the wait.
    state.pending.store(true);
    if (!state.waiting.exchange(false)) return;
    std::lock_guard guard(state.lock);
    if (state.interrupt) state.interrupt();
}

void Install(std::function<void()> interrupt) {
    State& state = TheState();
    std::lock_guard guard(state.lock);
    state.interrupt = std::move(interrupt);
    state.pending.store(false);
    state.waiting.store(false);
}

void Uninstall() {
    State& state = TheState();
    state.waiting.store(false);
    std::lock_guard guard(state.lock);
    state.interrupt = nullptr;
}

bool BeginWait() {
    State& state = TheState();
    state.waiting.store(true);
    if (!state.pending.exchange(false)) return true;
    state.waiting.store(false);
    return false;
}

void EndWait() {
    TheState().waiting.store(false);
}

}  // namespace Engine::FrameWake
