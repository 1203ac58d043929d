/*
 * Checks the state key and the Klondike hint search on small hand-built tables. The fixture pairs
 * a rules game with a search made for it; a test puts cards on numbered piles, asks for a hint and
 * compares the live piles and cards named in the answer. Piles 0 to 3 are the foundations, 4 to 10
 * the tableaux and 11 the stock and waste pile. Some tests call one provider directly on a
 * snapshot, and two play moves through a controller to see how recorded positions affect later
 * requests.
 */
#include "game/rules/hints/hint_provider.h"

#include <gtest/gtest.h>

#include "game/rules/hints/direct_move_providers.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Scripts::Klondike::Hint {
namespace {

using namespace Harrowdeck::Core;
using Testing::RulesTestGame;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts, C = CardSuit::Clubs, D = CardSuit::Diamonds;

class KlondikeHints : public ::testing::Test {
protected:
    // The default argument lets the test framework build the fixture without parameters, while the
    // derived fixture can choose another draw mode.
    explicit KlondikeHints(DrawMode draw = DrawMode::Draw1)
        : game(Testing::LoadRules("klondike.json"), {}, draw), hints(HintProvider::Create(game)) {}
    // Declared before hints, because the search is created from the game and keeps a reference to
    // it; members are destroyed in reverse order, so the game outlives the search.
    RulesTestGame game;
    std::unique_ptr<HintProvider> hints;
};

class KlondikeHintsDrawThree : public KlondikeHints {
protected:
    KlondikeHintsDrawThree() : KlondikeHints(DrawMode::Draw3) {}
};

// Expected bytes follow 101 + 4 x rank index + suit index, plus 75 when face up. The ace of spades
// is 101 closed and 101 + 75 = 176 open, the closed king of diamonds is 101 + 48 + 3 = 152, and
// the open joker of hearts is 101 + 52 + 2 + 75 = 230.
TEST(StateKey, BytesByCardFaceAndPile) {
    RulesTestGame game(Testing::LoadRules("klondike.json"), {});
    GameFieldModel empty;
    empty.AddColumns(game, game.ColumnProvider->GetColumns());
    EXPECT_EQ(empty.ToBytes(), std::string(115, '\0')) << "twelve empty piles give only separators";
    game.Put(4, S, CardRank::A, false);
    game.Put(5, S, CardRank::A, true);
    game.Put(6, H, CardRank::Joker, true);
    game.Put(7, D, CardRank::K, false);
    GameFieldModel field;
    field.AddColumns(game, game.ColumnProvider->GetColumns());
    const std::string key = field.ToBytes();
    ASSERT_EQ(key.size(), 115u);
    // Foundations 0-3 are empty: four separators, then pile 4 ...
    EXPECT_EQ(static_cast<unsigned char>(key[4]), 101);
    // Every pile ends with a separator, so one-card piles put their cards two bytes apart: pile 4
    // at byte 4, pile 5 at byte 6, pile 6 at byte 8 and pile 7 at byte 10.
    EXPECT_EQ(static_cast<unsigned char>(key[6]), 176);
    EXPECT_EQ(static_cast<unsigned char>(key[8]), 230);
    EXPECT_EQ(static_cast<unsigned char>(key[10]), 152);
    GameFieldModel clone = GameFieldModel::Clone(field);
    // The expected key is a saved string, so changing a card through the clone cannot alter the
    // side it is compared with.
    clone.Tableaux[0]->Cards[0]->IsBlocked = true;
    EXPECT_EQ(clone.ToBytes(), key) << "blocked flags are not part of the key";
    clone.Tableaux[0]->Cards[0]->IsOpened = true;
    EXPECT_NE(clone.ToBytes(), key);
}

TEST(StateKey, GrowsForFieldsWithMoreCardsAndPiles) {
    RulesTestGame game(Testing::LoadRules("spider_1suit.json"), {});
    // Deals 104 cards in turn over piles 8 to 17. With one separator for each of the 19 piles the
    // key needs 123 bytes, 8 more than the minimum of 115.
    for (int i = 0; i < 104; ++i) game.Put(8 + i % 10, S, HarrowdeckConst::Ranks[static_cast<std::size_t>(i % 13)]);
    GameFieldModel field;
    field.AddColumns(game, game.ColumnProvider->GetColumns());
    EXPECT_EQ(field.ToBytes().size(), 104u + 19u) << "the key holds every card and separator instead of overflowing";
}

// The ace comes first because TableauToFoundation starts the chain. The red seven then fits both
// black eights, which gives two TableauToTableau moves, to piles 5 and 7.
TEST_F(KlondikeHints, DirectMovesComeTogetherInProviderOrder) {
    Card* ace = game.Put(4, H, CardRank::A);
    game.Put(5, S, CardRank::R8);
    game.Put(6, H, CardRank::R7);
    game.Put(7, C, CardRank::R8);
    const auto before = game.Layout();
    HintModel hint = hints->GetHint();
    EXPECT_EQ(game.Layout(), before) << "a hint request leaves the live game alone";
    EXPECT_EQ(hint.HintType, HintType::GeneralMoves);
    EXPECT_FALSE(hint.IsMultiStageHint);
    ASSERT_EQ(hint.Hints.size(), 3u);
    EXPECT_EQ(hint.Hints[0].Move.FirstCard(), ace);
    EXPECT_EQ(hint.Hints[0].Move.Target->Id(), 0);
    EXPECT_EQ(hint.Hints[1].Move.Target->Id(), 5);
    EXPECT_EQ(hint.Hints[2].Move.Target->Id(), 7);
    EXPECT_EQ(hints->SeenCount(), 1u);
    hints->GetHint();
    EXPECT_EQ(hints->SeenCount(), 1u) << "the same position is kept once";
}

TEST_F(KlondikeHints, AcesGoToDifferentFoundationsThatAcceptThem) {
    game.Put(0, C, CardRank::A);
    game.Put(4, H, CardRank::A);
    game.Put(5, S, CardRank::A);
    game.Put(6, D, CardRank::A);
    HintModel hint = hints->GetHint();
    ASSERT_EQ(hint.Hints.size(), 3u);
    std::set<int> targets;
    for (const auto& item : hint.Hints) {
        targets.insert(item.Move.Target->Id());
        // The count is read from the live pile, which the request has not changed, so zero means
        // the foundation was empty when the hint was made.
        EXPECT_EQ(item.Move.Target->CardsCount(), 0) << "never onto the foundation that holds the clubs";
    }
    // Three hints and three distinct targets together show that no two aces were sent to the same
    // foundation.
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3}));
}

