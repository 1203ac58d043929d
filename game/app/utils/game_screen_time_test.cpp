/*
 * Feeds clock readings to the counter over an in-memory analytics record and checks the stored
 * total, the held seconds, the reported minutes and the number of saves. Fixture joins the record,
 * the provider over it and the counter, whose callback collects the reports. A table covers growth
 * by whole minutes from several starting totals, and two more tests cover Save and a clock that
 * starts late or jumps.
 */
#include "game/app/utils/game_screen_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/session/core/game_counters.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::App {
namespace {

// The order of the members matters: the provider is built on the record and the counter on the
// provider. The callback holds this fixture's address, so a fixture must stay where it was built.
struct Fixture {
    explicit Fixture(std::int32_t stored) {
        record.Counters.Session = 1;
        record.Counters.NeedSendTimeEvent = true;
        record.Counters.GameScreenTime = stored;
    }
    Session::Testing::MemoryAnalyticsRecord record;
    Session::TimeGameScreenProvider total{record};
    std::vector<std::int32_t> reported;
    GameScreenTime time{total, [this](std::int32_t minutes) { reported.push_back(minutes); }};

    // The game's clock from `from` on for `seconds` seconds, one reading a second.
    void Play(std::int32_t from, std::int32_t seconds) {
        // Both ends are read, because the first reading only sets the start: 61 readings count 60
        // seconds.
        for (std::int32_t s = from; s <= from + seconds; ++s) time.OnGameSeconds(s);
    }
};

// The stored, played and held values are seconds, while the reported ones are minutes.
struct MinuteCase {
    const char* name;
    std::int32_t stored;
    std::int32_t played;
    std::int32_t storedAfter;
    std::int32_t held;
    std::vector<std::int32_t> reported;
};

TEST(GameScreenTimeTest, TheStoredTotalGrowsInWholeMinutesAndHundredsOfMinutesAreReported) {
    const std::vector<MinuteCase> cases = {
        {"under a minute", 0, 59, 0, 59, {}},
        {"a minute", 0, 60, 60, 0, {}},
        {"two minutes and a bit", 0, 130, 120, 10, {}},
        // Seconds saved past a minute complete it first.
        {"after a save mid-minute", 90, 30, 120, 0, {}},
        {"the hundredth minute", 99 * 60, 60, 100 * 60, 0, {100}},
        {"the five hundredth minute", 499 * 60, 60, 500 * 60, 0, {500}},
        {"past the last reported minute", 599 * 60, 60, 600 * 60, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.stored);
        f.Play(0, c.played);
        EXPECT_EQ(f.total.TimeGameScreen(), c.storedAfter);
        EXPECT_EQ(f.time.HeldSeconds(), c.held);
        EXPECT_EQ(f.reported, c.reported);
        // A whole minute is stored without writing the record.
        EXPECT_EQ(f.record.Saves, 0);
    }
}

TEST(GameScreenTimeTest, SaveAddsTheHeldSecondsAndWritesTheRecordAtOnce) {
    Fixture f(120);
    f.Play(0, 25);
    // The 25 held seconds on top of 120 give 145, so a save may leave the total between two
    // minutes.
    f.time.Save();
    EXPECT_EQ(f.total.TimeGameScreen(), 145);
    EXPECT_EQ(f.record.Saves, 1);
    EXPECT_EQ(f.record.Saved.GameScreenTime, 145);
    EXPECT_EQ(f.time.HeldSeconds(), 0);
    // Nothing is counted twice.
    f.time.Save();
    EXPECT_EQ(f.total.TimeGameScreen(), 145);
}

TEST(GameScreenTimeTest, AContinuedGamesClockCountsFromItsFirstReadingAndSkippedSecondsCount) {
    Fixture f(0);
    f.time.OnGameSeconds(500);
    EXPECT_EQ(f.time.HeldSeconds(), 0) << "the time played before this visit was counted again";
    // A long frame moves the clock on by several seconds at once.
    f.time.OnGameSeconds(503);
    EXPECT_EQ(f.time.HeldSeconds(), 3);
}

}  // namespace
}  // namespace Harrowdeck::App
