/*
 * Computes the overlap of two axis-aligned rectangles from their world corners. One method reads
 * the corners of an interface element in the order WorldCorners takes them. The other cuts the x
 * and y spans of two such sets against each other and has Share set the common area against each
 * rectangle's own.
 */
#include "game/app/utils/gui_utils.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Utils {

namespace {

float Share(float area, const WorldCorners& rect) {
    const float own = (rect.RightBottom.x - rect.LeftBottom.x) * (rect.LeftTop.y - rect.LeftBottom.y);
    // A rectangle without area holds no share of anything (and is no divisor).
    return own > 0 ? area / own : 0.0f;
}

}  // namespace

WorldCorners GuiUtils::GetRectTransformWorldCorners(const Engine::UI::RectTransform& rect,
                                                    std::array<Engine::Vector3, 4>& buffer) {
    buffer = rect.GetWorldCorners();
    return WorldCorners(buffer[0], buffer[1], buffer[2], buffer[3]);
}

bool GuiUtils::IsRectTransformWorldCornersIntersected(const WorldCorners& first, const WorldCorners& second,
                                                      RectsIntersection& result) {
    result = RectsIntersection{};
    const float xFrom = std::max(first.LeftBottom.x, second.LeftBottom.x);
    const float xTo = std::min(first.RightBottom.x, second.RightBottom.x);
    const float yFrom = std::max(first.LeftBottom.y, second.LeftBottom.y);
    const float yTo = std::min(first.LeftTop.y, second.LeftTop.y);
    // Touching edges give a width or height of 0 and still pass. The negated form also turns away
    // a NaN bound, for which both comparisons are false.
    if (!(yFrom <= yTo && xFrom <= xTo)) return false;
    result.Intersection = Engine::Rect{xFrom, yFrom, xTo - xFrom, yTo - yFrom};
    const float area = result.Intersection.width * result.Intersection.height;
    result.FirstShare = Share(area, first);
    result.SecondShare = Share(area, second);
    return true;
}

}  // namespace Harrowdeck::Utils
