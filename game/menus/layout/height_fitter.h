#pragma once
// HeightFitter: sets a rectangle's height from the screen's aspect ratio,
// linearly between two fit points (aspect width / height → height) and held
// at the nearer point outside them. Fitted when the component starts and
// again in each frame in which the space key goes down (a check of the fit
// points on a running build); Fit fits again.

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::Menus {

struct FitHeight {
    float Value = 0;  // width / height of the screen
    float Height = 0;
};

class HeightFitter : public Engine::Behaviour {
public:
    // The rectangle to size; this object's own when unset.
    Engine::UI::RectTransform* _rectTransform = nullptr;
    FitHeight _minPosition;
    FitHeight _maxPosition;

    void Fit();
    // The height for an aspect: the min point's height when both points
    // share one aspect.
    [[nodiscard]] float HeightFor(float aspect) const;
    [[nodiscard]] static float GetAspectRatio();

protected:
    // A copy of a template takes its own copy's rectangle.
    void Awake() override;
    void Start() override { Fit(); }
    void Update() override;
};

}  // namespace Harrowdeck::Menus
