/*
 * Checks when the state timer fires, that it fires once, and that a new arming or a stop replaces
 * it. Frames are pumped by hand, while the server clock is set 500 seconds behind the device
 * clock.
 */
#include "sdk/tournaments/event/event_state_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/frame_pump.h"
#include "sdk/core/q_time.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {
namespace {

class EventStateControllerTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        Core::QTime::SetClock([this] { return Engine::DateTime::FromUnixMilliseconds(Device * 1000).ToLocalTime(); });
        // Makes a mix-up of the clocks visible: by device time, Now + 500, a tournament that
        // finishes at Now + 100 would be over and nothing would be armed.
        Clock.UpdateTimeStamp(Now);  // the server is behind the device
    }
    void TearDown() override {
        // The installed clock captures this fixture, so it is replaced before the fixture goes
        // away.
        Core::QTime::SetClock({});
        TournamentsHostFixture::TearDown();
    }
    std::unique_ptr<TournamentEvent> Tournament(std::int64_t start, std::int64_t finish) {
        TournamentsResponseTournamentData t;
        t.Uuid = "t-1";
        TournamentsResponseTournamentInfoData info;
        info.Name = "Cup";
        info.StartTime = start;
        info.EndTime = finish;
        t.InfoOptionalField = {info};
        TournamentsResponseData holder;
        holder.TournamentOptionalField = {t};
        return std::make_unique<TournamentEvent>(holder,
                                                 TournamentEventContext{Storage.get(), &Clock, {}, {}, {}, {}, {}});
    }

    std::int64_t Device = 1'800'000'500;
    const std::int64_t Now = 1'800'000'000;
    TimeStampController Clock;
    Engine::FramePump FramePump;
    // Declared after Clock, which it holds by reference, so it is destroyed first.
    EventStateController States{Clock};
    int Fired = 0;
};

TEST_F(EventStateControllerTest, TheTimerWakesOneSecondPastTheStartOrTheEndAndOnlyOnce) {
    const struct {
        const char* Name;
        std::int64_t Start;
        std::int64_t Finish;
        int Seconds;  // until it fires; 0: nothing armed
    } cases[] = {
        {"starts in 10 s", Now + 10, Now + 100, 11},
        {"started 5 s ago, ends in 100 s", Now - 5, Now + 100, 101},
        {"starts now", Now, Now + 100, 1},
        {"ended", Now - 100, Now, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Fired = 0;
        const auto tournament = Tournament(c.Start, c.Finish);
        States.TryScheduleStateChange(*tournament, [this] { ++Fired; });
        EXPECT_EQ(States.IsScheduled(), c.Seconds > 0);
        if (c.Seconds == 0) continue;
        // For a delay of 11 this stops at 10.5 seconds, the next step reaches 11.5, and the long
        // one would show a repeat.
        FramePump.StepFor(c.Seconds - 0.5, 0.25);
        EXPECT_EQ(Fired, 0);
        FramePump.StepFor(1, 0.25);
        EXPECT_EQ(Fired, 1);
        FramePump.StepFor(300, 1);
        EXPECT_EQ(Fired, 1);
    }
}

TEST_F(EventStateControllerTest, ANewArmingOrAStopReplacesTheWakeUp) {
    const auto first = Tournament(Now + 10, Now + 100);
    // The increments tell the callbacks apart. The first would fire at 11 seconds, so 0 after 20
    // shows it was replaced; the second is due at 31, inside the 32 pumped in all.
    States.TryScheduleStateChange(*first, [this] { Fired += 1; });
    const auto second = Tournament(Now + 30, Now + 100);
    States.TryScheduleStateChange(*second, [this] { Fired += 10; });
    FramePump.StepFor(20, 1);
    EXPECT_EQ(Fired, 0);
    FramePump.StepFor(12, 1);
    EXPECT_EQ(Fired, 10);

    States.TryScheduleStateChange(*second, [this] { Fired += 100; });
    States.TryStopScheduledAction();
    FramePump.StepFor(200, 1);
    EXPECT_EQ(Fired, 10);
    // Pumping does not move the server clock, which still reads Now: 50 behind gives -49, raised
    // to 0, and 50 ahead gives 51.
    EXPECT_EQ(States.CalculateTargetTime(Now - 50), 0);
    EXPECT_EQ(States.CalculateTargetTime(Now + 50), 51);
}

}  // namespace
}  // namespace Quillfern::Tournaments
