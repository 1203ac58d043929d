/*
 * Answers ray and overlap queries by walking the scene's colliders, with no spatial index and no
 * cached shapes: world geometry is worked out from the transform again at each test. A shared
 * filter applies the enabled state and layer mask, runs the test its caller supplies and puts the
 * survivors in creation order. Ray casts then ask each survivor for its entry distance and sort
 * again, relying on that earlier order for ties. The creation counter is the only state kept here
 * between calls.
 */
#include "engine/render/physics_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/game_object.h"

namespace Engine {

namespace {

std::uint64_t g_nextCreation = 0;

// An oriented rectangle in world space.
struct Obb {
    // The halves must not be negative and the axes must be perpendicular unit vectors, or ToLocal
    // would not yield distances along the sides.
    Vector2 center;
    Vector2 half;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    [[nodiscard]] std::array<Vector2, 4> Corners() const {
        const Vector2 ex = axisX * half.x, ey = axisY * half.y;
        return {center - ex - ey, center + ex - ey, center + ex + ey, center - ex + ey};
    }
    [[nodiscard]] Vector2 ToLocal(Vector2 p) const {
        const Vector2 d = p - center;
        return {d.x * axisX.x + d.y * axisX.y, d.x * axisY.x + d.y * axisY.y};
    }
};

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Absolute sizes absorb a mirrored (negative) scale and keep the bounds of std::clamp in the
// circle test in order. A size of (4, 0.2) at 90 degrees gives halves (2, 0.1) with axisX close to
// (0, 1), so the box stands 0.2 wide and 4 high.
Obb MakeObb(Vector2 center, Vector2 size, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {center, {std::abs(size.x) / 2, std::abs(size.y) / 2}, {c, s}, {-s, c}};
}

// Separating-axis test of two oriented rectangles.
bool Overlap(const Obb& a, const Obb& b) {
    const auto ca = a.Corners(), cb = b.Corners();
    // Separated rectangles always have a gap along one of their own side directions, so these four
    // axes are enough.
    for (Vector2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        float amin = std::numeric_limits<float>::max(), amax = -amin, bmin = amin, bmax = -amin;
        for (Vector2 p : ca) {
            amin = std::min(amin, Dot(p, axis));
            amax = std::max(amax, Dot(p, axis));
        }
        for (Vector2 p : cb) {
            bmin = std::min(bmin, Dot(p, axis));
            bmax = std::max(bmax, Dot(p, axis));
        }
        // The strict comparison makes shapes that merely touch count as overlapping.
        if (amax < bmin || bmax < amin) return false;
    }
    return true;
}

// Clamping the centre in the box's own axes gives the nearest point of the box; a centre inside is
// its own nearest point, at distance 0.
bool Overlap(const Obb& box, Vector2 center, float radius) {
    const Vector2 l = box.ToLocal(center);
    const Vector2 nearest{std::clamp(l.x, -box.half.x, box.half.x), std::clamp(l.y, -box.half.y, box.half.y)};
    return (l - nearest).Magnitude() <= radius;
}

template <typename Pred>
std::vector<std::shared_ptr<Collider2D>> Collect(std::uint32_t mask, Pred&& pred) {
    std::vector<std::shared_ptr<Collider2D>> found;
    for (auto& c : FindObjectsOfType<Collider2D>()) {
        // SetLayer keeps layers within 0 to 31, so the shift stays in range. A mask of 0 selects
        // nothing.
        if (!c->IsActiveAndEnabled() || !(mask & (1u << c->Layer()))) continue;
        if (pred(*c)) found.push_back(std::move(c));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->CreationIndex() < b->CreationIndex(); });
    return found;
}

}  // namespace

Collider2D::Collider2D() : _creation(++g_nextCreation) {}
// A copy takes a new number instead of its source's, since equal numbers would leave the order of
// the two undefined by creation.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), _offset(other._offset), _layer(other._layer), _creation(++g_nextCreation) {}

void Collider2D::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("collider layers are 0 to 31");
    _layer = layer;
}

// The offset is scaled first, then rotated, then added to the position. It has no z part, so the
// third column of the rotation is not needed.
Vector2 Collider2D::WorldCenter() const {
    const Transform& t = GetTransform();
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    const auto r = t.WorldRotation();
    const float x = _offset.x * s.x, y = _offset.y * s.y;
    return {p.x + r[0][0] * x + r[0][1] * y, p.y + r[1][0] * x + r[1][1] * y};
}

namespace {
Obb BoxOf(const BoxCollider2D& box) {
    const Transform& t = box.GetTransform();
    const Vector3 s = t.LossyScale();
    return MakeObb(box.WorldCenter(), {box.Size().x * s.x, box.Size().y * s.y}, t.EulerAngles().z);
}
}  // namespace

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Obb b = BoxOf(*this);
    const Vector2 l = b.ToLocal(world);
    return std::abs(l.x) <= b.half.x && std::abs(l.y) <= b.half.y;
}

