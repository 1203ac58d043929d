/*
 * Sorts an ease into four cases by exact comparison, so a handle even slightly off its curve's end
 * goes unchanged to the shared UI helper instead of being moved.
 */
#include "sdk/events/types/quest/ui/screen/bramble_animation_utils.h"

#include "sdk/ui/anim/animation_utils.h"

namespace Quillfern::Events::Bramblerun {

Engine::Anim::CubicBezier BrambleAnimationUtils::CreateCurve(float x1, float y1, float x2, float y2) {
    const bool flatStart = x1 == 0 && y1 == 0;
    const bool flatEnd = x2 == 1 && y2 == 1;
    if (flatStart && flatEnd) return {1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3};  // the straight line
    // For example, (0, 0, 0.5, 1) becomes (1/3, 0, 0.5, 1).
    if (flatStart) return {1.0f / 3, 0, x2, y2};
    if (flatEnd) return {x1, y1, 2.0f / 3, 1};
    return UI::AnimationUtils::CreateCurve(x1, y1, x2, y2);
}

}  // namespace Quillfern::Events::Bramblerun
