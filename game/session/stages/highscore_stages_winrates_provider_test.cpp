#include "game/session/stages/highscore_stages_winrates_provider.h"

#include <gtest/gtest.h>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session {
namespace {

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
        Testing::RecordingAnalyticsSink sink;
        Testing::FixedClock clock;
        Events::EventManagerHarrowdeck hub(sink, clock);
        Testing::MemoryRemoteConfig config;
        if (c.remote)
            config.Values[HighscoreStagesWinratesProvider::GetConfigKey(c.draw, std::min(c.stage, 10))] = c.remote;
        ConfigWrapper wrapper(config, &hub);
        HighscoreStagesWinratesProviderKlondike provider(wrapper, nullptr, [&] { return c.draw; });
        EXPECT_EQ(provider.GetWinratesForStage(c.stage), c.expected);
        if (c.reportedKey == nullptr) {
            EXPECT_TRUE(sink.Events.empty());
            continue;
        }
        ASSERT_EQ(sink.Events.size(), 1u);
        const auto& e = sink.Events[0];
        EXPECT_EQ(e.Name, "game_handled_exception");
        EXPECT_EQ(std::get<std::string>(*e.Find("source")), "config");
        EXPECT_EQ(std::get<std::string>(*e.Find("reason")), "converting_exception");
        EXPECT_EQ(std::get<std::string>(*e.Find("object")), c.reportedKey);
        EXPECT_EQ(std::get<std::string>(*e.Find("message")), c.reportedMessage);
    }
}

}  // namespace
}  // namespace Harrowdeck::Session
