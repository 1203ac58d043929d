#pragma once
// BrambleAnimationUtils: the easing curve of a settings ease vector
// (x1, y1, x2, y2), a cubic Bezier from (0, 0) to (1, 1). A control point
// at a curve's end, (0, 0) first or (1, 1) second, stands for a flat,
// unweighted key there, whose handle lies a third of the way along the
// time axis; both at the ends give the straight line.

#include "engine/anim/ease.h"
#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings.h"

namespace Quillfern::Events::Bramblerun {

struct BrambleAnimationUtils {
    [[nodiscard]] static Engine::Anim::CubicBezier CreateCurve(float x1, float y1, float x2, float y2);
    [[nodiscard]] static Engine::Anim::CubicBezier CreateCurve(const EaseVector& ease) {
        return CreateCurve(ease[0], ease[1], ease[2], ease[3]);
    }
};

}  // namespace Quillfern::Events::Bramblerun
