/*
 * Checks the helpers with real tweens stepped by a frame pump and with image bytes made in the
 * test. Failures are expected as null results, and tween callbacks are logged so that their order
 * can be compared.
 */
#include "sdk/dailychallenge/utils/daily_challenge_utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/tweener.h"
#include "engine/core/frame_pump.h"
#include "sdk/core/pvr/testing/pvr_test_bytes.h"

namespace Quillfern::DailyChallenge {
namespace {

TEST(DailyChallengeUtils, SafeKillStopsOnlyARunningTweenAndCompletesItWhenAsked) {
    Engine::FramePump pump;
    float x = 0;
    std::vector<std::string> log;
    // Starts a one-second tween of x towards `end`. Both callbacks write to the shared log, and x
    // keeps its value from one tween to the next.
    auto move = [&](float end) {
        auto t = Engine::Anim::To<float>([&] { return x; }, [&](float v) { x = v; }, end, 1.0F);
        t.OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
        return t;
    };
    Engine::Anim::Tween none;
    DailyChallengeUtils::SafeKill(none, true);  // no tween: nothing

    auto first = move(10);
    // A quarter of the duration leaves the tween running, so there is something to stop.
    pump.Step(0.25);
    DailyChallengeUtils::SafeKill(first, true);
    EXPECT_FLOAT_EQ(x, 10);
    // Completing comes before killing, and each callback runs once.
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    DailyChallengeUtils::SafeKill(first, true);  // already dead: nothing more
    EXPECT_EQ(log.size(), 2U);

    log.clear();
    auto second = move(20);
    pump.Step(0.25);
    DailyChallengeUtils::SafeKill(second, false);
    // The second tween set out from 10 and was stopped on its way, without the jump to 20 and
    // without a "complete" entry.
    EXPECT_LT(x, 20);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
}

TEST(DailyChallengeUtils, ImagesBecomeCentredSpritesAndBadBytesGiveNothing) {
    // Width and height differ, so a mix-up of the two would show in the width check.
    auto texture = Engine::Texture::Create(4, 2);
    const auto png = texture->EncodePng();
    const auto sprite = DailyChallengeUtils::ToSprite(png, false, 50);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->Width(), 4);
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 50);
    EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5F);

    const std::vector<uint8_t> junk = {1, 2, 3};
    EXPECT_FALSE(DailyChallengeUtils::ToTexture(junk));
    EXPECT_FALSE(DailyChallengeUtils::ToSprite(junk, false, 100));
    // The same PNG bytes that gave a sprite above fail when they are declared as PVR.
    EXPECT_FALSE(DailyChallengeUtils::ToSprite(png, true, 100));
    // The texture is valid here, so the null comes from the zero pixels per unit.
    EXPECT_FALSE(DailyChallengeUtils::ToSprite(texture, 0));
}

TEST(DailyChallengeUtils, UncompressedPvrBytesBecomeASpriteOfTheirPixels) {
    // Two pixels with different values in each channel: reading blue 60 and alpha 128 at x = 1
    // confirms both the pixel order and the channel order.
    const auto pvr = Puzzles::Testing::RgbaPvr(2, 1, {10, 20, 30, 255, 40, 50, 60, 128});
    const auto sprite = DailyChallengeUtils::ToSprite(pvr, true, 100);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->Width(), 2);
    EXPECT_EQ(sprite->GetTexture()->GetPixel(1, 0).b, 60);
    EXPECT_EQ(sprite->GetTexture()->GetPixel(1, 0).a, 128);
    // A compressed layout (DXT1) still gives nothing.
    EXPECT_FALSE(DailyChallengeUtils::ToSprite(Puzzles::Testing::PvrContainer(4, 4, 7, 0, 0, std::vector<uint8_t>(8)),
                                               true, 100));
}

TEST(DailyChallengeUtils, DateTextsLoseTheirColons) {
    // Only the colons change; the hyphens and the space stay.
    EXPECT_EQ(DailyChallengeUtils::ToDateTimeStringNormalized("2024-03-01 10:30:05"), "2024-03-01 10_30_05");
    EXPECT_EQ(DailyChallengeUtils::ToDateTimeStringNormalized(""), "");
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
