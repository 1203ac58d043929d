#pragma once
// BandRaster: draws a whole draw list into one box of target pixels (a row
// band of a frame, or of a region). Each pixel's bytes depend on the list
// and that pixel alone, never on the box, so bands drawn in any split and
// on any thread put together the same picture.
//
// Two paths. An axis-aligned rectangle of two triangles with one colour and
// texture coordinates following x and y (sprites, 9-slice parts, glyphs, UI
// images) takes the span path: sampling positions on fixed-point steps from
// the rectangle's first pixel, worked out once per column and row, then whole
// rows sampled, tinted, masked and blended in 8-bit fixed point
// (raster_rows.h); a rectangle drawn scaled the same way again takes its
// samples kept from before (scaled_pictures.h). Every other triangle takes
// the exact float path (triangle_raster.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/internal/raster_rows.h"
#include "engine/render/internal/texel_source.h"
#include "engine/render/internal/triangle_raster.h"
#include "engine/render/texture.h"

namespace Engine::Internal {

// Mask coverage (0..1 a pixel) over the part of a mask inside a band.
struct Coverage {
    PixelBox box;
    std::vector<float> value;
    [[nodiscard]] float At(int x, int y) const {
        if (x < box.x0 || y < box.y0 || x >= box.x1 || y >= box.y1) return 0.0f;
        return value[static_cast<std::size_t>(y - box.y0) * (box.x1 - box.x0) + (x - box.x0)];
    }
    [[nodiscard]] const float* Row(int x, int y) const {
        return value.data() + static_cast<std::size_t>(y - box.y0) * (box.x1 - box.x0) + (x - box.x0);
    }
};

// What the target holds before drawing: when every pixel is known to be
// opaque (cleared to an opaque colour), blending takes the opaque-only row
// kernel; pixels stay opaque under "over".
enum class TargetAlpha { Opaque, Any };

class BandRaster {
public:
    // `pixels` are the target's bytes (width × height × 4); `box` lies inside.
    // With `clear`, the box is cleared to it first (TargetAlpha::Opaque when
    // it is opaque): each row when something first draws on it, unless that
    // covers the row with opaque pixels, and the rows left at Finish. With
    // `base` (bytes of the target's size) instead, the box's rows are copied
    // from it the same way.
    BandRaster(const DrawList& list, std::uint8_t* pixels, int width, int height, PixelBox box, TargetAlpha alpha,
               std::optional<Color32> clear = std::nullopt, const std::uint8_t* base = nullptr);

    // Draws `item`; `source` gives its texture's premultiplied bytes (null
    // without a texture), taken only where a row must be sampled.
    void DrawItem(const Engine::DrawItem& item, TexelSource* source);
    // Clears the rows nothing drew on.
    void Finish();

private:
    // An axis-aligned rectangle: the pixel positions of one corner and the
    // opposite one, and their texture coordinates.
    struct AxisQuad {
        Vector2 a, c;
        Vector2 uvA, uvC;
        Color32 color;
    };
    // Fills `out` when `six` indices are such a rectangle. `empty` is set
    // for one of no area (nothing to draw).
    static bool MatchAxisQuad(std::span<const DrawVertex> verts, std::span<const std::uint32_t> six, AxisQuad& out);
    void DrawSpan(const AxisQuad& quad, const PixelBox& box, const std::shared_ptr<const Texture>& texture,
                  TexelSource* source, const Coverage* mask);
    // Blends `n` premultiplied pixels "over" the target at `dst`.
    void Blend(std::uint8_t* dst, const std::uint8_t* src, int n);
    void DrawTriangle(const Vtx& a, const Vtx& b, const Vtx& c, const PixelBox& box, const Sampler& sampler,
                      const Coverage* mask);
    // Clears row `y` if it still waits for it, unless what is drawn next covers
    // the box's whole row with opaque pixels (`covers`).
    void Uncleared(int y, bool covers);
    [[nodiscard]] bool RowUncleared(int y) const;
    // The slot of `_wide` holding texel row `y` mixed across, or -1.
    int KeptWideRow(int y);
    // Mixes texel row `row` (row `y`, from the first column used) across into the slot other
    // than `keep` (or the one used less lately: -1), and gives that slot.
    int MixWideRow(const std::uint8_t* row, int y, const Columns& columns, int cols, int keep);
    // Mask coverage of an axis-aligned rectangle shape, into `cov`.
    void CoverSpan(const AxisQuad& quad, const Sampler& sampler, float alphaCutoff, Coverage& cov);
    const Coverage& MaskCoverage(int index);

    const DrawList& _list;
    std::uint8_t* _pixels;
    int _stride;  // target width in pixels
    int _height;  // target height in pixels
    Mapping _m;
    PixelBox _box;
    TargetAlpha _alpha;
    std::optional<Color32> _clear;
    const std::uint8_t* _base;
    std::vector<std::uint8_t> _uncleared;  // a byte per row of the box: still to clear
    std::vector<Coverage> _coverage;
    std::vector<bool> _built;
    // Span-path scratch rows.
    std::vector<int> _i0, _i1, _fx;
    std::vector<std::uint16_t> _weights;
    std::vector<std::uint8_t> _sample, _factors, _tint;
    std::vector<std::uint8_t> _premultiplied;  // a straight texel row premultiplied
    struct MaskColumn {
        int i0, i1;
        float t;  // the weight of i1
    };
    std::vector<MaskColumn> _maskColumns;
    // Two texel rows of the quad being drawn, mixed across (MixColumnsWide).
    std::vector<std::uint16_t> _wide[2];
    int _wideY[2] = {-1, -1};
    int _lastWide = 0;
};

}  // namespace Engine::Internal
