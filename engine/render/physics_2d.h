#pragma once
// 2D colliders and queries for the table: box and circle colliders on scene
// objects, ray casts and overlap queries.
//
// Hit order is defined: ray casts sort hits by distance along the ray, then by
// collider creation order; point and overlap queries return colliders in
// creation order. Only enabled colliders on active objects take part, and
// only those whose layer is in the query's mask. The layer lives on the
// collider (0..31).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine {

class Collider2D : public Behaviour {
public:
    Collider2D();
    Collider2D(const Collider2D& other);

    [[nodiscard]] Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    [[nodiscard]] int Layer() const { return _layer; }
    // Throws std::out_of_range outside 0..31.
    void SetLayer(int layer);
    // Increases with every collider made; the tie-breaker of hit orders.
    [[nodiscard]] std::uint64_t CreationIndex() const { return _creation; }

    // The centre in world space (object position + offset × scale).
    [[nodiscard]] Vector2 WorldCenter() const;
    [[nodiscard]] virtual bool OverlapPoint(Vector2 world) const = 0;
    // Distance along the normalised `direction` at which the ray enters the
    // shape (0 when it starts inside), or a negative value for a miss.
    [[nodiscard]] virtual float RayEntry(Vector2 origin, Vector2 direction) const = 0;
    // Whether the shape overlaps the box of `size` centred at `center`
    // rotated by `angle` degrees.
    [[nodiscard]] virtual bool OverlapBox(Vector2 center, Vector2 size, float angle) const = 0;
    [[nodiscard]] virtual bool OverlapCircle(Vector2 center, float radius) const = 0;

private:
    Vector2 _offset{};
    int _layer = 0;
    std::uint64_t _creation;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;
    [[nodiscard]] Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    bool OverlapPoint(Vector2 world) const override;
    float RayEntry(Vector2 origin, Vector2 direction) const override;
    bool OverlapBox(Vector2 center, Vector2 size, float angle) const override;
    bool OverlapCircle(Vector2 center, float radius) const override;

private:
    Vector2 _size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    // The radius times the larger absolute world scale of x and y.
    [[nodiscard]] float WorldRadius() const;
    bool OverlapPoint(Vector2 world) const override;
    float RayEntry(Vector2 origin, Vector2 direction) const override;
    bool OverlapBox(Vector2 center, Vector2 size, float angle) const override;
    bool OverlapCircle(Vector2 center, float radius) const override;

private:
    float _radius = 0.5f;
};

struct RaycastHit2D {
    std::shared_ptr<Collider2D> collider;
    Vector2 point;
    float distance = 0;
};

class Physics2D {
public:
    static constexpr std::uint32_t AllLayers = 0xffffffffu;

    // Hits of the ray from `origin` along `direction` (need not be
    // normalised; a zero direction makes it a point query) up to `distance`.
    [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                              std::uint32_t layerMask = AllLayers);
    // The same, written into `hits` (at most hits.size()); returns the count.
    static int Raycast(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& hits, float distance,
                       std::uint32_t layerMask = AllLayers);
    // A ray along the camera axis (z) through a world point: the colliders
    // under the point, in creation order.
    [[nodiscard]] static std::vector<std::shared_ptr<Collider2D>> OverlapPointAll(Vector2 point,
                                                                                  std::uint32_t layerMask = AllLayers);
    [[nodiscard]] static std::vector<std::shared_ptr<Collider2D>> OverlapBoxAll(Vector2 center, Vector2 size,
                                                                                float angle,
                                                                                std::uint32_t layerMask = AllLayers);
    [[nodiscard]] static std::vector<std::shared_ptr<Collider2D>> OverlapCircleAll(Vector2 center, float radius,
                                                                                   std::uint32_t layerMask = AllLayers);
};

}  // namespace Engine
