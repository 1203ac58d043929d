/*
 * Checks the overlap of two rectangles with a table of box pairs: partly covering, nested,
 * touching, apart and without area. Box builds the corners from a position and a size. Each row
 * holds the expected answer, the intersection and both shares, and the loop compares them all.
 */
#include "game/app/utils/gui_utils.h"

#include <gtest/gtest.h>

namespace Harrowdeck::Utils {
namespace {

// An axis-aligned rectangle from its left-bottom corner and size.
WorldCorners Box(float x, float y, float width, float height) {
    // The depth is 0 because the overlap is worked out from x and y alone.
    return WorldCorners({x, y, 0}, {x, y + height, 0}, {x + width, y + height, 0}, {x + width, y, 0});
}

TEST(GuiUtilsTest, OverlapGivesTheIntersectionAndItsShareOfEachRectangle) {
    struct Case {
        const char* name;
        WorldCorners first, second;
        bool overlaps;
        Engine::Rect intersection;
        float firstShare, secondShare;
    };
    // In the first row the boxes share x from 1 to 2 and y from 0 to 2, an area of 2: half of the
    // first box's 4 and a quarter of the second's 8.
    const Case cases[] = {
        {"half of the first over a quarter of the second",
         Box(0, 0, 2, 2),
         Box(1, 0, 2, 4),
         true,
         {1, 0, 1, 2},
         0.5f,
         0.25f},
        {"one inside the other", Box(0, 0, 10, 10), Box(2, 3, 2, 5), true, {2, 3, 2, 5}, 0.1f, 1.0f},
        {"a shared edge overlaps with nothing in common", Box(0, 0, 2, 2), Box(2, 0, 2, 2), true, {2, 0, 0, 2}, 0, 0},
        {"apart", Box(0, 0, 2, 2), Box(3, 3, 1, 1), false, {0, 0, 0, 0}, 0, 0},
        {"apart on one axis only", Box(0, 0, 2, 2), Box(0.5f, 5, 1, 1), false, {0, 0, 0, 0}, 0, 0},
        {"a rectangle without area holds no share", Box(1, 1, 0, 0), Box(0, 0, 2, 2), true, {1, 1, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectsIntersection result;
        result.FirstShare = 7;  // stale values are overwritten
        EXPECT_EQ(GuiUtils::IsRectTransformWorldCornersIntersected(c.first, c.second, result), c.overlaps);
        EXPECT_EQ(result.Intersection, c.intersection);
        EXPECT_FLOAT_EQ(result.FirstShare, c.firstShare);
        EXPECT_FLOAT_EQ(result.SecondShare, c.secondShare);
    }
}

}  // namespace
}  // namespace Harrowdeck::Utils
