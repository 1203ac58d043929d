/*
 * Builds the meshes for Image and RawImage. OnPopulateMesh picks one builder by type and falls
 * back to the plain quad when a sliced image has no border or a tiled one no sprite. The builders
 * work in the rect's local space with y up, while texture v grows downwards, so UvBox carries the
 * flip for Image. The setters mark the mesh dirty themselves; fillOrigin, fillClockwise,
 * fillCenter and preserveAspect are plain fields, so a change to them needs SetVerticesDirty to
 * show.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/canvas.h"

namespace Engine::UI {
namespace {

// Appends one quad with p0 as its lower-left corner. Indexes start at the current vertex count, so
// quads already in the mesh stay intact.
void Quad(VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color32 c) {
    const auto start = static_cast<std::uint32_t>(vh.CurrentVertCount());
    vh.AddVert({p0.x, p0.y, 0}, c, {uv0.x, uv0.y});
    vh.AddVert({p0.x, p1.y, 0}, c, {uv0.x, uv1.y});
    vh.AddVert({p1.x, p1.y, 0}, c, {uv1.x, uv1.y});
    vh.AddVert({p1.x, p0.y, 0}, c, {uv1.x, uv0.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

float LerpF(float a, float b, float t) {
    return a + (b - a) * t;
}

// Texture coordinates of a sprite box: u left and right, v at the bottom and
// the top edge (v counts from the texture's top row).
struct UvBox {
    float u0 = 0, vBottom = 1, u1 = 1, vTop = 0;
    [[nodiscard]] Vector2 Min() const { return {u0, vBottom}; }
    [[nodiscard]] Vector2 Max() const { return {u1, vTop}; }
};

UvBox OuterUv(const Sprite* sprite) {
    if (!sprite) return {};
    const auto uv = sprite->UvRect();
    return {uv.x, uv.y + uv.height, uv.x + uv.width, uv.y};
}

// The box inside the borders. Borders stay in sprite pixels here, not divided by PixelsPerUnit,
// because they are measured against the texture's size. The sprite must have a texture.
UvBox InnerUv(const Sprite& sprite) {
    const auto& t = *sprite.GetTexture();
    const auto r = sprite.GetRect();
    const auto b = sprite.Border();
    const float w = static_cast<float>(t.Width()), h = static_cast<float>(t.Height());
    return {(r.x + b.left) / w, (r.y + r.height - b.bottom) / h, (r.XMax() - b.right) / w, (r.y + b.top) / h};
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    _sprite = std::move(sprite);
    SetVerticesDirty();
    // PreferredWidth and PreferredHeight come from the sprite, so the layout has to run again as
    // well.
    SetLayoutDirty();
}

void Image::SetType(Type type) {
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    _ppuMultiplier = std::max(0.01f, multiplier);
    SetVerticesDirty();
}

// Sprite pixels per canvas unit, the divisor for sizes and borders: with multiplier 1, a sprite at
// 200 on a canvas at 100 gives 2, so 64 pixels take 32 units. Without a canvas or a sprite the
// missing value counts as 100.
float Image::PixelsPerUnit() const {
    float ref = 100;
    if (GameObjectOrNull()) {
        if (Canvas* c = GetCanvas()) ref = c->referencePixelsPerUnit;
    }
    const float spritePpu = _sprite ? _sprite->PixelsPerUnit() : 100;
    return spritePpu / ref * _ppuMultiplier;
}

float Image::PreferredWidth() const {
    return _sprite ? _sprite->GetRect().width / PixelsPerUnit() : 0;
}
float Image::PreferredHeight() const {
    return _sprite ? _sprite->GetRect().height / PixelsPerUnit() : 0;
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    auto& rt = Rect();
    rt.SetAnchorMax(rt.AnchorMin());
    rt.SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Engine::Rect r = Rect().GetRect();
    const bool hasBorder = _sprite && !_sprite->Border().IsZero();
    switch (_type) {
        case Type::Sliced:
            if (hasBorder) {
                Sliced(vh, r);
                return;
            }
            break;
        case Type::Tiled:
            if (_sprite) {
                Tiled(vh, r);
                return;
            }
            break;
        case Type::Filled:
            Filled(vh, r);
            return;
        case Type::Simple:
            break;
    }
    if (preserveAspect && _sprite && _sprite->GetRect().height > 0 && r.height > 0) {
        const float spriteRatio = _sprite->GetRect().width / _sprite->GetRect().height;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = Rect().Pivot();
        // Shrinks the side that is too long and shares the spare room by the pivot: a 200 by 100
        // sprite in a 100 by 100 rect gets height 50, and with pivot.y 0.5 moves up by 25.
        if (spriteRatio > rectRatio) {
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    Simple(vh, r);
}

void Image::Simple(VertexHelper& vh, Engine::Rect r) const {
    const UvBox uv = OuterUv(_sprite.get());
    Quad(vh, {r.x, r.y}, {r.XMax(), r.YMax()}, uv.Min(), uv.Max(), GetColor().ToColor32());
}

void Image::Sliced(VertexHelper& vh, Engine::Rect r) const {
    const float ppu = PixelsPerUnit();
    const auto& sb = _sprite->Border();
    Vector4 b{sb.left / ppu, sb.bottom / ppu, sb.right / ppu, sb.top / ppu};
    // Borders wider than the rect shrink in proportion.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? r.width : r.height;
        float& lo = axis == 0 ? b.x : b.y;
        float& hi = axis == 0 ? b.z : b.w;
        const float sum = lo + hi;
        // Borders of 20 and 40 in a width of 30 become 10 and 20, which leaves nothing for the
        // middle column; the size check in the loop below then drops it.
        if (sum > size && sum != 0) {
            lo = lo / sum * size;
            hi = hi / sum * size;
        }
    }
    const UvBox outer = OuterUv(_sprite.get()), inner = InnerUv(*_sprite);
    const float xs[4] = {r.x, r.x + b.x, r.XMax() - b.z, r.XMax()};
    const float ys[4] = {r.y, r.y + b.y, r.YMax() - b.w, r.YMax()};
    const float us[4] = {outer.u0, inner.u0, inner.u1, outer.u1};
    const float vs[4] = {outer.vBottom, inner.vBottom, inner.vTop, outer.vTop};
    const Color32 c = GetColor().ToColor32();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            Quad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
    }
}

void Image::Tiled(VertexHelper& vh, Engine::Rect r) const {
    const float ppu = PixelsPerUnit();
    const float tw = _sprite->GetRect().width / ppu, th = _sprite->GetRect().height / ppu;
    if (tw <= 0 || th <= 0) return;
    const UvBox uv = OuterUv(_sprite.get());
    const Color32 c = GetColor().ToColor32();
    // Keep the mesh bounded: at most 100 x 100 tiles.
    const float stepX = std::max(tw, r.width / 100), stepY = std::max(th, r.height / 100);
    // The small margin keeps rounding in the running sum from adding a sliver of a tile at the far
    // edge.
    for (float y = r.y; y < r.YMax() - 1e-4f; y += stepY) {
        const float y1 = std::min(y + stepY, r.YMax());
        for (float x = r.x; x < r.XMax() - 1e-4f; x += stepX) {
            const float x1 = std::min(x + stepX, r.XMax());
            // A cut tile shows the matching part of the sprite: 50 units left of a 100-unit step
            // end halfway across the texture box.
            const Vector2 uv1{LerpF(uv.u0, uv.u1, (x1 - x) / stepX), LerpF(uv.vBottom, uv.vTop, (y1 - y) / stepY)};
            Quad(vh, {x, y}, {x1, y1}, uv.Min(), uv1, c);
        }
    }
}

void Image::Filled(VertexHelper& vh, Engine::Rect r) const {
    if (_fillAmount <= 0) return;
    const UvBox uv = OuterUv(_sprite.get());
    const Color32 c = GetColor().ToColor32();
    // Texture coordinates follow the position in the full rect, so a partial fill cuts the sprite
    // instead of squeezing it.
    auto uvAt = [&](Vector2 p) {
        return Vector2{LerpF(uv.u0, uv.u1, r.width > 0 ? (p.x - r.x) / r.width : 0),
                       LerpF(uv.vBottom, uv.vTop, r.height > 0 ? (p.y - r.y) / r.height : 0)};
    };
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        Vector2 p0{r.x, r.y}, p1{r.XMax(), r.YMax()};
        if (_fillMethod == FillMethod::Horizontal) {
            const float w = r.width * _fillAmount;
            if (fillOrigin == 1)
                p0.x = r.XMax() - w;
            else
                p1.x = r.x + w;
        } else {
            const float h = r.height * _fillAmount;
            if (fillOrigin == 1)
                p0.y = r.YMax() - h;
            else
                p1.y = r.y + h;
        }
        Quad(vh, p0, p1, uvAt(p0), uvAt(p1), c);
        return;
    }
    // Radial: a fan from the centre (or corner / edge middle) through the
    // swept part of the rect's outline.
    const float pi = std::numbers::pi_v<float>;
    // Angles below are in radians, counter-clockwise from the right, with y up.
    Vector2 center = r.Center();
    float startAngle = 0, range = 2 * pi;
    const int o = fillOrigin & 3;
    if (_fillMethod == FillMethod::Radial360) {
        const float starts[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
        startAngle = starts[o];
    } else if (_fillMethod == FillMethod::Radial180) {
        range = pi;
        const Vector2 centers[4] = {
            {r.Center().x, r.y}, {r.x, r.Center().y}, {r.Center().x, r.YMax()}, {r.XMax(), r.Center().y}};
        center = centers[o];
        const float starts[4] = {pi, pi / 2, 0, -pi / 2};  // counter-clockwise sweep start
        startAngle = starts[o];
    } else {
        range = pi / 2;
        const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
        center = corners[o];
        const float starts[4] = {0, -pi / 2, pi, pi / 2};
        startAngle = starts[o];
    }
    // For Radial90 the quarter stays the same and the sweep starts at its other end: from the
    // bottom-left corner, a clockwise fill of 0.5 runs from pi/2 down to pi/4.
    if (_fillMethod != FillMethod::Radial360 && fillClockwise) startAngle += range;
    const float sweep = range * _fillAmount * (fillClockwise ? -1.0f : 1.0f);
    // Where a ray from the centre at angle `a` leaves the rect: the nearest side ahead wins. Tiny
    // components are ignored, because cos(pi/2) as a float can come out just below 0, and with the
    // centre on the left edge that would give t 0 and pull the point back to the centre.
    auto boundary = [&](float a) {
        const float dx = std::cos(a), dy = std::sin(a);
        float t = 1e30f;
        if (dx > 1e-6f) t = std::min(t, (r.XMax() - center.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (r.x - center.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (r.YMax() - center.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (r.y - center.y) / dy);
        if (t > 1e29f) t = 0;
        return Vector2{center.x + dx * t, center.y + dy * t};
    };
    std::vector<Vector2> outline{boundary(startAngle)};
    // Rect corners passed by the sweep, in sweep order.
    const Vector2 cornersAll[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    std::vector<std::pair<float, Vector2>> passed;
    for (const auto& corner : cornersAll) {
        const Vector2 d = corner - center;
        // Radial90's centre is itself a corner, so it has no direction to measure.
        if (d.x * d.x + d.y * d.y < 1e-8f) continue;
        // Angle from the start to the corner along the sweep, brought into 0 to 2 pi. In a square
        // rect, a clockwise Radial360 from the bottom at 0.5 has bottom-left at pi/4 and top-left
        // at 3 pi/4, both kept; top-right at 5 pi/4 lies past the sweep of pi.
        float rel = std::atan2(d.y, d.x) - startAngle;
        if (sweep < 0) rel = -rel;
        while (rel < 0) rel += 2 * pi;
        while (rel >= 2 * pi) rel -= 2 * pi;
        // Corners at either end of the sweep are left out, since boundary() already gives those
        // points.
        if (rel > 1e-5f && rel < std::abs(sweep) - 1e-5f) passed.emplace_back(rel, corner);
    }
    // The table's order need not follow the sweep, and unsorted points would make the fan's
    // triangles overlap.
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : passed) outline.push_back(p.second);
    outline.push_back(boundary(startAngle + sweep));
    const auto centerIndex = static_cast<std::uint32_t>(vh.CurrentVertCount());
    vh.AddVert({center.x, center.y, 0}, c, uvAt(center));
    for (const auto& p : outline) vh.AddVert({p.x, p.y, 0}, c, uvAt(p));
    for (std::uint32_t i = 1; i < outline.size(); ++i)
        vh.AddTriangle(centerIndex, centerIndex + i, centerIndex + i + 1);
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Engine::Rect r = Rect().GetRect();
    // v at the bottom edge is y + height, and y at the top. uvRect is a plain field, so a new
    // value shows only after the mesh is marked dirty.
    Quad(vh, {r.x, r.y}, {r.XMax(), r.YMax()}, {uvRect.x, uvRect.y + uvRect.w}, {uvRect.x + uvRect.z, uvRect.y},
         GetColor().ToColor32());
}

}  // namespace Engine::UI
