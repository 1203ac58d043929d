/*
 * Builds circular arcs as cubic Béziers and formats time spans, all without shared state. An arc
 * goes through three steps: GetCircleCenter finds the centre, GetBezierArcHandles derives the
 * handles from it, and GetArcPath packs them with the end point.
 */
#include "game/save/services/path_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Harrowdeck::Core::Data {

using Engine::Vector3;

Vector3 PathUtils::CalculateBezierPoint(float t, Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2) {
    const float u = 1.0f - t;
    // The weights follow the curve's order p1, q1, q2, p2, unlike the parameters. At t = 0.5 they
    // are 1/8, 3/8, 3/8, 1/8.
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p1.x + b * q1.x + c * q2.x + d * p2.x, a * p1.y + b * q1.y + c * q2.y + d * p2.y, 0.0f};
}

Vector3 PathUtils::GetCircleCenter(Vector3 start, Vector3 end, float clockwiseDirection, float radius) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const Vector3 m{(start.x + end.x) / 2, (start.y + end.y) / 2, 0.0f};
    if (d == 0.0f) return m;  // no chord: no side to choose
    if (radius < 0) radius = d;
    // Raising the radius to half the chord makes h 0, which puts the centre on the midpoint.
    const float r = d > 2 * radius ? d / 2 : radius;
    // The max stops a rounding error from giving the root a negative argument.
    const float h = std::sqrt(std::max(0.0f, r * r - (d / 2) * (d / 2)));
    // Moves h along the chord's normal: for (0,0) to (2,0) with radius √2, h is 1 and the centre
    // (1,-1). A direction of 0 takes the other side.
    if (clockwiseDirection > 0) return {m.x + dy * h / d, m.y - dx * h / d, 0.0f};
    return {m.x - dy * h / d, m.y + dx * h / d, 0.0f};
}

void PathUtils::GetBezierArcHandles(Vector3 start, Vector3 end, Vector3 center, Vector3& h1, Vector3& h2) {
    const float ax = start.x - center.x, ay = start.y - center.y;
    const float bx = end.x - center.x, by = end.y - center.y;
    // The squared radius comes from start alone, so end must lie equally far from center.
    const float q1 = ax * ax + ay * ay;
    const float q2 = q1 + ax * bx + ay * by;
    const float denominator = q2 + std::sqrt(2 * q1 * q2);
    // Written as a negation so that NaN is caught too; opposite points make q2, and so the
    // denominator, 0.
    if (!(std::fabs(denominator) > 0.0f) || !std::isfinite(denominator)) {
        h1 = {start.x, start.y, 0.0f};
        h2 = {end.x, end.y, 0.0f};
        return;
    }
    // The cross product's sign turns the handles the right way round; equal points give k = 0.
    const float k = (4.0f / 3.0f) * (ax * by - ay * bx) / denominator;
    h1 = {center.x + ax - k * ay, center.y + ay + k * ax, 0.0f};
    h2 = {center.x + bx + k * by, center.y + by - k * bx, 0.0f};
}

void PathUtils::GetGetBezierArcHandles(Vector3 start, Vector3 end, Vector3& h1, Vector3& h2, float clockwiseDirection,
                                       float radius) {
    GetBezierArcHandles(start, end, GetCircleCenter(start, end, clockwiseDirection, radius), h1, h2);
}

std::array<Vector3, 3> PathUtils::GetArcPath(Vector3 start, Vector3 end, float clockwiseDirection, float radius) {
    Vector3 h1, h2;
    GetGetBezierArcHandles(start, end, h1, h2, clockwiseDirection, radius);
    return {Vector3{end.x, end.y, 0.0f}, h1, h2};
}

std::string TimeUtils::TimeSpanToString(double totalSeconds, const std::string& days, const std::string& hours,
                                        const std::string& minute, const std::string& second) {
    const auto total = static_cast<long long>(std::floor(std::max(0.0, totalSeconds)));
    // Evaluated left to right: 7509 s gives h = 2, m = 5, s = 9.
    const long long d = total / 86400, h = total % 86400 / 3600, m = total % 3600 / 60, s = total % 60;
    char buf[32];
    if (d >= 1) return std::to_string(d) + days + " " + std::to_string(h) + hours;
    if (h >= 1) return std::to_string(h) + hours + " " + std::to_string(m) + minute;
    // Only seconds are padded, so 187 s ends in "07".
    std::snprintf(buf, sizeof buf, "%02lld", s);
    return std::to_string(m) + minute + " " + buf + second;
}

}  // namespace Harrowdeck::Core::Data