// Piles 7 to 10 are empty, so the king has somewhere to go, yet moving it would only swap one
// empty pile for another. The six already lies on a black seven, and the seven of spades offers it
// nothing better.
TEST_F(KlondikeHints, TableauRunsAreNotShuffledBetweenEqualHolders) {
    game.Put(4, S, CardRank::K);  // a king filling a pile stays
    game.Put(5, H, CardRank::Q, false);
    game.Put(5, C, CardRank::R7);
    game.Put(5, H, CardRank::R6);  // a red six on a black seven
    game.Put(6, S, CardRank::R7);
    GameFieldModel field;
    field.AddColumns(game, game.ColumnProvider->GetColumns());
    TableauToTableauMovesProvider provider(game);
    // The provider is called with no earlier moves, so the result holds its own proposals and none
    // from the other roles.
    auto moves = provider.GetMoves(field, {});
    for (const auto& m : moves) {
        EXPECT_NE(m.SourceColumnId, 4) << "a king run filling its pile";
        // One card from pile 5 means the six alone; two cards would be the run of seven and six,
        // which this check does not forbid.
        EXPECT_FALSE(m.SourceColumnId == 5 && m.CardModels.size() == 1) << "the six onto another black seven";
    }
}

TEST_F(KlondikeHints, StockHintsAndNoMoves) {
    game.Put(4, S, CardRank::K, false);
    game.Put(4, D, CardRank::R9);
    // The red nine has no black ten to go to, the foundations are empty and there is nothing to
    // turn, so the whole chain comes back empty.
    EXPECT_EQ(hints->GetHint().HintType, HintType::NoMoves);
    game.Put(11, C, CardRank::R8, false);  // would fit on the red nine
    // The two lies above the eight and has no place on the table itself. The eight below it is the
    // reason to turn cards, but the hint shows the card on top, which is turned first.
    game.Put(11, H, CardRank::R2, false);
    HintModel hint = hints->GetHint();
    EXPECT_EQ(hint.HintType, HintType::OpenCard);
    ASSERT_EQ(hint.Hints.size(), 1u);
    EXPECT_FALSE(hint.IsMultiStageHint);
    EXPECT_EQ(hint.Hints[0].Move.FirstCard()->Rank(), CardRank::R2) << "the next card to turn";
}

