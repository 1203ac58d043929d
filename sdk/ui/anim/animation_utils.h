#pragma once
// Easing curves from the four numbers of a cubic Bezier easing from (0, 0)
// to (1, 1) with control points (x1, y1) and (x2, y2). Values may overshoot.

#include "engine/anim/ease.h"

namespace Quillfern::UI {

struct AnimationUtils {
    [[nodiscard]] static Engine::Anim::CubicBezier CreateCurve(float x1, float y1, float x2, float y2) {
        return Engine::Anim::CubicBezier{x1, y1, x2, y2};
    }
    // The curve of the window transitions and the UI kit.
    [[nodiscard]] static Engine::Anim::CubicBezier DefaultCurve() { return CreateCurve(0.25f, 0.1f, 0.25f, 1); }
};

}  // namespace Quillfern::UI
