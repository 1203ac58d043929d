#pragma once
// Deferred: the game's one way to run something later on the main thread:
// next frame, after frames, after seconds of scaled game time, or once a
// condition holds. Each step is a routine on a host: `bindTo` when it is
// given and alive, else the app's root host (the composition root), which
// lives for the whole app. A step dies with its host (destroyed or
// deactivated before it is due), so an action that reaches its owner should
// be bound to it; a step moved to the root host because its owner is gone
// still runs, and must reach the owner only through a weak handle.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace Harrowdeck::Utils {

class Deferred {
public:
    using Host = Engine::Handle<Engine::Behaviour>;

    // The host of steps without a live `bindTo`.
    static void SetRootHost(Host host);

    static Engine::RoutineHandle DoNextFrame(std::function<void()> action, const Host& bindTo = {});
    // `frames` <= 0: the action runs inside the call.
    static Engine::RoutineHandle DoInFrames(int frames, std::function<void()> action, const Host& bindTo = {});
    static Engine::RoutineHandle WaitFrames(int framesCount, std::function<void()> action, const Host& bindTo = {}) {
        return DoInFrames(framesCount, std::move(action), bindTo);
    }
    // Exactly 0: the callback runs inside the call and there is no handle.
    static Engine::RoutineHandle DoInSeconds(float seconds, std::function<void()> callback, const Host& bindTo = {});
    // `wait` is asked inside the call, then once per frame, until true.
    static Engine::RoutineHandle WaitFor(std::function<bool()> wait, std::function<void()> callback,
                                         const Host& bindTo = {});
    // Any routine on the root host.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);

private:
    static Engine::RoutineHandle Start(const Host& bindTo, Engine::Routine routine);
};

}  // namespace Harrowdeck::Utils
