/*
 * Drives the checkers with a fake host, a settable clock and a frame pump, so days of waiting pass
 * without real delay. The fixture's Start wires both callbacks to the counters Progressed and
 * Reached, and the tests compare these after moving time or raising host events. Target and
 * Progress belong to the fixture, so what one checker records is seen by the next one in the same
 * test.
 */
#include "sdk/liveops/core/start_conditions/live_ops_condition_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "sdk/core/q_time.h"

namespace LiveOps {
namespace {

using Engine::DateTime;

// The host app as the checkers see it.
class TestHost : public ILiveOpsConditionHost {
public:
    int SessionNumber() const override { return Session; }
    int LevelsComplete() const override { return Levels; }
    Quillfern::Core::Event<>& SessionChanged() override { return Sessions; }
    Quillfern::Core::Event<>& NotLiveOpsLevelComplete() override { return LevelWon; }
    Quillfern::Core::Event<>& TutorialComplete() override { return Tutorial; }
    bool IsTutorialComplete() const override { return TutorialDone; }
    // Raising an event does not change these values; a test sets them first and then raises the
    // event, as a real host would update its count before reporting.
    int Session = 1, Levels = 0;
    bool TutorialDone = false;
    Quillfern::Core::Event<> Sessions, LevelWon, Tutorial;
};

class ConditionCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quillfern::Core::QTime::SetClock([this] { return _now; });
        // One frame is run before the timer host is asked for. The check matters because without a
        // host a future date would only log an error and never reach.
        _pump.Step();
        ASSERT_NE(TimerBehaviour::Instance(), nullptr);
    }
    // The clock function captures this fixture, so it is taken out before the fixture is
    // destroyed.
    void TearDown() override { Quillfern::Core::QTime::SetClock({}); }

    // The device clock and real time move together, frame by frame.
    void Advance(double seconds) {
        // Time moves in whole steps, so a span that is no multiple of 30 is rounded up:
        // Advance(31) moves 60 seconds.
        const double step = 30;
        for (double done = 0; done < seconds; done += step) {
            // The clock moves before the frame runs, so timers handled in that frame see the new
            // time.
            _now = _now.AddSeconds(step);
            _pump.Step(step);
        }
    }
    void Start(ILiveOpsConditionChecker& checker) {
        checker.Initialize([this](ILiveOpsConditionChecker&) { ++Progressed; },
                           [this](ILiveOpsConditionChecker&) { ++Reached; });
        checker.StartChecking(Target, Progress);
    }

    Engine::FramePump _pump;
    DateTime _now{2026, 12, 28, 23, 0, 0};  // a Monday
    TestHost Host;
    LiveopsEventConditionsMeta Target, Progress;
    int Progressed = 0, Reached = 0;
};

TEST_F(ConditionCheckerTest, DaysAfterInstallCountFromSevenOnTheInstallDay) {
    Target.days_since_install = 2;
    LiveOpsDayAfterInstallConditionChecker checker(_now, 7);
    Start(checker);
    Advance(31 * 3600.0 + 59 * 60);  // Wednesday 06:59
    EXPECT_EQ(Reached, 0);
    // Passes 07:00 and stops at 07:01, which shows that the wait ends at the start hour and not at
    // 23:00, the hour of the install.
    Advance(120);
    EXPECT_EQ(Reached, 1);
    EXPECT_TRUE(checker.IsReady());
    // One more day must not reach again.
    Advance(86400);
    EXPECT_EQ(Reached, 1);
}

TEST_F(ConditionCheckerTest, StartDateWaitsOrReachesAtOnceAndStopCancels) {
    struct Case {
        const char* Date;
        int ReachedAtStart;
    } cases[] = {{"", 1}, {"not a date", 1}, {"2026-12-28T22:00:00Z", 1}, {"2026-12-29T01:00:00Z", 0}};
    // The clock stands at 23:00, so 22:00 is already past and 01:00 on the next day is two hours
    // ahead. An empty or unreadable date does not hold the event back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date);
        Reached = 0;
        Target.start_date = c.Date;
        LiveOpsTimeConditionChecker checker;
        Start(checker);
        EXPECT_EQ(Reached, c.ReachedAtStart);
    }
    // The loop's last checker was destroyed while waiting, and its destructor stopped its timer,
    // so it cannot add to the count below. Target still holds the 01:00 date for these two.
    LiveOpsTimeConditionChecker waiting, stopped;
    Reached = 0;
    Start(waiting);
    Start(stopped);
    stopped.StopChecking();
    Advance(2 * 3600);
    EXPECT_EQ(Reached, 1);
    EXPECT_TRUE(waiting.IsReady());
    EXPECT_FALSE(stopped.IsReady());
}

