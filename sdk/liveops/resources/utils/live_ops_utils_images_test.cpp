/*
 * Runs image bytes through the texture and sprite helpers, using a PNG encoded on the spot and PVR
 * bytes built by test helpers, and checks sizes, pixels, pivot and the null results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "sdk/core/pvr/testing/pvr_test_bytes.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"

namespace LiveOps {
namespace {

TEST(LiveOpsUtilsImagesTest, ImagesFromBytesAlwaysGiveATextureAndCentredSprites) {
    auto source = Engine::Texture::Create(3, 2);
    // The marked pixel is in the far corner of an image with unequal sides, so swapped axes or a
    // lost row would show.
    source->SetPixel(2, 1, Engine::Color32{10, 20, 30, 255});
    const std::vector<std::uint8_t> png = source->EncodePng();
    const auto texture = LiveOpsUtils::ToTexture(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(2, 1).r, 10);

    const std::vector<std::uint8_t> garbage{1, 2, 3};
    const auto fallback = LiveOpsUtils::ToTexture(garbage);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->Width(), 1);

    const auto sprite = LiveOpsUtils::ToSprite(png, false, 300);
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 300.0f);
    EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->Pivot().y, 0.5f);
    EXPECT_FLOAT_EQ(sprite->GetRect().width, 3.0f);
    // The same PNG bytes give no sprite when announced as PVR: the flag alone picks the decoder,
    // and the content is not probed.
    EXPECT_FALSE(LiveOpsUtils::ToSprite(png, true, 300));
    EXPECT_FALSE(LiveOpsUtils::ToSprite(nullptr, 300));
}

TEST(LiveOpsUtilsImagesTest, UncompressedPvrBytesBecomeASpriteOfTheirPixelsAndCompressedOnesNone) {
    const auto pvr = Puzzles::Testing::RgbaPvr(1, 2, {1, 2, 3, 4, 5, 6, 7, 8});
    const auto sprite = LiveOpsUtils::ToSprite(pvr, true, 300);
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->GetRect().height, 2.0f);
    // Each pixel takes four bytes, so in an image one pixel wide the second row starts at the
    // fifth byte, whose value is 5.
    EXPECT_EQ(sprite->GetTexture()->GetPixel(0, 1).r, 5);
    EXPECT_FALSE(
        LiveOpsUtils::ToSprite(Puzzles::Testing::PvrContainer(4, 4, 7, 0, 0, std::vector<std::uint8_t>(8)), true, 300));
}

}  // namespace
}  // namespace LiveOps
