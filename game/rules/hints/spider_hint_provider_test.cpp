/*
 * Checks the Spider hints on two levels. The fixture tests lay a few cards and compare scores,
 * hint types and piles, while the play tests let a controller carry out the first move of hint
 * after hint until the game is won or a request limit is reached. The play tests depend on the
 * order of request, move and next request, because the provider keeps its history, cache and plan
 * in between.
 */
#include "game/rules/hints/spider_hint_provider.h"

#include <gtest/gtest.h>

#include "game/rules/test_support/hint_player.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/rules/test_support/spider_layout.h"

namespace Harrowdeck::Scripts::Klondike::Hint {
namespace {

using namespace Harrowdeck::Core;
using Testing::RulesTestGame;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts;

// Spider piles: foundations 0-7, tableaux 8-17, stock 18.
class SpiderHints : public ::testing::Test {
protected:
    SpiderHints() : game(Testing::LoadRules("spider_4suits.json"), {}), hints(game) {}
    // Takes pile ids, not tableau indices, and builds the runs as GetBestHint does. The result
    // -1000 means that the move is not proposed, so it cannot be mistaken for an expected score.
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
    // The order of these two members matters: the provider's constructor reads the rules from
    // game, which must be built first.
    RulesTestGame game;
    SpiderHintProvider hints;
};

TEST_F(SpiderHints, MovesAreScoredBySuitRunsEmptiedPilesAndTurnedCards) {
    // Three spades onto a spade whose run is two long: d = 3 + 2 - 3 = 2, score 15.
    game.Put(8, H, CardRank::K, false);
    // The face-down king below does not add the bonus for a turned card, because a longer run is
    // tested first.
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
    // The cards laid next change the state key, so this empty answer is not reused for them.
    EXPECT_EQ(hints.GetHint().HintType, HintType::NoMoves);
    game.Put(8, S, CardRank::R9);
    game.Put(9, H, CardRank::R10);
    const auto first = hints.GetHint();
    const auto second = hints.GetHint();
    ASSERT_EQ(first.Hints.size(), second.Hints.size());
    EXPECT_EQ(first.HintType, HintType::GeneralMoves);
    // The nine is alone in its pile and goes onto the ten of another suit; the ten has nowhere to
    // go, so this is the only move.
    EXPECT_EQ(first.Hints[0].Move.Target->Id(), 9);
}

TEST_F(SpiderHints, ARunGoesToAnEmptyPileOnlyForAGain) {
    // Nothing moves between the piles; the unlisted tableaux are empty and the stock is empty.
    struct Case {
        const char* name;
        // The first string is laid on tableau 8 and the next on 9, with a leading # for a
        // face-down card. Each case lists two piles, which makes 10 the first empty one.
        std::vector<std::string> piles;
        HintType type;
        int source;  // of the move to the empty pile
    };
    // In the third case 10h joins Jh once 9s is gone: take 1 plus a run of 1, less 1, gives d = 1
    // and a score of 14, just above JoinScore. In the fourth, 9h moves onto the freed 10h with the
    // same score.
    const Case cases[] = {
        {"a run on a card of another suit that nothing wants", {"10h 9s", "Kd"}, HintType::NoMoves, -1},
        {"a run on a face-down card", {"#5c 9s", "Kd"}, HintType::EmptyColumn, 8},
        {"the uncovered card joins a run of its suit", {"10h 9s", "Jh"}, HintType::EmptyColumn, 8},
        {"a run of the uncovered card's suit joins it", {"Kc 9h", "10h 9s"}, HintType::EmptyColumn, 9},
        {"the runs over a face-down card fit the empty piles", {"Kd", "#5c Qd 9s"}, HintType::EmptyColumn, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own table and provider, so no history or cached hint carries over
        // from the case before.
        RulesTestGame table(Testing::LoadRules("spider_4suits.json"), {}, DrawMode::None);
        Testing::LayTableaux(table, c.piles);
        SpiderHintProvider search(table);
        const HintModel hint = search.GetHint();
        EXPECT_EQ(hint.HintType, c.type);
        // A source of -1 stands for no move, and the checks below would index an empty list.
        if (c.source < 0) {
            EXPECT_TRUE(hint.Hints.empty());
            continue;
        }
        ASSERT_EQ(hint.Hints.size(), 1u);
        EXPECT_EQ(hint.Hints[0].Move.Source()->Id(), c.source);
        EXPECT_EQ(hint.Hints[0].Move.Target->Id(), 10) << "the first empty tableau";
        EXPECT_EQ(hint.Hints[0].Move.FirstCard()->Rank(), CardRank::R9);
        EXPECT_EQ(hint.Hints[0].Move.Count(), 1);
    }
}

TEST(SpiderHintPlay, NearlyWonTablesArePlayedOutByTheFirstHintOfEachRequest) {
    for (const Testing::SpiderPosition& position : Testing::NearlyWonSpiderPositions()) {
        SCOPED_TRACE(position.Rules);
        RulesTestGame game(Testing::LoadRules(position.Rules), {}, DrawMode::None);
        Testing::LayOut(game, position);
        // Spider uses two packs of 52 cards, so this catches a layout with missing or extra cards
        // before the play starts.
        ASSERT_EQ(game.CardProvider->CardsCount(), 104);
        CoreGameController controller(game, nullptr, 10.0f);
        SpiderHintProvider hints(game);
        // As the auto-solve plays: the first move of every hint, each a fresh request.
        int requests = 0;
        // The limit ends the loop if the hints go round in circles; the check after it then
        // reports the unfinished game.
        for (; requests < 300 && !game.IsWon(); ++requests) {
            const HintModel hint = hints.GetHint();
            ASSERT_FALSE(hint.Hints.empty()) << "stuck after " << requests << " hints";
            const Move& item = hint.Hints.front().Move;
            // The move is rebuilt from the live pile and put to the controller, so an illegal hint
            // fails here instead of being applied.
            auto move = item.Source()->GetMove(item.FirstCard());
            ASSERT_TRUE(move && controller.CanMove(&*move, item.Target));
            move->Target = item.Target;
            Testing::ApplyWithAutoMove(controller, *move);
        }
        EXPECT_TRUE(game.IsWon()) << "not won after " << requests << " hints";
    }
}

// Plays the first move of a hint, as the auto-solve does; false when there is none or it is illegal.
bool PlayFirstMove(CoreGameController& controller, const HintModel& hint) {
    if (hint.Hints.empty()) return false;
    const Move& item = hint.Hints.front().Move;
    auto move = item.Source()->GetMove(item.FirstCard());
    // The count is compared because the pile itself decides what is lifted with the first card; a
    // hint naming fewer or more cards than that is refused.
    if (!move || move->Count() != item.Count() || !controller.CanMove(&*move, item.Target)) return false;
    move->Target = item.Target;
    Testing::ApplyWithAutoMove(controller, *move);
    return true;
}

TEST(SpiderHintPlay, ATableThatOnlyAPlanOfSeveralMovesHelpsIsPlayedOut) {
    RulesTestGame game(Testing::LoadRules("spider_1suit.json"), {}, DrawMode::None);
    Testing::LayOut(game, Testing::PlannedRunSpiderPosition());
    ASSERT_EQ(game.CardProvider->CardsCount(), 104);
    CoreGameController controller(game, nullptr, 10.0f);
    SpiderHintProvider hints(game);
    int requests = 0;
    for (; requests < 100 && !game.IsWon(); ++requests) {
        // An assertion inside the loop stops the test at the first unusable hint, with the request
        // number in the message.
        ASSERT_TRUE(PlayFirstMove(controller, hints.GetHint())) << "stuck after " << requests << " hints";
    }
    EXPECT_TRUE(game.IsWon()) << "not won after " << requests << " hints";
}

TEST(SpiderHintPlay, APlanIsDroppedWhenTheTableIsNotTheOneItExpects) {
    // The player plays the plan's first move and takes it back: the plan's second move
    // would take the wrong card, so the plan starts again from its first move.
    RulesTestGame game(Testing::LoadRules("spider_1suit.json"), {}, DrawMode::None);
    Testing::LayOut(game, Testing::PlannedRunSpiderPosition());
    CoreGameController controller(game, nullptr, 10.0f);
    SpiderHintProvider hints(game);
    const HintModel first = hints.GetHint();
    ASSERT_TRUE(PlayFirstMove(controller, first));
    // Has to come before the undo because it reads the live table. No hint was requested in this
    // position, so the history does not hold it and nothing is erased.
    hints.OnBeforeUndoMove();
    ASSERT_TRUE(Testing::UndoLast(controller));
    // The plan key now describes the table after the first move, which is no longer there. Whether
    // the answer comes from the cache or from a new search, it has to match the first hint.
    const HintModel again = hints.GetHint();
    ASSERT_EQ(again.Hints.size(), 1u);
    const Move& a = again.Hints.front().Move;
    const Move& b = first.Hints.front().Move;
    EXPECT_EQ(a.Source()->Id(), b.Source()->Id());
    EXPECT_EQ(a.Target->Id(), b.Target->Id());
    // Compares the card itself and not its rank, since a one-suit game holds several cards that
    // look alike.
    EXPECT_EQ(a.FirstCard(), b.FirstCard());
    EXPECT_TRUE(PlayFirstMove(controller, again));
}

}  // namespace
}  // namespace Harrowdeck::Scripts::Klondike::Hint