TEST_F(ConditionCheckerTest, SessionsCountChangesFromTheNumberAtStart) {
    Target.sessions_since_install = 5;
    Host.Session = 3;
    LiveOpsSessionConditionChecker checker(Host);
    Start(checker);
    // The session checker reports its starting value once when the goal is not yet met.
    EXPECT_EQ(Progressed, 1);
    EXPECT_EQ(Progress.sessions_since_install, 3);
    Host.Session = 40;  // the count is not re-read from the host
    Host.Sessions.Raise();
    EXPECT_EQ(Progressed, 2);
    EXPECT_EQ(Reached, 0);
    // The count goes from 3 to 4 on the first event and to 5 on this one, which meets the goal.
    Host.Sessions.Raise();
    EXPECT_EQ(Reached, 1);
    // The subscription ended on reaching, so this event leaves the recorded count at 5.
    Host.Sessions.Raise();
    EXPECT_EQ(Progress.sessions_since_install, 5);
    EXPECT_EQ(Reached, 1);
}

TEST_F(ConditionCheckerTest, LevelsReReadTheHostAndStopUnsubscribes) {
    Target.levels_need = 10;
    // More wins than needed reach at once, and the real count of 12 is recorded, not the goal.
    Host.Levels = 12;
    LiveOpsLevelsNeedConditionChecker done(Host);
    Start(done);
    EXPECT_EQ(Reached, 1);
    EXPECT_EQ(Progress.levels_need, 12);

    Reached = 0;
    Host.Levels = 4;
    LiveOpsLevelsNeedConditionChecker waiting(Host), stopped(Host);
    Start(waiting);
    Start(stopped);
    // Both checkers start below the goal, which this kind does not report as progress.
    EXPECT_EQ(Progressed, 0);
    stopped.StopChecking();
    Host.Levels = 9;
    Host.LevelWon.Raise();
    // Only the checker still running reports: 9 is short of 10.
    EXPECT_EQ(Progressed, 1);
    Host.Levels = 10;
    Host.LevelWon.Raise();
    EXPECT_EQ(Reached, 1);
    EXPECT_TRUE(waiting.IsReady());
    // This is the check that proves the unsubscription. Stopping also drops the callbacks, so the
    // counters would look the same with a leftover subscription, but the checker would have become
    // ready at 10 wins.
    EXPECT_FALSE(stopped.IsReady());
}

TEST_F(ConditionCheckerTest, TutorialNeedsTheRecordedFlagTheHostsAnswerOrACompletion) {
    Target.after_completing_tutorial = true;
    LiveOpsTutorialConditionChecker waiting(Host);
    Start(waiting);
    EXPECT_EQ(Reached, 0);
    Host.Tutorial.Raise();
    EXPECT_EQ(Reached, 1);
    EXPECT_TRUE(Progress.after_completing_tutorial);
    // Progress still carries the flag set by the first checker, so this one reaches without any
    // event.
    LiveOpsTutorialConditionChecker recorded(Host);
    Start(recorded);
    EXPECT_EQ(Reached, 2);
    // Neither checker listens any more: the first ended its subscription and the second never made
    // one.
    Host.Tutorial.Raise();
    EXPECT_EQ(Reached, 2);

    // A player who finished the tutorial before the event was loaded.
    Progress.after_completing_tutorial = false;
    // With the recorded flag cleared above, only the host's own answer can make the next checker
    // reach at once.
    Host.TutorialDone = true;
    LiveOpsTutorialConditionChecker earlier(Host);
    Start(earlier);
    EXPECT_EQ(Reached, 3);
    EXPECT_TRUE(Progress.after_completing_tutorial) << "recorded for the next start";
}

TEST_F(ConditionCheckerTest, CheckersFollowTheTargetsInOrder) {
    // "0" and "false" convert to values that need no checker, and the limit of 3 days is stored
    // but makes none either.
    EXPECT_TRUE(
        CreateConditionCheckers(
            LiveopsEventConditionsMeta::FromConditions(
                {{"levels_need", "0"}, {"after_completing_tutorial", "false"}, {"max_days_after_install", "3"}}),
            Host, _now)
            .empty());
    // The map sorts its keys with after_completing_tutorial first, so the order checked below
    // comes from CreateConditionCheckers and not from the input. The date "x" cannot be parsed but
    // still counts as present.
    const auto all =
        CreateConditionCheckers(LiveopsEventConditionsMeta::FromConditions({{"levels_need", "3"},
                                                                            {"sessions_since_install", "2"},
                                                                            {"days_since_install", "1"},
                                                                            {"after_completing_tutorial", "true"},
                                                                            {"start_date", "x"}}),
                                Host, _now);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_NE(dynamic_cast<LiveOpsTimeConditionChecker*>(all[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<LiveOpsTutorialConditionChecker*>(all[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<LiveOpsDayAfterInstallConditionChecker*>(all[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<LiveOpsSessionConditionChecker*>(all[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<LiveOpsLevelsNeedConditionChecker*>(all[4].get()), nullptr);
}

}  // namespace
}  // namespace LiveOps
