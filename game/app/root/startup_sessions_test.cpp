// Session starts on the running app: each session the native side starts
// raises the analytics record's session counter once, then the hub's
// session start and the retention events follow. The first session is
// reported before the session services exist and still counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "game/app/root/session_start_gate.h"
#include "game/app/root/testing/startup_fixture.h"
#include "game/save/player_profile.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

class StartupSessionsTest : public Testing::StartupFixture {
protected:
    int Count(const std::string& event) const {
        const auto events = Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == event; }));
    }
    static int SessionCounter() {
        return Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>()->Analytics.Session();
    }
    bool RunUntilEvent(const std::string& event) {
        return RunUntil([&] { return Count(event) > 0; });
    }
    // The stand-in reports this install date, `days` before now.
    void InstalledDaysAgo(int days) {
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        Settings.InstallDateMs = now - days * 24LL * 3600 * 1000;
    }
};

TEST_F(StartupSessionsTest, EachLaunchCountsItsSessionAndSendsTheRetentionEventsOfItsDay) {
    InstalledDaysAgo(0);
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(RunUntilEvent("day1session"));
    EXPECT_EQ(SessionCounter(), 1);
    EXPECT_EQ(Count("start_session_1"), 1);
    EXPECT_EQ(Count("session_nearest2days"), 0);
    StopApp();

    // A second launch on the install day (the stand-in's event log spans both launches).
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(RunUntilEvent("session_nearest2days"));
    EXPECT_EQ(SessionCounter(), 2);
    EXPECT_EQ(Count("start_session_1"), 1);
    EXPECT_EQ(Count("day1session"), 1);
    EXPECT_EQ(Count("day2session"), 0);
}

TEST_F(StartupSessionsTest, ALaunchTheDayAfterInstallSendsTheSecondDayEvent) {
    InstalledDaysAgo(1);
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(RunUntilEvent("day2session"));
    EXPECT_EQ(Count("day1session"), 0);
    EXPECT_EQ(SessionCounter(), 1);
}

TEST(SessionStartGateTest, StartsBeforeTheHandlerWaitAndRunOnceEachInOrder) {
    SessionStartGate gate;
    int runs = 0;
    gate.Started();
    gate.Started();
    EXPECT_EQ(gate.Pending(), 2);
    gate.Attach([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(gate.Pending(), 0);
    gate.Started();
    EXPECT_EQ(runs, 3);
    gate.Detach();
    gate.Started();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(gate.Pending(), 1);
}

}  // namespace
}  // namespace Harrowdeck::App
