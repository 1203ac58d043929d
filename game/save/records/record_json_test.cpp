// The JSON form of the saved game, its moves and counters, as older versions
// wrote it and the debug export writes it: the text of a full save, and how
// texts with missing, null and odd members read.

#include "game/save/records/record_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Harrowdeck::Core::Data {
namespace {

// Most members get a value other than their default, so that a member dropped by the writer or the
// reader changes the text or breaks the equality.
GameSave FullSave() {
    GameSave save;
    save.SaveKey = "Random";
    save.ResultInt = 1;
    save.LevelNumber = 18;
    save.DrawModeInt = 1;
    save.SuitsModeInt = 2;
    save.ScoreModeInt = 1;
    save.GameModeInt = 3;
    // 0.5 is exact in binary, so it prints as 0.5; a float such as 0.1f would print extra digits
    // once widened to double.
    save.Progress = 0.5f;
    GameStats stats;
    stats.MovesCount = 40;
    stats.FaceUpsCount = 2;
    stats.AutoSolveShowed = true;
    stats.StartRerollCount = -1;
    save.Stats = stats;
    save.Cards = {3, 17};
    SerializedMove move;
    move.SourceId = 4;
    move.TargetId = -1;
    move.Cards = {17};
    move.Score = true;
    save.Moves = {move};
    save.CardsIndexesWithScore = {0, 9};
    save.AppliedScores = {5};
    save.GameStartPlacement = "abc";
    save.GameWasStarted = true;
    save.DifficultyInt = 2;
    save.GameType = 1;
    return save;
}

TEST(SavedGameJson, AFullSaveKeepsItsTextAndReadsBack) {
    // nlohmann::json keeps object members sorted by name, so the order here is alphabetical and
    // does not follow the declarations. Renaming a field changes this text.
    const std::string text =
        R"({"AppliedScores":[5],"Cards":[3,17],"CardsIndexesWithScore":[0,9],"DifficultyInt":2,"DrawModeInt":1,)"
        R"("GameModeInt":3,"GameStartPlacement":"abc","GameType":1,"GameWasStarted":true,"LevelNumber":18,)"
        R"("Moves":[{"Cards":[17],"MoveActionInt":0,"MoveTypeInt":0,"OpenCardScoreValue":0,"Score":true,)"
        R"("ScoreValue":0,"SourceId":4,"TargetId":-1}],"Progress":0.5,"ResultInt":1,"SaveKey":"Random",)"
        R"("ScoreModeInt":1,"StartEventSent":false,"Stats":{"AcesBoosterCount":0,"AutoSolveShowed":true,)"
        R"("FaceUpsCount":2,"IsSetPasslimitData":false,"JokersCount":0,"MaxRewardedRerollStageCount":0,)"
        R"("MovesCount":40,"NoMoreMovesShowCount":0,"RerollCount":0,"RewardedRerollPopupShowCount":0,"Score":0,)"
        R"("StartRerollCount":-1,"TimeInSeconds":0,"UsedHintsCount":0,"UsedUndoCount":0,"WastePassesCount":0},)"
        R"("SuitsModeInt":2})";
    EXPECT_EQ(nlohmann::json(FullSave()).dump(), text);
    const auto back = nlohmann::json::parse(text).get<GameSave>();
    EXPECT_EQ(back, FullSave());
    EXPECT_EQ(back.GameType, 1);
    // An absent Stats is written as null here, whereas the binary writer refuses such a save.
    EXPECT_EQ(nlohmann::json(GameSave{}).at("Stats"), nullptr);
}

TEST(SavedGameJson, MissingNullAndOddMembersKeepTheDefaults) {
    const struct {
        const char* Text;
        std::function<void(const GameSave&)> Check;
    } cases[] = {
        {R"({"LevelNumber":null,"Stats":3,"Moves":{"SourceId":1}})",
         [](const GameSave& s) {
             // Null leaves the number at its default, 3 is no object so Stats stays absent, and a
             // single move outside an array is not taken as a list.
             EXPECT_EQ(s.LevelNumber, 0);
             EXPECT_FALSE(s.Stats);
             EXPECT_TRUE(s.Moves.empty());
         }},
        {R"({"Moves":[5,{"TargetId":2,"Cards":null}],"Stats":{"Score":7,"MovesCount":null}})",
         [](const GameSave& s) {
             // The 5 still takes up a slot: it becomes a default move, so the second item keeps
             // its position.
             ASSERT_EQ(s.Moves.size(), 2u);
             EXPECT_EQ(s.Moves[0], SerializedMove{});
             EXPECT_EQ(s.Moves[1].TargetId, 2);
             ASSERT_TRUE(s.Stats);
             EXPECT_EQ(s.Stats->Score, 7);
             // Stats is created because its value is an object; the null inside it leaves that one
             // counter at 0.
             EXPECT_EQ(s.Stats->MovesCount, 0);
         }},
        {"[1,2]", [](const GameSave& s) { EXPECT_EQ(s, GameSave{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        c.Check(nlohmann::json::parse(c.Text).get<GameSave>());
    }
    // Only some mismatches throw: nlohmann converts between number types silently, so these cases
    // use a string for an integer and a number for a bool. The second also shows that an error
    // deep in a list item ends the whole read.
    EXPECT_THROW((void)nlohmann::json::parse(R"({"LevelNumber":"x"})").get<GameSave>(), nlohmann::json::exception);
    EXPECT_THROW((void)nlohmann::json::parse(R"({"Moves":[{"Score":1.5}]})").get<GameSave>(),
                 nlohmann::json::exception);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
