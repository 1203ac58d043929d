#include "game/rules/hints/spider_hint_provider.h"

#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Scripts::Klondike::Hint {
namespace {

using namespace Harrowdeck::Core;
using Testing::RulesTestGame;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts;

// Spider piles: foundations 0-7, tableaux 8-17, stock 18.
class SpiderHints : public ::testing::Test {
protected:
    SpiderHints() : game(Testing::LoadRules("spider_4suits.json"), {}), hints(game) {}
    int Priority(int source, int target) {
        GameFieldModel field = hints.GetFieldModel();
        std::vector<std::vector<CardModel*>> runs(field.Tableaux.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            field.Tableaux[i]->GetStack(*game.RulesProvider->GetColumnRules(ColumnType::Tableau), runs[i]);
        }
        for (const auto& m : hints.GetAllTableauMoves(field, runs)) {
            if (m.SourceColumnId == source && m.TargetColumnId == target) return m.Priority;
        }
        return -1000;
    }
    RulesTestGame game;
    SpiderHintProvider hints;
};

TEST_F(SpiderHints, MovesAreScoredBySuitRunsEmptiedPilesAndTurnedCards) {
    // Three spades onto a spade whose run is two long: d = 3 + 2 - 3 = 2, score 15.
    game.Put(8, H, CardRank::K, false);
    game.Put(8, S, CardRank::R8);
    game.Put(8, S, CardRank::R7);
    game.Put(8, S, CardRank::R6);
    game.Put(9, S, CardRank::R10);
    game.Put(9, S, CardRank::R9);
    EXPECT_EQ(Priority(8, 9), 15);
    // The only card of a pile onto another suit: take 1, d = 0, the pile empties: 5.
    game.Put(10, H, CardRank::R4);
    game.Put(11, S, CardRank::R5, false);
    game.Put(11, S, CardRank::R5);
    EXPECT_EQ(Priority(10, 11), 5);
    // The same card lying on a face-down card: 3.
    game.Put(12, S, CardRank::Q, false);
    game.Put(12, H, CardRank::R4);
    EXPECT_EQ(Priority(12, 11), 3);
}

TEST_F(SpiderHints, SamePositionTwiceGivesTheCachedHintAndEmptyTablesNoMoves) {
    EXPECT_EQ(hints.GetHint().HintType, HintType::NoMoves);
    game.Put(8, S, CardRank::R9);
    game.Put(9, H, CardRank::R10);
    const auto first = hints.GetHint();
    const auto second = hints.GetHint();
    ASSERT_EQ(first.Hints.size(), second.Hints.size());
    EXPECT_EQ(first.HintType, HintType::GeneralMoves);
    EXPECT_EQ(first.Hints[0].Move.Target->Id(), 9);
}

}  // namespace
}  // namespace Harrowdeck::Scripts::Klondike::Hint
