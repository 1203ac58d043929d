// Region renders: inside the region the bytes equal a full render's, outside
// it the target keeps what it held. Frames under a veil (an item after the
// first covering the whole screen), drawn one after another by one rasteriser
// that keeps the picture under the veil, equal a fresh full render's.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/software_rasterizer.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

// Each test compares two textures byte for byte through their pixels: one drawn whole by a fresh
// rasteriser, the other drawn by region or by a rasteriser that has seen earlier frames. The lists
// come from Lists for the region test and from Build for the veil tests, and both mix textures,
// tints, masks, clips and turned quads so that a shifted sample or blend changes some byte. The
// target holds 64 * 48 = 3072 pixels, under MinBandPixels, so each draw here runs as a single
// band.
constexpr int Width = 64, Height = 48;
constexpr Color32 Clear{20, 40, 60, 255};
// Fills a target before a region render. It differs from Clear in every channel, alpha included,
// so a pixel cleared outside the region shows up.
constexpr Color32 Untouched{201, 3, 77, 11};

// A texture with a colour and alpha ramp, so that bilinear weights, tints and
// blending all show in the bytes.
std::shared_ptr<Texture> Ramp(int w, int h, FilterMode filter) {
    auto tex = Texture::Create(w, h, "ramp");
    tex->SetFilter(filter);
    // Red runs from 0 to 255 across and green from 0 to 255 down, so both sides must be at least 2
    // or the division is by zero. Alpha is 255 along the first row and column and 90 to 255
    // elsewhere. In a 16 by 12 ramp, texel (3, 2) gets red 3 * 255 / 15 = 51, green 2 * 255 / 11 =
    // 46, blue 21 + 26 = 47 and alpha 90 + 6 = 96.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex->SetPixel(x, y,
                          {static_cast<std::uint8_t>(x * 255 / (w - 1)), static_cast<std::uint8_t>(y * 255 / (h - 1)),
                           static_cast<std::uint8_t>((x * 7 + y * 13) & 255),
                           static_cast<std::uint8_t>(x == 0 || y == 0 ? 255 : 90 + (x * y) % 166)});
    return tex;
}

DrawItem Textured(std::shared_ptr<const Texture> tex) {
    DrawItem item;
    item.texture = std::move(tex);
    return item;
}

// A quad turned by `degrees` about its centre.
void AddTurned(DrawList& list, DrawItem item, Vector2 centre, Vector2 half, float degrees, Color32 color) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    // Turns a corner offset about the origin, then moves it to the centre. At 90 degrees the
    // offset (1, 0) becomes (0, 1).
    auto at = [&](float x, float y) { return Vector2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    const DrawVertex v[4] = {{at(-half.x, -half.y), {0, 1}, color},
                             {at(half.x, -half.y), {1, 1}, color},
                             {at(half.x, half.y), {1, 0}, color},
                             {at(-half.x, half.y), {0, 0}, color}};
    // The two triangles share the edge from corner 0 to corner 2. Pixels on it must be covered
    // once, since with a translucent colour a second blend would change their bytes.
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    list.Add(std::move(item), v, idx);
}

struct ListCase {
    const char* name;
    // Expects a list whose screen size is already set by Clear. The caller sorts the list
    // afterwards.
    std::function<void(DrawList&)> build;
};

