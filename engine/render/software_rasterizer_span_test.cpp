// The span path (axis-aligned rectangles) against the exact path: the same
// rectangle drawn as two triangles and as a fan of four around its centre
// (which only the exact path takes) covers the same pixels with the same
// colours, up to the rounding of 8-bit fixed point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/internal/premultiplied_textures.h"
#include "engine/render/software_rasterizer.h"

namespace Engine {
namespace {

// Both pictures are 40×30, which keeps the hundreds of cases below quick and lets the last
// placement run over the left and top edges.
constexpr int Width = 40, Height = 30;
constexpr int Tolerance = 2;  // levels of a byte channel

std::shared_ptr<Texture> Pattern(int w, int h, FilterMode filter, bool holes) {
    auto tex = Texture::Create(w, h, "pattern");
    tex->SetFilter(filter);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With holes, every third diagonal is fully clear and the rest takes one of five
            // alphas from 60 to 220: texel (1, 1) gets 60 + 40 × 1 = 100 and (2, 2) gets 60 + 40 ×
            // 4 = 220. No texel is then opaque, so each drawn pixel goes through blending.
            const auto a = static_cast<std::uint8_t>(holes ? ((x + y) % 3 == 0 ? 0 : 60 + 40 * ((x * y) % 5)) : 255);
            // Red falls with x alone, green changes with y alone and blue with both, so a picture
            // mirrored or shifted along either axis differs in colour from the expected one.
            tex->SetPixel(x, y,
                          {static_cast<std::uint8_t>(255 - x * 255 / w), static_cast<std::uint8_t>((y * 97) % 256),
                           static_cast<std::uint8_t>((x * 53 + y * 31) % 256), a});
        }
    return tex;
}

enum class Shape { TwoTriangles, Fan };

// `r` is in list units with y up, while v grows downwards, so the bottom corners take uv.y +
// uv.height. `item` is a copy that is moved into the list, which leaves the caller's own item
// usable.
void AddRect(DrawList& list, DrawItem item, Rect r, Rect uv, Color32 color, Shape shape) {
    // Corners bottom-left, bottom-right, top-right, top-left (uv.y at the top).
    const DrawVertex corners[4] = {{{r.x, r.y}, {uv.x, uv.y + uv.height}, color},
                                   {{r.XMax(), r.y}, {uv.x + uv.width, uv.y + uv.height}, color},
                                   {{r.XMax(), r.YMax()}, {uv.x + uv.width, uv.y}, color},
                                   {{r.x, r.YMax()}, {uv.x, uv.y}, color}};
    if (shape == Shape::TwoTriangles) {
        // The order UI meshes use: (0, 1, 2), (2, 3, 0) over bl, tl, tr, br.
        const DrawVertex v[4] = {corners[0], corners[3], corners[2], corners[1]};
        const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
        list.Add(std::move(item), v, idx);
        return;
    }
    // The centre carries the mean of the corner coordinates, so interpolation over the four
    // triangles gives the same mapping as over two. For uv {0.8, 0.1, -0.6, 0.7} it is (0.5,
    // 0.45); another value would bend the texture and the pictures could not match.
    const DrawVertex centre{r.Center(), {uv.x + uv.width / 2, uv.y + uv.height / 2}, color};
    const DrawVertex v[5] = {corners[0], corners[1], corners[2], corners[3], centre};
    // One triangle per side, each starting at the centre. They wind counter-clockwise with y up,
    // the two triangles above clockwise, so the comparison also needs both windings to be drawn.
    const std::uint32_t idx[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    list.Add(std::move(item), v, idx);
}

struct Texturing {
    const char* name;
    // Null for the case that draws the vertex colour alone.
    std::shared_ptr<Texture> texture;
};
struct Placement {
    const char* name;
    Rect rect;
    // A negative width mirrors: u then runs from uv.x down to uv.x + uv.width.
    Rect uv;
};
struct Tinting {
    const char* name;
    Color32 color;
};

// Runs 2 mask states × 3 clear colours × 4 texturings × 5 placements × 2 tints, 240 cases, and
// draws each one in both shapes. Only the shape differs between the two pictures of a case, so a
// difference comes from the path taken.
TEST(SoftwareRasterizerSpanTest, RectanglesMatchTheExactPath) {
    const Texturing texturings[] = {
        {"no texture", nullptr},
        {"bilinear", Pattern(12, 9, FilterMode::Bilinear, false)},
        {"bilinear with holes", Pattern(7, 11, FilterMode::Bilinear, true)},
        {"nearest", Pattern(6, 5, FilterMode::Point, true)},
    };
    // The names describe the 12×9 pattern: 12×9 pixels give it one pixel per texel, and 7.25×5.5
    // pixels shrink it. The smaller patterns are scaled differently by the same rectangles; 6×5
    // texels are slightly magnified even by the "minified" one.
    const Placement placements[] = {
        {"texel to pixel", {4, 3, 12, 9}, {0, 0, 1, 1}},
        {"magnified at an offset", {2.3f, 1.6f, 33.1f, 25.7f}, {0, 0, 1, 1}},
        {"minified", {10.5f, 8.5f, 7.25f, 5.5f}, {0, 0, 1, 1}},
        {"part of the texture, mirrored", {5, 4, 28, 20}, {0.8f, 0.1f, -0.6f, 0.7f}},
        {"sticking out of the target", {-6.4f, 20.2f, 30, 15}, {0, 0, 1, 1}},
    };
    const Tinting tintings[] = {{"white", {255, 255, 255, 255}}, {"half see-through tint", {250, 180, 40, 140}}};
    // The clear colours are opaque, fully clear and partly see-through, so the alpha written to
    // the target is tested along with the colour.
    for (const bool masked : {false, true})
        for (const Color32 clear : {Color32{30, 60, 90, 255}, Color32{0, 0, 0, 0}, Color32{200, 10, 10, 90}})
            for (const Texturing& tx : texturings)
                for (const Placement& pl : placements)
                    for (const Tinting& tn : tintings) {
                        SCOPED_TRACE(std::string(tx.name) + ", " + pl.name + ", " + tn.name +
                                     (masked ? ", masked" : "") + ", clear alpha " + std::to_string(clear.a));
                        // Index 0 holds the span picture and index 1 the exact one; the choice in
                        // the Render call below has to keep to this order.
                        Texture pictures[2] = {{Width, Height, "span"}, {Width, Height, "exact"}};
                        for (const Shape shape : {Shape::TwoTriangles, Shape::Fan}) {
                            DrawList list;
                            list.Clear(Width, Height);
                            DrawItem item;
                            item.texture = tx.texture;
                            if (masked) {
                                // The mask covers the whole target with a 5×4 pattern, 8×7.5
                                // pixels per texel, so its alpha changes gradually across the
                                // rectangle instead of just switching pixels on and off.
                                item.mask = list.AddMask();
                                list.AddMaskQuad(item.mask, Pattern(5, 4, FilterMode::Bilinear, true),
                                                 {0, 0, Width, Height}, {0, 0, 1, 1});
                            }
                            AddRect(list, item, pl.rect, pl.uv, tn.color, shape);
                            SoftwareRasterizer().Render(list, pictures[shape == Shape::Fan ? 1 : 0], clear);
                        }
                        // Only the largest difference and its place are kept, so a failing case
                        // reports once instead of once per pixel.
                        int worst = 0, wx = 0, wy = 0;
                        for (int y = 0; y < Height; ++y)
                            for (int x = 0; x < Width; ++x) {
                                const Color32 s = pictures[0].GetPixel(x, y), e = pictures[1].GetPixel(x, y);
                                // Colours compared premultiplied: a nearly
                                // transparent pixel's colour carries no weight.
                                auto pm = [](std::uint8_t c, std::uint8_t a) { return c * a / 255; };
                                // Alpha itself is compared unscaled. At alpha 1, reds of 255 and 0
                                // become 1 and 0 and pass, though they are 255 levels apart when
                                // straight.
                                const int d = std::max({std::abs(pm(s.r, s.a) - pm(e.r, e.a)),
                                                        std::abs(pm(s.g, s.a) - pm(e.g, e.a)),
                                                        std::abs(pm(s.b, s.a) - pm(e.b, e.a)), std::abs(s.a - e.a)});
                                if (d > worst) {
                                    worst = d;
                                    wx = x;
                                    wy = y;
                                }
                            }
                        EXPECT_LE(worst, Tolerance) << "at " << wx << "," << wy;
                    }
}

// Glyph coverage: white, its alpha varying, clear in places, with a spare clear column and
// row past w × h. `coloured` puts one coloured translucent texel in the far corner, which
// nothing below samples: that texture is drawn from a premultiplied copy, the other from its
// own straight pixels, premultiplied row by row as they are read.
std::shared_ptr<Texture> Coverage(int w, int h, FilterMode filter, bool coloured) {
    // Two spare columns and rows are needed. At the far edge of the used area bilinear sampling
    // reads halfway between texels w - 1 and w, so it needs a clear column w, and the coloured
    // texel at w + 1 stays out of its reach.
    auto tex = Texture::Create(w + 2, h + 2, "coverage");
    tex->SetFilter(filter);
    // The alpha sum can pass 255 and wraps in the cast: at (10, 8) it is 370 + 88 = 458, stored as
    // 202. Neighbouring texels may thus differ sharply.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex->SetPixel(x, y,
                          {255, 255, 255, static_cast<std::uint8_t>((x * 7 + y * 13) % 5 == 0 ? 0 : x * 37 + y * 11)});
    if (coloured) tex->SetPixel(w + 1, h + 1, {200, 100, 50, 128});
    return tex;
}

// Unlike the test above, this one allows no tolerance: both textures must give identical bytes,
// whichever form their texels are read in.
TEST(SoftwareRasterizerSpanTest, CoverageSampledStraightDrawsTheBytesOfItsPremultipliedCopy) {
    constexpr int W = 11, H = 9;
    // The used part ends at 11/13 across and 9/11 down, which leaves the spare texels outside it.
    const Rect used{0, 0, static_cast<float>(W) / (W + 2), static_cast<float>(H) / (H + 2)};
    // The mirrored part runs from 0.8 down to 0.2 of the used width, and its v ends near 0.67,
    // below the used 0.82, so it too keeps away from the coloured corner.
    const Placement placements[] = {
        {"texel to pixel", {4, 3, W, H}, used},
        {"magnified at an offset", {2.3f, 1.6f, 33.1f, 25.7f}, used},
        {"magnified across only", {1, 2, 30, H}, used},
        {"minified", {10.5f, 8.5f, 7.25f, 5.5f}, used},
        {"part of it, mirrored", {5, 4, 28, 20}, {used.width * 0.8f, 0.1f, -used.width * 0.6f, used.height * 0.7f}},
    };
    const Tinting tintings[] = {{"white", {255, 255, 255, 255}}, {"half see-through tint", {250, 180, 40, 140}}};
    for (const FilterMode filter : {FilterMode::Bilinear, FilterMode::Point}) {
        const std::shared_ptr<Texture> textures[2] = {Coverage(W, H, filter, false), Coverage(W, H, filter, true)};
        // These two checks hold up the whole test: if both textures were read in the same form,
        // the comparison would pass without comparing anything. ASSERT ends the test here in that
        // case.
        ASSERT_TRUE(Internal::PremultipliedTexels(textures[0]).straight);
        ASSERT_FALSE(Internal::PremultipliedTexels(textures[1]).straight);
        for (const bool masked : {false, true})
            for (const Color32 clear : {Color32{30, 60, 90, 255}, Color32{0, 0, 0, 0}})
                for (const Placement& pl : placements)
                    for (const Tinting& tn : tintings) {
                        SCOPED_TRACE(std::string(pl.name) + ", " + tn.name + (masked ? ", masked" : "") +
                                     (filter == FilterMode::Point ? ", nearest" : "") + ", clear alpha " +
                                     std::to_string(clear.a));
                        std::vector<std::uint8_t> drawn[2];
                        for (int t = 0; t < 2; ++t) {
                            DrawList list;
                            list.Clear(Width, Height);
                            DrawItem item;
                            item.texture = textures[t];
                            if (masked) {
                                item.mask = list.AddMask();
                                list.AddMaskQuad(item.mask, Pattern(5, 4, FilterMode::Bilinear, true),
                                                 {0, 0, Width, Height}, {0, 0, 1, 1});
                            }
                            AddRect(list, item, pl.rect, pl.uv, tn.color, Shape::TwoTriangles);
                            // Twice: a scaled rectangle drawn again comes from its kept picture.
                            for (int pass = 0; pass < 2; ++pass) {
                                // Each pass starts from a new picture, so the second result cannot
                                // inherit pixels from the first.
                                Texture picture(Width, Height, "span");
                                SoftwareRasterizer().Render(list, picture, clear);
                                const auto p = picture.Pixels();
                                // The bytes are copied because `picture` ends with the pass. The
                                // comparison below is trivially true in pass 0 and does its work
                                // in pass 1.
                                if (pass == 0) drawn[t].assign(p.begin(), p.end());
                                EXPECT_TRUE(std::equal(p.begin(), p.end(), drawn[t].begin())) << "drawn again";
                            }
                        }
                        EXPECT_EQ(drawn[0], drawn[1]);
                    }
    }
}

}  // namespace
}  // namespace Engine
