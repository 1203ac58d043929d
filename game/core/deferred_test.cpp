/*
 * Checks when steps run and which host carries them. A counter raised by the common action tells
 * whether a step has run, and the frames pumped until then tell its delay. The fixture sets the
 * static root host, so its destructor has to clear it again for the next test.
 */
#include "game/core/deferred.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Harrowdeck::Utils {
namespace {

class Host final : public Engine::Behaviour {};

struct DeferredTest : ::testing::Test {
    Engine::FramePump pump;
    std::shared_ptr<Engine::GameObject> rootObject = Engine::GameObject::Create("Root");
    std::shared_ptr<Host> root = rootObject->AddComponent<Host>();
    std::shared_ptr<Engine::GameObject> ownerObject = Engine::GameObject::Create("Owner");
    std::shared_ptr<Host> owner = ownerObject->AddComponent<Host>();
    Deferred::Host rootHost{std::static_pointer_cast<Engine::Behaviour>(root)};
    Deferred::Host ownerHost{std::static_pointer_cast<Engine::Behaviour>(owner)};
    int runs = 0;
    std::function<void()> count = [this] { ++runs; };

    DeferredTest() { Deferred::SetRootHost(rootHost); }
    ~DeferredTest() override { Deferred::SetRootHost({}); }
    // The number of frames until the step ran (0: inside the call).
    int FramesUntilRun(int limit = 10) {
        // The counter is read before each pump, so a step run inside the call gives 0; with the
        // default limit, one that has not run by frame 10 gives -1.
        for (int frame = 0; frame <= limit; ++frame) {
            if (runs > 0) return frame;
            pump.Step();
        }
        return -1;
    }
};

TEST_F(DeferredTest, StepsRunAfterTheirFramesSecondsOrCondition) {
    struct Case {
        const char* name;
        std::function<Engine::RoutineHandle(DeferredTest&)> start;
        int frames;
    };
    bool ready = false;
    // At 60 frames a second 0.04 s falls between frame 2 (0.033) and frame 3 (0.05), so that case
    // expects 3.
    const std::vector<Case> cases = {
        {"next frame", [](DeferredTest& t) { return Deferred::DoNextFrame(t.count, t.ownerHost); }, 1},
        {"0 frames", [](DeferredTest& t) { return Deferred::DoInFrames(0, t.count, t.ownerHost); }, 0},
        {"1 frame", [](DeferredTest& t) { return Deferred::DoInFrames(1, t.count, t.ownerHost); }, 1},
        {"3 frames", [](DeferredTest& t) { return Deferred::WaitFrames(3, t.count, t.ownerHost); }, 3},
        {"0 seconds", [](DeferredTest& t) { return Deferred::DoInSeconds(0.0f, t.count, t.ownerHost); }, 0},
        {"0.04 s at 60 frames a second",
         [](DeferredTest& t) { return Deferred::DoInSeconds(0.04f, t.count, t.ownerHost); }, 3},
        {"condition already true",
         [](DeferredTest& t) { return Deferred::WaitFor([] { return true; }, t.count, t.ownerHost); }, 0},
        {"condition true from frame 2",
         [&ready](DeferredTest& t) {
             ready = false;
             // The setter is started before the waiter and lives on the other host; the expected 2
             // needs the waiter to see the flag in the very frame it is set.
             Deferred::DoInFrames(
                 2, [&ready] { ready = true; }, t.rootHost);
             return Deferred::WaitFor([&ready] { return ready; }, t.count, t.ownerHost);
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter adds up across cases, so each one starts it from 0.
        runs = 0;
        c.start(*this);
        EXPECT_EQ(FramesUntilRun(), c.frames);
        EXPECT_EQ(runs, 1);
    }
    // No step at all for 0 seconds; a tiny wait is a routine.
    EXPECT_FALSE(Deferred::DoInSeconds(0.0f, {}, ownerHost).IsRunning());
    EXPECT_TRUE(Deferred::DoInSeconds(0.0001f, {}, ownerHost).IsRunning());
}

TEST_F(DeferredTest, AStepDiesWithItsHostButOneWithoutALiveHostRunsOnTheRoot) {
    Deferred::DoInFrames(2, count, ownerHost);
    ownerObject->SetActive(false);  // deactivated before it is due: dropped
    pump.StepFrames(4);
    EXPECT_EQ(runs, 0);

    const Deferred::Host gone = ownerHost;
    Engine::Destroy(*ownerObject);
    pump.Step();
    // The handle is dead by now, so Start turns to the root; runs was still 0, so the 1 below
    // comes from this step alone.
    Deferred::DoInFrames(2, count, gone);
    pump.StepFrames(2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Harrowdeck::Utils