// The builders capture the textures by value, so the shared pointers keep both ramps alive after
// this function returns.
std::vector<ListCase> Lists() {
    const auto bilinear = Ramp(16, 12, FilterMode::Bilinear);
    const auto point = Ramp(5, 7, FilterMode::Point);
    return {
        {"scaled sprites",
         [=](DrawList& l) {
             l.AddQuad(Textured(bilinear), {3.3f, 2.7f, 37.9f, 30.2f}, {0, 0, 1, 1}, {255, 255, 255, 255});
             l.AddQuad(Textured(point), {20, 10, 41.5f, 33}, {0.1f, 0.2f, 0.7f, 0.6f}, {200, 255, 120, 180});
             // An untextured quad reaching past the left and right sides of the target. Its bottom
             // edge, 30 + 9.5 = 39.5, runs exactly through the pixel centres of row 39.
             l.AddQuad({}, {-5, 30, 80, 9.5f}, {0, 0, 1, 1}, {10, 250, 90, 100});
         }},
        {"nine-slice",
         [=](DrawList& l) {
             const auto sprite = Sprite::Create(bilinear, {0, 0, 16, 12}, {0.5f, 0.5f}, 1, {4, 3, 5, 4}, "frame");
             std::vector<DrawList::Quad> quads;
             // The slices go in as one item of several quads. With alpha 220, a pixel drawn twice
             // or missed where two slices meet would show in the bytes.
             for (const SpriteQuad& q : SlicedQuads(*sprite, {5.5f, 4.25f, 51, 37.5f}, 1))
                 quads.push_back({q.rect, q.uv, {255, 230, 210, 220}});
             l.AddQuads(Textured(bilinear), quads);
         }},
        {"clipped items",
         [=](DrawList& l) {
             DrawItem a = Textured(bilinear);
             // The left edge at 10.5 lies on the pixel centres of column 10, and the bottom edge
             // at 33.7 falls inside row 33.
             a.clip = Rect{10.5f, 8, 30, 25.7f};
             l.AddQuad(a, {0, 0, 64, 48}, {0, 0, 1, 1}, {255, 255, 255, 255});
             DrawItem b;
             // Reaches to x 70 and y 60, beyond the target, so the turned quad is cut by the clip
             // on some sides only.
             b.clip = Rect{30, 20, 40, 40};
             AddTurned(l, b, {35, 25}, {20, 9}, 33, {250, 200, 10, 160});
         }},
        {"masks",
         [=](DrawList& l) {
             // Here the bilinear ramp is used by the mask shapes alone and not as any item's
             // texture, so DrawBands builds no texel source for it.
             const int soft = l.AddMask();
             l.AddMaskQuad(soft, bilinear, {4, 4, 50, 38}, {0, 0, 1, 1});
             const int hard = l.AddMask(soft, 0.6f);
             l.AddMaskQuad(hard, bilinear, {14, 2, 44, 30}, {0, 0, 1, 1});
             DrawItem a;
             a.mask = soft;
             l.AddQuad(a, {0, 0, 64, 48}, {0, 0, 1, 1}, {255, 120, 0, 255});
             DrawItem b = Textured(point);
             b.mask = hard;
             l.AddQuad(b, {0, 0, 64, 48}, {0, 0, 1, 1}, {255, 255, 255, 255});
         }},
        {"rotated sprites across the region edges",
         [=](DrawList& l) {
             AddTurned(l, Textured(bilinear), {32, 24}, {25, 14}, 17, {255, 255, 255, 255});
             // Turned by -61 degrees, this quad reaches about 15.7 pixels sideways and 14.2 up and
             // down from (12, 36), so it crosses the left and bottom sides of the target.
             AddTurned(l, Textured(point), {12, 36}, {9, 13}, -61, {255, 255, 255, 200});
             AddTurned(l, {}, {50, 10}, {15, 4}, 90.5f, {0, 0, 255, 128});
         }},
    };
}

struct RegionCase {
    const char* name;
    PixelRect region;
};

// Regions are clipped to the target before drawing: {50, -10, 40, 30} leaves x 50 to 63 and y 0 to
// 19. The last case ends exactly at the corner, 47 + 17 = 64 and 31 + 17 = 48.
const RegionCase Regions[] = {
    {"whole target", {0, 0, Width, Height}},
    {"inner", {13, 9, 22, 17}},
    {"one pixel", {31, 23, 1, 1}},
    {"one row", {0, 20, Width, 1}},
    {"one column", {40, 0, 1, Height}},
    {"tall strip", {5, 0, 7, Height}},
    {"sticking out of the target", {50, -10, 40, 30}},
    {"bottom right corner", {47, 31, 17, 17}},
};

