#pragma once
// The count-up of landing coins: steps of whole coins spread over at most a
// longest duration, eased by the UI kit's default curve. Each step hands
// its actual increment to `onStep` (the last step may be shorter than the
// others); `onEnd` runs once when the count finishes or is cut short.

#include <cstdint>
#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/object.h"

namespace Harrowdeck::Shop {

struct CountUpPlan {
    float Duration = 0;
    std::int64_t Step = 1;
    float Interval = 0;
};

// `perCoin` seconds per coin up to `maxDuration`; past it, `stepsOverMax`
// steps (the step rounded to the nearest whole coin, halves to even).
[[nodiscard]] CountUpPlan PlanCountUp(std::int64_t count, float perCoin, float maxDuration, float stepFactor);

// Starts the count; an empty tween for a count of 0 (nothing is called).
Engine::Anim::Tween StartCountUp(std::int64_t count, const CountUpPlan& plan, const Engine::Object& link,
                                 std::function<void(std::int64_t increment)> onStep, std::function<void()> onEnd);

}  // namespace Harrowdeck::Shop
