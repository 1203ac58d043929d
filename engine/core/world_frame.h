#pragma once
// An object's world position, rotation and scale together, composed from the
// root down in one walk up the chain of parents: the same values
// Transform::Position, WorldRotation and LossyScale give one by one (each of
// those walks the chain again).

#include "engine/core/transform.h"
#include "engine/core/vector.h"

namespace Engine {

struct WorldFrame {
    Vector3 position;
    Transform::Matrix3 rotation;
    Vector3 scale;
};

[[nodiscard]] WorldFrame WorldFrameOf(const Transform& transform);

}  // namespace Engine
