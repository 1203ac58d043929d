#include "engine/render/software_rasterizer.h"

#include "engine/render/internal/fixed_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {

namespace {

struct Premul {
    float r, g, b, a;  // 0..1, premultiplied
};

struct Sampler {
    const Texture* texture = nullptr;
    const std::uint8_t* px = nullptr;
    int w = 1;
    int h = 1;
    bool bilinear = true;

    explicit Sampler(const Texture* t) : texture(t) {
        if (!t) return;
        px = t->Pixels().data();
        w = t->Width();
        h = t->Height();
        bilinear = t->Filter() == FilterMode::Bilinear;
    }
    [[nodiscard]] Premul Texel(int x, int y) const {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const std::uint8_t* p = px + (static_cast<std::size_t>(y) * w + x) * 4;
        const float a = p[3] * (1.0f / 255.0f);
        const float k = a * (1.0f / 255.0f);
        return {p[0] * k, p[1] * k, p[2] * k, a};
    }
    [[nodiscard]] Premul Sample(float u, float v) const {
        if (!px) return {1, 1, 1, 1};
        if (!bilinear) {
            return Texel(static_cast<int>(std::floor(u * w)), static_cast<int>(std::floor(v * h)));
        }
        const float fx = u * w - 0.5f;
        const float fy = v * h - 0.5f;
        const float x0f = std::floor(fx);
        const float y0f = std::floor(fy);
        const int x0 = static_cast<int>(x0f);
        const int y0 = static_cast<int>(y0f);
        const float tx = fx - x0f;
        const float ty = fy - y0f;
        const Premul a = Texel(x0, y0), b = Texel(x0 + 1, y0), c = Texel(x0, y0 + 1), d = Texel(x0 + 1, y0 + 1);
        const float wa = (1 - tx) * (1 - ty), wb = tx * (1 - ty), wc = (1 - tx) * ty, wd = tx * ty;
        return {a.r * wa + b.r * wb + c.r * wc + d.r * wd, a.g * wa + b.g * wb + c.g * wc + d.g * wd,
                a.b * wa + b.b * wb + c.b * wc + d.b * wd, a.a * wa + b.a * wb + c.a * wc + d.a * wd};
    }
};

// Blends premultiplied `s` over the straight-alpha pixel at `p`.
inline void BlendOver(std::uint8_t* p, Premul s) {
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

// Maps screen positions (y up, list size) to target pixel space (y down).
struct Mapping {
    float sx = 1, sy = 1;
    float height = 0;  // target height
    [[nodiscard]] Vector2 ToPixel(Vector2 p) const { return {p.x * sx, height - p.y * sy}; }
    // The pixels whose centres lie in a screen rectangle.
    [[nodiscard]] PixelBox Box(const Rect& r) const {
        const Vector2 a = ToPixel({r.x, r.YMax()});
        const Vector2 b = ToPixel({r.XMax(), r.y});
        return {static_cast<int>(std::ceil(a.x - 0.5f)), static_cast<int>(std::ceil(a.y - 0.5f)),
                static_cast<int>(std::ceil(b.x - 0.5f)), static_cast<int>(std::ceil(b.y - 0.5f))};
    }
};

struct Vtx {
    float x, y;  // target pixels
    float u, v;
    float r, g, b, a;  // 0..1
};

Vtx ToVtx(const DrawVertex& d, const Mapping& m) {
    const Vector2 p = m.ToPixel(d.position);
    return {p.x, p.y, d.uv.x, d.uv.y, d.color.r / 255.0f, d.color.g / 255.0f, d.color.b / 255.0f, d.color.a / 255.0f};
}

// Coverage of a mask over its pixel box (0..1 each).
struct Coverage {
    PixelBox box;
    std::vector<float> value;
    [[nodiscard]] float At(int x, int y) const {
        if (x < box.x0 || y < box.y0 || x >= box.x1 || y >= box.y1) return 0.0f;
        return value[static_cast<std::size_t>(y - box.y0) * (box.x1 - box.x0) + (x - box.x0)];
    }
};

// Calls fn(x, y, w0, w1, w2) for every pixel of `box` whose centre lies in
// the triangle, with barycentric weights.
template <typename Fn>
void ForEachPixelInTriangle(const Vtx& a, const Vtx& b, const Vtx& c, const PixelBox& box, Fn&& fn) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.0f) return;
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    PixelBox tri{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                 static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1};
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

class FrameRaster {
public:
    // Draws only the pixels inside `region` (already clipped to the target).
    FrameRaster(const DrawList& list, Texture& target, const PixelRect& region) : _list(list), _target(target) {
        _m.sx = list.ScreenWidth() > 0 ? static_cast<float>(target.Width()) / list.ScreenWidth() : 1.0f;
        _m.sy = list.ScreenHeight() > 0 ? static_cast<float>(target.Height()) / list.ScreenHeight() : 1.0f;
        _m.height = static_cast<float>(target.Height());
        _full = {region.x, region.y, region.Right(), region.Bottom()};
        _coverage.resize(list.Masks().size());
        _built.assign(list.Masks().size(), false);
    }

