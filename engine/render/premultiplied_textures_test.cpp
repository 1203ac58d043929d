#include "engine/render/internal/premultiplied_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/internal/raster_rows.h"
#include "engine/render/texture_region.h"

namespace Engine::Internal {
namespace {

// The premultiplied bytes the rasteriser reads from `texels`: straight pixels premultiplied
// as they are read.
std::vector<std::uint8_t> AsSampled(const SampledTexels& texels, std::size_t size) {
    std::vector<std::uint8_t> bytes(texels.bytes.get(), texels.bytes.get() + size);
    if (texels.straight) PremultiplyPixels(bytes.data(), bytes.data(), static_cast<int>(size / 4));
    return bytes;
}

// A 4×2 texture of `texel` everywhere but pixel (1, 0), which is `odd`.
std::shared_ptr<Texture> TwoTone(Color32 texel, Color32 odd) {
    auto texture = Texture::Create(4, 2);
    texture->Fill(texel);
    texture->SetPixel(1, 0, odd);
    return texture;
}

TEST(PremultipliedTexturesTest, TexelsThatPremultiplyToThemselvesAreSampledWithoutACopy) {
    struct Case {
        std::string name;
        Color32 texel, odd;
        bool ownCopy;
        bool shared;
        bool straight;                       // premultiplied as it is read
        std::vector<std::uint8_t> oddBytes;  // the premultiplied bytes of the odd pixel
    };
    const std::vector<Case> cases = {
        {"opaque", {10, 20, 30, 255}, {200, 100, 50, 255}, false, true, false, {200, 100, 50, 255}},
        {"clear where transparent", {10, 20, 30, 255}, {0, 0, 0, 0}, false, true, false, {0, 0, 0, 0}},
        {"colour under zero alpha", {10, 20, 30, 255}, {90, 0, 0, 0}, false, false, false, {0, 0, 0, 0}},
        {"one translucent texel", {10, 20, 30, 255}, {200, 100, 50, 128}, false, false, false, {100, 50, 25, 128}},
        {"a copy asked for", {10, 20, 30, 255}, {200, 100, 50, 255}, true, false, false, {200, 100, 50, 255}},
        {"white where translucent", {10, 20, 30, 255}, {255, 255, 255, 90}, false, true, true, {90, 90, 90, 90}},
        {"white under zero alpha", {0, 0, 0, 0}, {255, 255, 255, 0}, false, true, true, {0, 0, 0, 0}},
        {"white, a copy asked for", {10, 20, 30, 255}, {255, 255, 255, 90}, true, false, false, {90, 90, 90, 90}},
        {"white beside a coloured translucent texel",
         {200, 100, 50, 128},
         {255, 255, 255, 90},
         false,
         false,
         false,
         {90, 90, 90, 90}},
    };
    std::vector<std::shared_ptr<Texture>> kept;  // alive, so that no copy goes in between
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texture = kept.emplace_back(TwoTone(c.texel, c.odd));
        const std::size_t before = PremultipliedCopyBytes();
        const SampledTexels texels = PremultipliedTexels(texture, c.ownCopy);
        ASSERT_TRUE(texels.bytes);
        EXPECT_EQ(texels.bytes.get() == texture->Pixels().data(), c.shared);
        EXPECT_EQ(texels.straight, c.straight);
        EXPECT_EQ(PremultipliedCopyBytes() - before, c.shared ? 0u : texture->Pixels().size());
        const std::vector<std::uint8_t> sampled = AsSampled(texels, texture->Pixels().size());
        EXPECT_EQ(std::vector<std::uint8_t>(sampled.begin() + 4, sampled.begin() + 8), c.oddBytes);
        std::vector<std::uint8_t> first{c.texel.r, c.texel.g, c.texel.b, c.texel.a};
        PremultiplyPixels(first.data(), first.data(), 1);
        EXPECT_EQ(std::vector<std::uint8_t>(sampled.begin(), sampled.begin() + 4), first);
        const SampledTexels again = PremultipliedTexels(texture, c.ownCopy);
        EXPECT_EQ(again.bytes.get(), texels.bytes.get()) << "the same revision again";
        EXPECT_EQ(again.straight, c.straight);
    }
}

TEST(PremultipliedTexturesTest, AChangedTextureIsPremultipliedAgainAndAGoneOnesCopyGoesWithIt) {
    auto texture = TwoTone({10, 20, 30, 255}, {10, 20, 30, 255});
    EXPECT_EQ(PremultipliedTexels(texture).bytes.get(), texture->Pixels().data());
    texture->SetPixel(0, 0, {200, 100, 50, 128});
    const std::size_t before = PremultipliedCopyBytes();
    const TexelBytes changed = PremultipliedTexels(texture).bytes;
    EXPECT_NE(changed.get(), texture->Pixels().data());
    EXPECT_EQ(changed.get()[0], 100);
    EXPECT_EQ(PremultipliedCopyBytes(), before + texture->Pixels().size());
    // The bytes handed out outlive the texture; the cache lets the copy go at the next
    // texture it premultiplies.
    texture.reset();
    EXPECT_EQ(changed.get()[0], 100);
    (void)PremultipliedTexels(TwoTone({1, 2, 3, 255}, {1, 2, 3, 255}));
    EXPECT_EQ(PremultipliedCopyBytes(), before);
}

// The bytes a texture with `texture`'s pixels premultiplies to whole.
std::vector<std::uint8_t> WholePremultiplied(const Texture& texture) {
    auto copy = Texture::Create(texture.Width(), texture.Height());
    copy->Blit(texture, 0, 0);
    const TexelBytes bytes = PremultipliedTexels(copy, true).bytes;
    return {bytes.get(), bytes.get() + copy->Pixels().size()};
}

// A picture decoded from PNG is premultiplied in its own buffer, which the copy takes over:
// one buffer of its size, not two. Its straight pixels come back decoded when read. A
// texture made in memory, or one drawn into, keeps its pixels beside a copy, unless it is
// white where it is translucent: then its pixels are all there is.
TEST(PremultipliedTexturesTest, ADecodedPictureIsPremultipliedInItsOwnBuffer) {
    struct Case {
        std::string name;
        bool decoded;
        Color32 odd;   // pixel (1, 0); the rest is opaque
        bool ownCopy;  // drawn into while sampled
        bool sameBuffer;
        bool residentAfter;
    };
    const std::vector<Case> cases = {
        {"decoded, translucent", true, {200, 100, 50, 128}, false, true, false},
        {"decoded, opaque: sampled as it is", true, {200, 100, 50, 255}, false, true, true},
        {"decoded, drawn into", true, {200, 100, 50, 128}, true, false, true},
        {"made in memory, translucent", false, {200, 100, 50, 128}, false, false, true},
        {"made in memory, white where translucent", false, {255, 255, 255, 90}, false, true, true},
        {"decoded, white where translucent", true, {255, 255, 255, 90}, false, true, false},
    };
    std::vector<std::shared_ptr<Texture>> kept;  // alive, so that no copy goes in between
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Texture> texture = TwoTone({10, 20, 30, 255}, c.odd);
        if (c.decoded) {
            std::string error;
            texture = Texture::DecodePng(texture->EncodePng(), "picture", error);
            ASSERT_TRUE(texture) << error;
        }
        kept.push_back(texture);
        const std::vector<std::uint8_t> straight(texture->Pixels().begin(), texture->Pixels().end());
        const std::uint8_t* decodedAt = texture->Pixels().data();
        const std::size_t before = PremultipliedCopyBytes();
        const SampledTexels texels = PremultipliedTexels(texture, c.ownCopy);
        EXPECT_EQ(texels.bytes.get() == decodedAt, c.sameBuffer);
        EXPECT_EQ(texture->PixelsResident(), c.residentAfter);
        const bool copied = !c.sameBuffer || !c.residentAfter;
        EXPECT_EQ(PremultipliedCopyBytes() - before, copied ? straight.size() : 0u);
        const std::vector<std::uint8_t> sampled = AsSampled(texels, straight.size());
        std::vector<std::uint8_t> odd{c.odd.r, c.odd.g, c.odd.b, c.odd.a};
        PremultiplyPixels(odd.data(), odd.data(), 1);
        EXPECT_EQ(std::vector<std::uint8_t>(sampled.begin() + 4, sampled.begin() + 8), odd);
        EXPECT_EQ(std::vector<std::uint8_t>(texture->Pixels().begin(), texture->Pixels().end()), straight)
            << "the straight pixels, decoded again";
        EXPECT_EQ(AsSampled(texels, straight.size()), sampled)
            << "reading the straight pixels leaves the premultiplied bytes as they were";
        EXPECT_EQ(PremultipliedTexels(texture, c.ownCopy).bytes.get(), texels.bytes.get()) << "the same revision again";
    }
}

