#pragma once
// Small parts of the UI kit: a safe tween stop, the ticking clock hand of
// timer icons, and two components that keep a height physically constant
// under the canvas's expand scaling.

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine::UI {
class Canvas;
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

struct UiTweenUtils {
    // Stops the tween only while it exists and still runs; with `complete`
    // it first jumps to its end, running its completion.
    static void SafeKill(Engine::Anim::Tween& tween, bool complete) {
        if (!tween.IsActive()) return;
        tween.Kill(complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
    }
};

// A clock hand that turns a quarter turn clockwise once a second while
// enabled (0.7 s still, 0.3 s turning), in unscaled time by default.
// Part: "Arrow" (the hand), else its own rect.
class DynamicTimer : public Engine::Behaviour {
public:
    float _quarterDuration = 0.3f;
    float _quarterDelay = 0.7f;
    Engine::Anim::Ease _quarterEase = Engine::Anim::Ease::OutSine;
    bool _isIndependentUpdate = true;

    [[nodiscard]] bool IsTicking() const { return _animationSequence.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Anim::Tween _animationSequence;
};

// Divides the layout element's minimum and preferred heights by the expand
// scale of the nearest canvas scaler above, once at start.
class UiElementsResolutionDependedLayoutElement : public Engine::Behaviour {
protected:
    void Start() override;
};

// Divides its own height by the expand scale, once at start.
class UiElementsResolutionDependedObject : public Engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Quillfern::UI
