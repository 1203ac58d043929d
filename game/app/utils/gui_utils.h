#pragma once
// GuiUtils: world corners of interface rectangles and how much two
// axis-aligned rectangles overlap.

#include <array>

#include "engine/core/vector.h"

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::Utils {

struct WorldCorners {
    WorldCorners(Engine::Vector3 leftBottom, Engine::Vector3 leftTop, Engine::Vector3 rightTop,
                 Engine::Vector3 rightBottom)
        : LeftBottom(leftBottom), LeftTop(leftTop), RightTop(rightTop), RightBottom(rightBottom) {}
    Engine::Vector3 LeftBottom;
    Engine::Vector3 LeftTop;
    Engine::Vector3 RightTop;
    Engine::Vector3 RightBottom;
};

// How two rectangles meet: the intersection and its share of each one's area (0 to 1).
struct RectsIntersection {
    Engine::Rect Intersection;
    float FirstShare = 0;
    float SecondShare = 0;
};

class GuiUtils {
public:
    GuiUtils() = delete;

    // Fills `buffer` with the rect's world corners (left-bottom, left-top,
    // right-top, right-bottom) and returns them.
    static WorldCorners GetRectTransformWorldCorners(const Engine::UI::RectTransform& rect,
                                                     std::array<Engine::Vector3, 4>& buffer);

    // True when the rectangles overlap (touching edges count); `result`
    // gets the intersection and the shares, all 0 when they do not. Only
    // the left-bottom, left-top and right-bottom corners are read. A
    // rectangle without area has a share of 0.
    static bool IsRectTransformWorldCornersIntersected(const WorldCorners& first, const WorldCorners& second,
                                                       RectsIntersection& result);
};

}  // namespace Harrowdeck::Utils