TEST(SoftwareRasterizerRegionTest, RegionEqualsTheFullRenderInsideAndLeavesTheRestAlone) {
    for (const ListCase& lc : Lists()) {
        DrawList list;
        list.Clear(Width, Height);
        lc.build(list);
        list.Sort();
        Texture full(Width, Height, "full");
        // A new rasteriser for each render has no underlay yet, so it draws every item directly,
        // even when a later item covers the whole screen.
        SoftwareRasterizer().Render(list, full, Clear);
        for (const RegionCase& rc : Regions) {
            SCOPED_TRACE(std::string(lc.name) + ", " + rc.name);
            Texture part(Width, Height, "part");
            part.Fill(Untouched);
            SoftwareRasterizer().Render(list, part, Clear, rc.region);
            int wrong = 0;
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x) {
                    const Color32 want = rc.region.Contains(x, y) ? full.GetPixel(x, y) : Untouched;
                    // The count goes up only for a differing pixel, and only the first three are
                    // printed, so a broad failure stays readable.
                    if (part.GetPixel(x, y) != want && wrong++ < 3)
                        ADD_FAILURE() << "pixel " << x << "," << y << " differs";
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(SoftwareRasterizerRegionTest, RegionOutsideTheTargetChangesNothing) {
    DrawList list;
    list.Clear(Width, Height);
    list.AddQuad({}, {0, 0, Width, Height}, {0, 0, 1, 1}, {255, 0, 0, 255});
    // The first region starts one column past the right side, the second ends where column 0
    // begins, and the third has no width. The intersection with the target is empty in each case.
    for (const PixelRect region : {PixelRect{Width, 0, 10, 10}, PixelRect{-10, -10, 10, 60}, PixelRect{5, 5, 0, 9}}) {
        SCOPED_TRACE(testing::Message() << region.x << "," << region.y << " " << region.width << "x" << region.height);
        Texture part(Width, Height, "part");
        part.Fill(Untouched);
        // Taken after Fill, so that only the render could move it. Render returns before
        // DrawBands, and so before MarkChanged, when nothing is left of the region.
        const auto revision = part.Revision();
        SoftwareRasterizer().Render(list, part, Clear, region);
        EXPECT_EQ(part.GetPixel(0, 0), Untouched);
        EXPECT_EQ(part.GetPixel(Width - 1, Height - 1), Untouched);
        EXPECT_EQ(part.Revision(), revision);
    }
}

// One frame of a deal under a fading overlay: a background, still cards, a card
// flying at `flight`, the overlay at `veil` alpha (none at 0) and a strip drawn over it.
struct Frame {
    // Measured in target pixels; Build multiplies it by the list scale along with the other
    // positions.
    float flight = 0;
    int veil = 0;
    int listScale = 1;  // the list's screen is this many times the target's
    Color32 clear = Clear;
};

DrawList Build(const Frame& f, const std::shared_ptr<Texture>& background, const std::shared_ptr<Texture>& card) {
    const auto s = static_cast<float>(f.listScale);
    DrawList list;
    list.Clear(Width * f.listScale, Height * f.listScale);
    // Covers the whole screen but is added first, and VeilStart never takes the first item as a
    // veil.
    list.AddQuad(Textured(background), {0, 0, Width * s, Height * s}, {0, 0, 1, 1}, {255, 255, 255, 255});
    for (int i = 0; i < 4; ++i)
        list.AddQuad(Textured(card), {(2.5f + 14 * i) * s, 20 * s, 11.3f * s, 16.6f * s}, {0, 0, 1, 1},
                     {255, 255, 255, 255});
    // Moves left by the flight and up by a third of it: at flight 15 it has gone from (44, 26) to
    // (29, 21), across the still cards.
    list.AddQuad(Textured(card), {(44 - f.flight) * s, (26 - f.flight / 3) * s, 11.3f * s, 16.6f * s}, {0, 0, 1, 1},
                 {255, 240, 230, 255});
    // A glow masked by a card's picture, and a turned card (the exact triangle path), both moving.
    const int mask = list.AddMask();
    // Only the mask moves with the flight; the glow's own quad and clip stay put. The damage under
    // the veil must therefore take in mask changes for the bytes to match.
    list.AddMaskQuad(mask, card, {(30 - f.flight) * s, 3 * s, 12 * s, 14 * s}, {0, 0, 1, 1});
    DrawItem glow;
    glow.mask = mask;
    glow.clip = Rect{0, 0, 40 * s, 40 * s};
    list.AddQuad(glow, {0, 0, Width * s, 20 * s}, {0, 0, 1, 1}, {250, 200, 10, 200});
    const float turn = 0.3f + f.flight / 20;
    const Vector2 centre{(12 + f.flight) * s, 10 * s};
    auto at = [&](float x, float y) {
        return Vector2{centre.x + (x * std::cos(turn) - y * std::sin(turn)) * s,
                       centre.y + (x * std::sin(turn) + y * std::cos(turn)) * s};
    };
    const DrawVertex turned[4] = {{at(-5, -7), {0, 1}, {255, 255, 255, 255}},
                                  {at(5, -7), {1, 1}, {255, 255, 255, 255}},
                                  {at(5, 7), {1, 0}, {255, 255, 255, 255}},
                                  {at(-5, 7), {0, 0}, {255, 255, 255, 255}}};
    const std::uint32_t corners[6] = {0, 1, 2, 0, 2, 3};
    list.Add(Textured(card), turned, corners);
    // At 0 no overlay item is added at all, so the list has no veil and the rasteriser drops its
    // underlay.
    if (f.veil > 0)
        list.AddQuad({}, {0, 0, Width * s, Height * s}, {0, 0, 1, 1},
                     {255, 255, 255, static_cast<std::uint8_t>(f.veil)});
    // Spans only 6.5 rows, so the overlay remains the last item covering the screen and the strip
    // is redrawn with it over the copied picture.
    list.AddQuad({}, {0, 2 * s, Width * s, 6.5f * s}, {0, 0, 1, 1}, {240, 200, 40, 230});
    list.Sort();
    return list;
}

// Both textures must be Width by Height. It reports the first three differences itself and returns
// the total.
int DifferentPixels(const Texture& a, const Texture& b) {
    int wrong = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y) && wrong++ < 3) ADD_FAILURE() << "pixel " << x << "," << y;
    return wrong;
}

struct Sequence {
    const char* name;
    std::vector<Frame> frames;
};

TEST(SoftwareRasterizerVeilTest, FramesUnderAVeilDrawTheBytesOfAFullRender) {
    const auto background = Ramp(23, 17, FilterMode::Bilinear);
    const auto card = Ramp(9, 13, FilterMode::Bilinear);
    // Frames are {flight, veil, list scale, clear colour}. In each sequence the first frame is
    // drawn directly and the next one goes over an underlay. Repeated flights, such as 11 and 11,
    // change the veil alone, while the step to veil 0 drops the underlay. The ramps are partly
    // transparent, so a new clear colour shows through the background.
    const Sequence sequences[] = {
        {"a card flying while the overlay fades",
         {{0, 255}, {0, 247}, {3.5f, 238}, {7.25f, 221}, {11, 204}, {11, 187}, {15.5f, 170}, {15.5f, 0}, {20, 0}}},
        {"the veil still while the card under it moves", {{0, 128}, {2, 128}, {4, 128}, {4.5f, 128}, {9, 128}}},
        {"the card still while the veil fades", {{5, 200}, {5, 150}, {5, 100}, {5, 50}}},
        {"the list drawn at twice the target's size", {{0, 240, 2}, {6.5f, 200, 2}, {13, 160, 2}, {13, 120, 2}}},
        {"the clear colour changing under the veil",
         {{0, 200}, {3, 180}, {3, 160, 1, {90, 10, 10, 255}}, {6, 140, 1, {90, 10, 10, 255}}}},
        {"a clear with alpha", {{0, 200, 1, {0, 0, 0, 0}}, {4, 180, 1, {0, 0, 0, 0}}, {8, 160, 1, {0, 0, 0, 0}}}},
    };
    for (const Sequence& sequence : sequences) {
        // Lives for the whole sequence, so the damage of each frame is worked out against what
        // earlier frames left in the underlay.
        SoftwareRasterizer kept;
        Texture window(Width, Height, "window");
        for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
            SCOPED_TRACE(std::string(sequence.name) + ", frame " + std::to_string(i));
            const Frame& f = sequence.frames[i];
            const DrawList list = Build(f, background, card);
            kept.Render(list, window, f.clear);
            Texture fresh(Width, Height, "fresh");
            SoftwareRasterizer().Render(list, fresh, f.clear);
            EXPECT_EQ(DifferentPixels(window, fresh), 0);
        }
    }
}