TEST_F(KlondikeHintsDrawThree, StockProviderLooksAtTheCardsThatBecomePlayable) {
    // The cards are numbered 0 to 6 from the bottom by rank, with an offset of 2 that is
    // subtracted again below.
    for (int i = 0; i < 7; ++i) game.Put(11, S, HarrowdeckConst::Ranks[static_cast<std::size_t>(i + 2)], false);
    GameFieldModel field;
    field.AddColumns(game, game.ColumnProvider->GetColumns());
    OpenWasteCardMovesProvider provider(game);
    std::vector<int> ranks;
    for (const CardModel* c : provider.GetClosedCardsFromWaste(*field.Waste))
        ranks.push_back(HarrowdeckConst::GetRankIndex(c->CardRank) - 2);
    // Turning three at a time from the top exposes card 4 after 6, 5 and 4, then card 1 after 3, 2
    // and 1, and last card 0, which is left alone.
    EXPECT_EQ(ranks, (std::vector<int>{4, 1, 0}));
}

TEST_F(KlondikeHints, BackMovePlanFreesACardForItsFoundation) {
    for (auto r : {CardRank::A, CardRank::R2, CardRank::R3, CardRank::R4}) game.Put(0, H, r);
    for (auto r : {CardRank::A, CardRank::R2, CardRank::R3, CardRank::R4, CardRank::R5}) game.Put(1, D, r);
    for (auto r : {CardRank::A, CardRank::R2}) game.Put(2, C, r);
    // The five of hearts is covered by the four of clubs; the run lies on a face-up
    // six, so it is not proposed for the six of spades on its own. The plan takes
    // the five of diamonds back onto the six, puts the four on it and sends the
    // five of hearts home.
    game.Put(4, D, CardRank::R6);
    // The hearts foundation ends at four, so this five could go home at once if it were uncovered.
    // The four of clubs above it cannot go home itself, as the clubs foundation ends at two.
    game.Put(4, H, CardRank::R5);
    game.Put(4, C, CardRank::R4);
    game.Put(5, S, CardRank::R6);
    const auto before = game.Layout();
    HintModel hint = hints->GetHint();
    EXPECT_EQ(game.Layout(), before);
    ASSERT_EQ(hint.Hints.size(), 3u);
    // No direct or stock move exists here, so the answer comes from the back-move role, which
    // CollectMoves flags as multi-stage.
    EXPECT_TRUE(hint.IsMultiStageHint);
    EXPECT_EQ(hint.Hints[0].Move.FirstCard()->Suit(), D);
    EXPECT_EQ(hint.Hints[0].Move.Source()->Id(), 1);
    EXPECT_EQ(hint.Hints[0].Move.Target->Id(), 5);
    EXPECT_EQ(hint.Hints[1].Move.FirstCard()->Rank(), CardRank::R4);
    EXPECT_EQ(hint.Hints[1].Move.Target->Id(), 5);
    EXPECT_EQ(hint.Hints[2].Move.FirstCard()->Rank(), CardRank::R5);
    EXPECT_EQ(hint.Hints[2].Move.Target->Id(), 0);

    // Once the position that plan reaches has been asked about, the plan is dropped.
    auto again = HintProvider::Create(game);
    // The new search has recorded nothing yet. The plan is played on the live game so that the
    // next request records the position it leads to.
    CoreGameController controller(game, nullptr, 10.0f);
    for (auto& item : hint.Hints) controller.ApplyMove(item.Move);
    again->GetHint();
    // The moves are undone without calling OnBeforeUndoMove, so the key of the reached position
    // stays in the set and the plan leading there is refused.
    for (int i = 0; i < 3; ++i) Testing::UndoLast(controller);
    EXPECT_EQ(game.Layout(), before);
    HintModel second = again->GetHint();
    // Another answer is acceptable as long as it is not the three-step plan ending with the five.
    // The size test comes first and guards the access to the third item.
    EXPECT_TRUE(second.Hints.size() != 3u || second.Hints[2].Move.FirstCard()->Rank() != CardRank::R5);
}

