/*
 * Checks the fade and vibration helpers by stepping frames by hand and reading the image's alpha
 * in between. One object hosts the routines and another carries the image, so a test can destroy
 * either one alone.
 */
#include "game/core/behaviour_ext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/handheld.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Extensions {
namespace {

class Host final : public Engine::Behaviour {};

const Engine::Color kTint{0.2f, 0.4f, 0.6f, 0.9f};

struct BehaviourExtTest : ::testing::Test {
    Engine::FramePump pump;
    std::shared_ptr<Engine::GameObject> hostObject = Engine::GameObject::Create("host");
    std::shared_ptr<Host> host = hostObject->AddComponent<Host>();
    std::shared_ptr<Engine::GameObject> imageObject = Engine::UI::RectTransform::Create("image");
    std::shared_ptr<Engine::UI::Image> image = imageObject->AddComponent<Engine::UI::Image>();

    BehaviourExtTest() {
        image->SetColor(kTint);
        pump.Step(0.01);
    }
    ~BehaviourExtTest() override {
        // The time scale and the vibrator are global; left paused or hooked, they would leak into
        // the next test.
        Engine::Time::SetTimeScale(1);
        Engine::Handheld::SetVibrator({});
    }
    float Alpha() const { return image->GetColor().a; }
    void ExpectTintKept() const {
        EXPECT_FLOAT_EQ(image->GetColor().r, kTint.r);
        EXPECT_FLOAT_EQ(image->GetColor().g, kTint.g);
        EXPECT_FLOAT_EQ(image->GetColor().b, kTint.b);
    }
};

TEST_F(BehaviourExtTest, FadeFollowsTheScaledClockStandsStillWhilePausedAndEndsOnTheTarget) {
    BehaviourExt::ChangeAlpha(*host, *image, 0.0f, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);  // the first step shows the start alpha
    pump.Step(0.05);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    ExpectTintKept();

    Engine::Time::SetTimeScale(0);
    // Frames go on but scaled time stands still, so t stays at 0.5.
    pump.StepFrames(3, 0.05);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);

    Engine::Time::SetTimeScale(1);
    // Scaled time passed is now 0.05 + 0.08 = 0.13, so t is 1.3.
    pump.Step(0.08);  // past the end: the target exactly, not an overshoot
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    ExpectTintKept();

    image->SetColor(kTint);  // the fade has ended and no longer writes
    pump.StepFrames(2);
    EXPECT_FLOAT_EQ(Alpha(), kTint.a);
}

TEST_F(BehaviourExtTest, ShortOrTinyFadesSetTheTargetInsideTheCall) {
    struct Case {
        const char* name;
        float startA, targetA, time;
    };
    // A time of 0.01 still counts as short because the check is <=; 0.5 to 0.502 is a change of
    // 0.002, under the 0.003 limit, so the full second is not waited.
    const std::vector<Case> cases = {
        {"time at the threshold", 0.0f, 1.0f, 0.01f},
        {"zero time", 1.0f, 0.0f, 0.0f},
        {"alpha change below the threshold", 0.5f, 0.502f, 1.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Back to alpha 0.9, which is no case's target, so the check below can pass only if the
        // call wrote the alpha.
        image->SetColor(kTint);
        int called = 0;
        BehaviourExt::ChangeAlpha(*host, *image, test.startA, test.targetA, test.time, [&](Engine::UI::Graphic& g) {
            ++called;
            EXPECT_EQ(&g, image.get());
        });
        // No frame is stepped before these checks: the alpha write and the callback must both have
        // happened inside the call.
        EXPECT_FLOAT_EQ(Alpha(), test.targetA);
        EXPECT_EQ(called, 1);
        ExpectTintKept();
    }
}

TEST_F(BehaviourExtTest, CallbackRunsOnceAfterTheFadeAndNeverForAStoppedOrOrphanedFade) {
    int called = 0;
    const auto count = [&](Engine::UI::Graphic&) { ++called; };
    BehaviourExt::ChangeAlpha(*host, *image, 1.0f, 0.0f, 0.1f, count);
    pump.Step(0.05);
    EXPECT_EQ(called, 0);
    // 0.05 + 3 * 0.05 = 0.2 goes well past the 0.1 fade, and the extra frames would show a second
    // callback.
    pump.StepFrames(3, 0.05);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    // The graphic goes while the fade runs: the fade ends quietly.
    BehaviourExt::ChangeAlpha(*host, *image, 0.0f, 1.0f, 0.1f, count);
    Engine::Destroy(*imageObject);
    pump.StepFrames(10, 0.05);
    EXPECT_EQ(called, 1);

    // The behaviour that runs it goes: the fade stops where it was.
    auto otherObject = Engine::UI::RectTransform::Create("other");
    // This image sits on its own object, so destroying the host ends the routine but leaves the
    // alpha readable.
    auto other = otherObject->AddComponent<Engine::UI::Image>();
    BehaviourExt::ChangeAlpha(*host, *other, 0.0f, 1.0f, 0.1f, count);
    pump.Step(0.05);
    Engine::Destroy(*hostObject);
    pump.StepFrames(10, 0.05);
    EXPECT_EQ(called, 1);
    EXPECT_LT(other->GetColor().a, 1.0f);
}

TEST_F(BehaviourExtTest, NegativeDurationVibratesOnceOtherDurationsWaitUntilStopped) {
    int vibrations = 0;
    Engine::Handheld::SetVibrator([&] { ++vibrations; });
    BehaviourExt::Vibrate(*host, -1.0f);
    EXPECT_EQ(vibrations, 1);

    // Zero counts as not negative, so it waits just like 2.5.
    for (float duration : {0.0f, 2.5f}) {
        SCOPED_TRACE(duration);
        auto handle = host->StartRoutine(BehaviourExt::VibrateRoutine(duration));
        pump.StepFrames(100);
        EXPECT_TRUE(handle.IsRunning());
        handle.Stop();
        pump.Step();
        EXPECT_FALSE(handle.IsRunning());
    }
    BehaviourExt::Vibrate(*host, 0.5f);
    pump.StepFrames(5);
    // Still the one from the negative call: a positive duration only starts the waiting routine.
    EXPECT_EQ(vibrations, 1);
}

}  // namespace
}  // namespace Harrowdeck::Extensions
