#include "engine/render/internal/band_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/render/internal/fixed_pixels.h"
#include "engine/render/internal/raster_rows.h"
#include "engine/render/internal/scaled_pictures.h"

namespace Engine::Internal {

namespace {

// Sampling positions along one axis of a rectangle, in texels with 32
// fraction bits: `first` at the centre of the rectangle's first pixel inside
// the target, `step` a pixel after it. Worked out once from the rectangle
// alone, so every band and region samples each pixel at the same position;
// for bilinear sampling half a texel less, so that the whole part is the
// first texel of the pair.
struct AxisSteps {
    std::int64_t first = 0, step = 0;
};
constexpr int StepBits = 32;
constexpr std::int64_t One = std::int64_t{1} << StepBits;

AxisSteps StepsOf(float pa, float pc, float ua, float uc, int origin, int size, bool bilinear) {
    const double perPixel = (static_cast<double>(uc) - ua) / (static_cast<double>(pc) - pa);
    const double first = (ua + (origin + 0.5 - pa) * perPixel) * size - (bilinear ? 0.5 : 0.0);
    // Positions beyond these limits (or NaN) sample the texture's edge anyway;
    // with them no position overflows for targets under 65536 pixels a side.
    auto fixed = [](double v, double limit) {
        if (!(v > -limit)) return static_cast<std::int64_t>(-limit * One);
        if (v > limit) return static_cast<std::int64_t>(limit * One);
        return static_cast<std::int64_t>(std::llround(v * static_cast<double>(One)));
    };
    return {fixed(first, 1 << 28), fixed(perPixel * size, 1 << 14)};
}

// The texel and the 8-bit weight of the next one at pixel `k` of an axis
// (nearest sampling: the texel, no weight). The weight is rounded to the
// nearest 1/256, the texel carrying over.
void SampleAt(const AxisSteps& s, int k, bool bilinear, int& i0, int& frac) {
    std::int64_t p = s.first + static_cast<std::int64_t>(k) * s.step;
    if (bilinear) p += std::int64_t{1} << (StepBits - 9);
    i0 = static_cast<int>(std::clamp<std::int64_t>(p >> StepBits, -2, std::int64_t{1} << 29));
    frac = bilinear ? static_cast<int>((p >> (StepBits - 8)) & 255) : 0;
}

// Whether an axis samples texel after texel with no weight: one texel a pixel,
// on the texel.
bool Plain(const AxisSteps& s, bool bilinear) {
    if (s.step != One) return false;
    return !bilinear || (((s.first + (std::int64_t{1} << (StepBits - 9))) >> (StepBits - 8)) & 255) == 0;
}

}  // namespace

BandRaster::BandRaster(const DrawList& list, std::uint8_t* pixels, int width, int height, PixelBox box,
                       TargetAlpha alpha, std::optional<Color32> clear, const std::uint8_t* base)
    : _list(list),
      _pixels(pixels),
      _stride(width),
      _height(height),
      _box(box),
      _alpha(alpha),
      _clear(clear),
      _base(base) {
    if ((_clear || _base) && !_box.Empty()) _uncleared.assign(static_cast<std::size_t>(_box.y1 - _box.y0), 1);
    _m.sx = list.ScreenWidth() > 0 ? static_cast<float>(width) / list.ScreenWidth() : 1.0f;
    _m.sy = list.ScreenHeight() > 0 ? static_cast<float>(height) / list.ScreenHeight() : 1.0f;
    _m.height = static_cast<float>(height);
    _coverage.resize(list.Masks().size());
    _built.assign(list.Masks().size(), false);
}

void BandRaster::Uncleared(int y, bool covers) {
    if (_uncleared.empty()) return;
    std::uint8_t& waiting = _uncleared[static_cast<std::size_t>(y - _box.y0)];
    if (!waiting) return;
    waiting = 0;
    if (covers) return;
    const std::size_t at = (static_cast<std::size_t>(y) * _stride + _box.x0) * 4;
    if (_base) {
        CopyPixels(_pixels + at, _base + at, _box.x1 - _box.x0);
    } else {
        FillRow(_pixels + at, _box.x1 - _box.x0, *_clear);
    }
}

bool BandRaster::RowUncleared(int y) const {
    return !_uncleared.empty() && _uncleared[static_cast<std::size_t>(y - _box.y0)] != 0;
}

void BandRaster::Finish() {
    for (int y = _box.y0; y < _box.y1 && !_uncleared.empty(); ++y) Uncleared(y, false);
}

void BandRaster::DrawItem(const Engine::DrawItem& item, TexelSource* source) {
    // The vertices' bounds decide first whether the item reaches the band at
    // all; the box stays the band's (clipped) so that pixels are tested the
    // same way in every band.
    const PixelBox reach = _m.Box(item.bounds);
    if (reach.x1 < _box.x0 - 1 || reach.x0 > _box.x1 + 1 || reach.y1 < _box.y0 - 1 || reach.y0 > _box.y1 + 1) return;
    PixelBox box = _box;
    if (item.clip) box = box.Intersect(_m.Box(*item.clip));
    if (box.Empty()) return;
    const Coverage* mask = nullptr;
    if (item.mask >= 0 && item.mask < static_cast<int>(_coverage.size())) {
        mask = &MaskCoverage(item.mask);
        box = box.Intersect(mask->box);
    }
    if (box.Empty()) return;
    // The exact path samples the texture's own pixels: made only when a triangle needs them (the
    // span path reads the premultiplied texels, and a picture's pixels may be freed meanwhile).
    std::optional<Sampler> sampler;
    const auto verts = _list.VerticesOf(item);
    const auto idx = _list.IndicesOf(item);
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        AxisQuad quad;
        if (i + 5 < idx.size() && MatchAxisQuad(verts, idx.subspan(i, 6), quad)) {
            quad.a = _m.ToPixel(quad.a);
            quad.c = _m.ToPixel(quad.c);
            DrawSpan(quad, box, item.texture, source, mask);
            i += 3;
            continue;
        }
        if (!sampler) {
            if (source) source->ReadsPixels();
            sampler.emplace(item.texture.get());
        }
        DrawTriangle(ToVtx(verts[idx[i]], _m), ToVtx(verts[idx[i + 1]], _m), ToVtx(verts[idx[i + 2]], _m), box,
                     *sampler, mask);
    }
}

