/*
 * Splits a number of coins into timed steps, then plays those steps on a tween. The plan must be
 * made from the same count that is passed to the start, since its interval is seconds per coin.
 */
#include "game/shop/ui/count_up.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Harrowdeck::Shop {

CountUpPlan PlanCountUp(std::int64_t count, float perCoin, float maxDuration, float stepFactor) {
    CountUpPlan plan;
    if (count <= 0) return plan;
    plan.Duration = static_cast<float>(count) * perCoin;
    if (plan.Duration > maxDuration) {
        plan.Duration = maxDuration;
        // Past the cap the step grows with the count: 400 coins at 0.01 s each would take 4 s, so
        // a cap of 2 s and a factor of 0.05 give steps of 20, due 0.1 s apart.
        plan.Step = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(std::nearbyint(static_cast<double>(count) * static_cast<double>(stepFactor))));
    }
    plan.Interval = plan.Duration / static_cast<float>(count);
    return plan;
}

Engine::Anim::Tween StartCountUp(std::int64_t count, const CountUpPlan& plan, const Engine::Object& link,
                                 std::function<void(std::int64_t)> onStep, std::function<void()> onEnd) {
    if (count <= 0) return {};
    auto counted = std::make_shared<std::int64_t>(0);
    auto ended = std::make_shared<bool>(false);
    auto tween = Engine::Anim::Float(0, plan.Duration, plan.Duration, [=](float t) {
        // A long frame can make several steps due at once, so the loop catches up within one call.
        while (*counted < count && t >= plan.Interval * static_cast<float>(*counted + plan.Step)) {
            const auto increment = std::min(plan.Step, count - *counted);
            *counted += increment;
            onStep(increment);
        }
    });
    // OnKill runs after a normal completion too, and when the link dies.
    tween.SetEase(Engine::Anim::CubicBezier{0.25f, 0.1f, 0.25f, 1}).SetLink(link).OnKill([ended, onEnd] {
        if (*ended) return;
        *ended = true;
        onEnd();
    });
    return tween;
}

}  // namespace Harrowdeck::Shop