    void DrawItem(const Engine::DrawItem& item) {
        PixelBox box = _full;
        if (item.clip) box = box.Intersect(_m.Box(*item.clip));
        const Coverage* mask = nullptr;
        if (item.mask >= 0 && item.mask < static_cast<int>(_coverage.size())) {
            mask = &MaskCoverage(item.mask);
            box = box.Intersect(mask->box);
        }
        if (box.Empty()) return;
        const Sampler sampler(item.texture.get());
        const auto verts = _list.VerticesOf(item);
        const auto idx = _list.IndicesOf(item);
        std::uint8_t* pixels = _target.MutablePixels().data();
        const int stride = _target.Width();
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            // Two triangles of an axis-aligned, evenly coloured quad take the
            // rectangle path.
            if (i + 5 < idx.size() && TryRect(verts, idx.subspan(i, 6), box, sampler, mask, pixels, stride)) {
                i += 3;
                continue;
            }
            const Vtx a = ToVtx(verts[idx[i]], _m), b = ToVtx(verts[idx[i + 1]], _m), c = ToVtx(verts[idx[i + 2]], _m);
            ForEachPixelInTriangle(a, b, c, box, [&](int x, int y, float w0, float w1, float w2) {
                const float u = a.u * w0 + b.u * w1 + c.u * w2;
                const float v = a.v * w0 + b.v * w1 + c.v * w2;
                Premul s = sampler.Sample(u, v);
                const float cr = a.r * w0 + b.r * w1 + c.r * w2, cg = a.g * w0 + b.g * w1 + c.g * w2;
                const float cb = a.b * w0 + b.b * w1 + c.b * w2;
                float ca = a.a * w0 + b.a * w1 + c.a * w2;
                if (mask) ca *= mask->At(x, y);
                s = {s.r * cr * ca, s.g * cg * ca, s.b * cb * ca, s.a * ca};
                BlendOver(pixels + (static_cast<std::size_t>(y) * stride + x) * 4, s);
            });
        }
        _target.MarkChanged();
    }

private:
    bool TryRect(std::span<const DrawVertex> verts, std::span<const std::uint32_t> six, const PixelBox& box,
                 const Sampler& sampler, const Coverage* mask, std::uint8_t* pixels, int stride) {
        // Expect (a, b, c), (a, c, d) with a-b-c-d going round the rectangle.
        if (six[3] != six[0] || six[4] != six[2]) return false;
        const DrawVertex& a = verts[six[0]];
        const DrawVertex& b = verts[six[1]];
        const DrawVertex& c = verts[six[2]];
        const DrawVertex& d = verts[six[5]];
        if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
        const bool horizontalFirst = a.position.y == b.position.y && b.position.x == c.position.x &&
                                     c.position.y == d.position.y && d.position.x == a.position.x && a.uv.y == b.uv.y &&
                                     b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x;
        if (!horizontalFirst) return false;
        if (a.position.x == c.position.x || a.position.y == c.position.y) return true;  // empty
        const Vector2 pa = _m.ToPixel(a.position), pc = _m.ToPixel(c.position);
        const float xLo = std::min(pa.x, pc.x), xHi = std::max(pa.x, pc.x);
        const float yLo = std::min(pa.y, pc.y), yHi = std::max(pa.y, pc.y);
        PixelBox r{static_cast<int>(std::ceil(xLo - 0.5f)), static_cast<int>(std::ceil(yLo - 0.5f)),
                   static_cast<int>(std::ceil(xHi - 0.5f)), static_cast<int>(std::ceil(yHi - 0.5f))};
        r = r.Intersect(box);
        if (r.Empty()) return true;
        // u and v are linear in pixel x and y. Sampling positions per column
        // and row are worked out once; pixels then use 8-bit fixed point.
        const float du = (c.uv.x - a.uv.x) / (pc.x - pa.x);
        const float dv = (c.uv.y - a.uv.y) / (pc.y - pa.y);
        const int cols = r.x1 - r.x0;
        _colX.resize(static_cast<std::size_t>(cols));
        _colT.resize(static_cast<std::size_t>(cols));
        const int tw = sampler.px ? sampler.w : 1, th = sampler.px ? sampler.h : 1;
        auto axis = [&](float t, int size, int& i0, int& frac) {
            if (!sampler.bilinear) {
                i0 = std::clamp(static_cast<int>(std::floor(t * size)), 0, size - 1);
                frac = 0;
                return;
            }
            const float f = t * size - 0.5f;
            const float fl = std::floor(f);
            i0 = static_cast<int>(fl);
            frac = static_cast<int>((f - fl) * 256.0f + 0.5f);
            if (frac >= 256) {
                ++i0;
                frac = 0;
            }
        };
        for (int x = r.x0; x < r.x1; ++x) {
            const float u = a.uv.x + (x + 0.5f - pa.x) * du;
            axis(u, tw, _colX[static_cast<std::size_t>(x - r.x0)], _colT[static_cast<std::size_t>(x - r.x0)]);
        }
        const Internal::Tint tint(a.color);
        for (int y = r.y0; y < r.y1; ++y) {
            const float v = a.uv.y + (y + 0.5f - pa.y) * dv;
            int ty0 = 0, ty = 0;
            axis(v, th, ty0, ty);
            std::uint8_t* row = pixels + static_cast<std::size_t>(y) * stride * 4;
            for (int x = r.x0; x < r.x1; ++x) {
                const std::size_t k = static_cast<std::size_t>(x - r.x0);
                Internal::Px s = sampler.px ? Internal::SampleFixed(sampler.px, tw, th, _colX[k], ty0, _colT[k], ty)
                                            : Internal::Px{255, 255, 255, 255};
                s = tint.Apply(s);
                if (mask) s = Internal::Scale(s, static_cast<int>(mask->At(x, y) * 255.0f + 0.5f));
                Internal::BlendFixed(row + static_cast<std::size_t>(x) * 4, s);
            }
        }
        return true;
    }