// Two closed runs each have a plan that takes the eight of spades back: the
// four of hearts (the spades from eight down to five go out, the four onto the
// five) and the seven of diamonds (the eight onto the nine of hearts, the seven
// onto it). Together they cannot be played, as both need the eight; the first
// plan alone can, and is the answer.
TEST_F(KlondikeHintsDrawThree, OpenCardPlanIsKeptWhenTheAppendedPlanCannotBePlayed) {
    using R = CardRank;
    // Puts a row of face-up cards on one pile, bottom card first. Closed cards are put one by one,
    // because the row has no face flag.
    const auto put = [&](int pile, std::initializer_list<std::pair<CardSuit, R>> cards) {
        for (auto [suit, rank] : cards) game.Put(pile, suit, rank);
    };
    put(0, {{C, R::A}, {C, R::R2}, {C, R::R3}, {C, R::R4}});
    put(1, {{S, R::A}, {S, R::R2}, {S, R::R3}, {S, R::R4}, {S, R::R5}, {S, R::R6}, {S, R::R7}, {S, R::R8}});
    put(2, {{D, R::A}, {D, R::R2}, {D, R::R3}, {D, R::R4}, {D, R::R5}});
    put(3, {{H, R::A}, {H, R::R2}});
    // All seven tableaux get cards, so no plan can use an empty pile.
    put(4, {{H, R::K}});
    put(5, {{S, R::K}, {H, R::Q}, {S, R::J}, {H, R::R10}, {C, R::R9}, {H, R::R8}, {C, R::R7}, {H, R::R6}});
    put(6, {{D, R::K}, {S, R::Q}, {D, R::J}, {C, R::R10}, {D, R::R9}, {C, R::R8}, {H, R::R7}, {C, R::R6}, {H, R::R5}});
    game.Put(7, H, R::R3, false);
    game.Put(7, H, R::J, false);
    put(7, {{H, R::R4}});
    put(8, {{S, R::R10}, {H, R::R9}});
    put(9, {{C, R::K}, {D, R::Q}, {C, R::J}, {D, R::R10}, {S, R::R9}, {D, R::R8}});
    game.Put(10, C, R::Q, false);
    game.Put(10, C, R::R5, false);
    game.Put(10, D, R::R6, false);
    put(10, {{D, R::R7}});

    HintModel hint = hints->GetHint();
    ASSERT_EQ(hint.HintType, HintType::GeneralMoves);
    EXPECT_TRUE(hint.IsMultiStageHint);
    struct Step {
        int Source;
        CardSuit Suit;
        R Rank;
        int Target;
    };
    // Spades must leave the foundation from the top down: the eight onto the nine of hearts, the
    // seven onto the eight of diamonds, the six onto the seven of diamonds and the five onto the
    // six of hearts. The four of hearts then fits on that five and uncovers the closed jack.
    const std::vector<Step> expected{
        {1, S, R::R8, 8}, {1, S, R::R7, 9}, {1, S, R::R6, 10}, {1, S, R::R5, 5}, {7, H, R::R4, 5}};
    // Stops the test on a different length, so the loop cannot index past the end of the hints.
    ASSERT_EQ(hint.Hints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Move& move = hint.Hints[i].Move;
        EXPECT_EQ(move.Source()->Id(), expected[i].Source);
        EXPECT_EQ(move.FirstCard()->Suit(), expected[i].Suit);
        EXPECT_EQ(move.FirstCard()->Rank(), expected[i].Rank);
        EXPECT_EQ(move.Target->Id(), expected[i].Target);
    }
}

// The two of spades fits on the ace in foundation 0 but is covered by the joker. The joker is at
// place 1 of pile 5, and moving it to empty pile 6 frees the two.
TEST_F(KlondikeHints, JokerChainMovesTheJokerThenTheCardUnderIt) {
    game.Put(0, S, CardRank::A);
    game.Put(4, H, CardRank::K);  // a lone king offers nothing for the joker
    game.Put(5, S, CardRank::R2);
    Card* joker = game.Put(5, H, CardRank::Joker);
    HintModel hint = hints->GetHint();
    ASSERT_EQ(hint.Hints.size(), 2u);
    EXPECT_TRUE(hint.IsMultiStageHint);
    EXPECT_EQ(hint.Hints[0].Move.FirstCard(), joker) << "the live card at the joker's place";
    EXPECT_EQ(hint.Hints[0].Move.Target->Id(), 6) << "the first empty other tableau";
    EXPECT_EQ(hint.Hints[1].Move.FirstCard()->Rank(), CardRank::R2);
    EXPECT_EQ(hint.Hints[1].Move.Target->Id(), 0);
}

TEST_F(KlondikeHints, UndoForgetsThePositionItLeaves) {
    game.Put(4, S, CardRank::R8);
    Card* seven = game.Put(5, H, CardRank::R7);
    hints->GetHint();
    CoreGameController controller(game, nullptr, 10.0f);
    auto move = game.Pile(5)->GetMove(seven);
    // The target is set by hand, making this the move of the red seven onto the black eight.
    move->Target = game.Pile(4);
    controller.ApplyMove(*move);
    hints->GetHint();
    EXPECT_EQ(hints->SeenCount(), 2u);
    // Called while the seven still lies on the eight, so the key removed is that of the second
    // position and the first one stays.
    hints->OnBeforeUndoMove();
    EXPECT_EQ(hints->SeenCount(), 1u);
    Testing::UndoLast(controller);
    hints->GetHint();
    EXPECT_EQ(hints->SeenCount(), 1u) << "the restored position was already known";
}

}  // namespace
}  // namespace Harrowdeck::Scripts::Klondike::Hint
