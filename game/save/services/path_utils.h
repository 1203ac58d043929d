#pragma once
// Curves for flying objects (the shop's coin animation): cubic Bézier
// points, the centre of a circle through two points and the Bézier handles
// of a circular arc. Only x and y are used; every result has z = 0.

#include <array>
#include <string>

#include "engine/core/vector.h"

namespace Harrowdeck::Core::Data {

struct PathUtils {
    using Vector3 = Engine::Vector3;

    // The point at t of the cubic Bézier from p1 to p2 with handles q1 (near
    // p1) and q2 (near p2).
    static Vector3 CalculateBezierPoint(float t, Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2);
    // The centre of the circle of `radius` through start and end, on the
    // side given by clockwiseDirection (> 0 clockwise). A negative radius
    // takes the chord; one too small for the chord is raised to half of it.
    // Equal points give the point itself.
    static Vector3 GetCircleCenter(Vector3 start, Vector3 end, float clockwiseDirection, float radius);
    // The two handles of the cubic Bézier that follows the arc from start to
    // end around center; opposite points (no arc direction) give straight
    // handles at start and end.
    static void GetBezierArcHandles(Vector3 start, Vector3 end, Vector3 center, Vector3& h1, Vector3& h2);
    static void GetGetBezierArcHandles(Vector3 start, Vector3 end, Vector3& h1, Vector3& h2, float clockwiseDirection,
                                       float radius);
    // end, h1, h2: the arc as a cubic-Bézier path for the tweening library.
    static std::array<Vector3, 3> GetArcPath(Vector3 start, Vector3 end, float clockwiseDirection, float radius);
};

struct TimeUtils {
    // The two largest units of a span ("1d 0h", "2h 5m", "3m 07s"), each
    // number followed by the caller's unit text; a negative span counts as 0.
    static std::string TimeSpanToString(double totalSeconds, const std::string& days, const std::string& hours,
                                        const std::string& minute, const std::string& second);
};

}  // namespace Harrowdeck::Core::Data
