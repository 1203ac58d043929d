#pragma once
// Transform: an object's place in the hierarchy and in space. Every
// GameObject has exactly one, as its first component.
//
// Space: local position, Euler rotation (degrees, applied about z, then x,
// then y) and scale, relative to the parent. World values compose the chain
// of parents: world position = parent position + parent rotation applied to
// (parent scale * local position); world scale is the product of the scales
// (exact for the unrotated or uniformly scaled trees the game builds).

#include <array>
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace Engine {

enum class WorldPositionStays { No, Yes };

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override = default;

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 degrees) { _localEuler = degrees; }
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    [[nodiscard]] Vector3 Position() const;
    // Places the object at a world position (keeps it when the parent moves
    // later only in local terms). A zero parent scale on an axis leaves that
    // local coordinate at 0.
    void SetPosition(Vector3 position);
    // World Euler angles in [0, 360).
    [[nodiscard]] Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    // The product of the local scales up the chain.
    [[nodiscard]] Vector3 LossyScale() const;
    // Adds a turn in the object's own axes.
    void Rotate(Vector3 degrees);

    // ---- hierarchy ----
    [[nodiscard]] Transform* Parent() const;
    // Called on a fresh copy made by Instantiate, before anything in it wakes,
    // with the transform it was copied from (a UI rect keeps its place
    // relative to its new parent's anchors).
    virtual void OnInstantiated(const Transform& /*original*/) {}
    // Moves this object under `parent` (null: a root of its scene) as the last
    // child. With WorldPositionStays::Yes the world position, rotation and
    // scale are kept; with No the local ones are. Throws std::invalid_argument
    // when `parent` is this object or one of its descendants.
    void SetParent(Transform* parent, WorldPositionStays stays = WorldPositionStays::Yes);
    [[nodiscard]] std::size_t ChildCount() const;
    // Throws std::out_of_range for a bad index.
    [[nodiscard]] Transform& GetChild(std::size_t index) const;
    [[nodiscard]] std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    [[nodiscard]] Transform& Root();
    // The first child with this name (direct children only), or null.
    [[nodiscard]] Transform* Find(std::string_view name) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    using Matrix3 = std::array<std::array<float, 3>, 3>;
    [[nodiscard]] Matrix3 WorldRotation() const;

private:
    Vector3 _localPosition{};
    Vector3 _localEuler{};
    Vector3 _localScale = Vector3::One();
};

}  // namespace Engine
