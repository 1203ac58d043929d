/*
 * Lays cards on numbered piles and checks which moves the rules then accept, mostly in Klondike
 * and once in FreeCell. Each test gets a fresh table from the fixture, puts down the cards it
 * needs, has a pile build the move and asks the controller whether the target takes it. Some
 * checks ask the pile directly, for its run length, its next fitting card or the cards that may be
 * lifted. Order matters within a test, since cards put down earlier stay there for the later
 * checks.
 */
#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core {
namespace {

using Testing::RulesTestGame;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts, C = CardSuit::Clubs, D = CardSuit::Diamonds;

// Klondike piles: foundations 0-3, tableaux 4-10, stock-and-waste 11.
class KlondikeTable : public ::testing::Test {
protected:
    KlondikeTable() : game(Testing::LoadRules("klondike.json"), {}), controller(game, nullptr, 10.0f) {}
    // Builds the move from the pile the card lies on now, so the card must already be on a pile. A
    // pile that gives no move counts as not fitting.
    bool Fits(Card* card, int target) {
        auto move = game.Pile(card->ParentId())->GetMove(card);
        return move && controller.CanMove(&*move, game.Pile(target));
    }
    // Declared before the controller, which is constructed from it and so needs it built first and
    // destroyed last.
    RulesTestGame game;
    CoreGameController controller;
};

TEST_F(KlondikeTable, CardsFitByRankColourAndStartRank) {
    Card* black7 = game.Put(5, S, CardRank::R7);
    Card* red7 = game.Put(6, H, CardRank::R7);
    Card* black8 = game.Put(7, C, CardRank::R8);
    struct Case {
        const char* what;
        CardSuit suit;
        CardRank rank;
        int target;
        bool fits;
    };
    // Piles 5 to 7 hold the three target cards, while tableau 8 and foundation 0 stay empty for
    // the cases that need an empty target.
    const Case cases[] = {
        {"red 6 on black 7", D, CardRank::R6, 5, true},         {"red 6 on red 7", D, CardRank::R6, 6, false},
        {"red 6 on black 8", D, CardRank::R6, 7, false},        {"king on empty tableau", H, CardRank::K, 8, true},
        {"queen on empty tableau", H, CardRank::Q, 8, false},   {"ace on empty foundation", S, CardRank::A, 0, true},
        {"two on empty foundation", S, CardRank::R2, 0, false}, {"anything on the waste", S, CardRank::K, 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Card* card = game.Put(9, c.suit, c.rank);
        EXPECT_EQ(Fits(card, c.target), c.fits);
        // Taken off again so that the next case finds pile 9 empty and its card lies there alone.
        game.Pile(9)->Remove(card);
    }
    (void)black7;
    (void)red7;
    (void)black8;
}

TEST_F(KlondikeTable, FoundationBuildsUpBySuitAndRefusesRuns) {
    game.Put(0, S, CardRank::A);
    Card* two = game.Put(4, S, CardRank::R2);
    EXPECT_TRUE(Fits(two, 0));
    Card* twoHearts = game.Put(5, H, CardRank::R2);
    EXPECT_FALSE(Fits(twoHearts, 0));
    // A run of two cards fails at the stack admission row of the foundation.
    game.Put(6, H, CardRank::R3);
    Card* top = game.Put(6, S, CardRank::R2);
    (void)top;
    // Starting from the bottom card takes the card above it along, hence the count of 2.
    auto run = game.Pile(6)->GetMove(game.Pile(6)->Cards()[0]);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->Count(), 2);
    EXPECT_FALSE(controller.CanMove(&*run, game.Pile(0)));
}

TEST_F(KlondikeTable, JokerFitsEverywhereOnTableauxButNotBackOnItsOwnPile) {
    game.Put(5, H, CardRank::R7);
    Card* joker = game.Put(6, S, CardRank::Joker);
    EXPECT_TRUE(Fits(joker, 5));
    EXPECT_TRUE(Fits(joker, 8)) << "also on an empty tableau";
    EXPECT_FALSE(Fits(joker, 0));
    EXPECT_FALSE(game.Pile(6)->CanMove(joker)) << "not on the pile whose top card it is";
    Card* anything = game.Put(9, C, CardRank::R3);
    EXPECT_TRUE(Fits(anything, 6)) << "any card fits on a joker";
    // A queen with a joker on it may not move as one piece; the joker alone may.
    game.Put(10, H, CardRank::Q);
    Card* onQueen = game.Put(10, D, CardRank::Joker);
    game.Put(7, S, CardRank::K);
    auto both = game.Pile(10)->GetMove(game.Pile(10)->Cards()[0]);
    ASSERT_TRUE(both);
    // A red queen alone would go on the black king by rank and colour, so it is the joker on top
    // of it that stops the pair.
    EXPECT_FALSE(controller.CanMove(&*both, game.Pile(7)));
    EXPECT_TRUE(Fits(onQueen, 7));
}

TEST_F(KlondikeTable, CapacityBoundsRuns) {
    // 508 face-down cards and the black seven make 509. A run of three would bring the pile to
    // 512, a run of two to exactly 511, which is still allowed.
    for (int i = 0; i < 508; ++i) game.Put(4, S, CardRank::R2, false);
    game.Put(4, S, CardRank::R7);
    game.Put(5, H, CardRank::R6);
    game.Put(5, C, CardRank::R5);
    game.Put(5, D, CardRank::R4);
    auto three = game.Pile(5)->GetMove(game.Pile(5)->Cards()[0]);
    auto two = game.Pile(5)->GetMove(game.Pile(5)->Cards()[1]);
    ASSERT_TRUE(three && two);
    EXPECT_FALSE(controller.CanMove(&*three, game.Pile(4))) << "509 + 3 exceeds 511";
    // A red six replaces the seven: the count stays at 509, and the run of two, led by a black
    // five, now fits by rank and colour.
    game.Pile(4)->Remove(game.Pile(4)->TopCard());
    game.Put(4, H, CardRank::R6);
    EXPECT_TRUE(controller.CanMove(&*two, game.Pile(4))) << "509 + 2 fits";
}

TEST_F(KlondikeTable, CardCandidateDescribesTheNextCard) {
    int rank = 0, suit = 0;
    game.Put(5, S, CardRank::R7);
    // The pile writes the rank and suit it would take next into the two arguments; on a seven that
    // rank is a six.
    EXPECT_TRUE(game.Pile(5)->IsCardCandidate(rank, suit));
    EXPECT_EQ(rank, ToInt(CardRank::R6));
    EXPECT_EQ(suit, 12);
    game.Put(6, H, CardRank::A);
    EXPECT_FALSE(game.Pile(6)->IsCardCandidate(rank, suit)) << "nothing goes on an ace when building down";
    EXPECT_TRUE(game.Pile(7)->IsCardCandidate(rank, suit));
    EXPECT_EQ(rank, ToInt(CardRank::K));
    EXPECT_EQ(suit, 15);
}

TEST_F(KlondikeTable, MovableRunsAndTakeableCards) {
    game.Put(4, C, CardRank::R2, false);
    Card* king = game.Put(4, S, CardRank::K);
    game.Put(4, H, CardRank::Q);
    Card* jack = game.Put(4, S, CardRank::J);
    // The face-down two at the bottom is not part of the run, which leaves king, queen and jack.
    EXPECT_EQ(game.Pile(4)->GetStackLength(), 3);
    EXPECT_TRUE(controller.CanTakeCard(king));
    EXPECT_FALSE(controller.CanTakeCard(game.Pile(4)->Cards()[0])) << "face down";
    game.Pile(4)->Remove(jack);
    // A red jack on the red queen breaks the alternation of colours, so the run shrinks to the
    // jack and the king under it can no longer be lifted.
    game.Put(4, H, CardRank::J);
    EXPECT_EQ(game.Pile(4)->GetStackLength(), 1);
    EXPECT_FALSE(controller.CanTakeCard(king));
    EXPECT_FALSE(king->CanMove);
    // A null card yields an empty result instead of a move.
    EXPECT_FALSE(game.Pile(4)->GetMove(nullptr));
}

TEST_F(KlondikeTable, FreeCellTakesOneCardOnlyWhileEmpty) {
    // This test leaves the fixture's Klondike table alone and plays on a FreeCell game with its
    // own controller.
    RulesTestGame cells(Testing::LoadRules("freecell.json"), {});
    CoreGameController cellController(cells, nullptr, 10.0f);
    Card* card = cells.Put(4, S, CardRank::R5);
    auto move = cells.Pile(4)->GetMove(card);
    EXPECT_TRUE(cellController.CanMove(&*move, cells.Pile(12)));
    Move m = *move;
    // CanMove is given the target separately, but ApplyMove gets only the move, so the target has
    // to be set in it first.
    m.Target = cells.Pile(12);
    cellController.ApplyMove(m);
    Card* other = cells.Put(5, H, CardRank::R4);
    auto second = cells.Pile(5)->GetMove(other);
    // A red four would go on the black five in a tableau, so the refusal comes from the cell being
    // occupied; the empty cell next to it takes the same card.
    EXPECT_FALSE(cellController.CanMove(&*second, cells.Pile(12)));
    EXPECT_TRUE(cellController.CanMove(&*second, cells.Pile(13)));
}

}  // namespace
}  // namespace Harrowdeck::Core
