/*
 * Checks the calendar arithmetic behind the period stamps and then the life of a HighScoreRecord:
 * first load, reset of outdated periods, updates, the next record to beat, deletion and migration.
 * The tests share a pattern: set the clock or the stores, build a record, call LoadData, then
 * compare the live scores, the cache and the stored copy. A fixed clock makes each stamp
 * predictable, and a second record over the same store stands for a later start of the app.
 */
#include "game/session/stages/high_score_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/session/ports/calendar.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session {
namespace {

using Testing::FixedClock;
using Testing::MemoryRecordStore;
using Testing::MemoryValueStore;

class HighScoreRecordTest : public ::testing::Test {
protected:
    // Each call gives an unloaded record over the shared stores, so its first LoadData really
    // reads what an earlier record saved.
    HighScoreRecord MakeRecord() { return HighScoreRecord(store, values, clock); }

    MemoryRecordStore<HighScoresData> store;
    MemoryValueStore values;
    FixedClock clock;
};

TEST(CalendarTest, WeekStartsOnMondayAndSundayBelongsToThePreviousMonday) {
    struct Case {
        LocalDate date;
        LocalDate monday;
        int weekday;
    };
    // Weekday counts from Sunday as 0, so Sunday the 27th goes back six days to the 21st. Friday
    // 2027-01-01 goes back four days into December, and 2024-03-01 goes back four days past
    // February 29 to the 26th.
    const Case cases[] = {
        {{2026, 12, 21}, {2026, 12, 21}, 1},                                     // Monday
        {{2026, 12, 26}, {2026, 12, 21}, 6},                                     // Saturday
        {{2026, 12, 27}, {2026, 12, 21}, 0},                                     // Sunday
        {{2026, 12, 28}, {2026, 12, 28}, 1}, {{2027, 1, 1}, {2026, 12, 28}, 5},  // across the year
        {{2024, 3, 1}, {2024, 2, 26}, 5},                                        // across a leap February
        {{1, 1, 1}, {1, 1, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.date.Year << "-" << c.date.Month << "-" << c.date.Day);
        EXPECT_EQ(Calendar::Weekday(c.date), c.weekday);
        EXPECT_EQ(Calendar::MondayOfWeek(c.date), c.monday);
        // The last tick before the next midnight must still give the same date.
        EXPECT_EQ(Calendar::DateFromTicks(Calendar::MidnightTicks(c.date) + Calendar::TicksPerDay - 1), c.date);
    }
    // 2001-01-01 midnight in .NET ticks.
    EXPECT_EQ(Calendar::MidnightTicks({2001, 1, 1}), 631139040000000000LL);
    // A damaged stored stamp reads as the calendar's first or last day.
    EXPECT_EQ(Calendar::DateFromTicks(-5), (LocalDate{1, 1, 1}));
    EXPECT_EQ(Calendar::DateFromTicks(std::numeric_limits<std::int64_t>::max()), (LocalDate{9999, 12, 31}));
}

TEST_F(HighScoreRecordTest, FirstLoadGivesEveryPeriodZeroWithCurrentStampsAndSaves) {
    auto record = MakeRecord();
    record.LoadData();
    // The assertion has to stop the test here, because the [] lookup below would create an empty
    // entry if nothing had been saved.
    ASSERT_EQ(store.Records.count("highscores"), 1u);
    const auto& saved = store.Records["highscores"];
    for (auto p : record.Periods) {
        SCOPED_TRACE(ToString(p));
        EXPECT_EQ(saved.HighScores.at(static_cast<int>(p)), 0);
        EXPECT_EQ(saved.HighScoresTimeSet.at(static_cast<int>(p)), record.GetCurrentTimeValueFor(p));
    }
    // Key 3 is the month, stamped as 2026 * 100 + 12; key 4 is all time, whose stamp is 0.
    EXPECT_EQ(saved.HighScoresTimeSet.at(3), 202612);
    EXPECT_EQ(saved.HighScoresTimeSet.at(4), 0);
}

TEST_F(HighScoreRecordTest, OutdatedPeriodsResetOnLoadByTheLocalCalendar) {
    struct Case {
        const char* name;
        LocalDate setOn;
        LocalDate loadedOn;
        bool dayKept, weekKept, monthKept;
    };
    // The periods expire independently. 2026-12-31 and 2027-01-01 share the Monday 2026-12-28, so
    // the week's score stays while the month changes from 202612 to 202701. 2027-01-04 is itself a
    // Monday and ends the week too. 2026-11-01 is a Sunday, so by November 30 only the month still
    // matches.
    const Case cases[] = {
        {"same day", {2026, 12, 23}, {2026, 12, 23}, true, true, true},
        {"next day", {2026, 12, 23}, {2026, 12, 24}, false, true, true},
        {"set on Sunday, read that Sunday", {2026, 12, 27}, {2026, 12, 27}, true, true, true},
        {"set on Sunday, read next Monday", {2026, 12, 27}, {2026, 12, 28}, false, false, true},
        {"December record read in January, same week", {2026, 12, 31}, {2027, 1, 1}, false, true, false},
        {"December record read in January, next week", {2026, 12, 31}, {2027, 1, 4}, false, false, false},
        {"first of month kept to its last day", {2026, 11, 1}, {2026, 11, 30}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.Records.clear();
        clock.Date = c.setOn;
        {
            // This record goes out of scope before the date changes, so the scores checked below
            // come from the store.
            auto record = MakeRecord();
            record.LoadData();
            record.UpdateHighScores(700);
        }
        clock.Date = c.loadedOn;
        auto record = MakeRecord();
        record.LoadData();
        EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::Day), c.dayKept ? 700 : 0);
        EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::Week), c.weekKept ? 700 : 0);
        EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::Month), c.monthKept ? 700 : 0);
        EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::AllTime), 700);
        // The cache is copied after the reset, so it must not show the expired score either.
        EXPECT_EQ(record.GetCachedHighScoreForPeriod(HighScorePeriod::Day), c.dayKept ? 700 : 0);
    }
}

