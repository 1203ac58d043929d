/*
 * Converts older saves that differ in game type, new-loop flag and win flag, and checks mode,
 * scoring, result and score of the records that come out. A second test feeds card lists straight
 * to the suit count. Saved() builds the serialized cards for both.
 */
#include "game/session/core/legacy_game_save.h"

#include <gtest/gtest.h>

#include "game/rules/model/card.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session {
namespace {

using Core::CardSuit;

// Serializes an ace, since the suit count looks at nothing but the suit.
std::int32_t Saved(CardSuit suit) {
    return Core::Card(suit, Core::CardRank::A).GetSerializedData();
}

TEST(LegacyGameSaveTest, ConvertsByGameTypeAndNewLoopGroup) {
    struct Case {
        const char* name;
        Core::GameType type;
        bool newLoop;
        bool isWin;
        GameMode mode;
        ETypeScore score;
        GameResult result;
        // 40 is the score inside the legacy save and 777 the one in the value store, so this
        // number tells which of the two was taken.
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
    values.SetInt("current_level_score", 777);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Core::GameSave_10 legacy;
        legacy.GameType = c.type;
        legacy.IsWin = c.isWin;
        legacy.ScoreMode = ETypeScore::Vegas;
        legacy.Stats.Score = 40;
        // With moves above 0 the game counts as started, whatever StartEventSent says.
        legacy.Stats.MovesCount = 3;
        legacy.LevelNumber = 88;
        legacy.GameStartPlacement = "main_screen_continue";
        // Two different suits, so the record is expected to say Suits2.
        legacy.Cards = {Saved(CardSuit::Hearts), Saved(CardSuit::Spades)};
        const auto record = CloneLegacyGameSave(legacy, c.newLoop, values);
        EXPECT_EQ(record.Save.GameMode, c.mode);
        EXPECT_EQ(record.Save.ScoreMode, c.score);
        EXPECT_EQ(record.Save.Result, c.result);
        EXPECT_EQ(record.Save.Stats.Score, c.scoreValue);
        EXPECT_TRUE(record.Save.GameWasStarted) << "a legacy game with moves was started";
        EXPECT_EQ(record.Save.SuitsMode, SuitsMode::Suits2);
        EXPECT_EQ(record.Save.LevelNumber, 88);
        EXPECT_EQ(record.Save.Difficulty, DifficultGame::None);
        EXPECT_TRUE(record.Save.SaveKey.empty());
        ASSERT_TRUE(record.Save.AppliedScores.has_value());
    }
}

TEST(LegacyGameSaveTest, SuitsModeFromTheDealsCards) {
    // An empty list leaves the set empty, and 0 suits fall through to Suits1.
    EXPECT_EQ(SuitsModeFromSerializedCards({}), SuitsMode::Suits1);
    EXPECT_EQ(SuitsModeFromSerializedCards({Saved(CardSuit::Clubs), Saved(CardSuit::Clubs)}), SuitsMode::Suits1);
    // Three suits match neither the 4 nor the 2, so they end in Suits1 as well, not in the nearest
    // larger mode.
    EXPECT_EQ(SuitsModeFromSerializedCards({Saved(CardSuit::Clubs), Saved(CardSuit::Hearts), Saved(CardSuit::Spades)}),
              SuitsMode::Suits1);
    EXPECT_EQ(SuitsModeFromSerializedCards({Saved(CardSuit::Clubs), Saved(CardSuit::Hearts), Saved(CardSuit::Spades),
                                            Saved(CardSuit::Diamonds)}),
              SuitsMode::Suits4);
}

}  // namespace
}  // namespace Harrowdeck::Session
