#pragma once
// The rasteriser's exact path, for any triangle (turned, sheared, or with
// colours that vary across it): pixel centres tested against edge functions
// with the top-left rule, texture coordinates and colours interpolated
// barycentrically in floats, bilinear sampling and "over" blending in floats.
// Also the mapping from list space (y up) to target pixels (rows from the top).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace Engine::Internal {

// floor and ceil as ints for any float: values beyond a hundred million
// pixels (or texels) and NaN, which a cast would leave undefined, are held at
// ±1e8 first.
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(std::fmin(std::fmax(v, -1e8f), 1e8f)));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(std::fmin(std::fmax(v, -1e8f), 1e8f)));
}

struct FloatPremul {
    float r, g, b, a;  // 0..1, premultiplied
};

struct Sampler {
    const std::uint8_t* px = nullptr;
    int w = 1;
    int h = 1;
    bool bilinear = true;

    explicit Sampler(const Texture* t) {
        if (!t) return;
        px = t->Pixels().data();
        w = t->Width();
        h = t->Height();
        bilinear = t->Filter() == FilterMode::Bilinear;
    }
    [[nodiscard]] FloatPremul Texel(int x, int y) const {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const std::uint8_t* p = px + (static_cast<std::size_t>(y) * w + x) * 4;
        const float a = p[3] * (1.0f / 255.0f);
        const float k = a * (1.0f / 255.0f);
        return {p[0] * k, p[1] * k, p[2] * k, a};
    }
    [[nodiscard]] FloatPremul Sample(float u, float v) const {
        if (!px) return {1, 1, 1, 1};
        if (!bilinear) {
            return Texel(FloorToInt(u * w), FloorToInt(v * h));
        }
        const float fx = u * w - 0.5f;
        const float fy = v * h - 0.5f;
        const float x0f = std::floor(fx);
        const float y0f = std::floor(fy);
        const int x0 = FloorToInt(x0f);
        const int y0 = FloorToInt(y0f);
        const float tx = fx - x0f;
        const float ty = fy - y0f;
        const FloatPremul a = Texel(x0, y0), b = Texel(x0 + 1, y0), c = Texel(x0, y0 + 1), d = Texel(x0 + 1, y0 + 1);
        const float wa = (1 - tx) * (1 - ty), wb = tx * (1 - ty), wc = (1 - tx) * ty, wd = tx * ty;
        return {a.r * wa + b.r * wb + c.r * wc + d.r * wd, a.g * wa + b.g * wb + c.g * wc + d.g * wd,
                a.b * wa + b.b * wb + c.b * wc + d.b * wd, a.a * wa + b.a * wb + c.a * wc + d.a * wd};
    }
};

// Blends premultiplied `s` over the straight-alpha pixel at `p`.
inline void BlendOver(std::uint8_t* p, FloatPremul s) {
    if (s.a <= 0.0f) return;
    const float inv = 1.0f - s.a;
    if (p[3] == 255) {
        p[0] = static_cast<std::uint8_t>(std::min(255.0f, s.r * 255.0f + p[0] * inv + 0.5f));
        p[1] = static_cast<std::uint8_t>(std::min(255.0f, s.g * 255.0f + p[1] * inv + 0.5f));
        p[2] = static_cast<std::uint8_t>(std::min(255.0f, s.b * 255.0f + p[2] * inv + 0.5f));
        return;
    }
    const float da = p[3] * (1.0f / 255.0f);
    const float oa = s.a + da * inv;
    if (oa <= 0.0f) return;
    const float k = da * inv;
    const float r = (s.r + p[0] * (1.0f / 255.0f) * k) / oa;
    const float g = (s.g + p[1] * (1.0f / 255.0f) * k) / oa;
    const float b = (s.b + p[2] * (1.0f / 255.0f) * k) / oa;
    p[0] = static_cast<std::uint8_t>(std::min(255.0f, r * 255.0f + 0.5f));
    p[1] = static_cast<std::uint8_t>(std::min(255.0f, g * 255.0f + 0.5f));
    p[2] = static_cast<std::uint8_t>(std::min(255.0f, b * 255.0f + 0.5f));
    p[3] = static_cast<std::uint8_t>(std::min(255.0f, oa * 255.0f + 0.5f));
}