bool BandRaster::MatchAxisQuad(std::span<const DrawVertex> verts, std::span<const std::uint32_t> six, AxisQuad& out) {
    // Two triangles sharing one edge, which must be the rectangle's diagonal:
    // the corner opposite the first vertex is the other end of that edge
    // when the first vertex is on it, else the second triangle's own vertex.
    auto inFirst = [&](std::uint32_t v) { return v == six[0] || v == six[1] || v == six[2]; };
    int shared = 0;
    std::uint32_t ownSecond = 0;
    for (int k = 3; k < 6; ++k) {
        if (inFirst(six[k])) {
            ++shared;
        } else {
            ownSecond = six[k];
        }
    }
    if (shared != 2 || six[0] == six[1] || six[1] == six[2] || six[0] == six[2]) return false;
    auto inSecond = [&](std::uint32_t v) { return v == six[3] || v == six[4] || v == six[5]; };
    const std::uint32_t first = six[0];
    std::uint32_t opposite = ownSecond;
    std::uint32_t sides[2];
    int nSides = 0;
    if (inSecond(first)) {
        for (int k = 1; k < 3; ++k) {
            if (inSecond(six[k])) {
                opposite = six[k];
            } else {
                sides[nSides++] = six[k];
            }
        }
        sides[nSides++] = ownSecond;
    } else {
        sides[0] = six[1];
        sides[1] = six[2];
        nSides = 2;
    }
    if (nSides != 2) return false;
    const DrawVertex& a = verts[first];
    const DrawVertex& c = verts[opposite];
    const DrawVertex& s0 = verts[sides[0]];
    const DrawVertex& s1 = verts[sides[1]];
    if (!(a.color == c.color && a.color == s0.color && a.color == s1.color)) return false;
    // One side corner shares x (and u) with the first vertex and y (and v)
    // with the opposite one; the other the reverse.
    auto sameColumnAsA = [&](const DrawVertex& s) {
        return s.position.x == a.position.x && s.position.y == c.position.y && s.uv.x == a.uv.x && s.uv.y == c.uv.y;
    };
    auto sameColumnAsC = [&](const DrawVertex& s) {
        return s.position.x == c.position.x && s.position.y == a.position.y && s.uv.x == c.uv.x && s.uv.y == a.uv.y;
    };
    if (!((sameColumnAsA(s0) && sameColumnAsC(s1)) || (sameColumnAsA(s1) && sameColumnAsC(s0)))) return false;
    out = {a.position, c.position, a.uv, c.uv, a.color};
    return true;
}

