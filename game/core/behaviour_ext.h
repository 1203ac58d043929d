#pragma once
// The game's fade and vibration helpers on a behaviour. A fade changes only
// the alpha of a graphic's colour, linearly with the scaled game clock (it
// stands still while the game is paused), and ends on the target alpha unless
// it is stopped first or its graphic is destroyed.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"

namespace Harrowdeck::Extensions {

class BehaviourExt {
public:
    // Fades shorter than this, or spanning less alpha than AlphaNearZero,
    // set the target alpha at once.
    static constexpr float TimeNearZero = 0.01f;
    static constexpr float AlphaNearZero = 0.003f;

    using FadeCallback = std::function<void(Engine::UI::Graphic&)>;

    // Starts ChangeAlphaRoutine on `behaviour`.
    static void ChangeAlpha(Engine::Behaviour& behaviour, Engine::UI::Graphic& graphic, float startA, float targetA,
                            float time);
    static void ChangeAlpha(Engine::Behaviour& behaviour, Engine::UI::Graphic& graphic, float startA, float targetA,
                            float time, FadeCallback callback);

    // The fade: the colour is read once; each frame end sets its alpha to
    // startA + t * (targetA - startA), t being the share of `time` passed on
    // the scaled clock, until t reaches 1, where targetA is set.
    static Engine::Routine ChangeAlphaRoutine(Engine::UI::Graphic& graphic, float startA, float targetA, float time);
    // The fade, then callback(graphic) when present and the graphic is still
    // alive.
    static Engine::Routine ChangeAlphaRoutine(Engine::UI::Graphic& graphic, float startA, float targetA, float time,
                                              FadeCallback callback);

    // A negative duration makes one short default vibration of the device at
    // once; any other starts VibrateRoutine on `behaviour`.
    static void Vibrate(Engine::Behaviour& behaviour, float duration);
    // Waits frame after frame while `duration` is not negative: it neither
    // vibrates nor ends by itself, only when stopped.
    static Engine::Routine VibrateRoutine(float duration);
};

}  // namespace Harrowdeck::Extensions
