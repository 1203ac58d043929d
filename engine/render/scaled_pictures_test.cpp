// Pictures kept at their drawn size: a rectangle drawn scaled frame after
// frame gives the bytes of the first frame, which sampled it afresh, in every
// band and region; a texture that changes shows the change; pictures drawn at
// a new scale every frame are not kept, and pictures of textures that went
// are let go.

#include "engine/render/internal/scaled_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/software_rasterizer.h"

namespace Engine {
namespace {

// Tall enough for several row bands.
constexpr int Width = 480, Height = 400;
constexpr Color32 Clear{20, 40, 60, 255};

// Colour and alpha varying texel to texel, with rounded-off corners: rows
// transparent at both ends and opaque between, as card faces are.
std::shared_ptr<Texture> Face(int w, int h, FilterMode filter) {
    auto tex = Texture::Create(w, h, "face");
    tex->SetFilter(filter);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = std::max({0, 4 - x, x - (w - 5)}), dy = std::max({0, 4 - y, y - (h - 5)});
            const bool corner = dx * dx + dy * dy > 16;
            const auto a = static_cast<std::uint8_t>(corner ? 0 : (x * y) % 7 == 0 ? 150 : 255);
            tex->SetPixel(x, y,
                          {static_cast<std::uint8_t>(x * 255 / (w - 1)), static_cast<std::uint8_t>((y * 37) & 255),
                           static_cast<std::uint8_t>((x * 11 + y * 5) & 255), a});
        }
    return tex;
}

std::vector<std::uint8_t> Bytes(const Texture& t) {
    const auto p = t.Pixels();
    return {p.begin(), p.end()};
}

// Drawings without pictures, enough for the cache to sweep what went.
void DrawEmptyFrames(int count) {
    DrawList empty;
    empty.Clear(Width, Height);
    Texture target(4, 4, "empty");
    for (int i = 0; i < count; ++i) SoftwareRasterizer().Render(empty, target, Clear);
}

constexpr Color32 White{255, 255, 255, 255};
enum class Cover { None, ClipAndMask };

struct Case {
    const char* name;
    FilterMode filter;
    Rect rect;  // list space, y up
    Rect uv;
    Color32 tint = White;
    Cover cover = Cover::None;
};

TEST(ScaledPicturesTest, KeptPicturesDrawTheBytesOfAFreshSampling) {
    const Rect all{0, 0, 1, 1};
    const Case cases[] = {
        {"minified at a fraction of a pixel", FilterMode::Bilinear, {40.3f, 30.6f, 133.4f, 186.7f}, all},
        {"magnified, translucent tint", FilterMode::Bilinear, {12.5f, 7.25f, 300, 370}, all, {250, 180, 40, 140}},
        {"part of the texture, mirrored", FilterMode::Bilinear, {100, 50, 250, 200}, {0.8f, 0.1f, -0.6f, 0.7f}},
        {"sticking out of the target", FilterMode::Bilinear, {-60.4f, 220.2f, 400, 300}, all},
        {"clipped and masked", FilterMode::Bilinear, {30.7f, 20.1f, 420, 350}, all, White, Cover::ClipAndMask},
        {"nearest, scaled", FilterMode::Point, {10, 10, 333, 271}, all},
    };
    // Alive to the end, so that no picture kept is let go in between.
    std::vector<std::shared_ptr<Texture>> faces;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto face = faces.emplace_back(Face(37, 53, c.filter));
        DrawList list;
        list.Clear(Width, Height);
        DrawItem item;
        item.texture = face;
        if (c.cover == Cover::ClipAndMask) {
            item.clip = Rect{50, 60, 300, 250};
            item.mask = list.AddMask();
            list.AddMaskQuad(item.mask, Face(9, 7, FilterMode::Bilinear), {0, 0, Width, Height}, {0, 0, 1, 1});
        }
        list.AddQuad(item, c.rect, c.uv, c.tint);
        // The same picture again a whole number of pixels lower (other bands,
        // the same samples), half covering the first.
        list.AddQuad(item, {c.rect.x, c.rect.y - 97, c.rect.width, c.rect.height}, c.uv, c.tint);

        Texture target(Width, Height, "frame");
        SoftwareRasterizer().Render(list, target, Clear);
        const std::vector<std::uint8_t> fresh = Bytes(target);
        const std::size_t before = Internal::ScaledPictureBytes();
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame + 2));
            SoftwareRasterizer().Render(list, target, Clear);
            EXPECT_TRUE(Bytes(target) == fresh);
        }
        EXPECT_GT(Internal::ScaledPictureBytes(), before) << "the picture is kept";

        // Regions drawn from the kept rows: inside them, the full frame's bytes.
        for (const PixelRect region : {PixelRect{0, 0, Width, 37}, PixelRect{71, 180, 90, 130}}) {
            Texture part(Width, Height, "part");
            part.Fill({0, 0, 0, 0});
            SoftwareRasterizer().Render(list, part, Clear, region);
            const auto got = part.Pixels();
            for (int y = region.y; y < region.Bottom(); ++y)
                ASSERT_EQ(std::memcmp(got.data() + (static_cast<std::size_t>(y) * Width + region.x) * 4,
                                      fresh.data() + (static_cast<std::size_t>(y) * Width + region.x) * 4,
                                      static_cast<std::size_t>(region.width) * 4),
                          0)
                    << "row " << y << " of region at " << region.x << "," << region.y;
        }
    }
}

TEST(ScaledPicturesTest, APictureShowsItsTextureChangedSinceItWasKept) {
    const auto face = Face(40, 60, FilterMode::Bilinear);
    DrawList list;
    list.Clear(Width, Height);
    DrawItem item;
    item.texture = face;
    list.AddQuad(item, {20.5f, 20.5f, 200, 300}, {0, 0, 1, 1}, {255, 255, 255, 255});
    Texture target(Width, Height, "frame");
    for (int frame = 0; frame < 3; ++frame) SoftwareRasterizer().Render(list, target, Clear);
    face->Fill({10, 200, 30, 255});
    SoftwareRasterizer().Render(list, target, Clear);
    const Color32 middle = target.GetPixel(120, Height - 170);
    EXPECT_EQ(middle.r, 10);
    EXPECT_EQ(middle.g, 200);
    EXPECT_EQ(middle.b, 30);
}

TEST(ScaledPicturesTest, OnlyPicturesDrawnAgainTheSameWayAreKeptAndTheyGoWithTheirTexture) {
    DrawEmptyFrames(64);  // pictures of earlier textures let go
    const std::size_t start = Internal::ScaledPictureBytes();
    auto face = Face(40, 60, FilterMode::Bilinear);
    Texture target(Width, Height, "frame");
    auto draw = [&](float width) {
        DrawList list;
        list.Clear(Width, Height);
        DrawItem item;
        item.texture = face;
        list.AddQuad(item, {20, 20, width, 300}, {0, 0, 1, 1}, {255, 255, 255, 255});
        SoftwareRasterizer().Render(list, target, Clear);
    };
    for (int frame = 0; frame < 20; ++frame) draw(100.0f + frame * 3.5f);  // a zoom
    EXPECT_EQ(Internal::ScaledPictureBytes(), start);
    draw(200);
    draw(200);
    EXPECT_EQ(Internal::ScaledPictureBytes(), start + std::size_t{200} * 300 * 4);
    face.reset();
    DrawEmptyFrames(64);
    EXPECT_EQ(Internal::ScaledPictureBytes(), start);
}

}  // namespace
}  // namespace Engine
