#include "engine/render/internal/premultiplied_textures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Internal {
namespace {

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
        std::vector<std::uint8_t> oddBytes;  // the premultiplied bytes of the odd pixel
    };
    const std::vector<Case> cases = {
        {"opaque", {10, 20, 30, 255}, {200, 100, 50, 255}, false, true, {200, 100, 50, 255}},
        {"clear where transparent", {10, 20, 30, 255}, {0, 0, 0, 0}, false, true, {0, 0, 0, 0}},
        {"colour under zero alpha", {10, 20, 30, 255}, {90, 0, 0, 0}, false, false, {0, 0, 0, 0}},
        {"one translucent texel", {10, 20, 30, 255}, {200, 100, 50, 128}, false, false, {100, 50, 25, 128}},
        {"a copy asked for", {10, 20, 30, 255}, {200, 100, 50, 255}, true, false, {200, 100, 50, 255}},
    };
    std::vector<std::shared_ptr<Texture>> kept;  // alive, so that no copy goes in between
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texture = kept.emplace_back(TwoTone(c.texel, c.odd));
        const std::size_t before = PremultipliedCopyBytes();
        const TexelBytes bytes = PremultipliedTexels(texture, c.ownCopy);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes.get() == texture->Pixels().data(), c.shared);
        EXPECT_EQ(PremultipliedCopyBytes() - before, c.shared ? 0u : texture->Pixels().size());
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.get() + 4, bytes.get() + 8), c.oddBytes);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.get(), bytes.get() + 4),
                  (std::vector<std::uint8_t>{c.texel.r, c.texel.g, c.texel.b, c.texel.a}));
        EXPECT_EQ(PremultipliedTexels(texture, c.ownCopy).get(), bytes.get()) << "the same revision again";
    }
}

TEST(PremultipliedTexturesTest, AChangedTextureIsPremultipliedAgainAndAGoneOnesCopyGoesWithIt) {
    auto texture = TwoTone({10, 20, 30, 255}, {10, 20, 30, 255});
    EXPECT_EQ(PremultipliedTexels(texture).get(), texture->Pixels().data());
    texture->SetPixel(0, 0, {200, 100, 50, 128});
    const std::size_t before = PremultipliedCopyBytes();
    const TexelBytes changed = PremultipliedTexels(texture);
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

}  // namespace
}  // namespace Engine::Internal