void BandRaster::DrawSpan(const AxisQuad& quad, const PixelBox& box, const std::shared_ptr<const Texture>& texturePtr,
                          TexelSource* source, const Coverage* mask) {
    const Texture* texture = texturePtr.get();
    const Vector2 pa = quad.a, pc = quad.c;
    const float xLo = std::min(pa.x, pc.x), xHi = std::max(pa.x, pc.x);
    const float yLo = std::min(pa.y, pc.y), yHi = std::max(pa.y, pc.y);
    // The rectangle's pixels inside the target, whose first pixel the
    // sampling steps start from, and those this call draws.
    const PixelBox whole = PixelBox{FirstCentreAtOrAfter(xLo), FirstCentreAtOrAfter(yLo), FirstCentreAtOrAfter(xHi),
                                    FirstCentreAtOrAfter(yHi)}
                               .Intersect({0, 0, _stride, _height});
    const PixelBox r = whole.Intersect(box);
    if (r.Empty()) return;
    const bool bilinear = texture && texture->Filter() == FilterMode::Bilinear;
    const int tw = texture ? texture->Width() : 1, th = texture ? texture->Height() : 1;
    AxisSteps xs, ys;
    std::shared_ptr<ScaledPicture> picture;
    if (texture) {
        xs = StepsOf(pa.x, pc.x, quad.uvA.x, quad.uvC.x, whole.x0, tw, bilinear);
        ys = StepsOf(pa.y, pc.y, quad.uvA.y, quad.uvC.y, whole.y0, th, bilinear);
        // A scaled rectangle drawn the same way before has its samples kept.
        if (!Plain(xs, bilinear) || !Plain(ys, bilinear))
            picture = FindScaled(texturePtr, {texture->Revision(), bilinear, xs.first, xs.step, ys.first, ys.step,
                                              whole.x1 - whole.x0, whole.y1 - whole.y0});
    }
    // Columns sampled: those drawn, or a kept picture's whole rows.
    const int c0 = picture ? whole.x0 : r.x0, c1 = picture ? whole.x1 : r.x1;
    const int cols = c1 - c0, drawn = r.x1 - r.x0;
    const auto n = static_cast<std::size_t>(cols);
    const std::size_t skip = static_cast<std::size_t>(r.x0 - c0) * 4;
    _sample.resize(n * 4);
    _factors.resize(n * 4);
    const Tint tint(quad.color);
    const Color32 tintColor{static_cast<std::uint8_t>(tint.r), static_cast<std::uint8_t>(tint.g),
                            static_cast<std::uint8_t>(tint.b), static_cast<std::uint8_t>(tint.a)};
    if (!tint.white || !texture) {
        _tint.resize(static_cast<std::size_t>(drawn) * 4);
        FillRow(_tint.data(), drawn, tintColor);
    }
    std::uint8_t* const sample = _sample.data();
    std::uint8_t* const factors = _factors.data();
    // Rows left to sample: none when a kept picture has all of them.
    bool sampling = texture != nullptr;
    if (picture) {
        sampling = false;
        for (int y = r.y0; y < r.y1 && !sampling; ++y) sampling = !picture->Row(y - whole.y0);
        if (!sampling) source->DrewFromKeptPicture(picture->Complete());
    }
    // The texels, fetched only for rows to sample (a picture drawn from its kept rows alone may
    // have given its pixels back).
    const std::uint8_t* const texels = sampling ? source->Bytes() : nullptr;
    const bool straight = sampling && source->Straight();
    int cLo = 0;  // the first texel column used
    bool anyFraction = false, contiguous = true;
    if (sampling) {
        _i0.resize(n);
        _i1.resize(n);
        _fx.resize(n);
        for (int x = c0; x < c1; ++x) {
            const std::size_t k = static_cast<std::size_t>(x - c0);
            int t0 = 0, fx = 0;
            SampleAt(xs, x - whole.x0, bilinear, t0, fx);
            _i0[k] = std::clamp(t0, 0, tw - 1);
            _i1[k] = std::clamp(t0 + 1, 0, tw - 1);
            _fx[k] = fx;
            anyFraction = anyFraction || fx != 0;
        }
        cLo = *std::min_element(_i0.begin(), _i0.end());
        for (std::size_t k = 0; k < n; ++k) {
            contiguous = contiguous && _i0[k] == _i0[0] + static_cast<int>(k);
            _i0[k] -= cLo;
            _i1[k] -= cLo;
        }
        for (int w = 0; w < 2; ++w) {
            _wide[w].resize(n * 4);
            _wideY[w] = -1;
        }
        _weights.resize(n * 8);
        ColumnWeights(_fx.data(), cols, _weights.data());
        if (straight)
            _premultiplied.resize(static_cast<std::size_t>(*std::max_element(_i1.begin(), _i1.end()) + 1) * 4);
    }
    const Columns columns{_i0.data(), _i1.data(), _fx.data(), _weights.data()};
    // Texel row y from column cLo on, premultiplied: straight texels (white where translucent)
    // premultiplied into a row of their own as far as the columns reach.
    auto texelRow = [&](int y) -> const std::uint8_t* {
        const std::uint8_t* row = texels + (static_cast<std::size_t>(y) * tw + cLo) * 4;
        if (!straight) return row;
        PremultiplyPixels(row, _premultiplied.data(), static_cast<int>(_premultiplied.size() / 4));
        return _premultiplied.data();
    };
    auto wideRow = [&](int y, int keep) {
        const int kept = KeptWideRow(y);
        return kept >= 0 ? kept : MixWideRow(texelRow(y), y, columns, cols, keep);
    };
    // The premultiplied samples of row y: into `out` or, where texels fall
    // one to a pixel, the texel row itself.
    auto sampleRow = [&](int y, std::uint8_t* out) -> const std::uint8_t* {
        int t0 = 0, fy = 0;
        SampleAt(ys, y - whole.y0, bilinear, t0, fy);
        const int ya = std::clamp(t0, 0, th - 1), yb = std::clamp(t0 + 1, 0, th - 1);
        if (fy != 0 && ya != yb) {
            // Texel rows mixed across once, kept while later pixel rows
            // fall between the same two.
            const int t = wideRow(ya, -1);
            const int b = wideRow(yb, t);
            MixWideRows(_wide[t].data(), _wide[b].data(), cols * 4, fy, out);
            return out;
        }
        const std::uint8_t* top = texelRow(ya);
        if (anyFraction) {
            MixColumns(top, columns, cols, out);
        } else if (!contiguous) {
            PickColumns(top, columns.i0, cols, out);
        } else {
            return top;
        }
        return out;
    };
    const bool tinted = !tint.white && texture;
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint8_t* row = _pixels + (static_cast<std::size_t>(y) * _stride + r.x0) * 4;
        // The premultiplied source row, tinted: a kept picture's row, or sampled.
        const std::uint8_t* src = nullptr;
        ScaledPicture::Run run;
        if (!texture) {
            src = _tint.data();
        } else if (picture && (src = picture->Row(y - whole.y0))) {
            run = picture->OpaqueRun(y - whole.y0);
        } else if (std::uint8_t* fill = picture ? picture->Claim(y - whole.y0) : nullptr) {
            const std::uint8_t* got = sampleRow(y, fill);
            if (got != fill) CopyPixels(fill, got, cols);
            run = picture->Filled(y - whole.y0);
            src = fill;
        } else {
            src = sampleRow(y, sample);
        }
        if (picture) {
            // The opaque run of the kept row, within the columns drawn here.
            run.lo = std::clamp(run.lo - (r.x0 - c0), 0, drawn);
            run.hi = std::clamp(run.hi - (r.x0 - c0), run.lo, drawn);
        }
        src += texture ? skip : 0;
        if (tinted || mask) {
            if (src > sample && src < sample + n * 4) {
                std::memmove(sample, src, static_cast<std::size_t>(drawn) * 4);  // sampled into `sample` itself
            } else if (src != sample) {
                CopyPixels(sample, src, drawn);
            }
            if (tinted) MultiplyBytes(sample, _tint.data(), drawn * 4);
            if (mask) {
                CoverageFactors(mask->Row(r.x0, y), drawn, factors);
                MultiplyBytes(sample, factors, drawn * 4);
            }
            src = sample;
            run = {};
        }
        // Whether the row is known to be opaque: a kept row's run, else
        // looked for where it decides whether the row needs its clear, or
        // where the target may be see-through. Onto an opaque target the
        // blend copies opaque pixels anyway.
        const bool covers = r.x0 <= _box.x0 && r.x1 >= _box.x1;
        if (!texture && !mask && _base && covers && _alpha == TargetAlpha::Opaque && tintColor.a < 255 &&
            RowUncleared(y)) {
            // A see-through colour across a row still to be copied from the base picture: blended
            // over the base's row straight into the target's.
            Uncleared(y, true);
            BlendColourOver(row, _base + (row - _pixels), tintColor, drawn);
            continue;
        }
        const bool look = run.hi <= run.lo && (_alpha != TargetAlpha::Opaque || (covers && RowUncleared(y)));
        const bool opaque = run.hi > run.lo ? run.lo == 0 && run.hi == drawn : look && AllOpaque(src, drawn);
        Uncleared(y, opaque && covers);
        if (opaque) {
            CopyPixels(row, src, drawn);
        } else if (run.hi > run.lo) {
            // Opaque in the middle (a card's rows between its rounded corners):
            // the middle copied, the ends blended.
            const std::size_t lo = static_cast<std::size_t>(run.lo) * 4, hi = static_cast<std::size_t>(run.hi) * 4;
            Blend(row, src, run.lo);
            CopyPixels(row + lo, src + lo, run.hi - run.lo);
            Blend(row + hi, src + hi, drawn - run.hi);
        } else {
            Blend(row, src, drawn);
        }
    }
}

