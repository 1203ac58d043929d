/*
 * Checks the curve helpers against shapes whose answers can be worked out by hand, and the time
 * text against fixed strings. Results that pass through a square root are mostly compared with a
 * tolerance, while end points and fallback cases must match exactly.
 */
#include "game/save/services/path_utils.h"

#include <gtest/gtest.h>

namespace Harrowdeck::Core::Data {
namespace {

using Engine::Vector3;

TEST(PathUtils, BezierEndsAtItsPoints) {
    // The end points carry z = 5 while the expected results have z = 0, which shows that z is
    // dropped.
    const Vector3 p1{0, 0, 5}, p2{10, 0, 5}, q1{0, 10, 0}, q2{10, 10, 0};
    EXPECT_EQ(PathUtils::CalculateBezierPoint(0, p1, p2, q1, q2), (Vector3{0, 0, 0}));
    EXPECT_EQ(PathUtils::CalculateBezierPoint(1, p1, p2, q1, q2), (Vector3{10, 0, 0}));
    // Both handles have y = 10 and weight 3/8 at the middle: 2 * 3.75 = 7.5.
    EXPECT_FLOAT_EQ(PathUtils::CalculateBezierPoint(0.5f, p1, p2, q1, q2).y, 7.5f);
}

TEST(PathUtils, CircleCentres) {
    struct Case {
        const char* name;
        float direction, radius;
        Vector3 expected;
    };
    const Vector3 start{0, 0, 0}, end{2, 0, 0};
    // The chord is 2 long, so radius √2 puts the centre 1 away from the midpoint, below it for
    // clockwise and above it for anticlockwise.
    const Case cases[] = {
        {"too small a radius: the midpoint", 1, 0.5f, {1, 0, 0}},
        {"radius equal to half the chord", -1, 1, {1, 0, 0}},
        {"clockwise", 1, std::sqrt(2.0f), {1, -1, 0}},
        {"anticlockwise", -1, std::sqrt(2.0f), {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 centre = PathUtils::GetCircleCenter(start, end, c.direction, c.radius);
        EXPECT_NEAR(centre.x, c.expected.x, 1e-5);
        EXPECT_NEAR(centre.y, c.expected.y, 1e-5);
    }
    // A negative radius takes the chord: the centre lies at distance 2 from both points.
    const Vector3 chord = PathUtils::GetCircleCenter(start, end, 1, -1);
    // Start is the origin, so the centre's own length is its distance from start.
    EXPECT_NEAR(std::hypot(chord.x, chord.y), 2.0f, 1e-5);
    // Equal points have no side; no division by zero.
    EXPECT_EQ(PathUtils::GetCircleCenter(end, end, 1, 3), end);
}

TEST(PathUtils, ArcHandlesOfAQuarterCircle) {
    Vector3 h1, h2;
    PathUtils::GetBezierArcHandles({1, 0, 0}, {0, 1, 0}, {0, 0, 0}, h1, h2);
    // The handle length for a quarter of the unit circle, about 0.552.
    const float k = 4.0f / 3.0f * (std::sqrt(2.0f) - 1);
    EXPECT_NEAR(h1.x, 1, 1e-5);
    EXPECT_NEAR(h1.y, k, 1e-5);
    EXPECT_NEAR(h2.x, k, 1e-5);
    EXPECT_NEAR(h2.y, 1, 1e-5);
    // Opposite points: straight handles instead of a division by zero.
    PathUtils::GetBezierArcHandles({1, 0, 0}, {-1, 0, 0}, {0, 0, 0}, h1, h2);
    EXPECT_EQ(h1, (Vector3{1, 0, 0}));
    EXPECT_EQ(h2, (Vector3{-1, 0, 0}));
    const auto path = PathUtils::GetArcPath({0, 0, 0}, {2, 0, 0}, 1, std::sqrt(2.0f));
    // The end point comes first in the path, before the handles.
    EXPECT_EQ(path[0], (Vector3{2, 0, 0}));
}

TEST(TimeUtils, ShowsTheTwoLargestUnits) {
    struct Case {
        double seconds;
        const char* expected;
    };
    // Smaller units are cut, not rounded: the 9 s of the second case vanish.
    const Case cases[] = {{86400 + 1800, "1d 0h"}, {2 * 3600 + 5 * 60 + 9, "2h 5m"}, {187, "3m 07s"}, {-5, "0m 00s"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(TimeUtils::TimeSpanToString(c.seconds, "d", "h", "m", "s"), c.expected);
    }
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