// Clips the ray against the pair of sides on each local axis and keeps the interval common to
// both. Since tmin starts at 0, an origin inside gives 0 and a box behind the ray is a miss. For a
// unit box at (2, 0) and a ray from (0, 0) along x, local x is -2, so t1 is 1.5, t2 is 2.5 and the
// result is 1.5.
float BoxCollider2D::RayEntry(Vector2 origin, Vector2 direction) const {
    const Obb b = BoxOf(*this);
    const Vector2 o = b.ToLocal(origin);
    const Vector2 d{Dot(direction, b.axisX), Dot(direction, b.axisY)};
    float tmin = 0, tmax = std::numeric_limits<float>::max();
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y}, hs[2] = {b.half.x, b.half.y};
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to these sides would divide by almost zero; it can hit only if its origin
        // already lies between them.
        if (std::abs(ds[i]) < 1e-12f) {
            if (std::abs(os[i]) > hs[i]) return -1;
            continue;
        }
        float t1 = (-hs[i] - os[i]) / ds[i], t2 = (hs[i] - os[i]) / ds[i];
        // Against a negative direction the far side comes out first, so the two are put in order.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return -1;
    }
    return tmin;
}

bool BoxCollider2D::OverlapBox(Vector2 center, Vector2 size, float angle) const {
    return Overlap(BoxOf(*this), MakeObb(center, size, angle));
}

bool BoxCollider2D::OverlapCircle(Vector2 center, float radius) const {
    return Overlap(BoxOf(*this), center, radius);
}

// An unevenly scaled circle stays a circle: radius 0.5 under scale (4, 1) becomes 2.
float CircleCollider2D::WorldRadius() const {
    const Vector3 s = GetTransform().LossyScale();
    return _radius * std::max(std::abs(s.x), std::abs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    return (world - WorldCenter()).Magnitude() <= WorldRadius();
}

// Solves t² + 2bt + c = 0, which holds only for a unit direction, and returns the nearer root. For
// radius 0.5 at (4, 0) and a ray from (0, 0) along x, c is 15.75, b is -4 and disc is 0.25, giving
// 4 - 0.5 = 3.5.
float CircleCollider2D::RayEntry(Vector2 origin, Vector2 direction) const {
    const Vector2 m = origin - WorldCenter();
    const float r = WorldRadius();
    const float c = Dot(m, m) - r * r;
    if (c <= 0) return 0;  // starts inside
    const float b = Dot(m, direction);
    // The origin is outside by now, so a ray heading away can't reach the circle.
    if (b > 0) return -1;
    const float disc = b * b - c;
    if (disc < 0) return -1;
    return -b - std::sqrt(disc);
}

bool CircleCollider2D::OverlapBox(Vector2 center, Vector2 size, float angle) const {
    return Overlap(MakeObb(center, size, angle), WorldCenter(), WorldRadius());
}

bool CircleCollider2D::OverlapCircle(Vector2 center, float radius) const {
    return (center - WorldCenter()).Magnitude() <= radius + WorldRadius();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask) {
    const float length = direction.Magnitude();
    // A zero vector can't be normalised. On this path `distance` plays no part and the hits keep
    // creation order.
    if (length == 0) {
        std::vector<RaycastHit2D> hits;
        for (auto& c : OverlapPointAll(origin, layerMask)) hits.push_back({std::move(c), origin, 0});
        return hits;
    }
    const Vector2 dir = direction / length;
    std::vector<RaycastHit2D> hits;
    for (auto& c : Collect(layerMask, [](const Collider2D&) { return true; })) {
        const float t = c->RayEntry(origin, dir);
        if (t < 0 || t > distance) continue;
        hits.push_back({std::move(c), origin + dir * t, t});
    }
    // Stability matters: colliders entered at the same distance keep the creation order Collect
    // gave them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

// The size of `hits` is its capacity: it is never resized, an empty one yields 0, and entries past
// the returned count keep their old contents.
int Physics2D::Raycast(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& hits, float distance,
                       std::uint32_t layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    const std::size_t n = std::min(all.size(), hits.size());
    std::move(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n), hits.begin());
    return static_cast<int>(n);
}

std::vector<std::shared_ptr<Collider2D>> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    return Collect(layerMask, [&](const Collider2D& c) { return c.OverlapPoint(point); });
}

std::vector<std::shared_ptr<Collider2D>> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                                  std::uint32_t layerMask) {
    return Collect(layerMask, [&](const Collider2D& c) { return c.OverlapBox(center, size, angle); });
}

std::vector<std::shared_ptr<Collider2D>> Physics2D::OverlapCircleAll(Vector2 center, float radius,
                                                                     std::uint32_t layerMask) {
    return Collect(layerMask, [&](const Collider2D& c) { return c.OverlapCircle(center, radius); });
}

}  // namespace Engine
