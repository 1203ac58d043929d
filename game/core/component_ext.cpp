/*
 * Two routines carry the deferred calls; each takes its call by value, so the call lives in the
 * routine while it waits.
 */
#include "game/core/component_ext.h"

namespace Harrowdeck::Extensions {
namespace {

Engine::Routine WaitSeconds(std::function<void()> action, float delay) {
    co_await Engine::Wait::Seconds(delay);
    if (action) action();
}

Engine::Routine WithArguments(std::function<void()> call, float delay) {
    // This test must come before the sign test: a delay of -0.0005 counts as zero and runs at
    // once, not in the next frame.
    if (std::fabs(delay) < ComponentExt::NearZero) {
        // no wait
    } else if (delay < 0) {
        co_await Engine::Wait::NextFrame();
    } else {
        co_await Engine::Wait::Seconds(delay);
    }
    call();
}

}  // namespace

void ComponentExt::InvokeAction(Engine::Behaviour& behaviour, std::function<void()> action, float delay) {
    (void)behaviour.StartRoutine(WaitSeconds(std::move(action), delay));
}

Engine::RoutineHandle ComponentExt::Start(Engine::Behaviour& behaviour, std::function<void()> call, float delay) {
    return behaviour.StartRoutine(WithArguments(std::move(call), delay));
}

}  // namespace Harrowdeck::Extensions
