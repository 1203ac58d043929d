/*
 * Carries points between a transform's local space and world space by following its chain of
 * parents. Going up, each level applies scale, then rotation, then position. Going down,
 * InverseTransformPoint visits the same levels from the root and undoes those steps in the
 * opposite order.
 */
#include "engine/ui/space.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Engine::UI {
namespace {

using M3 = Transform::Matrix3;

// Takes degrees. With z = 90 alone, (1, 0, 0) goes to (0, 1, 0).
M3 LocalRotation(Vector3 euler) {
    const float k = std::numbers::pi_v<float> / 180;
    const float cx = std::cos(euler.x * k), sx = std::sin(euler.x * k);
    const float cy = std::cos(euler.y * k), sy = std::sin(euler.y * k);
    const float cz = std::cos(euler.z * k), sz = std::sin(euler.z * k);
    // R = Ry * Rx * Rz
    return {{{cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
             {cx * sz, cx * cz, -sx},
             {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx}}};
}

Vector3 Mul(const M3& m, Vector3 v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Multiplies by the transpose, which for a pure rotation is its inverse, so no general matrix
// inversion is needed.
Vector3 MulTransposed(const M3& m, Vector3 v) {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

bool Unrotated(Vector3 e) {
    return e.x == 0 && e.y == 0 && e.z == 0;
}

// A zero scale has flattened the axis and its coordinate is lost; 0 stands in for the infinity or
// NaN a division would give.
float SafeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

Vector3 TransformPoint(const Transform& space, Vector3 p) {
    TransformPoints(space, std::span<Vector3>(&p, 1));
    return p;
}

void TransformPoints(const Transform& space, std::span<Vector3> points) {
    for (const Transform* t = &space; t; t = t->Parent()) {
        const Vector3 s = t->LocalScale();
        const Vector3 euler = t->LocalEulerAngles();
        const bool rotated = !Unrotated(euler);
        // Worked out once per level, not per point, so the trigonometry does not grow with the
        // number of points.
        const M3 rotation = rotated ? LocalRotation(euler) : M3{};
        const Vector3 offset = t->LocalPosition();
        for (Vector3& p : points) {
            // Scale must come before the offset: x = 3 with scale 2 and position 10 gives 16,
            // where the other order would give 26.
            p = {p.x * s.x, p.y * s.y, p.z * s.z};
            if (rotated) p = Mul(rotation, p);
            p = p + offset;
        }
    }
}

Vector3 InverseTransformPoint(const Transform& space, Vector3 p) {
    // Parent links lead only upwards, so the chain is collected first and then read backwards,
    // from the root to `space`.
    std::vector<const Transform*> chain;
    for (const Transform* t = &space; t; t = t->Parent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        p = p - t->LocalPosition();
        if (!Unrotated(t->LocalEulerAngles())) p = MulTransposed(LocalRotation(t->LocalEulerAngles()), p);
        const Vector3 s = t->LocalScale();
        p = {SafeDiv(p.x, s.x), SafeDiv(p.y, s.y), SafeDiv(p.z, s.z)};
    }
    return p;
}

}  // namespace Engine::UI
