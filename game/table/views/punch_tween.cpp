/*
 * Builds a punch as a linear 0-to-1 tween whose progress drives a sine wave under a shrinking
 * envelope.
 */
#include "game/table/views/punch_tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace Harrowdeck::GameView {

Engine::Anim::Tween PunchPosition(Engine::GameObject& object, Engine::Vector3 direction, float seconds, int vibrato,
                                  float elasticity) {
    Engine::Transform* t = &object.GetTransform();
    // Shared by both callbacks, which outlive this call: OnStart fills it and each update reads
    // it.
    auto origin = std::make_shared<Engine::Vector3>();
    const float swings = static_cast<float>(std::max(vibrato, 1));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    auto tween = Engine::Anim::Float(0, 1, std::max(seconds, 0.0f), [t, origin, direction, swings, back](float p) {
        // With 2 swings and elasticity 0.5, p = 0.25 gives 1 * 0.75 = 0.75 outwards, and p = 0.75
        // gives -0.5 * 0.25 = -0.125 back.
        const float swing = std::sin(p * swings * std::numbers::pi_v<float>);
        const float side = swing >= 0 ? swing : swing * back;
        t->SetPosition(*origin + direction * (side * (1 - p)));
    });
    tween.SetEase(Engine::Anim::Ease::Linear).OnStart([t, origin] { *origin = t->Position(); });
    tween.SetLink(object).SetTarget(object);
    return tween;
}

}  // namespace Harrowdeck::GameView