void BandRaster::Blend(std::uint8_t* dst, const std::uint8_t* src, int n) {
    if (n <= 0) return;
    if (_alpha == TargetAlpha::Opaque) {
        BlendRowOntoOpaque(dst, src, n);
    } else {
        BlendRow(dst, src, n);
    }
}

int BandRaster::KeptWideRow(int y) {
    for (int w = 0; w < 2; ++w)
        if (_wideY[w] == y) {
            _lastWide = w;
            return w;
        }
    return -1;
}

int BandRaster::MixWideRow(const std::uint8_t* row, int y, const Columns& columns, int cols, int keep) {
    const int w = keep >= 0 ? 1 - keep : 1 - _lastWide;
    MixColumnsWide(row, columns, cols, _wide[w].data());
    _wideY[w] = y;
    _lastWide = w;
    return w;
}

void BandRaster::DrawTriangle(const Vtx& a, const Vtx& b, const Vtx& c, const PixelBox& box, const Sampler& sampler,
                              const Coverage* mask) {
    // The rows the triangle can touch, cleared first.
    const int top = std::max(box.y0, FloorToInt(std::min({a.y, b.y, c.y})));
    const int bottom = std::min(box.y1, CeilToInt(std::max({a.y, b.y, c.y})) + 1);
    for (int y = top; y < bottom; ++y) Uncleared(y, false);
    ForEachPixelInTriangle(a, b, c, box, [&](int x, int y, float w0, float w1, float w2) {
        const float u = a.u * w0 + b.u * w1 + c.u * w2;
        const float v = a.v * w0 + b.v * w1 + c.v * w2;
        FloatPremul s = sampler.Sample(u, v);
        const float cr = a.r * w0 + b.r * w1 + c.r * w2, cg = a.g * w0 + b.g * w1 + c.g * w2;
        const float cb = a.b * w0 + b.b * w1 + c.b * w2;
        float ca = a.a * w0 + b.a * w1 + c.a * w2;
        if (mask) ca *= mask->At(x, y);
        s = {s.r * cr * ca, s.g * cg * ca, s.b * cb * ca, s.a * ca};
        BlendOver(_pixels + (static_cast<std::size_t>(y) * _stride + x) * 4, s);
    });
}

