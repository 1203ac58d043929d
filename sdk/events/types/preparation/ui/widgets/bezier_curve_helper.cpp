/*
 * Turns an arc between two points into one cubic Bézier segment, samples that segment, and changes
 * a rect's pivot while keeping its place. The point list holds the end first and leaves out the
 * start, so Evaluate must be given the same start the points were built from. Nothing is kept
 * between calls.
 */
#include "sdk/events/types/preparation/ui/widgets/bezier_curve_helper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/rect_transform.h"

namespace Quillfern::Event::Preparation {

bool BezierCurveHelper::TryGetBezierPointsForCurveOnCircle(Engine::Vector2 start, Engine::Vector2 end,
                                                           float& circleRadius, bool isRightSideCircle,
                                                           Engine::Vector3& circleCenterPoint,
                                                           std::vector<Engine::Vector3>& bezierPoints) {
    const double ax = start.x, ay = start.y, bx = end.x, by = end.y;
    const double dx = bx - ax, dy = by - ay;
    const double c = std::sqrt(dx * dx + dy * dy);
    bezierPoints.clear();
    if (c < 0.001) {
        circleCenterPoint = {0, 0, 0};
        return false;
    }
    // The extra 0.001 keeps the radius above half the chord, so a centre exists: for c = 6 a
    // radius of 1 becomes 3.001.
    const double r = std::max(static_cast<double>(circleRadius), c / 2 + 0.001);
    circleRadius = static_cast<float>(r);
    const double mx = (ax + bx) / 2, my = (ay + by) / 2;
    const double h = std::sqrt(std::max(0.0, r * r - (c / 2) * (c / 2)));
    // The centre lies h away from the chord's midpoint, at right angles to the chord. From (0,0)
    // to (6,0) with radius 5, h is 4 and the centre is (3,4) with isRightSideCircle, (3,-4)
    // without.
    const double cx = isRightSideCircle ? mx - dy * h / c : mx + dy * h / c;
    const double cy = isRightSideCircle ? my + dx * h / c : my - dx * h / c;
    circleCenterPoint = {static_cast<float>(cx), static_cast<float>(cy), 0};
    const double a1 = std::atan2(ay - cy, ax - cx);
    const double a2 = std::atan2(by - cy, bx - cx);
    constexpr double Pi = std::numbers::pi;
    double theta = a2 - a1;
    // Wraps the sweep into -Pi..Pi so the shorter arc is taken: 1.5 Pi becomes -0.5 Pi.
    if (theta > Pi) theta = std::fmod(theta + Pi, 2 * Pi) - Pi;
    if (theta < -Pi) theta = std::fmod(theta - Pi, 2 * Pi) + Pi;
    // Distance of the control points along the tangents, signed like the sweep; about 0.552 r for
    // a quarter circle.
    const double k = 4.0 / 3.0 * std::tan(theta / 4) * r;
    bezierPoints = {
        {end.x, end.y, 0},
        {static_cast<float>(ax - k * std::sin(a1)), static_cast<float>(ay + k * std::cos(a1)), 0},
        {static_cast<float>(bx + k * std::sin(a2)), static_cast<float>(by - k * std::cos(a2)), 0},
    };
    return true;
}

Engine::Vector3 BezierCurveHelper::Evaluate(Engine::Vector3 start, const std::vector<Engine::Vector3>& points,
                                            float t) {
    if (points.size() < 3) return points.empty() ? start : points[0];
    const float u = 1 - t;
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    const auto& p1 = points[1];
    const auto& p2 = points[2];
    const auto& p3 = points[0];
    return {w0 * start.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * start.y + w1 * p1.y + w2 * p2.y + w3 * p3.y,
            w0 * start.z + w1 * p1.z + w2 * p2.z + w3 * p3.z};
}

void SetPivot(Engine::UI::RectTransform& rect, Engine::Vector2 pivot) {
    // Read before the pivot is replaced, as the shift needs the difference: a rect 200 wide at
    // scale 1 going from 0 to 0.5 moves by 100.
    const auto old = rect.Pivot();
    const auto size = rect.SizeDelta();
    const auto scale = rect.LocalScale();
    rect.SetPivot(pivot);
    const auto at = rect.LocalPosition();
    rect.SetLocalPosition(
        {at.x + scale.x * size.x * (pivot.x - old.x), at.y + scale.y * size.y * (pivot.y - old.y), at.z});
}

}  // namespace Quillfern::Event::Preparation
