/*
 * Draws small lists onto small targets and compares single pixels with exact colours, covering
 * edges, blending, nine-slices, clips, masks, scaling and broken coordinates. A test fills a
 * DrawList whose size is set by Clear, renders it over opaque black and probes the result. List
 * rectangles have y up while probes count rows from the top, so a rectangle from y to y + h in a
 * list of height H fills rows H - y - h to H - y - 1 when the target has the same size. The
 * nine-slice tests also go through SlicedQuads, and one of them checks its quads without drawing.
 */
#include "engine/render/software_rasterizer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 White{255, 255, 255, 255};

// Pixel at (x, y) of the target, y from the top.
Color32 Probe(const Texture& t, int x, int y) {
    return t.GetPixel(x, y);
}

// A 9×9 sprite texture: 3-pixel red border ring, green centre.
std::shared_ptr<Sprite> NineSliceSprite() {
    auto tex = Texture::Create(9, 9, "frame");
    // Point sampling keeps each pixel pure red or pure green; blended texels at the ring's inner
    // edge would break the exact comparisons.
    tex->SetFilter(FilterMode::Point);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool border = x < 3 || x >= 6 || y < 3 || y >= 6;
            tex->SetPixel(x, y, border ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255});
        }
    // The borders of 3 match the painted ring, so each slice holds a single colour and a wrong cut
    // shows up as the other colour.
    return Sprite::Create(tex, {0, 0, 9, 9}, {0.5f, 0.5f}, 1, {3, 3, 3, 3}, "frame");
}

// The same rectangle as a sheared quad, which the exact path draws.
void AddTurnedQuad(DrawList& list, const DrawItem& item, Rect r) {
    const Color32 c{255, 0, 0, 255};
    // At ordinary sizes, raising the bottom-right corner by 1 tilts the bottom edge, so the shape
    // is no longer an axis-aligned rectangle.
    const DrawVertex v[4] = {{{r.x, r.y}, {0, 1}, c},
                             {{r.XMax(), r.y + 1}, {1, 1}, c},
                             {{r.XMax(), r.YMax()}, {1, 0}, c},
                             {{r.x, r.YMax()}, {0, 0}, c}};
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    list.Add(item, v, idx);
}

TEST(SoftwareRasterizerTest, ColouredQuadCoversExactlyItsPixels) {
    DrawList list;
    list.Clear(20, 10);
    list.AddQuad({}, {2, 3, 4, 5}, {0, 0, 1, 1}, {10, 200, 30, 255});  // y up: rows 2..6 from the top
    Texture target(20, 10, "t");
    SoftwareRasterizer().Render(list, target, Black);
    // The two hits are opposite corners of the quad, top-left and bottom-right. The three misses
    // lie one pixel past the right, bottom and left edges, so an error of one pixel on those sides
    // is caught.
    EXPECT_EQ(Probe(target, 2, 2), (Color32{10, 200, 30, 255}));
    EXPECT_EQ(Probe(target, 5, 6), (Color32{10, 200, 30, 255}));
    EXPECT_EQ(Probe(target, 6, 6), Black) << "right edge is exclusive";
    EXPECT_EQ(Probe(target, 2, 7), Black) << "bottom edge (y = 3) is exclusive";
    EXPECT_EQ(Probe(target, 1, 4), Black);
}

TEST(SoftwareRasterizerTest, HalfTransparentTintBlendsOverTheBackground) {
    DrawList list;
    list.Clear(4, 4);
    list.AddQuad({}, {0, 0, 4, 4}, {0, 0, 1, 1}, {255, 255, 255, 128});
    Texture target(4, 4, "t");
    SoftwareRasterizer().Render(list, target, Black);
    // White at alpha 128 over black gives 255 × 128 / 255 = 128 per colour, and alpha 128 + 255 ×
    // 127 / 255 = 255: the opaque background stays opaque.
    EXPECT_EQ(Probe(target, 1, 1), (Color32{128, 128, 128, 255}));
}

