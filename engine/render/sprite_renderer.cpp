/*
 * Turns sprites into textured, coloured triangles in screen space for a draw list. Submit takes
 * the sprite's local rectangle, cuts it into one or more quads, mirrors them if asked, and sends
 * the corners through a WorldPlacement (local to world) and then the camera view (world to
 * screen). The vertices and indices go to the list with the sort key, texture and world bounds.
 * SpriteMask::AddShape takes the same route with a single quad, but adds it to a mask instead of
 * drawing it.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world_frame.h"

namespace Engine {

// In Sliced mode a size of (0, 0) counts as not set and takes the sprite's own size. Simple mode
// stores the size too, so a later switch to Sliced starts from the sprite's natural size. A null
// sprite leaves the stored size as it was.
void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    if (_sprite && (_mode == SpriteDrawMode::Simple || (_size.x == 0 && _size.y == 0))) _size = _sprite->Size();
}

// Simple mode ignores the stored size, so SetSize shows no effect until the mode is Sliced.
Vector2 SpriteRenderer::Size() const {
    if (_mode == SpriteDrawMode::Simple) return _sprite ? _sprite->Size() : Vector2{};
    return _size;
}

// The pivot is a fraction of the size and lands on the local origin: a 6×4 size with pivot (0.5,
// 0.5) gives (-3, -2, 6, 4). Scale and flips are not applied here.
Rect SpriteRenderer::LocalRect() const {
    if (!_sprite) return {};
    const Vector2 size = Size();
    const Vector2 pivot = _sprite->Pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

namespace {
// An object's world scale, rotation and position, read in one walk up its
// parents for the corners of its rectangles.
struct WorldPlacement {
    explicit WorldPlacement(const Transform& t) : WorldPlacement(WorldFrameOf(t)) {}
    explicit WorldPlacement(const WorldFrame& f) : s(f.scale), r(f.rotation), p(f.position) {}
    // Scale comes first, then rotation, then position. With scale (2, 1), a quarter turn
    // anticlockwise and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    [[nodiscard]] Vector2 Of(Vector2 local) const {
        const float x = local.x * s.x, y = local.y * s.y;
        return {p.x + r[0][0] * x + r[0][1] * y, p.y + r[1][0] * x + r[1][1] * y};
    }
    Vector3 s;
    Transform::Matrix3 r;
    Vector3 p;
};

// Corners come out as bottom-left, bottom-right, top-right, top-left. The texture coordinates in
// Submit and AddShape are paired with them by index, so the order must stay.
void PlaceRect(const WorldPlacement& world, const CameraView& view, Rect local, Vector2 out[4]) {
    const Vector2 corners[4] = {
        {local.x, local.y}, {local.XMax(), local.y}, {local.XMax(), local.YMax()}, {local.x, local.YMax()}};
    for (int i = 0; i < 4; ++i) out[i] = view.ToScreen(world.Of(corners[i]));
}

// The axis-aligned world bounds of `local` as placed.
Rect BoundsOf(const WorldPlacement& world, Rect local) {
    // All four corners are needed, since a rotation or a negative scale can make a different one
    // the extreme: a 1×1 square turned by 45 degrees is about 1.41 wide.
    const Vector2 corners[4] = {world.Of({local.x, local.y}), world.Of({local.XMax(), local.y}),
                                world.Of({local.XMax(), local.YMax()}), world.Of({local.x, local.YMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void TransformRect(const Transform& transform, const CameraView& view, Rect local, Vector2 out[4]) {
    PlaceRect(WorldPlacement(transform), view, local, out);
}

Rect SpriteRenderer::Bounds() const {
    if (!_sprite) return {};
    return BoundsOf(WorldPlacement(GetTransform()), LocalRect());
}

void SpriteRenderer::Submit(const CameraView& view, DrawList& list) {
    const Color tinted = _color * MaterialColor();
    if (!_sprite || tinted.a <= 0) return;
    const Rect local = LocalRect();
    // A simple sprite is one quad, a sliced one at most nine: the mesh is built on the stack
    // (a frame submits every sprite on screen).
    std::vector<SpriteQuad> sliced;
    // Declared outside the branches because `quads` only views this or `sliced`, and must stay
    // valid until the vertices are built.
    SpriteQuad simple;
    std::span<const SpriteQuad> quads;
    if (_mode == SpriteDrawMode::Sliced) {
        // The last argument is units per texture pixel: at 4 pixels per unit it is 0.25, which
        // makes a 2 pixel border 0.5 units wide.
        sliced = SlicedQuads(*_sprite, local, 1.0f / _sprite->PixelsPerUnit());
        quads = sliced;
    } else {
        simple = SimpleQuad(*_sprite, local);
        quads = std::span(&simple, 1);
    }
    const Color32 color = tinted.ToColor32();
    constexpr std::size_t OnStack = 9;
    // Left uninitialised: only the first v vertices and n indices, written below, are handed on.
    std::array<DrawVertex, OnStack * 4> stackVertices;
    std::array<std::uint32_t, OnStack * 6> stackIndices;
    std::vector<DrawVertex> heapVertices;
    std::vector<std::uint32_t> heapIndices;
    if (quads.size() > OnStack) {
        heapVertices.resize(quads.size() * 4);
        heapIndices.resize(quads.size() * 6);
    }
    const std::span<DrawVertex> vertices = quads.size() > OnStack ? std::span(heapVertices) : std::span(stackVertices);
    const std::span<std::uint32_t> indices = quads.size() > OnStack ? std::span(heapIndices) : std::span(stackIndices);
    std::size_t v = 0, n = 0;
    const WorldPlacement world(GetTransform());
    for (SpriteQuad q : quads) {
        if (_flipX) {
            // Mirrors about the pivot at x = 0: a rectangle from -1 to 3 becomes -3 to 1. The
            // texture start moves to the far edge before the width is negated, so 0.25 with width
            // 0.5 becomes 0.75 with width -0.5. Sliced quads swap sides as well as being mirrored.
            q.rect.x = -q.rect.XMax();
            q.uv.x += q.uv.width;
            q.uv.width = -q.uv.width;
        }
        if (_flipY) {
            q.rect.y = -q.rect.YMax();
            q.uv.y += q.uv.height;
            q.uv.height = -q.uv.height;
        }
        Vector2 corners[4];
        PlaceRect(world, view, q.rect, corners);
        const auto base = static_cast<std::uint32_t>(v);
        const Rect& uv = q.uv;
        // Texture rows count from the top while local y points up, so the bottom corners take the
        // larger v.
        vertices[v++] = {corners[0], {uv.x, uv.y + uv.height}, color};
        vertices[v++] = {corners[1], {uv.x + uv.width, uv.y + uv.height}, color};
        vertices[v++] = {corners[2], {uv.x + uv.width, uv.y}, color};
        vertices[v++] = {corners[3], {uv.x, uv.y}, color};
        // Two triangles share the diagonal from corner 0 to corner 2. `base` shifts them to this
        // quad's own vertices: the second quad uses 4, 5, 6, 4, 6, 7.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices[n++] = base + i;
    }
    DrawItem item;
    item.key = KeyFor(view);
    item.texture = _sprite->GetTexture();
    item.name = _sprite->Name();
    item.objectId = GetGameObject().GetInstanceID();
    item.space = DrawSpace::World;
    item.worldBounds = BoundsOf(world, local);
    if (_maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        if (view.spriteMask < 0) return;  // no mask: nothing is inside
        item.mask = view.spriteMask;
    }
    list.Add(std::move(item), vertices.first(v), indices.first(n));
}

void SpriteMask::AddShape(const CameraView& view, DrawList& list, int mask) const {
    if (!_sprite) return;
    Vector2 corners[4];
    // The mask shape has the sprite's own bounds, with no draw mode, flip or tint of its own.
    const Rect local = _sprite->Bounds();
    TransformRect(GetTransform(), view, local, corners);
    const Rect uv = _sprite->UvRect();
    const Color32 white{255, 255, 255, 255};
    const DrawVertex v[4] = {{corners[0], {uv.x, uv.y + uv.height}, white},
                             {corners[1], {uv.x + uv.width, uv.y + uv.height}, white},
                             {corners[2], {uv.x + uv.width, uv.y}, white},
                             {corners[3], {uv.x, uv.y}, white}};
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    list.AddMaskShape(mask, _sprite->GetTexture(), v, idx);
}

}  // namespace Engine
