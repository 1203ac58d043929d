/*
 * Checks when timers fire, which ones are shared, and how a clock jump and stopped waits are
 * handled. The fixture owns the date that the module clock reads; Advance moves it together with
 * the frames, while a test that changes _now alone imitates a moved device clock. Callbacks made
 * by Log append their name to _log, so the tests can compare order as well as number.
 */
#include "sdk/liveops/resources/timers/timer_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/core/q_time.h"
#include "sdk/liveops/resources/timers/live_ops_component_ext.h"

namespace LiveOps {
namespace {

using Engine::DateTime;

class TimerBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quillfern::Core::QTime::SetClock([this] { return _now; });
        _pump.Step();
        _timers = TimerBehaviour::Instance();
        ASSERT_NE(_timers, nullptr);
    }
    void TearDown() override { Quillfern::Core::QTime::SetClock({}); }

    // The device clock and real time move together, frame by frame.
    void Advance(double seconds) {
        // A quarter is exact in binary, so the sum does not drift: Advance(9.5) takes exactly 38
        // steps.
        const double step = 0.25;
        for (double done = 0; done < seconds; done += step) {
            _now = _now.AddSeconds(step);
            _pump.Step(step);
        }
    }
    // Functions cannot be compared, so the fixture pointer and the name identify the callback; two
    // Log("a") results count as equal although their lambdas are separate.
    TimerCallback Log(const std::string& name) {
        return {[this, name] { _log.push_back(name); }, this, name};
    }

    Engine::FramePump _pump;
    DateTime _now{2026, 12, 27, 18, 0, 0};
    std::shared_ptr<TimerBehaviour> _timers;
    std::vector<std::string> _log;
};

TEST_F(TimerBehaviourTest, TimersFireAtTheirTimeOnceAndEqualOnesAreShared) {
    EXPECT_EQ(TimerBehaviour::Instance(), _timers);
    EXPECT_EQ(_timers->GetGameObject().Name(), "TimerBehaviour");
    const auto a = _timers->SetupTimer(_now.AddSeconds(10), Log("a"));
    EXPECT_EQ(_timers->SetupTimer(_now.AddSeconds(10), Log("a")), a);
    // Same time but another method name, so a new timer; the next check has the same name but
    // another time, which also gives a new one.
    const auto b = _timers->SetupTimer(_now.AddSeconds(10), Log("b"));
    EXPECT_NE(b, a);
    EXPECT_NE(_timers->SetupTimer(_now.AddSeconds(5), Log("a")), a);
    Advance(9.5);
    EXPECT_EQ(_log, (std::vector<std::string>{"a"}));  // the 5-second one
    Advance(1);
    // At 10 seconds "a" comes before "b": timers that run out in normal waiting fire here in the
    // order they were set, unlike the catch-up on a focus change.
    EXPECT_EQ(_log, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(_timers->PendingTimers(), 0u);
    _timers->StopTimer(a);  // fired: nothing
    _timers->StopTimer(nullptr);
}

TEST_F(TimerBehaviourTest, PastTargetsFireInsideTheCallAndStoppedOnesNever) {
    EXPECT_EQ(_timers->SetupTimer(_now.AddSeconds(-1), Log("past")), nullptr);
    EXPECT_EQ(_log, (std::vector<std::string>{"past"}));
    _timers->StopTimer(_timers->SetupTimer(_now.AddSeconds(3), Log("stopped")));
    // Passes the stopped timer's 3 seconds, so a wait left running would show up in the log.
    Advance(5);
    EXPECT_EQ(_log, (std::vector<std::string>{"past"}));
}

TEST_F(TimerBehaviourTest, FocusChangeCatchesUpAMovedClock) {
    _timers->SetupTimer(_now.AddSeconds(600), Log("ten minutes"));
    _timers->SetupTimer(_now.AddSeconds(3600), Log("an hour"));
    // A callback that stops another due timer does not trip the walk.
    TimerBehaviour::TimerPtr other = _timers->SetupTimer(_now.AddSeconds(300), Log("five minutes"));
    // Set last, so the catch-up reaches it first, and it removes the five-minute timer before its
    // turn.
    _timers->SetupTimer(_now.AddSeconds(400), {[this, &other] {
                                                   _log.push_back("stopper");
                                                   _timers->StopTimer(other);
                                               },
                                               this, "stopper"});
    // Only the date jumps; no frame is stepped, so what fires next comes from the focus change
    // alone. At 1200 seconds the timers for 300, 400 and 600 are due and the one for 3600 is not.
    _now = _now.AddSeconds(1200);
    Engine::World::Current()->NotifyFocus(false);
    EXPECT_EQ(_log, (std::vector<std::string>{"stopper", "ten minutes"}));
    // The hour-long one now waits its remaining 40 minutes of real time.
    Advance(2390);
    EXPECT_EQ(_log.size(), 2u);
    Advance(20);
    EXPECT_EQ(_log.back(), "an hour");
}

TEST_F(TimerBehaviourTest, DelayedCallsAndCallsAfterFrames) {
    int calls = 0;
    LiveOpsComponentExt::LiveOpsInvokeDelay(
        *_timers, [&] { ++calls; }, -1.0f, true);
    EXPECT_EQ(calls, 1);
    LiveOpsComponentExt::LiveOpsInvokeDelay(
        *_timers, [&] { ++calls; }, 0.0f, true);
    EXPECT_EQ(calls, 1);
    // The zero delay did not call inside its own call above; it needs this frame.
    _pump.Step();
    EXPECT_EQ(calls, 2);
    auto stopped = LiveOpsComponentExt::LiveOpsInvokeDelay(
        *_timers, [&] { ++calls; }, 2.0f, true);
    stopped.Stop();
    LiveOpsComponentExt::LiveOpsInvokeDelay<int>(
        *_timers, [&](int n) { calls += n; }, 10, 1.0f, true);
    // Two frames: the first step below leaves calls at 2, the second adds 100.
    LiveOpsComponentExt::LiveOpsDelayFrames(
        *_timers, [&] { calls += 100; }, 2);
    _pump.Step();
    EXPECT_EQ(calls, 2);
    _pump.Step();
    EXPECT_EQ(calls, 102);
    // Lets the one-second call add its 10, giving 112; the stopped two-second call would have made
    // it 113.
    Advance(3);
    EXPECT_EQ(calls, 112);
}

}  // namespace
}  // namespace LiveOps