constexpr Color32 Glyph{255, 255, 255, 90}, Opaque{40, 80, 120, 255}, Tinted{200, 100, 50, 128};

// A glyph atlas's writes: one rectangle at a time, marked as such.
TEST(PremultipliedTexturesTest, ARectangleMarkedChangedIsPremultipliedThereAlone) {
    struct Case {
        std::string name;
        Color32 start;                           // the texture's texels before
        Color32 written;                         // into the rectangle (1, 1) 2 × 2
        std::function<void(Texture&)> unmarked;  // a write before it, told as a change of the whole
        bool holdOldBytes;                       // a frame still reads the bytes of before
        bool inPlace;                            // the same bytes come back
        bool ownPixels;                          // sampled from the texture's own pixels
        bool straight;                           // those premultiplied as they are read
    };
    const std::vector<Case> cases = {
        {"into a copy no one reads", Tinted, Glyph, {}, false, true, false, false},
        {"into a copy a frame reads", Tinted, Glyph, {}, true, false, false, false},
        {"after a write told only as a change", Tinted, Glyph, [](Texture& t) { t.SetPixel(3, 0, Glyph); }, false,
         false, false, false},
        {"opaque into the texture's own pixels", {0, 0, 0, 0}, Opaque, {}, false, true, true, false},
        {"a glyph into the texture's own pixels", {0, 0, 0, 0}, Glyph, {}, false, true, true, true},
        {"a glyph into a white atlas", {255, 255, 255, 0}, Glyph, {}, false, true, true, true},
        {"coloured translucent into the texture's own pixels", {0, 0, 0, 0}, Tinted, {}, false, false, false, false},
        {"coloured translucent into a white atlas", {255, 255, 255, 0}, Tinted, {}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = Texture::Create(4, 3);
        texture->Fill(c.start);
        TexelBytes old = PremultipliedTexels(texture).bytes;
        const std::vector<std::uint8_t> oldContent(old.get(), old.get() + texture->Pixels().size());
        const std::uint8_t* oldAddress = old.get();
        if (!c.holdOldBytes) old.reset();
        if (c.unmarked) c.unmarked(*texture);
        const auto pixels = texture->MutablePixels();
        for (int y = 1; y < 3; ++y)
            for (int x = 1; x < 3; ++x) {
                std::uint8_t* p = &pixels[static_cast<std::size_t>(y * 4 + x) * 4];
                p[0] = c.written.r, p[1] = c.written.g, p[2] = c.written.b, p[3] = c.written.a;
            }
        MarkRegionChanged(*texture, 1, 1, 2, 2);
        const SampledTexels now = PremultipliedTexels(texture);
        EXPECT_EQ(AsSampled(now, texture->Pixels().size()), WholePremultiplied(*texture));
        EXPECT_EQ(now.bytes.get() == oldAddress, c.inPlace);
        EXPECT_EQ(now.bytes.get() == texture->Pixels().data(), c.ownPixels);
        EXPECT_EQ(now.straight, c.straight);
        if (old) EXPECT_EQ(std::vector<std::uint8_t>(old.get(), old.get() + oldContent.size()), oldContent);
    }
}

// An atlas grown taller: the copy made for the short one is carried into the tall one's,
// not premultiplied again whole, unless it is out of date or there is none; a white atlas
// sampled from its own pixels stays so (looked at again, the texel poked below would
// give it a copy).
TEST(PremultipliedTexturesTest, AGrownTextureTakesTheCopyOfItsSourceAlong) {
    struct Case {
        std::string name;
        Color32 start;                           // the short texture's texels
        bool sampled;                            // premultiplied before it grew
        std::function<void(Texture&)> unmarked;  // a write since, told as a change of the whole
        bool carried;                            // the tall one's bytes come from the short one's copy
        bool ownPixels;                          // sampled from the tall texture's own pixels
    };
    const std::vector<Case> cases = {
        {"a white atlas sampled before", Glyph, true, {}, true, true},
        {"a translucent atlas sampled before", Tinted, true, {}, true, false},
        {"an opaque atlas sampled before", Opaque, true, {}, true, true},
        {"never sampled", Glyph, false, {}, false, false},
        {"changed since it was sampled", Glyph, true, [](Texture& t) { t.SetPixel(3, 0, Opaque); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shorter = Texture::Create(4, 2);
        shorter->Fill(c.start);
        shorter->SetFilter(FilterMode::Point);
        if (c.sampled) (void)PremultipliedTexels(shorter);
        if (c.unmarked) c.unmarked(*shorter);
        const auto taller = GrownTexture(*shorter, 6, 4, "tall");
        EXPECT_EQ(taller->Filter(), FilterMode::Point);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const Color32 expected = x < 4 && y < 2 ? shorter->GetPixel(x, y) : Color32{0, 0, 0, 0};
                EXPECT_EQ(taller->GetPixel(x, y), expected) << x << "," << y;
            }
        const std::vector<std::uint8_t> whole = WholePremultiplied(*taller);
        // A texel written behind the cache's back shows only in bytes premultiplied anew.
        constexpr std::size_t Poked = static_cast<std::size_t>(3 * 6 + 5) * 4;
        std::fill_n(taller->MutablePixels().begin() + Poked, 4, std::uint8_t{77});
        const SampledTexels texels = PremultipliedTexels(taller);
        EXPECT_EQ(texels.bytes.get() == taller->Pixels().data(), c.ownPixels);
        std::vector<std::uint8_t> sampled = AsSampled(texels, taller->Pixels().size());
        EXPECT_EQ(sampled[Poked + 3] == 0, c.carried && !c.ownPixels);
        std::fill_n(sampled.begin() + Poked, 4, std::uint8_t{0});
        EXPECT_EQ(sampled, whole);
    }
}

}  // namespace
}  // namespace Engine::Internal
