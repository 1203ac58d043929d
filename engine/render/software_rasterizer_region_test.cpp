// Region renders: inside the region the bytes equal a full render's, outside
// it the target keeps what it held.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/software_rasterizer.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr int Width = 64, Height = 48;
constexpr Color32 Clear{20, 40, 60, 255};
constexpr Color32 Untouched{201, 3, 77, 11};

// A texture with a colour and alpha ramp, so that bilinear weights, tints and
// blending all show in the bytes.
std::shared_ptr<Texture> Ramp(int w, int h, FilterMode filter) {
    auto tex = Texture::Create(w, h, "ramp");
    tex->SetFilter(filter);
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
    auto at = [&](float x, float y) { return Vector2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    const DrawVertex v[4] = {{at(-half.x, -half.y), {0, 1}, color},
                             {at(half.x, -half.y), {1, 1}, color},
                             {at(half.x, half.y), {1, 0}, color},
                             {at(-half.x, half.y), {0, 0}, color}};
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    list.Add(std::move(item), v, idx);
}

struct ListCase {
    const char* name;
    std::function<void(DrawList&)> build;
};

std::vector<ListCase> Lists() {
    const auto bilinear = Ramp(16, 12, FilterMode::Bilinear);
    const auto point = Ramp(5, 7, FilterMode::Point);
    return {
        {"scaled sprites",
         [=](DrawList& l) {
             l.AddQuad(Textured(bilinear), {3.3f, 2.7f, 37.9f, 30.2f}, {0, 0, 1, 1}, {255, 255, 255, 255});
             l.AddQuad(Textured(point), {20, 10, 41.5f, 33}, {0.1f, 0.2f, 0.7f, 0.6f}, {200, 255, 120, 180});
             l.AddQuad({}, {-5, 30, 80, 9.5f}, {0, 0, 1, 1}, {10, 250, 90, 100});
         }},
        {"nine-slice",
         [=](DrawList& l) {
             const auto sprite = Sprite::Create(bilinear, {0, 0, 16, 12}, {0.5f, 0.5f}, 1, {4, 3, 5, 4}, "frame");
             std::vector<DrawList::Quad> quads;
             for (const SpriteQuad& q : SlicedQuads(*sprite, {5.5f, 4.25f, 51, 37.5f}, 1))
                 quads.push_back({q.rect, q.uv, {255, 230, 210, 220}});
             l.AddQuads(Textured(bilinear), quads);
         }},
        {"clipped items",
         [=](DrawList& l) {
             DrawItem a = Textured(bilinear);
             a.clip = Rect{10.5f, 8, 30, 25.7f};
             l.AddQuad(a, {0, 0, 64, 48}, {0, 0, 1, 1}, {255, 255, 255, 255});
             DrawItem b;
             b.clip = Rect{30, 20, 40, 40};
             AddTurned(l, b, {35, 25}, {20, 9}, 33, {250, 200, 10, 160});
         }},
        {"masks",
         [=](DrawList& l) {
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
             AddTurned(l, Textured(point), {12, 36}, {9, 13}, -61, {255, 255, 255, 200});
             AddTurned(l, {}, {50, 10}, {15, 4}, 90.5f, {0, 0, 255, 128});
         }},
    };
}

struct RegionCase {
    const char* name;
    PixelRect region;
};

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
    for (const PixelRect region : {PixelRect{Width, 0, 10, 10}, PixelRect{-10, -10, 10, 60}, PixelRect{5, 5, 0, 9}}) {
        SCOPED_TRACE(testing::Message() << region.x << "," << region.y << " " << region.width << "x" << region.height);
        Texture part(Width, Height, "part");
        part.Fill(Untouched);
        const auto revision = part.Revision();
        SoftwareRasterizer().Render(list, part, Clear, region);
        EXPECT_EQ(part.GetPixel(0, 0), Untouched);
        EXPECT_EQ(part.GetPixel(Width - 1, Height - 1), Untouched);
        EXPECT_EQ(part.Revision(), revision);
    }
}

TEST(PixelRectTest, IntersectAndUnion) {
    const PixelRect a{0, 0, 10, 10}, b{5, 6, 10, 10}, apart{20, 20, 2, 2}, none{};
    EXPECT_EQ(a.Intersect(b), (PixelRect{5, 6, 5, 4}));
    EXPECT_TRUE(a.Intersect(apart).Empty());
    EXPECT_TRUE((PixelRect{0, 0, 10, 10}.Intersect({10, 0, 5, 5}).Empty())) << "touching edges share no pixel";
    EXPECT_EQ(a.Union(b), (PixelRect{0, 0, 15, 16}));
    EXPECT_EQ(a.Union(none), a);
    EXPECT_EQ(none.Union(apart), apart);
    EXPECT_TRUE((PixelRect{3, 3, -2, 5}.Empty()));
}

}  // namespace
}  // namespace Engine
