#pragma once
// Small layout helpers of the daily screens' templates: a vertical rescale
// against the canvas scaling, a rectangle copied onto another, a slide-in
// from an offset and an endless rotation. Tweens are linked to their object.

#include <optional>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::DailyChallenge {

// When started, its own rectangle's height becomes height / s, s being the
// scale the canvas scaler among its parents applies in expand mode. Once.
class DailyChallengeResolutionDependedObject : public Engine::Behaviour {
public:
    void ScaleElementsVertical();

protected:
    void Start() override { ScaleElementsVertical(); }
};

// Copies pivot, anchors, anchored position and size offset of _currentRect
// onto _targetRect when started and whenever its own rectangle changes size.
class DailyChallengeRectDuplication : public Engine::Behaviour, public Engine::UI::IRectDimensionsListener {
public:
    Engine::UI::RectTransform* _currentRect = nullptr;
    Engine::UI::RectTransform* _targetRect = nullptr;

    void UpdateTargetRect();
    void OnRectTransformDimensionsChange() override { UpdateTargetRect(); }

protected:
    void Start() override { UpdateTargetRect(); }
};

// When started, its local y is raised by _offset and slides back over _time
// after _delay, on unscaled time. Disabling pauses the slide (it is not
// resumed); destroying completes it.
class DailyChallengeMovingObject : public Engine::Behaviour {
public:
    float _delay = 0.3f;
    float _time = 1;
    float _offset = 300;
    Engine::Anim::AnimationCurve _curve = Engine::Anim::AnimationCurve::Linear();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Anim::Tween> _tween;
};

// Turns at a steady _degreePerSecond about the axis out of the screen while
// enabled; enabling again continues from where it stopped.
class DailyChallengeRotatingScript : public Engine::Behaviour {
public:
    float _degreePerSecond = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Anim::Tween> _tween;
};

}  // namespace Quillfern::DailyChallenge