void BandRaster::CoverSpan(const AxisQuad& quad, const Sampler& sampler, float alphaCutoff, Coverage& cov) {
    const Vector2 pa = quad.a, pc = quad.c;
    PixelBox r{FirstCentreAtOrAfter(std::min(pa.x, pc.x)), FirstCentreAtOrAfter(std::min(pa.y, pc.y)),
               FirstCentreAtOrAfter(std::max(pa.x, pc.x)), FirstCentreAtOrAfter(std::max(pa.y, pc.y))};
    r = r.Intersect(cov.box);
    if (r.Empty()) return;
    const int w = cov.box.x1 - cov.box.x0;
    const auto n = static_cast<std::size_t>(r.x1 - r.x0);
    // The texture's alpha at each pixel centre, sampled as the exact path
    // samples it, from sampling positions worked out once per column and row.
    using Axis = MaskColumn;
    auto axis = [&](float s, int size) {
        if (!sampler.bilinear) {
            const int i = std::clamp(FloorToInt(s * size), 0, size - 1);
            return Axis{i, i, 0.0f};
        }
        const float f = s * size - 0.5f, fl = std::floor(f);
        const int i = FloorToInt(fl);
        return Axis{std::clamp(i, 0, size - 1), std::clamp(i + 1, 0, size - 1), f - fl};
    };
    _maskColumns.resize(n);
    const float du = (quad.uvC.x - quad.uvA.x) / (pc.x - pa.x), dv = (quad.uvC.y - quad.uvA.y) / (pc.y - pa.y);
    if (sampler.px) {
        for (int x = r.x0; x < r.x1; ++x)
            _maskColumns[static_cast<std::size_t>(x - r.x0)] = axis(quad.uvA.x + (x + 0.5f - pa.x) * du, sampler.w);
    }
    for (int y = r.y0; y < r.y1; ++y) {
        float* slots = cov.value.data() + static_cast<std::size_t>(y - cov.box.y0) * w + (r.x0 - cov.box.x0);
        if (!sampler.px) {
            for (std::size_t k = 0; k < n; ++k) slots[k] = 1.0f;  // untextured: fully covered
            continue;
        }
        const Axis row = axis(quad.uvA.y + (y + 0.5f - pa.y) * dv, sampler.h);
        const std::uint8_t* top = sampler.px + static_cast<std::size_t>(row.i0) * sampler.w * 4 + 3;
        const std::uint8_t* bottom = sampler.px + static_cast<std::size_t>(row.i1) * sampler.w * 4 + 3;
        for (std::size_t k = 0; k < n; ++k) {
            const Axis& col = _maskColumns[k];
            const float a0 = top[col.i0 * 4] + (top[col.i1 * 4] - top[col.i0 * 4]) * col.t;
            const float a1 = bottom[col.i0 * 4] + (bottom[col.i1 * 4] - bottom[col.i0 * 4]) * col.t;
            float alpha = (a0 + (a1 - a0) * row.t) * (1.0f / 255.0f);
            if (alphaCutoff > 0) alpha = alpha > alphaCutoff ? 1.0f : 0.0f;
            slots[k] = std::max(slots[k], alpha);
        }
    }
}

const Coverage& BandRaster::MaskCoverage(int index) {
    auto& cov = _coverage[static_cast<std::size_t>(index)];
    if (_built[static_cast<std::size_t>(index)]) return cov;
    _built[static_cast<std::size_t>(index)] = true;
    const DrawMask& mask = _list.Masks()[static_cast<std::size_t>(index)];
    cov.box = _box.Intersect(_m.Box(mask.bounds));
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
            AxisQuad quad;
            if (i + 5 < idx.size() && MatchAxisQuad(verts, idx.subspan(i, 6), quad)) {
                quad.a = _m.ToPixel(quad.a);
                quad.c = _m.ToPixel(quad.c);
                CoverSpan(quad, sampler, mask.alphaCutoff, cov);
                i += 3;
                continue;
            }
            const Vtx a = ToVtx(verts[idx[i]], _m), b = ToVtx(verts[idx[i + 1]], _m), c = ToVtx(verts[idx[i + 2]], _m);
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

}  // namespace Engine::Internal