TEST_F(HighScoreRecordTest, UpdateRaisesOnlyLowerPeriodsAndCacheKeepsThePreviousRecords) {
    auto record = MakeRecord();
    record.LoadData();
    record.UpdateHighscore(HighScorePeriod::AllTime, 800);
    record.UpdateHighscore(HighScorePeriod::Month, 450);
    record.UpdateHighscore(HighScorePeriod::Week, 300);
    // This load puts 800, 450, 300 and 0 into the cache. The 500 that follows raises the last
    // three live records and leaves the cache alone.
    record.LoadData();
    record.UpdateHighScores(500);
    EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::AllTime), 800);
    EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::Month), 500);
    EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::Week), 500);
    EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::Day), 500);
    // The cache is what was loaded, until the next load.
    EXPECT_EQ(record.GetCachedHighScoreForPeriod(HighScorePeriod::Month), 450);
    EXPECT_EQ(record.GetCachedHighScoreForPeriod(HighScorePeriod::Day), 0);
    EXPECT_EQ(store.Records["highscores"].HighScores.at(2), 500);
}

TEST_F(HighScoreRecordTest, NextHighScoreToBeat) {
    struct Case {
        const char* name;
        int allTime, month, week, day, total;
        int expected;
        HighScorePeriod period;
    };
    // In the first row 450 is the smallest record at or above 400. In the second, three periods
    // tie at 600 and the month, the longest of them, wins. When no record qualifies, as with a
    // total of 1000, the all-time record is returned although it is already passed.
    const Case cases[] = {
        {"smallest record above the total", 900, 600, 600, 450, 400, 450, HighScorePeriod::Day},
        {"tie goes to the longer period", 900, 600, 600, 600, 400, 600, HighScorePeriod::Month},
        {"everything passed gives all time", 900, 600, 600, 450, 1000, 900, HighScorePeriod::AllTime},
        {"no records", 0, 0, 0, 0, 10, 0, HighScorePeriod::AllTime},
        {"equal to the total still to beat", 900, 500, 0, 0, 500, 500, HighScorePeriod::Month},
        {"zero is not a record", 900, 0, 0, 0, 0, 900, HighScorePeriod::AllTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.Records.clear();
        // A new record is needed for each row, since one that has loaded wouldn't notice the
        // cleared store.
        auto record = MakeRecord();
        record.LoadData();
        record.UpdateHighscore(HighScorePeriod::AllTime, c.allTime);
        record.UpdateHighscore(HighScorePeriod::Month, c.month);
        record.UpdateHighscore(HighScorePeriod::Week, c.week);
        record.UpdateHighscore(HighScorePeriod::Day, c.day);
        HighScorePeriod period{};
        EXPECT_EQ(record.GetNextHighScore(period, c.total), c.expected);
        EXPECT_EQ(period, c.period);
    }
}

TEST_F(HighScoreRecordTest, ResetDeletesTheFileAndMinimumIgnoresZeroes) {
    auto record = MakeRecord();
    record.LoadData();
    EXPECT_EQ(record.GetMinimumHighscore(), 2147483647);
    EXPECT_FALSE(record.HasAnyHighscore());
    record.UpdateHighScores(300);
    // Unlike UpdateHighScores, this call sets the score unconditionally, so it can lower the day's
    // 300 to 120.
    record.UpdateHighscore(HighScorePeriod::Day, 120);
    EXPECT_EQ(record.GetMinimumHighscore(), 120);
    EXPECT_TRUE(record.HasAnyHighscore());
    record.ResetHighScores();
    EXPECT_EQ(store.Records.count("highscores"), 0u);
    for (auto p : record.Periods) EXPECT_EQ(record.GetHighScoreForPeriod(p), 0);
}

TEST_F(HighScoreRecordTest, MigrationTakesTheLargerLegacyRecordsAndResetsOutdatedOnes) {
    const auto today = Calendar::MidnightTicks(clock.Date);
    // The keys are written out in full, so a change in how the legacy names are built fails here.
    values.SetInt("highscoreAllTime", 1200);
    values.SetInt("highscoreDay", 90);
    values.SetLong("highscoreDaytimeSet", today);
    values.SetInt("highscoreMonth", 50);  // below the all-time record folded in below
    auto record = MakeRecord();
    record.MigrateToSerializer();
    EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::AllTime), 1200);
    EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::Day), 90);
    // The month has no legacy stamp, so the current one set by the first load stands and the 50 is
    // kept.
    EXPECT_EQ(record.GetHighScoreForPeriod(HighScorePeriod::Month), 50);
    EXPECT_EQ(store.Records["highscores"].HighScores.at(4), 1200);
}

}  // namespace
}  // namespace Harrowdeck::Session
