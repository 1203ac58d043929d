#include "engine/platform/handheld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine {
namespace {

class HandheldTest : public ::testing::Test {
protected:
    void TearDown() override { Handheld::SetVibrator({}); }
};

TEST_F(HandheldTest, EachVibrationReachesTheInstalledVibratorOnly) {
    Handheld::Vibrate();  // none installed: dropped

    int first = 0;
    int second = 0;
    Handheld::SetVibrator([&] { ++first; });
    Handheld::Vibrate();
    Handheld::Vibrate();
    Handheld::SetVibrator([&] { ++second; });
    Handheld::Vibrate();
    Handheld::SetVibrator({});
    Handheld::Vibrate();

    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

// The vibrator's captures must stay alive through its own call even when it
// removes itself from inside that call.
TEST_F(HandheldTest, AVibratorMayRemoveItselfWhileItRuns) {
    auto calls = std::make_shared<int>(0);
    Handheld::SetVibrator([calls] {
        Handheld::SetVibrator({});
        ++*calls;
    });
    Handheld::Vibrate();
    Handheld::Vibrate();
    EXPECT_EQ(*calls, 1);
}

}  // namespace
}  // namespace Engine
