/*
 * Converts one older save per case and checks how its game type, win flag and the new-loop switch
 * decide the mode, score mode, result and score. The remaining fields are the same in each case
 * and must come through alike.
 */
#include "game/session/game_save.h"

#include <gtest/gtest.h>

#include "game/rules/model/card.h"
#include "game/save/migrations/legacy_records.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session {
namespace {

using Core::CardSuit;

// The suits are what the conversion looks at here, so one rank serves for both cards.
std::int32_t Saved(CardSuit suit) {
    return Core::Card(suit, Core::CardRank::A).GetSerializedData();
}

TEST(GameSaveTest, AnOlderSaveConvertsByGameTypeAndNewLoopGroup) {
    struct Case {
        const char* name;
        Core::GameType type;
        bool newLoop;
        bool isWin;
        GameMode mode;
        ETypeScore score;
        GameResult result;
        std::int32_t scoreValue;
    };
    const Case cases[] = {
        {"random, new loop off", Core::GameType::Random, false, false, GameMode::Random, ETypeScore::Vegas,
         GameResult::NoResult, 40},
        {"random, new loop on becomes a high-score game", Core::GameType::Random, true, false, GameMode::HighScore,
         ETypeScore::HighScore, GameResult::NoResult, 777},
        {"daily, won", Core::GameType::Daily, false, true, GameMode::DailyChallenge, ETypeScore::Vegas, GameResult::Won,
         40},
        {"event", Core::GameType::Event, false, false, GameMode::LiveOps, ETypeScore::Vegas, GameResult::NoResult, 40},
    };
    Testing::MemoryValueStore values;
    // Differs from the 40 in the save's own stats, so the expected score shows which source was
    // used: 777 for the high-score game, 40 for the others.
    values.SetInt("current_level_score", 777);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Core::GameSave_10 legacy;
        legacy.GameType = c.type;
        legacy.IsWin = c.isWin;
        // Survives unless the new loop is on, which replaces it with HighScore.
        legacy.ScoreMode = ETypeScore::Vegas;
        legacy.Stats.emplace();
        legacy.Stats->Score = 40;
        legacy.Stats->MovesCount = 3;
        legacy.LevelNumber = 88;
        legacy.GameStartPlacement = "main_screen_continue";
        // Hearts and Spades make two different suits, hence Suits2 below.
        legacy.Cards = {Saved(CardSuit::Hearts), Saved(CardSuit::Spades)};
        const auto save = GameSave::Clone(legacy, c.newLoop, values);
        EXPECT_EQ(save.GameMode, c.mode);
        EXPECT_EQ(save.ScoreMode, c.score);
        EXPECT_EQ(save.Result, c.result);
        EXPECT_EQ(save.Stats.Score, c.scoreValue);
        EXPECT_TRUE(save.GameWasStarted) << "a legacy game with moves was started";
        EXPECT_EQ(save.SuitsMode, SuitsMode::Suits2);
        EXPECT_EQ(save.LevelNumber, 88);
        EXPECT_EQ(save.Difficulty, DifficultGame::None);
        EXPECT_TRUE(save.SaveKey.empty());
        // The test never sets AppliedScores, so this checks that the list a default older save
        // starts with is carried over.
        ASSERT_TRUE(save.AppliedScores.has_value());
    }
}

}  // namespace
}  // namespace Harrowdeck::Session