// Pixel bounds [x0, x1) × [y0, y1), rows from the top.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool Empty() const { return x0 >= x1 || y0 >= y1; }
    [[nodiscard]] PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The first pixel on an axis whose centre lies at or after `edge`, so the
// pixels of [lo, hi) are FirstCentreAtOrAfter(lo) up to FirstCentreAtOrAfter(hi).
inline int FirstCentreAtOrAfter(float edge) {
    return CeilToInt(edge - 0.5f);
}

// Maps screen positions (y up, list size) to target pixel space (y down).
struct Mapping {
    float sx = 1, sy = 1;
    float height = 0;  // target height
    [[nodiscard]] Vector2 ToPixel(Vector2 p) const { return {p.x * sx, height - p.y * sy}; }
    // The pixels whose centres lie in a screen rectangle.
    [[nodiscard]] PixelBox Box(const Rect& r) const {
        const Vector2 a = ToPixel({r.x, r.YMax()});
        const Vector2 b = ToPixel({r.XMax(), r.y});
        return {FirstCentreAtOrAfter(a.x), FirstCentreAtOrAfter(a.y), FirstCentreAtOrAfter(b.x),
                FirstCentreAtOrAfter(b.y)};
    }
};

struct Vtx {
    float x, y;  // target pixels
    float u, v;
    float r, g, b, a;  // 0..1
};

inline Vtx ToVtx(const DrawVertex& d, const Mapping& m) {
    const Vector2 p = m.ToPixel(d.position);
    return {p.x, p.y, d.uv.x, d.uv.y, d.color.r / 255.0f, d.color.g / 255.0f, d.color.b / 255.0f, d.color.a / 255.0f};
}

// Calls fn(x, y, w0, w1, w2) for every pixel of `box` whose centre lies in
// the triangle, with barycentric weights.
template <typename Fn>
void ForEachPixelInTriangle(const Vtx& a, const Vtx& b, const Vtx& c, const PixelBox& box, Fn&& fn) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.0f) return;
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    PixelBox tri{FloorToInt(minX), FloorToInt(minY), CeilToInt(maxX) + 1, CeilToInt(maxY) + 1};
    tri = tri.Intersect(box);
    if (tri.Empty()) return;
    const float sign = area > 0 ? 1.0f : -1.0f;
    const float inv = 1.0f / (area * sign);
    // Edge function of edge (p, q) at point (x, y), oriented so inside >= 0.
    auto edge = [sign](const Vtx& p, const Vtx& q, float x, float y) {
        return sign * ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x));
    };
    // Top-left rule: a pixel centre exactly on an edge belongs to it only
    // for top or left edges, so shared edges are drawn once.
    auto owns = [sign](const Vtx& p, const Vtx& q) {
        const float dx = (q.x - p.x) * sign, dy = (q.y - p.y) * sign;
        return dy < 0 || (dy == 0 && dx > 0);
    };
    const bool o0 = owns(b, c), o1 = owns(c, a), o2 = owns(a, b);
    for (int y = tri.y0; y < tri.y1; ++y) {
        const float py = y + 0.5f;
        for (int x = tri.x0; x < tri.x1; ++x) {
            const float px = x + 0.5f;
            const float e0 = edge(b, c, px, py), e1 = edge(c, a, px, py), e2 = edge(a, b, px, py);
            if (e0 < 0 || e1 < 0 || e2 < 0) continue;
            if ((e0 == 0 && !o0) || (e1 == 0 && !o1) || (e2 == 0 && !o2)) continue;
            fn(x, y, e0 * inv, e1 * inv, e2 * inv);
        }
    }
}

}  // namespace Engine::Internal
