#pragma once
// Curve helpers of the event's animations.
//
// BezierCurveHelper::TryGetBezierPointsForCurveOnCircle: the circular arc
// from `start` to `end` on a circle of `circleRadius` (raised to half the
// chord + 0.001 when too small, and written back) as one cubic Bézier
// segment: `bezierPoints` = {end, first control point, second control
// point}, the centre on the chord's left (or, with isRightSideCircle, right)
// side. False, with the centre at the origin and no points, when the two
// points are closer than 0.001.
//
// SetPivot moves a rect's pivot without moving it on screen.

#include <vector>

#include "engine/core/vector.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Event::Preparation {

struct BezierCurveHelper {
    static bool TryGetBezierPointsForCurveOnCircle(Engine::Vector2 start, Engine::Vector2 end, float& circleRadius,
                                                   bool isRightSideCircle, Engine::Vector3& circleCenterPoint,
                                                   std::vector<Engine::Vector3>& bezierPoints);
    // The point at t (0..1) of the cubic segment from `start` through the
    // points TryGetBezierPointsForCurveOnCircle gives.
    static Engine::Vector3 Evaluate(Engine::Vector3 start, const std::vector<Engine::Vector3>& bezierPoints, float t);
};

void SetPivot(Engine::UI::RectTransform& rect, Engine::Vector2 pivot);

}  // namespace Quillfern::Event::Preparation