TEST(SoftwareRasterizerVeilTest, ThePictureUnderTheVeilIsKeptFromTheSecondWholeFrameUntilTheVeilGoes) {
    const auto background = Ramp(23, 17, FilterMode::Bilinear);
    const auto card = Ramp(9, 13, FilterMode::Bilinear);
    SoftwareRasterizer raster;
    Texture window(Width, Height, "window");
    // This render creates the underlay object but no texture in it, and HoldsUnderlay asks for
    // both.
    raster.Render(Build({0, 200}, background, card), window, Clear);
    EXPECT_FALSE(raster.HoldsUnderlay()) << "a lone render under a veil keeps nothing";
    raster.Render(Build({2, 180}, background, card), window, Clear);
    EXPECT_TRUE(raster.HoldsUnderlay());

    // A region drawn under the veil is drawn whole, and leaves the kept picture for the next frame.
    const DrawList moved = Build({6, 180}, background, card);
    // One column short of the whole target, so Render draws all items directly. Column 63 keeps
    // the previous frame's pixels, yet the full comparison below holds because the veil is still
    // 180 and no moving item reaches that column.
    raster.Render(moved, window, Clear, {0, 0, Width - 1, Height});
    EXPECT_TRUE(raster.HoldsUnderlay());
    Texture fresh(Width, Height, "fresh");
    SoftwareRasterizer().Render(moved, fresh, Clear);
    EXPECT_EQ(DifferentPixels(window, fresh), 0);
    // The kept picture still dates from flight 2, because the region render did not update it or
    // its digests. The damage must span the move from 2 to 8.
    const DrawList next = Build({8, 160}, background, card);
    raster.Render(next, window, Clear);
    SoftwareRasterizer().Render(next, fresh, Clear);
    EXPECT_EQ(DifferentPixels(window, fresh), 0);

    // A list without a veil drops the underlay even for a small region, as long as some of that
    // region lies inside the target.
    raster.Render(Build({8, 0}, background, card), window, Clear, {0, 0, 5, 5});
    EXPECT_FALSE(raster.HoldsUnderlay()) << "no veil: the kept picture is let go";
}

TEST(PixelRectTest, IntersectAndUnion) {
    const PixelRect a{0, 0, 10, 10}, b{5, 6, 10, 10}, apart{20, 20, 2, 2}, none{};
    EXPECT_EQ(a.Intersect(b), (PixelRect{5, 6, 5, 4}));
    EXPECT_TRUE(a.Intersect(apart).Empty());
    EXPECT_TRUE((PixelRect{0, 0, 10, 10}.Intersect({10, 0, 5, 5}).Empty())) << "touching edges share no pixel";
    EXPECT_EQ(a.Union(b), (PixelRect{0, 0, 15, 16}));
    EXPECT_EQ(a.Union(none), a);
    // An empty rectangle adds nothing to a union. Counting its origin would give {0, 0, 22, 22}
    // here.
    EXPECT_EQ(none.Union(apart), apart);
    EXPECT_TRUE((PixelRect{3, 3, -2, 5}.Empty()));
}

}  // namespace
}  // namespace Engine
