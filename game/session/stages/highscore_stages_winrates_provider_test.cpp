/*
 * Runs the Klondike and Spider providers against an in-memory remote config and checks both the
 * returned list and the analytics event. Each table row builds its own RemoteWinrates, so a report
 * from one row cannot be counted in the next. The adaptive provider is null throughout, which
 * sends every lookup down the config path.
 */
#include "game/session/stages/highscore_stages_winrates_provider.h"

#include <gtest/gtest.h>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session {
namespace {

// Remote config feeding a providers' config wrapper, and the one report it may send.
struct RemoteWinrates {
    // Members are built in declaration order, so the sink and clock must stay above the hub, and
    // the hub and config above the wrapper that takes them.
    Testing::RecordingAnalyticsSink sink;
    Testing::FixedClock clock;
    Events::EventManagerHarrowdeck hub{sink, clock};
    Testing::MemoryRemoteConfig config;
    ConfigWrapper wrapper{config, &hub};

    // No report when `reason` is null.
    void ExpectReport(const char* reason, const std::string& key, const char* message) const {
        if (reason == nullptr) {
            EXPECT_TRUE(sink.Events.empty());
            return;
        }
        // The fatal check leaves this helper before Events[0] is read from an empty list; the
        // calling test goes on with its next row.
        ASSERT_EQ(sink.Events.size(), 1u);
        const auto& e = sink.Events[0];
        EXPECT_EQ(e.Name, "game_handled_exception");
        EXPECT_EQ(std::get<std::string>(*e.Find("source")), "config");
        EXPECT_EQ(std::get<std::string>(*e.Find("reason")), reason);
        // The config key given as paramName arrives in the event's "object" field.
        EXPECT_EQ(std::get<std::string>(*e.Find("object")), key);
        EXPECT_EQ(std::get<std::string>(*e.Find("message")), message);
    }
};

TEST(HighscoreStagesWinratesTest, RemoteListsAreCheckedAndFallBackToTheStageDefaults) {
    struct Case {
        const char* name;
        DrawMode draw;
        std::int32_t stage;
        const char* remote;  // nullptr: no value
        std::vector<std::int32_t> expected;
        const char* reportedKey;  // nullptr: no report
        const char* reportedMessage;
    };
    // Rows with a bad remote value expect the defaults of their own draw mode and stage: "45,52"
    // parses, but 52 is not a multiple of 5, so Draw3 stage 2 falls back to {50, 60}.
    const Case cases[] = {
        {"missing value at stage 14 reads stage 10",
         DrawMode::Draw1,
         14,
         nullptr,
         {10},
         "winrate_stage10",
         "invalid winRate: "},
        {"valid Draw3 list", DrawMode::Draw3, 2, "45;50", {45, 50}, nullptr, nullptr},
        {"comma and semicolon with spaces", DrawMode::Draw1, 1, " 20, 30;+40 ", {20, 30, 40}, nullptr, nullptr},
        {"not a multiple of 5", DrawMode::Draw3, 2, "45,52", {50, 60}, "winrate_d3_stage2", "invalid winRate: 45,52"},
        {"empty piece", DrawMode::Draw3, 2, "45,,50", {50, 60}, "winrate_d3_stage2", "invalid winRate: 45,,50"},
        {"above 100", DrawMode::Draw1, 4, "105", {10, 20}, "winrate_stage4", "invalid winRate: 105"},
        {"negative", DrawMode::Draw1, 5, "-5", {10}, "winrate_stage5", "invalid winRate: -5"},
        {"Draw3 defaults after stage 4",
         DrawMode::Draw3,
         7,
         nullptr,
         {20, 30},
         "winrate_d3_stage7",
         "invalid winRate: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteWinrates remote;
        // A null remote leaves the key unset. The stage is capped as in the provider; otherwise a
        // value for stage 14 would be stored where nothing reads it.
        if (c.remote)
            remote.config.Values[HighscoreStagesWinratesProvider::GetConfigKey(c.draw, std::min(c.stage, 10))] =
                c.remote;
        HighscoreStagesWinratesProviderKlondike provider(remote.wrapper, nullptr, [&] { return c.draw; });
        EXPECT_EQ(provider.GetWinratesForStage(c.stage), c.expected);
        // The key parameter is a std::string, which must not be built from a null pointer, hence
        // the "" for rows without a report. Their null message is not read, because a null reason
        // returns first.
        remote.ExpectReport(c.reportedKey ? "converting_exception" : nullptr, c.reportedKey ? c.reportedKey : "",
                            c.reportedMessage);
    }
}

TEST(HighscoreStagesWinratesTest, SpiderReadsTheKeyOfTheSuitsModeAndReportsAnEmptyValueAsNoData) {
    struct Case {
        const char* name;
        SuitsMode suits;
        std::int32_t stage;
        const char* remote;  // nullptr: no value
        std::vector<std::int32_t> expected;
        const char* reason;  // nullptr: no report
        const char* message;
    };
    // The stage 14 row caps the key at stage 10, while the default table clamps to stage 4: 50 -
    // 30 = 20, so {10, 20}. Four suits at stage 1 start from 30, so {20, 30}.
    const Case cases[] = {
        {"valid four-suit list", SuitsMode::Suits4, 3, "15,20", {15, 20}, nullptr, nullptr},
        {"missing one-suit value", SuitsMode::Suits1, 1, nullptr, {60, 70}, "no_data", "value is empty"},
        {"two suits, stage 14 reads stage 10", SuitsMode::Suits2, 14, "", {10, 20}, "no_data", "value is empty"},
        {"not a multiple of 5", SuitsMode::Suits4, 1, "33", {20, 30}, "converting_exception", "invalid winRate: 33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteWinrates remote;
        // One key serves both to store the value and to check the report.
        const auto key = HighscoreStagesWinratesProviderSpider::GetConfigKey(c.suits, std::min(c.stage, 10));
        if (c.remote) remote.config.Values[key] = c.remote;
        HighscoreStagesWinratesProviderSpider provider(remote.wrapper, nullptr, [&] { return c.suits; });
        EXPECT_EQ(provider.GetWinratesForStage(c.stage), c.expected);
        remote.ExpectReport(c.reason, key, c.message);
    }
    // The loop takes its keys from GetConfigKey itself, so a changed format would go unnoticed
    // there; this literal pins it.
    EXPECT_EQ(HighscoreStagesWinratesProviderSpider::GetConfigKey(SuitsMode::Suits2, 7), "winrate2_stage7");
}

}  // namespace
}  // namespace Harrowdeck::Session
