/*
 * Checks the timer host against a simulated clock in two ways: stepping the pump moves real time
 * and date together, while Clock.Jump moves only the date. Steps therefore test the ordinary
 * waits, and jumps followed by a focus or session change test the update pass. Callbacks append a
 * label to Heard, so both which timers ran and their order can be compared.
 */
#include "sdk/events/core/timers/events_timer_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "sdk/events/core/timers/testing/events_clock.h"

namespace Quillfern::Events::Core {
namespace {

using Engine::DateTime;

class EventsTimerBehaviourTest : public ::testing::Test {
protected:
    // The pump and the clock come before the host, so the host is created with the test clock
    // already in place.
    Engine::FramePump Pump;
    Testing::EventsClock Clock{Pump, DateTime(2024, 3, 1, 12, 0, 0)};
    std::shared_ptr<EventsTimerBehaviour> Host = EventsTimerBehaviour::Instance();
    std::vector<std::string> Heard;

    std::function<void()> Note(const std::string& what) {
        // The label is captured by value, because the callback outlives the argument it was made
        // from.
        return [this, what] { Heard.push_back(what); };
    }
    DateTime In(double seconds) const { return Clock.Now().AddSeconds(seconds); }
};

TEST_F(EventsTimerBehaviourTest, OneHostOnAPersistentObject) {
    ASSERT_TRUE(Host);
    EXPECT_EQ(Host->GetGameObject().Name(), "EventsTimerBehaviour");
    EXPECT_EQ(EventsTimerBehaviour::Instance(), Host);
    // A second copy removes itself at the end of the frame.
    auto other = Engine::GameObject::Create("other")->AddComponent<EventsTimerBehaviour>();
    Pump.Step();
    EXPECT_TRUE(other->IsDestroyed());
    EXPECT_EQ(EventsTimerBehaviour::Instance(), Host);
}

TEST_F(EventsTimerBehaviourTest, ATimerFiresAfterItsWaitInRealTimeOnly) {
    const auto timer = Host->SetupTimer(In(10), Note("ten"));
    ASSERT_TRUE(timer);
    Engine::Time::SetTimeScale(0.0f);  // a paused game does not hold it back
    // Stops at 9.9 seconds, just short of the target; the next steps bring it to 10.1.
    Pump.StepFor(9.9, 0.1);
    EXPECT_TRUE(Heard.empty());
    Pump.StepFor(0.2, 0.1);
    EXPECT_EQ(Heard, std::vector<std::string>{"ten"});
    EXPECT_EQ(Host->PendingCount(), 0u);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(EventsTimerBehaviourTest, AWaitOfManyDaysDoesNotEndEarly) {
    // 2^24 + 1 seconds (194 days) is 2^24 as a float.
    Host->SetupTimer(In(16777217), Note("late"));
    // Half a second before the target, yet already past 16777216, so a wait rounded to float would
    // have fired here.
    Pump.Step(16777216.5);
    EXPECT_TRUE(Heard.empty());
    Pump.Step(1);
    EXPECT_EQ(Heard, std::vector<std::string>{"late"});
}

TEST_F(EventsTimerBehaviourTest, ATargetNotInTheFutureRunsAtOnce) {
    // The null handle tells the caller that the callback has already run and there is nothing to
    // stop.
    EXPECT_FALSE(Host->SetupTimer(Clock.Now(), Note("now")));
    EXPECT_FALSE(Host->SetupTimer(In(-60), Note("past")));
    EXPECT_EQ(Heard, (std::vector<std::string>{"now", "past"}));
    EXPECT_EQ(Host->PendingCount(), 0u);
}

TEST_F(EventsTimerBehaviourTest, TheSameTargetAndIdentityIsOneTimer) {
    int identity = 0;
    const auto first = Host->SetupTimer(In(5), Note("a"), &identity);
    // Returns the first timer and drops the new callback, which is why "b" is never heard. The
    // identity counts only as an address.
    const auto second = Host->SetupTimer(In(5), Note("b"), &identity);
    const auto otherTarget = Host->SetupTimer(In(6), Note("c"), &identity);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, otherTarget);
    Pump.StepFor(7, 0.5);
    EXPECT_EQ(Heard, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventsTimerBehaviourTest, AStoppedTimerNeverRuns) {
    const auto timer = Host->SetupTimer(In(1), Note("stopped"));
    Host->StopTimer(timer);
    Host->StopTimer(nullptr);
    Pump.StepFor(2, 0.5);
    EXPECT_TRUE(Heard.empty());
}

// The device clock moved past targets while the app was away: the focus
// change (or a session start or merge) catches up at once.
TEST_F(EventsTimerBehaviourTest, FocusAndSessionChangesCatchUpAMovedClock) {
    const auto late = Host->SetupTimer(In(3600), Note("hour"));
    const auto later = Host->SetupTimer(In(7200), Note("two hours"));
    Clock.Jump(3600);
    Pump.GetWorld().NotifyFocus(true);
    EXPECT_EQ(Heard, std::vector<std::string>{"hour"});

    // The clock ends up 10800 seconds ahead, well past the 7200 target, yet these two states run
    // no pass; the timer is heard only at merged.
    for (const auto state : {Native::QuillSessionState::may_stop, Native::QuillSessionState::stopped}) {
        Clock.Jump(3600);
        Host->OnSessionStateChanged(state);
        EXPECT_EQ(Heard.size(), 1u);
    }
    Host->OnSessionStateChanged(Native::QuillSessionState::merged);
    EXPECT_EQ(Heard, (std::vector<std::string>{"hour", "two hours"}));
}

TEST_F(EventsTimerBehaviourTest, APassWaitsAfreshForTimersStillInTheFuture) {
    Host->SetupTimer(In(100), Note("hundred"));
    Clock.Jump(90);  // the wait that was running is now 90 s too long
    Host->OnSessionStateChanged(Native::QuillSessionState::started);
    EXPECT_TRUE(Heard.empty());
    // The target is 10 seconds away by the clock although the original wait had 100 to go, so
    // firing here proves the wait was renewed.
    Pump.StepFor(10.5, 0.5);
    EXPECT_EQ(Heard, std::vector<std::string>{"hundred"});
    EXPECT_EQ(Host->PendingCount(), 0u);
}

TEST_F(EventsTimerBehaviourTest, ACallbackOfAPassMayStopAnotherDueTimer) {
    // Declared ahead of the first timer because its callback captures the handle by reference, and
    // the handle is filled in only afterwards.
    EventsTimerBehaviour::Timer second;
    Host->SetupTimer(In(1), [&] {
        Heard.push_back("first");
        Host->StopTimer(second);
        // Its target is already past, so it runs inside this call, in the middle of the pass.
        Host->SetupTimer(In(-1), Note("set up inside"));
    });
    second = Host->SetupTimer(In(2), Note("second"));
    // Makes both timers due at once. The pass takes the older one first, and that one stops the
    // second before its turn.
    Clock.Jump(5);
    Pump.GetWorld().NotifyFocus(false);
    EXPECT_EQ(Heard, (std::vector<std::string>{"first", "set up inside"}));
    EXPECT_EQ(Host->PendingCount(), 0u);
}

}  // namespace
}  // namespace Quillfern::Events::Core
