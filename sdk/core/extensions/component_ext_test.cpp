/*
 * Checks in which frame deferred calls run, by driving a frame pump in fixed steps of 0.01 s. A
 * test hands a function to the Scheduler component, whose next Update calls it, so the routine
 * starts in the middle of a frame as it would in a game. The action then records the frame count,
 * or a counter, which the test compares once enough frames have passed.
 */
#include "sdk/core/extensions/component_ext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Quillfern::Extensions {
namespace {

// Runs `Schedule` once, inside its first Update.
class Scheduler final : public Engine::Behaviour {
public:
    std::function<Engine::RoutineHandle(Engine::Behaviour&)> Schedule;
    // Kept so that a test can stop the routine after the Update that started it.
    Engine::RoutineHandle Handle;

protected:
    void Update() override {
        if (!Schedule) return;
        // Emptying the member before the call makes later Updates return early. The explicit
        // nullptr is needed because a moved-from std::function is left in an unspecified state.
        auto schedule = std::move(Schedule);
        Schedule = nullptr;
        Handle = schedule(*this);
    }
};

// When a deferred call runs, scheduled during the Update of frame 1.
struct Outcome {
    bool insideCall = false;
    // Frame 0 is used up in SetUp, so 0 is free to mean that nothing ran.
    int frame = 0;  // frame in which the action ran; 0 = never
};

class DeferredCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = Engine::GameObject::Create("host");
        scheduler = object->AddComponent<Scheduler>();
        pump.Step(Step);  // frame 0: start
    }

    // Schedules in frame 1 and runs frames until `frames` have passed.
    Outcome Run(const std::function<Engine::RoutineHandle(Engine::Behaviour&, std::function<void()>)>& schedule,
                int frames = 12) {
        // The action writes to these locals by reference, so the scheduled call has to finish
        // within `frames` steps. The default of 12 covers the longest case, which takes five
        // frames after scheduling.
        Outcome outcome;
        bool inCall = false;
        auto action = [&] {
            outcome.frame = Engine::Time::FrameCount();
            outcome.insideCall = inCall;
        };
        scheduler->Schedule = [&, action](Engine::Behaviour& host) {
            // The flag is set only while the schedule function runs, so an action that sees it
            // true was called before StartRoutine returned.
            inCall = true;
            auto handle = schedule(host, action);
            inCall = false;
            return handle;
        };
        for (int i = 0; i < frames; ++i) pump.Step(Step);
        return outcome;
    }

    static constexpr double Step = 0.01;
    Engine::FramePump pump;
    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<Scheduler> scheduler;
};

TEST_F(DeferredCallTest, DelaysChooseTheirWait) {
    using Schedule = std::function<Engine::RoutineHandle(Engine::Behaviour&, std::function<void()>)>;
    // These factories wrap the different overloads in one signature, so that a single table can
    // hold all cases.
    auto plain = [](float delay) -> Schedule {
        return
            [delay](Engine::Behaviour& b, std::function<void()> a) { return ComponentExt::InvokeAction(b, a, delay); };
    };
    auto oneArg = [](float delay) -> Schedule {
        return [delay](Engine::Behaviour& b, std::function<void()> a) {
            return ComponentExt::InvokeAction<int>(
                b, [a](int) { a(); }, delay, 7);
        };
    };
    auto twoArgs = [](float delay) -> Schedule {
        return [delay](Engine::Behaviour& b, std::function<void()> a) {
            // The explicit types make the helper store "x" as a std::string; deduction would give
            // const char*.
            return ComponentExt::InvokeAction<int, std::string>(
                b, [a](int, std::string) { a(); }, 1, "x", delay);
        };
    };
    auto frames = [](int count) -> Schedule {
        return
            [count](Engine::Behaviour& b, std::function<void()> a) { return ComponentExt::DelayFrames(b, a, count); };
    };
    struct Case {
        const char* name;
        Schedule schedule;
        bool insideCall;
        int frame;
    };
    // Scheduled in frame 1; frames are 0.01 s apart.
    const std::vector<Case> cases = {
        {"delay 0: next frame", plain(0.0f), false, 2},
        {"delay -1: inside the call", plain(-1.0f), true, 1},
        {"delay 0.0005: next frame", plain(0.0005f), false, 2},
        {"delay -0.0005: next frame", plain(-0.0005f), false, 2},
        {"delay 0.05: five frames later", plain(0.05f), false, 6},
        {"one argument, delay 0: end of this frame", oneArg(0.0f), false, 1},
        {"one argument, delay -1: inside the call", oneArg(-1.0f), true, 1},
        {"two arguments, delay 0: end of this frame", twoArgs(0.0f), false, 1},
        {"two arguments, delay 0.03", twoArgs(0.03f), false, 4},
        {"frames 0: inside the call", frames(0), true, 1},
        {"frames -3: inside the call", frames(-3), true, 1},
        {"frames 1: end of this frame", frames(1), false, 1},
        {"frames 2: end of the next frame", frames(2), false, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        pump.Step(Step);  // keep cases apart
        // The schedule runs in frame base + 1, which the table calls frame 1. A delay of 0.05 s is
        // five steps more, so its action is expected in base + 6.
        const int base = Engine::Time::FrameCount();
        Outcome outcome = Run(test.schedule);
        // A call that never ran would make the difference below meaningless, so the test ends
        // here.
        ASSERT_NE(outcome.frame, 0);
        EXPECT_EQ(outcome.insideCall, test.insideCall);
        EXPECT_EQ(outcome.frame - base, test.frame);
    }
}

TEST_F(DeferredCallTest, StoppedHandleDropsTheCall) {
    int calls = 0;
    scheduler->Schedule = [&](Engine::Behaviour& host) {
        return ComponentExt::InvokeAction(
            host, [&] { ++calls; }, 0.02f);
    };
    pump.Step(Step);
    // One frame has passed and the 0.02 s wait is still open; the five frames after it would be
    // ample for the call to run.
    scheduler->Handle.Stop();
    pump.StepFrames(5, Step);
    EXPECT_EQ(calls, 0);
}

TEST_F(DeferredCallTest, RealTimeDelayPassesWhileTheGameClockIsPaused) {
    int scaled = 0;
    int real = 0;
    // Both waits start in the same Update with the same length, so the clock they follow is their
    // only difference.
    scheduler->Schedule = [&](Engine::Behaviour& host) {
        ComponentExt::InvokeAction(
            host, [&] { ++scaled; }, 0.03f, false);
        return ComponentExt::InvokeAction(
            host, [&] { ++real; }, 0.03f, true);
    };
    pump.Step(Step);
    Engine::Time::SetTimeScale(0.0f);
    // Six frames are 0.06 s of real time, twice the delay, while the scaled clock stands still.
    pump.StepFrames(6, Step);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    Engine::Time::SetTimeScale(1.0f);
    // The paused call was held back and not dropped: it runs once the clock moves again.
    pump.StepFrames(6, Step);
    EXPECT_EQ(scaled, 1);
}

}  // namespace
}  // namespace Quillfern::Extensions
