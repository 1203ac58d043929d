/*
 * Plays sessions on chosen days after an install and compares the retention events sent. PlayOn
 * moves the clock, raises the session counter and runs the checks, as one app start per listed
 * day. A second test uses an unknown install day to show that the row of days is counted without
 * it.
 */
#include "game/session/events/retention_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Events {
namespace {

using Session::LocalDate;

class RetentionEventsTest : public ::testing::Test {
protected:
    // One session on each listed day after install (0: the install day), with
    // every retention check run once per session.
    std::vector<std::string> PlayOn(const std::vector<int>& days) {
        for (int day : days) {
            clock.Date = Add(install, day);
            ++sessions;
            // Comes before the checks so that today is part of the row when the five-day check
            // reads it.
            events.SetLastPlayedDate();
            events.Send5DaysWithSessionsIfNeeded();
            events.Send2SessionsWithin2DaysIfNeeded();
            events.SendSessionInFirstDay();
            events.SendSessionInSecondDay();
        }
        return sink.Names();
    }
    // Steps one day at a time until the day number is reached, with its own month lengths, so the
    // calendar doesn't rest on DayNumber alone. From 28 December 2026, four steps give 29, 30, 31
    // December and 1 January 2027. Zero or negative days return the date unchanged.
    static LocalDate Add(LocalDate date, int days) {
        const int target = RetentionEvents::DayNumber(date) + days;
        while (RetentionEvents::DayNumber(date) < target) {
            static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const bool leap = (date.Year % 4 == 0 && date.Year % 100 != 0) || date.Year % 400 == 0;
            const int length = date.Month == 2 && leap ? 29 : Lengths[date.Month - 1];
            if (++date.Day > length) {
                date.Day = 1;
                if (++date.Month > 12) {
                    date.Month = 1;
                    ++date.Year;
                }
            }
        }
        return date;
    }

    // Close to the year's end, so that a row of five days crosses into January.
    LocalDate install{2026, 12, 28};
    int sessions = 0;
    Session::Testing::RecordingAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    Session::Testing::MemoryValueStore store;
    EventManagerHarrowdeck hub{sink, clock};
    // The callbacks read install and sessions at each call, so changes made by PlayOn are seen.
    // The members above must be declared first, because this object keeps references to them.
    RetentionEvents events{hub, store, clock, [this] { return std::optional<LocalDate>(install); },
                           [this] { return sessions; }};
};

TEST_F(RetentionEventsTest, EachEventFollowsTheDaysSinceInstallAndTheSessionCount) {
    struct Case {
        const char* name;
        std::vector<int> days;
        std::vector<std::string> events;
    };
    // In the last case the row reaches 3 on day 2, restarts at 1 on day 4 and is just 4 on day 7,
    // so the five-day event stays out. In the six-day case it goes out on day 4, and the stored
    // flag stops a repeat on day 5.
    const std::vector<Case> cases = {
        {"one session on the install day", {0}, {"day1session"}},
        {"two sessions on the install day", {0, 0}, {"day1session", "session_nearest2days"}},
        {"the second session two days later", {0, 2}, {"day1session", "session_nearest2days"}},
        {"the second session three days later", {0, 3}, {"day1session"}},
        {"the day after, twice: once", {0, 1, 1}, {"day1session", "session_nearest2days", "day2session"}},
        {"five days in a row across the year's end",
         {0, 1, 2, 3, 4, 5},
         {"day1session", "session_nearest2days", "day2session", "days5_session1_each"}},
        {"a gap breaks the row", {0, 1, 2, 4, 5, 6, 7}, {"day1session", "session_nearest2days", "day2session"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.Events.clear();
        // Drops the sent flags and the row of the case before; events keeps referring to the same
        // store object.
        store = {};
        sessions = 0;
        EXPECT_EQ(PlayOn(c.days), c.events);
    }
}

TEST_F(RetentionEventsTest, WithoutAnInstallDayNothingIsSentButDaysAreStillCounted) {
    // A session count of 1 would satisfy the first-day check, so it's the missing install day that
    // holds the event back.
    RetentionEvents unknown{hub, store, clock, [] { return std::optional<LocalDate>(); }, [] { return 1; }};
    clock.Date = install;
    unknown.SetLastPlayedDate();
    clock.Date = Add(install, 1);
    unknown.SetLastPlayedDate();
    // A second call on the same day must leave the row at 2.
    unknown.SetLastPlayedDate();
    unknown.SendSessionInFirstDay();
    unknown.SendSessionInSecondDay();
    unknown.Send5DaysWithSessionsIfNeeded();
    EXPECT_TRUE(sink.Events.empty());
    EXPECT_FALSE(unknown.GetDaysSinceInstall().has_value());
    EXPECT_EQ(unknown.GetDaysPlayedInARow(), 2);
    clock.Date = Add(install, 3);
    // The stored count is still 2, but the last played day is two days back, so the row reads as
    // 0.
    EXPECT_EQ(unknown.GetDaysPlayedInARow(), 0);
}

}  // namespace
}  // namespace Harrowdeck::Events