TEST(SoftwareRasterizerTest, NineSliceKeepsCornersAtTwoSizes) {
    const auto sprite = NineSliceSprite();
    struct Case {
        int w, h;
    };
    // One wide and one tall size, so that each axis is stretched strongly once.
    for (const Case c : {Case{30, 12}, Case{12, 40}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        DrawList list;
        list.Clear(c.w, c.h);
        std::vector<DrawList::Quad> quads;
        // A border scale of 1 makes one texel of border one list unit, which is one pixel here
        // because list and target have the same size.
        for (const SpriteQuad& q : SlicedQuads(*sprite, {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}, 1))
            quads.push_back({q.rect, q.uv, White});
        // Both sizes exceed 3 + 3 on each axis, so no slice is empty and all nine remain.
        EXPECT_EQ(quads.size(), 9u);
        DrawItem item;
        item.texture = sprite->GetTexture();
        list.AddQuads(item, quads);
        Texture target(c.w, c.h, "t");
        SoftwareRasterizer().Render(list, target, Black);
        const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
        // Borders stay 3 pixels wide, the centre stretches.
        EXPECT_EQ(Probe(target, 2, c.h / 2), red);
        EXPECT_EQ(Probe(target, 3, c.h / 2), green);
        // For the 30-wide case the centre spans columns 3 to 26, so 26 is the last green column
        // and 27 the first red one.
        EXPECT_EQ(Probe(target, c.w - 4, c.h / 2), green);
        EXPECT_EQ(Probe(target, c.w - 3, c.h / 2), red);
        EXPECT_EQ(Probe(target, c.w / 2, 2), red);
        EXPECT_EQ(Probe(target, c.w / 2, 3), green);
        EXPECT_EQ(Probe(target, c.w / 2, c.h - 3), red);
    }
}

TEST(SoftwareRasterizerTest, NineSliceSmallerThanBordersShrinksThem) {
    const auto sprite = NineSliceSprite();
    const auto quads = SlicedQuads(*sprite, {0, 0, 3, 12}, 1);
    // Width 3 < 3 + 3: both side borders become 1.5 and the centre column
    // disappears.
    float widest = 0;
    for (const SpriteQuad& q : quads) widest = std::max(widest, q.rect.width);
    EXPECT_FLOAT_EQ(widest, 1.5f);
    // Two side columns of 1.5 by three rows of 3, 6 and 3 remain; the three quads of the empty
    // centre column are left out.
    EXPECT_EQ(quads.size(), 6u);
}

TEST(SoftwareRasterizerTest, ClipRectCutsAChild) {
    DrawList list;
    list.Clear(20, 20);
    DrawItem parent;
    list.AddQuad(parent, {5, 5, 10, 10}, {0, 0, 1, 1}, {0, 0, 255, 255});
    DrawItem child;
    // The child reaches from 10 to 20 on both axes, the clip ends at 15, so only its 10 to 15 part
    // may show.
    child.clip = Rect{5, 5, 10, 10};
    list.AddQuad(child, {10, 10, 10, 10}, {0, 0, 1, 1}, {255, 255, 0, 255});
    // Both items have default sort settings, and the child has to come out on top of the parent
    // after sorting: pixel (12, 7) is covered by both and is expected to be yellow.
    list.Sort();
    Texture target(20, 20, "t");
    SoftwareRasterizer().Render(list, target, Black);
    EXPECT_EQ(Probe(target, 12, 7), (Color32{255, 255, 0, 255})) << "inside the clip";
    EXPECT_EQ(Probe(target, 17, 7), Black) << "outside the clip";
    EXPECT_EQ(Probe(target, 7, 12), (Color32{0, 0, 255, 255}));
}

TEST(SoftwareRasterizerTest, AlphaMaskKeepsOnlyTheOpaquePartOfTheMaskSprite) {
    // Mask texture: left half opaque, right half transparent.
    auto maskTex = Texture::Create(2, 1, "mask");
    // Point sampling puts the mask's edge sharply at x = 5. Pixel 2 samples u = 0.25, the opaque
    // texel, and pixel 7 samples u = 0.75, the clear one.
    maskTex->SetFilter(FilterMode::Point);
    maskTex->SetPixel(0, 0, White);
    maskTex->SetPixel(1, 0, {255, 255, 255, 0});
    DrawList list;
    list.Clear(10, 10);
    const int mask = list.AddMask(-1, 0.5f);
    list.AddMaskQuad(mask, maskTex, {0, 0, 10, 10}, {0, 0, 1, 1});
    DrawItem item;
    item.mask = mask;
    list.AddQuad(item, {0, 0, 10, 10}, {0, 0, 1, 1}, {255, 0, 0, 255});
    Texture target(10, 10, "t");
    SoftwareRasterizer().Render(list, target, Black);
    EXPECT_EQ(Probe(target, 2, 5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Probe(target, 7, 5), Black);
}

TEST(SoftwareRasterizerTest, RotatedTrianglesShareEdgesWithoutGapsOrOverlap) {
    // A diamond of two triangles at 50% alpha: a pixel drawn twice would be
    // brighter than 128.
    DrawList list;
    list.Clear(16, 16);
    const Color32 half{255, 255, 255, 128};
    const DrawVertex v[4] = {{{8, 1}, {}, half}, {{15, 8}, {}, half}, {{8, 15}, {}, half}, {{1, 8}, {}, half}};
    // Both triangles use the edge from vertex 0 to vertex 2, the vertical line x = 8 through the
    // diamond.
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    list.Add({}, v, idx);
    Texture target(16, 16, "t");
    SoftwareRasterizer().Render(list, target, Black);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Color32 p = target.GetPixel(x, y);
            // A second layer of alpha 128 over 128 would give about 192, so any overlap fails
            // here. Partly covered edge pixels would fail as well: coverage is expected to be all
            // or nothing.
            ASSERT_TRUE(p.r == 0 || p.r == 128) << x << "," << y << " = " << int(p.r);
        }
    // The loop alone would accept an empty picture or a gap; this shows that the middle, right
    // beside the shared edge, was drawn.
    EXPECT_EQ(target.GetPixel(8, 8).r, 128);
}

TEST(SoftwareRasterizerTest, ListOfAnotherSizeScalesOntoTheTarget) {
    DrawList list;
    list.Clear(100, 100);
    list.AddQuad({}, {0, 0, 50, 100}, {0, 0, 1, 1}, White);
    Texture target(10, 10, "t");
    SoftwareRasterizer().Render(list, target, Black);
    // The scale is 10 / 100, so the quad's right edge at 50 lands on 5: column 4 is the last one
    // covered.
    EXPECT_EQ(target.GetPixel(4, 5), White);
    EXPECT_EQ(target.GetPixel(5, 5), Black);
}

TEST(SoftwareRasterizerTest, WildVerticesDrawNothingAndLeaveTheRestAlone) {
    // Far-off or undefined positions and texture coordinates, as a broken
    // transform gives them: the frame around them must still come out.
    const float nan = std::numeric_limits<float>::quiet_NaN(), huge = 1e30f;
    // An all-white texture leaves the red tint unchanged, so the probes can expect plain red.
    auto tex = Texture::Create(4, 4, "t");
    tex->Fill(White);
    struct Case {
        const char* name;
        Rect rect;
        Rect uv;
        bool coversAll;
    };
    const Case cases[] = {
        {"far away", {huge, huge, 10, 10}, {0, 0, 1, 1}, false},
        {"around everything", {-huge, -huge, 2 * huge, 2 * huge}, {0, 0, 1, 1}, true},
        {"undefined position", {nan, 2, 5, 5}, {0, 0, 1, 1}, false},
        {"undefined texture coordinates", {2, 2, 5, 5}, {nan, 0, huge, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.Clear(40, 40);
        // A harmless blue quad drawn first. It fills rows 5 to 9 from the top, where the probe at
        // (32, 7) shows whether the wild quads disturbed it.
        list.AddQuad({}, {30, 30, 5, 5}, {0, 0, 1, 1}, {0, 0, 255, 255});
        DrawItem item;
        item.texture = tex;
        list.AddQuad(item, c.rect, c.uv, {255, 0, 0, 255});
        // The wild rectangle is added a second time as triangles with a shifted corner, so one
        // case tries both forms of the same coordinates.
        AddTurnedQuad(list, item, c.rect);
        Texture target(40, 40, "t");
        SoftwareRasterizer().Render(list, target, Black);
        const Color32 red{255, 0, 0, 255};
        EXPECT_EQ(Probe(target, 32, 7), c.coversAll ? red : (Color32{0, 0, 255, 255}));
        EXPECT_EQ(Probe(target, 20, 38), c.coversAll ? red : Black);
    }
}

}  // namespace
}  // namespace Engine
