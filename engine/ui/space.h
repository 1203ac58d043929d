#pragma once
// Points between an object's local space and world space, through the whole
// chain of parents (local Euler rotation applied about z, then x, then y, as
// Transform documents).

#include <span>

#include "engine/core/transform.h"
#include "engine/core/vector.h"

namespace Engine::UI {

[[nodiscard]] Vector3 TransformPoint(const Transform& space, Vector3 local);
// Several points at once, in place: one walk up the chain (each the same as
// TransformPoint gives).
void TransformPoints(const Transform& space, std::span<Vector3> points);
// The inverse; an axis with zero scale maps to 0.
[[nodiscard]] Vector3 InverseTransformPoint(const Transform& space, Vector3 world);

}  // namespace Engine::UI
