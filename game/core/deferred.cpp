/*
 * Turns a delay or a condition into a small routine, and Start picks the host that runs it. The
 * root host is one process-wide handle, so it must be set before a step without a live host of its
 * own is started.
 */
#include "game/core/deferred.h"

#include <stdexcept>

namespace Harrowdeck::Utils {

namespace {

Deferred::Host& RootHost() {
    static Deferred::Host host;
    return host;
}

void Run(const std::function<void()>& action) {
    if (action) action();
}

Engine::Routine AfterFrames(int frames, std::function<void()> action) {
    // With 0 or fewer frames the loop is skipped and the action runs before the routine ever
    // suspends.
    for (int i = 0; i < frames; ++i) co_await Engine::Wait::NextFrame();
    Run(action);
}

Engine::Routine AfterSeconds(float seconds, std::function<void()> callback) {
    co_await Engine::Wait::Seconds(seconds);
    Run(callback);
}

Engine::Routine WhenTrue(std::function<bool()> wait, std::function<void()> callback) {
    while (!wait()) co_await Engine::Wait::NextFrame();
    Run(callback);
}

}  // namespace

void Deferred::SetRootHost(Host host) {
    RootHost() = std::move(host);
}

Engine::RoutineHandle Deferred::Start(const Host& bindTo, Engine::Routine routine) {
    // A dead handle and an empty one both give null here, so both fall back to the root.
    auto host = bindTo.Get();
    if (!host) host = RootHost().Get();
    if (!host) throw std::logic_error("Deferred: no live host and no root host");
    return host->StartRoutine(std::move(routine));
}

Engine::RoutineHandle Deferred::DoNextFrame(std::function<void()> action, const Host& bindTo) {
    return Start(bindTo, AfterFrames(1, std::move(action)));
}

Engine::RoutineHandle Deferred::DoInFrames(int frames, std::function<void()> action, const Host& bindTo) {
    return Start(bindTo, AfterFrames(frames, std::move(action)));
}

Engine::RoutineHandle Deferred::DoInSeconds(float seconds, std::function<void()> callback, const Host& bindTo) {
    // Only exactly 0 skips the routine, and then no host is needed; 0.0001 still takes a wait on a
    // host.
    if (seconds == 0.0f) {
        Run(callback);
        return {};
    }
    return Start(bindTo, AfterSeconds(seconds, std::move(callback)));
}

Engine::RoutineHandle Deferred::WaitFor(std::function<bool()> wait, std::function<void()> callback,
                                        const Host& bindTo) {
    return Start(bindTo, WhenTrue(std::move(wait), std::move(callback)));
}

Engine::RoutineHandle Deferred::StartRoutine(Engine::Routine routine) {
    return Start({}, std::move(routine));
}

}  // namespace Harrowdeck::Utils
