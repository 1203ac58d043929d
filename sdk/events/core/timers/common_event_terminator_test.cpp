/*
 * Drives a CommonEventTerminator with a two-day delay through simulated time. The clock follows
 * the frame pump, so stepping the pump both advances the date and lets armed timers elapse, while
 * a counter shows how often the action ran. The last test covers the unix-second conversions that
 * the termination moment is built from.
 */
#include "sdk/events/core/timers/common_event_terminator.h"

#include <gtest/gtest.h>

#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/core/timers/testing/events_clock.h"

namespace Quillfern::Events::Core {
namespace {

using Engine::DateTime;

// 2 * 86400 seconds.
constexpr std::uint32_t TwoDays = 172800;

class CommonEventTerminatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Terminator.Initialize([this] { ++Actions; });
    }
    // The finish date whose termination moment is `seconds` from now.
    std::uint32_t FinishFor(double seconds) const {
        // Launch adds the two days back. From 12:00:00 on 1 March, 60 seconds gives a finish of
        // 12:01:00 on 28 February and a termination moment of 12:01:00 on 1 March.
        return DateTimeExt::ToUnixTimestamp(Clock.Now().AddSeconds(seconds)) - TwoDays;
    }

    // The order matters: the clock refers to the pump, and the terminator, declared after both, is
    // destroyed before them and can still cancel its timer.
    Engine::FramePump Pump;
    Testing::EventsClock Clock{Pump, DateTime(2024, 3, 1, 12, 0, 0)};
    CommonEventTerminator Terminator{TwoDays};
    int Actions = 0;
};

TEST_F(CommonEventTerminatorTest, TheActionRunsTwoDaysAfterTheFinish) {
    EXPECT_FALSE(Terminator.Launch(FinishFor(60)));
    Pump.StepFor(59, 1);
    EXPECT_FALSE(Terminator.IsTerminated());
    EXPECT_FALSE(Terminator.ForceCheck());
    // From 12:00:59 to 12:01:01, past the moment at 12:01:00.
    Pump.StepFor(2, 1);
    EXPECT_EQ(Actions, 1);
    EXPECT_TRUE(Terminator.IsTerminated());
    // A later arming for a future date keeps the mark.
    EXPECT_FALSE(Terminator.Launch(FinishFor(600)));
    EXPECT_TRUE(Terminator.IsTerminated());
}

TEST_F(CommonEventTerminatorTest, APassedMomentAnswersTrueWithoutTheAction) {
    EXPECT_TRUE(Terminator.Launch(FinishFor(-1)));
    EXPECT_TRUE(Terminator.IsTerminated());
    EXPECT_EQ(Actions, 0);
}

TEST_F(CommonEventTerminatorTest, AMomentOfExactlyNowRunsTheActionInsideLaunch) {
    // False although the event has ended: the moment is not yet past, so the host takes it and
    // runs the action at once.
    EXPECT_FALSE(Terminator.Launch(FinishFor(0)));
    EXPECT_EQ(Actions, 1);
    EXPECT_TRUE(Terminator.IsTerminated());
}

TEST_F(CommonEventTerminatorTest, LaunchOfZeroOrStopDisarms) {
    EXPECT_FALSE(Terminator.Launch(FinishFor(10)));
    // A finish of 0 still cancels the timer armed just above before it answers.
    EXPECT_FALSE(Terminator.Launch(0));
    Pump.StepFor(11, 1);
    EXPECT_EQ(Actions, 0);
    EXPECT_FALSE(Terminator.Launch(FinishFor(10)));
    Terminator.Stop();
    Pump.StepFor(11, 1);
    EXPECT_EQ(Actions, 0);
    EXPECT_FALSE(Terminator.IsTerminated());
    EXPECT_EQ(EventsTimerBehaviour::Instance()->PendingCount(), 0u);
}

TEST_F(CommonEventTerminatorTest, ForceCheckBeforeAnyLaunchAnswersTrue) {
    // The termination moment still has its initial value, which lies before any clock time.
    EXPECT_TRUE(Terminator.ForceCheck());
    EXPECT_TRUE(Terminator.IsTerminated());
    EXPECT_EQ(Actions, 0);
}

TEST_F(CommonEventTerminatorTest, ATerminatorGoneBeforeItsMomentLeavesNoTimer) {
    {
        // Its destructor cancels the timer; otherwise the host would keep a callback into a
        // destroyed object.
        CommonEventTerminator shortLived(TwoDays);
        shortLived.Initialize([this] { ++Actions; });
        EXPECT_FALSE(shortLived.Launch(FinishFor(5)));
    }
    Pump.StepFor(6, 1);
    EXPECT_EQ(Actions, 0);
}

// The values are converted as written: Local and Utc give the same number. 1.9 seconds truncates
// to 1, and one second before 1970 is -1, which wraps to 0xFFFFFFFF.
TEST(DateTimeExtTest, UnixSecondsOfTheClockValueAsItStands) {
    struct Case {
        DateTime value;
        std::uint32_t seconds;
    };
    const Case cases[] = {
        {DateTime(1970, 1, 1), 0},
        {DateTime(1970, 1, 1, 0, 0, 1, 900), 1},
        {DateTime(2024, 3, 1, 0, 0, 0, 0, Engine::DateTimeKind::Local), 1709251200},
        {DateTime(2024, 3, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc), 1709251200},
        {DateTime(1969, 12, 31, 23, 59, 59), 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToInvariantString());
        EXPECT_EQ(DateTimeExt::ToUnixTimestamp(c.value), c.seconds);
    }
    EXPECT_EQ(DateTimeExt::FromUnixTimestamp(0), DateTime(1970, 1, 1));
    const auto now = DateTime(2024, 3, 1, 9, 30, 15, 250, Engine::DateTimeKind::Local);
    // The 250 milliseconds are lost on the way, since only whole seconds are stored.
    EXPECT_EQ(DateTimeExt::FromUnixTimestamp(DateTimeExt::ToUnixTimestamp(now)), DateTime(2024, 3, 1, 9, 30, 15));
}

}  // namespace
}  // namespace Quillfern::Events::Core
