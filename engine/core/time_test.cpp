/*
 * Steps a FramePump by chosen amounts and compares the exact clock values, frame counts, hook
 * calls and quit callbacks that result. Each test makes its own pump, whose World is what the
 * static Time and Application calls read, so expectations depend on the order of the steps before
 * them.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/frame_pump.h"
#include "engine/core/scene_manager.h"

namespace Engine {
namespace {

TEST(TimeTest, ClocksFollowTheFramePump) {
    // Must come before the pump is made, as it checks the fallback without a World.
    EXPECT_EQ(Time::FrameCount(), 0) << "no World";
    EXPECT_FALSE(Application::IsPlaying());
    FramePump pump;
    EXPECT_TRUE(Application::IsPlaying());
    pump.Step(0.25);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    Time::SetTimeScale(2);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f) << "the scale applies from the next frame";
    pump.Step(0.25);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    // The first frame adds 0.25 at scale 1 and the second 0.25 x 2, which makes 0.75.
    EXPECT_DOUBLE_EQ(Time::ScaledTime(), 0.75);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.5);
    pump.AdvanceClock(1.0);
    // Two steps of 0.25 plus the 1.0 advanced outside a frame.
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.5) << "real time moves between frames";
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.5) << "frame times do not";

    SceneManager::RegisterScene("S", nullptr);
    SceneManager::LoadScene("S");
    pump.Step(0.5);
    pump.Step(0.5);
    // Both steps add 1.0 at scale 2, but only the second falls after the load.
    EXPECT_DOUBLE_EQ(Time::TimeSinceLevelLoad(), 1.0) << "the load frame's delta counts before the load";
}

TEST(TimeTest, StepUntilStopsAtTheFirstFrameThatSatisfiesTheCondition) {
    FramePump pump;
    EXPECT_TRUE(pump.StepUntil([] { return Time::ScaledTime() >= 0.5; }, 100, 0.1));
    // Five steps of 0.1 reach 0.5, well before the limit of 100 frames.
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_FALSE(pump.StepUntil([] { return false; }, 3));
    EXPECT_EQ(Time::FrameCount(), 8);
}

// The hook runs before each frame of every kind of step, outside the frame, so a frame sees what it did.
TEST(TimeTest, TheBeforeFrameHookRunsOutsideEachFrameBeforeIt) {
    FramePump pump;
    std::vector<std::int32_t> hookSaw;
    pump.SetBeforeFrame([&] {
        EXPECT_FALSE(pump.GetWorld().InFrame());
        hookSaw.push_back(Time::FrameCount());
    });
    pump.Step();
    pump.StepFrames(2);
    pump.StepFor(2.0 / 60.0);
    EXPECT_TRUE(pump.StepUntil([] { return Time::FrameCount() == 6; }, 10));
    // Step begins one frame, StepFrames two, StepFor two and StepUntil one; the hook sees the
    // count before each, hence 0 to 5.
    EXPECT_EQ(hookSaw, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    pump.SetBeforeFrame(nullptr);
    pump.Step();
    EXPECT_EQ(hookSaw.size(), 6u);
}

TEST(TimeTest, QuitRunsQuittingCallbacksOnce) {
    FramePump pump;
    int quits = 0;
    Application::Quitting().Add([&] { ++quits; });
    Application::Quit();
    EXPECT_TRUE(pump.GetWorld().QuitRequested());
    EXPECT_TRUE(Application::IsPlaying()) << "the loop delivers the quit";
    // The second call shows that a repeated notification does not run the callbacks again.
    pump.GetWorld().NotifyQuit();
    pump.GetWorld().NotifyQuit();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Application::IsPlaying());
}

}  // namespace
}  // namespace Engine
