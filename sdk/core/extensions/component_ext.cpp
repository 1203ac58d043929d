/*
 * Limits the movement of one box towards another along an axis, and starts routines that run an
 * action after a delay or a number of frame ends.
 */
#include "sdk/core/extensions/component_ext.h"

namespace Quillfern::Extensions {

namespace {

// Compares the squared distance, so the tolerance is 1e-5 in length; a diagonal direction matches
// no axis and ends in the zero result.
bool Matches(Engine::Vector2 direction, Engine::Vector2 axis) {
    const Engine::Vector2 d = direction - axis;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

Engine::Vector3 ComponentExt::AllowableDistanceXY(const Box& bounds1, const Box& bounds2, Engine::Vector3 addPosition,
                                                  Engine::Vector2 direction) {
    const auto min1 = bounds1.Min();
    const auto max1 = bounds1.Max();
    const auto min2 = bounds2.Min();
    const auto max2 = bounds2.Max();
    // With min1.x = 5, max2.x = 2 and a step of 4, the edge would reach 6, past 5, so the move
    // becomes 5 - 0.0085 - 2 = 2.9915.
    if (Matches(direction, {1, 0}) && min1.x <= addPosition.x + max2.x) return {min1.x - AllowableGap - max2.x, 0, 0};
    if (Matches(direction, {-1, 0}) && max1.x >= addPosition.x + min2.x) return {max1.x + AllowableGap - min2.x, 0, 0};
    if (Matches(direction, {0, 1}) && min1.y <= addPosition.y + max2.y) return {0, min1.y - AllowableGap - max2.y, 0};
    if (Matches(direction, {0, -1}) && max1.y >= addPosition.y + min2.y) return {0, max1.y + AllowableGap - min2.y, 0};
    return {};
}

Engine::RoutineHandle ComponentExt::InvokeAction(Engine::Behaviour& behaviour, std::function<void()> action,
                                                 float delay, bool isRealTime) {
    return behaviour.StartRoutine(InvokeImpl(
        [action = std::move(action)] {
            // InvokeImpl calls what it gets without a check, so an empty action has to be caught
            // here.
            if (action) action();
        },
        delay, isRealTime, Engine::Wait::NextFrame{}));
}

Engine::RoutineHandle ComponentExt::DelayFrames(Engine::Behaviour& behaviour, std::function<void()> action,
                                                int frames) {
    return behaviour.StartRoutine(DelayFramesImpl(std::move(action), frames));
}

// The action is taken by value so that the coroutine keeps its own copy across the waits.
Engine::Routine ComponentExt::DelayFramesImpl(std::function<void()> action, int frames) {
    for (int counter = 0; counter < frames; ++counter) co_await Engine::Wait::EndOfFrame();
    if (action) action();
}

}  // namespace Quillfern::Extensions
