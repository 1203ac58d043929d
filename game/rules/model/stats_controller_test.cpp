/*
 * Plays finished games through a StatsController whose stores are maps in memory, then checks the
 * records it kept. The fixture's Finish does one whole round: it fills a game, makes it the
 * current one, moves it to Finished and detaches it again. The legacy tests instead put JSON text
 * into the store and run the migration, or give the text straight to FromLegacyJson.
 */
#include "game/rules/model/stats_controller.h"

#include <gtest/gtest.h>

#include <map>

namespace Harrowdeck::Scripts::Klondike::Statistics {
namespace {

using namespace Harrowdeck::Core;

// Records and legacy texts sit in separate maps, so a migrated record shows up in `records` only
// if the controller really saved it. Both maps are public for tests to fill and inspect.
class MemoryStats final : public IStatsStore {
public:
    [[nodiscard]] std::optional<StatsModel> Load(const std::string& key) const override {
        auto it = records.find(key);
        return it == records.end() ? std::nullopt : std::optional<StatsModel>(it->second);
    }
    void Save(const std::string& key, const StatsModel& s) override { records[key] = s; }
    void Delete(const std::string& key) override { records.erase(key); }
    [[nodiscard]] std::string LoadLegacyText(const std::string& key) const override {
        auto it = legacy.find(key);
        return it == legacy.end() ? "" : it->second;
    }
    std::map<std::string, StatsModel> records;
    std::map<std::string, std::string> legacy;
};

// Filled by position, so the field order matters: {Won, 120, 90, 0, 500} is a win in 120 seconds
// with 90 moves, no undo and a score of 500. The last two fields may be left out.
struct Finished {
    GameResult result;
    int seconds, moves, undos, score;
    ETypeScore type = ETypeScore::Standard;
    GameMode mode = GameMode::Random;
};

class Stats : public ::testing::Test {
protected:
    // The controller keeps references to both stores, so they are declared before it: they are
    // built first and destroyed last.
    Stats() : controller(store, values) { controller.Init(); }
    void Finish(const Finished& f, DrawMode draw = DrawMode::Draw1) {
        GameBase game;
        game.DrawMode = draw;
        game.Result = f.result;
        game.ScoreMode = f.type;
        game.GameMode = f.mode;
        game.Stats.TimeInSeconds = f.seconds;
        game.Stats.MovesCount = f.moves;
        game.Stats.UsedUndoCount = f.undos;
        game.Stats.Score = f.score;
        controller.OnCurrentGameChanged(&game);
        // Everything the statistics depend on is set before this state change, which is what
        // triggers the update.
        game.ChangeState(GameState::Finished);
        // The game is a local object and the controller holds only a pointer to it, so it is
        // detached before it goes out of scope.
        controller.OnCurrentGameChanged(nullptr);
    }
    MemoryStats store;
    MemoryValueStore values;
    StatsController controller;
};

TEST_F(Stats, WinsKeepTheBestValuesAndStreaks) {
    Finish({GameResult::Won, 120, 90, 0, 500});
    Finish({GameResult::Won, 200, 80, 1, 300});
    Finish({GameResult::Lost, 50, 10, 0, 0});
    Finish({GameResult::Won, 100, 100, 0, 700});
    // Wins took 120, 200 and 100 seconds and 90, 80 and 100 moves, so the best values 100 and 80
    // come from different games. The streak runs 1, 2, 0, 1.
    const auto s = controller.GetStats(DrawMode::Draw1);
    EXPECT_EQ(s.TotalGames, 4);
    EXPECT_EQ(s.Wins, 3);
    EXPECT_EQ(s.BestTime, 100);
    EXPECT_EQ(s.FewestMoves, 80);
    EXPECT_EQ(s.WinsWithoutUndo, 2);
    EXPECT_EQ(s.BestStandardScore, 700);
    EXPECT_EQ(s.CurrentStreak, 1);
    EXPECT_EQ(s.LongestStreak, 2);
    EXPECT_EQ(controller.GetStats(DrawMode::Draw3).TotalGames, 0) << "draw modes keep separate records";
}

TEST_F(Stats, GamesThatDoNotCount) {
    // A win without a single move is not counted, and neither is a tutorial game.
    Finish({GameResult::Won, 10, 0, 0, 10});
    Finish({GameResult::Won, 10, 5, 0, 10, ETypeScore::Standard, GameMode::Tutorial});
    EXPECT_EQ(controller.GetStats(DrawMode::Draw1).TotalGames, 0);
    // These score types count as wins, but their 900 points must reach neither the standard nor
    // the Vegas best score.
    Finish({GameResult::Won, 10, 5, 0, 900, ETypeScore::HighScore});
    Finish({GameResult::Won, 10, 5, 0, 900, ETypeScore::Prank});
    const auto s = controller.GetStats(DrawMode::Draw1);
    EXPECT_EQ(s.Wins, 2);
    EXPECT_EQ(s.BestStandardScore, 0);
    EXPECT_EQ(s.BestVegasScore, 0);
    controller.DeleteStats(DrawMode::Draw1);
    EXPECT_EQ(controller.GetStats(DrawMode::Draw1).TotalGames, 0);
}

TEST_F(Stats, SwitchDefaultsToShownAndLegacyRecordsMigrate) {
    EXPECT_TRUE(controller.ShouldShowDefaultStatsInGame());
    controller.SetShowDefaultStatsInGame(false);
    // The default passed here is true, so false can only come from a stored value.
    EXPECT_FALSE(values.GetBool("show_stats_in_game", true));
    store.legacy["klondike.stats_Draw1"] = R"({"TotalGames":7,"Wins":3,"BestVegasScore":52})";
    controller.MigrateToSerializer();
    EXPECT_EQ(controller.GetStats(DrawMode::Draw1).TotalGames, 7);
    EXPECT_EQ(controller.GetStats(DrawMode::Draw1).BestVegasScore, 52);
    EXPECT_EQ(store.records.count("klondike.stats_Draw3"), 1u) << "an empty legacy text gives a new record";
}

TEST(StatsModelTest, LegacyNumbersThatDoNotFitTheirFieldAreSkipped) {
    const auto s = FromLegacyJson(
        R"({"TotalGames":1e20,"Wins":2.0,"Loses":2.5,"BestTime":-1e400,"BestStandardScore":9e18,"BestVegasScore":1e19,)"
        R"("CurrentStreak":4294967296,"LongestStreak":-3})");
    // 1e400 cannot be held by JSON at all: the text does not read.
    EXPECT_FALSE(s);
    // The same text without the 1e400 member, so now each field is judged alone: 2.0 is whole and
    // accepted, 2.5 is not. 9e18 still fits a signed 64-bit score, while 1e19 does not. 4294967296
    // is 2^32, beyond 32 bits, and a negative number is kept.
    const auto t =
        FromLegacyJson(R"({"TotalGames":1e20,"Wins":2.0,"Loses":2.5,"BestStandardScore":9e18,"BestVegasScore":1e19,)"
                       R"("CurrentStreak":4294967296,"LongestStreak":-3})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->TotalGames, 0);
    EXPECT_EQ(t->Wins, 2);
    EXPECT_EQ(t->Loses, 0);
    EXPECT_EQ(t->BestStandardScore, 9'000'000'000'000'000'000);
    EXPECT_EQ(t->BestVegasScore, 0);
    EXPECT_EQ(t->CurrentStreak, 0);
    EXPECT_EQ(t->LongestStreak, -3);
}

// Older versions kept the record as JSON text; what is not a number there
// keeps its default, and a text that is no object gives a new record.
TEST_F(Stats, LegacyTextsReadOnlyNumbers) {
    // 5123456789 needs more than 32 bits, so it checks that the score is not narrowed on the way.
    // The quoted "3" is a string and leaves Wins at 0.
    store.legacy["klondike.stats_Draw1"] =
        R"({"TotalGames":7.0,"Wins":"3","BestStandardScore":5123456789,"LeftHandMode":null})";
    // Valid JSON, but an array: the migration still stores a default record for this mode.
    store.legacy["klondike.stats_Draw3"] = "[1,2]";
    controller.MigrateToSerializer();
    const StatsModel draw1 = controller.GetStats(DrawMode::Draw1);
    EXPECT_EQ(draw1.TotalGames, 7);
    EXPECT_EQ(draw1.Wins, 0);
    EXPECT_EQ(draw1.BestStandardScore, 5123456789LL);
    EXPECT_EQ(draw1.LeftHandMode, 0);
    EXPECT_EQ(controller.GetStats(DrawMode::Draw3), StatsModel{});
    EXPECT_EQ(store.records.count("klondike.stats_Draw3"), 1u);
    EXPECT_EQ(FromLegacyJson("not json"), std::nullopt);
}

}  // namespace
}  // namespace Harrowdeck::Scripts::Klondike::Statistics
