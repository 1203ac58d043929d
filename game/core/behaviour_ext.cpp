/*
 * Fades a graphic's alpha in a routine run by a behaviour, and handles vibration requests. The
 * routine with a callback awaits the plain fade, so both follow the same timing rules. Both hold
 * the graphic only weakly between frames, so a running fade does not keep it alive.
 */
#include "game/core/behaviour_ext.h"

#include <cmath>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/platform/handheld.h"

namespace Harrowdeck::Extensions {
namespace {

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void BehaviourExt::ChangeAlpha(Engine::Behaviour& behaviour, Engine::UI::Graphic& graphic, float startA, float targetA,
                               float time) {
    (void)behaviour.StartRoutine(ChangeAlphaRoutine(graphic, startA, targetA, time));
}

void BehaviourExt::ChangeAlpha(Engine::Behaviour& behaviour, Engine::UI::Graphic& graphic, float startA, float targetA,
                               float time, FadeCallback callback) {
    (void)behaviour.StartRoutine(ChangeAlphaRoutine(graphic, startA, targetA, time, std::move(callback)));
}

Engine::Routine BehaviourExt::ChangeAlphaRoutine(Engine::UI::Graphic& graphic, float startA, float targetA,
                                                 float time) {
    // The routine may outlive the graphic: it holds a weak handle and ends
    // when the graphic is gone.
    const Engine::Handle<Engine::UI::Graphic> target(graphic);
    // Red, green and blue come from this one reading, so a colour set by other code during the
    // fade is overwritten at the next step.
    const Engine::Color color = graphic.GetColor();
    if (time <= TimeNearZero || std::fabs(targetA - startA) < AlphaNearZero) {
        graphic.SetColor(WithAlpha(color, targetA));
        co_return;
    }
    const double start = Engine::Time::ScaledTime();
    for (;;) {
        auto alive = target.Get();
        if (!alive) co_return;
        const float t = static_cast<float>(Engine::Time::ScaledTime() - start) / time;
        // With a time of 0.1, 0.05 passed gives t = 0.5; a long frame may give 1.3, and this
        // branch then writes the target instead of overshooting.
        if (t >= 1) {
            alive->SetColor(WithAlpha(color, targetA));
            co_return;
        }
        alive->SetColor(WithAlpha(color, startA + t * (targetA - startA)));
        // The strong reference must go before the wait, or the suspended routine would keep the
        // graphic alive.
        alive.reset();
        co_await Engine::Wait::EndOfFrame();
    }
}

Engine::Routine BehaviourExt::ChangeAlphaRoutine(Engine::UI::Graphic& graphic, float startA, float targetA, float time,
                                                 FadeCallback callback) {
    // Taken before the await, since the graphic may be gone when the fade returns and the
    // reference must not be used then.
    const Engine::Handle<Engine::UI::Graphic> target(graphic);
    co_await ChangeAlphaRoutine(graphic, startA, targetA, time);
    if (!callback) co_return;
    if (auto alive = target.Get()) callback(*alive);
}

void BehaviourExt::Vibrate(Engine::Behaviour& behaviour, float duration) {
    if (duration < 0) {
        Engine::Handheld::Vibrate();
        return;
    }
    (void)behaviour.StartRoutine(VibrateRoutine(duration));
}

Engine::Routine BehaviourExt::VibrateRoutine(float duration) {
    while (duration >= 0) co_await Engine::Wait::NextFrame();
}

}  // namespace Harrowdeck::Extensions
