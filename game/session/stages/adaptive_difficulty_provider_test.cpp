/*
 * Runs the adaptive difficulty provider against in-memory config, store and analytics to check its
 * tables, start-up, run-end steps and Draw3 limit. A test fills the config, the saved index and
 * the draw mode first and then calls Make, because Init reads them there. Results are checked in
 * three places: the provider's index, the index left in the store and the names of the events
 * sent.
 */
#include "game/session/stages/adaptive_difficulty_provider.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/highscore_stages_winrates_provider.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session {
namespace {

// The members depend on each other in order: the hub uses the sink and clock, the wrapper the
// config and hub, and the provider the wrapper, store and settings. The provider is declared last
// so that it is destroyed first.
class AdaptiveDifficultyTest : public ::testing::Test {
protected:
    AdaptiveDifficultyProvider& Make() {
        // Replaces an earlier provider, so another Make acts like a new launch on the same store.
        // The callback reads gameDrawMode at each call, which lets a test change the mode after
        // start-up.
        provider.emplace(wrapper, store, settings, [this] { return gameDrawMode; });
        provider->Init();
        return *provider;
    }
    std::vector<std::string> Events() const { return sink.Names(); }

    Testing::RecordingAnalyticsSink sink;
    Testing::FixedClock clock;
    Events::EventManagerHarrowdeck hub{sink, clock};
    Testing::MemoryRemoteConfig config;
    ConfigWrapper wrapper{config, &hub};
    Testing::MemoryValueStore store;
    Testing::PlayerSettingsData settings;
    // Empty means that no game is current; the draw mode then comes from the settings.
    std::optional<DrawMode> gameDrawMode;
    std::optional<AdaptiveDifficultyProvider> provider;
};

TEST_F(AdaptiveDifficultyTest, BalancesFollowTheTable) {
    const auto balances = AdaptiveDifficultyProvider::CreateBalances();
    ASSERT_EQ(balances.size(), 10u);
    EXPECT_EQ(balances[0].GetWinrates(1), (std::vector<std::int32_t>{100, 95, 90, 85, 80}));
    EXPECT_EQ(balances[0].GetWinrates(2), std::vector<std::int32_t>{75});
    // Tables 4 and 5 lie on either side of the missing start of 55, so evenly spaced starts would
    // fail here.
    EXPECT_EQ(balances[4].GetWinrates(1), std::vector<std::int32_t>{60});
    EXPECT_EQ(balances[5].GetWinrates(1), std::vector<std::int32_t>{50});
    EXPECT_EQ(balances[9].GetWinrates(6), std::vector<std::int32_t>{5});
    // Stage 8 falls back to the sixth list, 40 - 25 = 15, and stage 0 to the first, 40.
    EXPECT_EQ(balances[7].GetWinrates(8), std::vector<std::int32_t>{15});
    EXPECT_EQ(balances[7].GetWinrates(0), std::vector<std::int32_t>{40});
}

TEST_F(AdaptiveDifficultyTest, StartUpByRemoteConfigAndSavedIndex) {
    struct Case {
        const char* name;
        const char* enabled;      // nullptr: no remote value
        const char* switchList;   // nullptr: no remote value
        std::int32_t savedIndex;  // -1: nothing saved
        DrawMode playerDraw;
        bool expectEnabled;
        std::int32_t expectIndex;
        std::int32_t expectSavedIndex;  // -1: key absent
        std::vector<std::string> expectEvents;
    };
    // The rejected values lie just outside their limits: 2 for a switch of 0 or 1, and 10 for
    // steps that may reach 9. The Draw3 row expects a current index of 3 but a saved index of 1,
    // since start-up clamps without saving.
    const Case cases[] = {
        {"off by default", nullptr, "-2;-1;0;1;2", -1, DrawMode::Draw1, false, 0, -1, {}},
        {"enabled 2 is reported and read as 0",
         "2",
         "-2;-1;0;1;2",
         -1,
         DrawMode::Draw1,
         false,
         0,
         -1,
         {"game_handled_exception"}},
        {"first launch saves 7 and reports -1", "1", "-2;-1;0;1;2", -1, DrawMode::Draw1, true, 7, 7, {"g_segment_get"}},
        {"Draw3 player with saved 1 plays 3, saved stays 1",
         "1",
         "0",
         1,
         DrawMode::Draw3,
         true,
         3,
         1,
         {"g_segment_get"}},
        {"saved index kept quietly", "1", "0", 4, DrawMode::Draw1, true, 4, 4, {}},
        {"switch value 10 disables with a report",
         "1",
         "10",
         -1,
         DrawMode::Draw1,
         false,
         0,
         -1,
         {"game_handled_exception"}},
        {"empty piece disables with a report",
         "1",
         "1;;2",
         -1,
         DrawMode::Draw1,
         false,
         0,
         -1,
         {"game_handled_exception"}},
        {"no switch list disables silently", "1", nullptr, -1, DrawMode::Draw1, false, 0, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Config, store and recorded events are emptied for each row, as a saved index or event
        // left by the row before would change the result.
        config.Values.clear();
        store = Testing::MemoryValueStore{};
        sink.Events.clear();
        // A null leaves the key out, so the provider's own default is what gets tested.
        if (c.enabled) config.Values["adaptivediff_enabled"] = c.enabled;
        if (c.switchList) config.Values["adaptivediff_switch_balance"] = c.switchList;
        if (c.savedIndex >= 0) store.SetInt("adaptivediff_index", c.savedIndex);
        settings.Draw = c.playerDraw;
        auto& p = Make();
        EXPECT_EQ(p.Enabled(), c.expectEnabled);
        // Init returns before it sets the index when the feature is off, so the index is compared
        // only for enabled rows.
        if (c.expectEnabled) {
            EXPECT_EQ(p.CurrentBalanceIndex(), c.expectIndex);
        }
        EXPECT_EQ(store.GetInt("adaptivediff_index", -1), c.expectSavedIndex);
        EXPECT_EQ(Events(), c.expectEvents);
    }
}

TEST_F(AdaptiveDifficultyTest, FirstChoiceReportsSegmentWithEmptyOldSegment) {
    config.Values = {{"adaptivediff_enabled", "1"}, {"adaptivediff_switch_balance", "0"}};
    Make();
    ASSERT_EQ(sink.Events.size(), 1u);
    const auto& e = sink.Events[0];
    EXPECT_EQ(sink.Keys(0), (std::vector<std::string>{"new_seg", "old_seg", "recalc_count", "category"}));
    // Index 7 is expected as segment 8, and the old index -1 as an empty text instead of a number.
    EXPECT_EQ(std::get<std::int32_t>(*e.Find("new_seg")), 8);
    EXPECT_EQ(std::get<std::string>(*e.Find("old_seg")), "");
    // The count starts from 0 in an empty store, so the first choice makes it 1, in the event and
    // in the store.
    EXPECT_EQ(std::get<std::int32_t>(*e.Find("recalc_count")), 1);
    EXPECT_EQ(store.GetInt("adaptivediff_recalc", 0), 1);
}

TEST_F(AdaptiveDifficultyTest, RunEndMovesTheIndexByTheStepOfItsStage) {
    struct Case {
        std::int32_t startIndex;
        std::int32_t finishStage;
        std::int32_t expectIndex;
    };
    // Switch list -2;-1;0;1;2 from balance 7.
    const Case cases[] = {{7, 1, 5}, {7, 2, 6}, {7, 3, 7}, {7, 4, 8}, {7, 5, 9},
                          {7, 9, 9}, {7, 0, 5}, {1, 1, 0}, {9, 5, 9}};
    // The rows cover steps inside the list, stages outside it and both ends of the index range.
    // Stage 9 takes the fifth step and stage 0 the first; 1 - 2 is held at 0 and 9 + 2 at 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.startIndex << " ending at stage " << c.finishStage);
        config.Values = {{"adaptivediff_enabled", "1"}, {"adaptivediff_switch_balance", "-2;-1;0;1;2"}};
        store = Testing::MemoryValueStore{};
        store.SetInt("adaptivediff_index", c.startIndex);
        auto& p = Make();
        // Drops whatever start-up sent, so that the check below sees only the event of the run's
        // end.
        sink.Events.clear();
        p.UpdateBalanceIndex(c.finishStage);
        EXPECT_EQ(p.CurrentBalanceIndex(), c.expectIndex);
        EXPECT_EQ(store.GetInt("adaptivediff_index", -1), c.expectIndex);
        // Reported also when the index stays.
        EXPECT_EQ(Events(), std::vector<std::string>{"g_segment_get"});
    }
}

TEST_F(AdaptiveDifficultyTest, Draw3GameClampsTheIndexWhenWinRatesAreAsked) {
    config.Values = {{"adaptivediff_enabled", "1"}, {"adaptivediff_switch_balance", "0"}};
    store.SetInt("adaptivediff_index", 0);
    auto& p = Make();
    EXPECT_EQ(p.GetWinRatesForStage(1), (std::vector<std::int32_t>{100, 95, 90, 85, 80}));
    sink.Events.clear();
    gameDrawMode = DrawMode::Draw3;
    // Draw3 lifts index 0 to 3, and table 3 starts at 80 - 15 = 65.
    EXPECT_EQ(p.GetWinRatesForStage(1), std::vector<std::int32_t>{65});
    EXPECT_EQ(p.CurrentBalanceIndex(), 3);
    EXPECT_EQ(Events(), std::vector<std::string>{"g_segment_get"});
    EXPECT_EQ(store.GetInt("adaptivediff_index", -1), 0);  // not written back
}

TEST_F(AdaptiveDifficultyTest, WinRateProviderAsksTheAdaptiveDifficultyWhenOn) {
    config.Values = {{"adaptivediff_enabled", "1"}, {"adaptivediff_switch_balance", "0"}};
    auto& p = Make();
    HighscoreStagesWinratesProviderKlondike winrates(wrapper, &p, [] { return DrawMode::Draw1; });
    // The first choice is table 7, whose sixth list also serves stage 8: 40 - 5 * 5 = 15.
    EXPECT_EQ(winrates.GetWinratesForStage(8), std::vector<std::int32_t>{15});
}

}  // namespace
}  // namespace Harrowdeck::Session