    const Coverage& MaskCoverage(int index) {
        auto& cov = _coverage[static_cast<std::size_t>(index)];
        if (_built[static_cast<std::size_t>(index)]) return cov;
        _built[static_cast<std::size_t>(index)] = true;
        const DrawMask& mask = _list.Masks()[static_cast<std::size_t>(index)];
        cov.box = _full.Intersect(_m.Box(mask.bounds));
        const Coverage* parent = mask.parent >= 0 && mask.parent < index ? &MaskCoverage(mask.parent) : nullptr;
        if (parent) cov.box = cov.box.Intersect(parent->box);
        if (cov.box.Empty()) {
            cov.box = {};
            return cov;
        }
        const int w = cov.box.x1 - cov.box.x0;
        cov.value.assign(static_cast<std::size_t>(w) * (cov.box.y1 - cov.box.y0), 0.0f);
        for (const DrawMask::Shape& shape : mask.shapes) {
            const Sampler sampler(shape.texture.get());
            const auto verts = _list.VerticesOf(shape);
            const auto idx = _list.IndicesOf(shape);
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
                const Vtx a = ToVtx(verts[idx[i]], _m), b = ToVtx(verts[idx[i + 1]], _m),
                          c = ToVtx(verts[idx[i + 2]], _m);
                ForEachPixelInTriangle(a, b, c, cov.box, [&](int x, int y, float w0, float w1, float w2) {
                    float alpha = sampler.Sample(a.u * w0 + b.u * w1 + c.u * w2, a.v * w0 + b.v * w1 + c.v * w2).a;
                    if (mask.alphaCutoff > 0) alpha = alpha > mask.alphaCutoff ? 1.0f : 0.0f;
                    float& slot = cov.value[static_cast<std::size_t>(y - cov.box.y0) * w + (x - cov.box.x0)];
                    slot = std::max(slot, alpha);
                });
            }
        }
        if (parent) {
            for (int y = cov.box.y0; y < cov.box.y1; ++y)
                for (int x = cov.box.x0; x < cov.box.x1; ++x)
                    cov.value[static_cast<std::size_t>(y - cov.box.y0) * w + (x - cov.box.x0)] *= parent->At(x, y);
        }
        return cov;
    }

    const DrawList& _list;
    Texture& _target;
    std::vector<int> _colX;
    std::vector<int> _colT;
    Mapping _m;
    PixelBox _full;
    std::vector<Coverage> _coverage;
    std::vector<bool> _built;
};

}  // namespace

void SoftwareRasterizer::Render(const DrawList& list, Texture& target, Color32 clear) {
    Render(list, target, clear, {0, 0, target.Width(), target.Height()});
}

void SoftwareRasterizer::Render(const DrawList& list, Texture& target, Color32 clear, const PixelRect& region) {
    const PixelRect r = region.Intersect({0, 0, target.Width(), target.Height()});
    if (r.Empty()) return;
    std::uint8_t* pixels = target.MutablePixels().data();
    for (int y = r.y; y < r.Bottom(); ++y) {
        std::uint8_t* p = pixels + (static_cast<std::size_t>(y) * target.Width() + r.x) * 4;
        for (int x = 0; x < r.width; ++x, p += 4) {
            p[0] = clear.r;
            p[1] = clear.g;
            p[2] = clear.b;
            p[3] = clear.a;
        }
    }
    target.MarkChanged();
    Draw(list, target, r);
}

void SoftwareRasterizer::Draw(const DrawList& list, Texture& target) {
    Draw(list, target, {0, 0, target.Width(), target.Height()});
}

void SoftwareRasterizer::Draw(const DrawList& list, Texture& target, const PixelRect& region) {
    const PixelRect r = region.Intersect({0, 0, target.Width(), target.Height()});
    if (r.Empty()) return;
    FrameRaster raster(list, target, r);
    for (const DrawItem& item : list.Items()) raster.DrawItem(item);
}

}  // namespace Engine
