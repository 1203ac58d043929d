/*
 * Checks the spacing two calculators give the cards of one pile when the room for it runs short.
 * The fixture puts cards on a model pile, Layout supplies the offsets, and a table row gives the
 * room and the gaps expected between neighbouring cards. Cards must be on the pile before
 * CalculateCardsPositions runs, and the pile is cleared after each row because the rows of a test
 * share it. The plain calculator shrinks steps down to floors, while the Spider one closes whole
 * groups to zero before it shortens the steps of the movable run.
 */
#include "game/table/views/cards_position_calculator.h"

#include <gtest/gtest.h>

#include "game/table/views/spider_cards_position_calculator.h"

#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardPositionRules;
using Core::CardPositionType;
using Core::RuleValue;

// A tableau layout: face-down offset c (minimum m), face-up offset o.
Core::ColumnViewData Layout(float o, float c, float m, Vector3 start = {0, 0, 0}) {
    // Steps are negative in y because a pile grows downwards. The second vector is the shortest
    // step allowed, so a face-down card may shrink from c to m but no further.
    CardPositionRules closed{0, 511, RuleValue::No, {0, -c, 0}, {0, -m, 0}, CardPositionType::PreviousOffset, false};
    // No minimum is given here; the tests expect the face-up floor to be 0.68 of o instead. The
    // small x part lets a test tell a default step from a squeezed one, which keeps y alone.
    CardPositionRules opened{0, 511, RuleValue::Yes, {0.01f, -o, 0.02f}, {}, CardPositionType::PreviousOffset, false};
    return Core::ColumnViewData(start, 10, {closed, opened});
}

class Pile : public testing::Test {
protected:
    Pile() : game(Core::Testing::LoadRules("klondike.json"), {}) {
        // The loaded game may start with cards on these piles, and the expected gaps hold only for
        // exact card counts.
        for (int id : {4, 5, 6, 7, 8, 9, 10}) game.Pile(id)->Clear();
    }
    // Face-down cards go in first, so they form the bottom of the pile. Cards are added to
    // whatever is there, so a caller that fills twice must clear in between.
    Core::ICardsColumn& Fill(int closed, int open) {
        for (int i = 0; i < closed; ++i) game.Put(4, Core::CardSuit::Spades, Core::CardRank::K, false);
        for (int i = 0; i < open; ++i) game.Put(4, Core::CardSuit::Hearts, Core::CardRank::Q, true);
        return *game.Pile(4);
    }
    Core::Testing::RulesTestGame game;
};

// Positive when card i + 1 lies lower. It needs i + 1 to be a valid index.
float Gap(const std::vector<Vector3>& p, std::size_t i) {
    return p[i].y - p[i + 1].y;
}

TEST_F(Pile, SqueezesFaceDownCardsFirstThenFaceUpDownToTheirFloors) {
    struct Case {
        const char* name;
        int closed, open;
        float maxLength, extra;
        bool squeezed;
        float closedGap, openGap;  // expected spacings below/inside the face-up run
    };
    // o = 0.5, c = 0.2, m = 0.1.
    const Case cases[] = {
        {"eight cards never squeeze", 0, 8, 0.5f, 0, false, 0, 0.5f},
        {"short enough keeps the default", 2, 7, 10, 0, false, 0.2f, 0.5f},
        {"face-down absorb it, face-up keep o", 6, 10, 5, 0.3f, true, 0.1f, 0.5f},
        {"face-up shrink to what is left", 6, 10, 4, 0.3f, true, 0.1f, 0.5f - 0.8f / 9},
        {"face-up never below 0.68 o", 6, 10, 1, 0, true, 0.1f, 0.34f},
        {"face-up only pile", 0, 12, 4, 0, true, 0, 0.5f - 1.5f / 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& column = Fill(c.closed, c.open);
        CardsPositionCalculator calc(Layout(0.5f, 0.2f, 0.1f), column, true);
        calc.CalculateCardsPositions({0, 0, 0}, c.maxLength, c.extra);
        const auto& p = calc.CardsPositions();
        // Has to stop the test on a mismatch: with fewer than two positions, the index p.size() -
        // 2 below would wrap around.
        ASSERT_EQ(p.size(), static_cast<std::size_t>(c.closed + c.open));
        EXPECT_EQ(calc.IsSqueezed(), c.squeezed);
        if (c.closed > 0) {
            EXPECT_NEAR(Gap(p, 0), c.closedGap, 1e-4);
        }
        EXPECT_NEAR(Gap(p, p.size() - 2), c.openGap, 1e-4);
        // When the face-down cards alone absorb the squeeze, face-up steps stay at their default
        // and still drift in x, so that row is left out.
        if (c.squeezed && c.openGap < 0.5f) {
            EXPECT_FLOAT_EQ(p.back().x, 0);  // squeezed steps drop x and z
        }
        column.Clear();
    }
}

TEST_F(Pile, WithoutBothRulesNothingIsComputed) {
    auto& column = Fill(3, 3);
    CardPositionRules only{0, 511, RuleValue::None, {0, -0.3f, 0}, {}, CardPositionType::PreviousOffset, false};
    CardsPositionCalculator calc(Core::ColumnViewData({}, 0, {only}), column, true);
    calc.CalculateCardsPositions({0, 0, 0}, 1, 0);
    EXPECT_FALSE(calc.FullyInited());
    EXPECT_TRUE(calc.CardsPositions().empty());
}

// A gap inside a closed group is 0, and the gap from its last card to the next group is the
// face-down step of 0.2. Any shortage left after that is shared evenly by the steps of the last,
// movable run.
TEST_F(Pile, SpiderGroupsCloseUpEntirelyAndKeepAFaceDownGapBeforeTheNextGroup) {
    using Core::CardRank;
    using Core::CardSuit;
    struct Card {
        CardSuit suit;
        CardRank rank;
        bool opened, canMove;
    };
    constexpr Card Down{CardSuit::Clubs, CardRank::K, false, false};
    struct Case {
        const char* name;
        std::vector<Card> cards;
        float maxLength;
        std::vector<float> gaps;  // from each card to the next, bottom up
    };
    // o = 0.5, c = 0.2 (its minimum 0.1 is not a Spider floor).
    const float t = 0.5f - 0.1f / 3;
    // A blocked king, a blocked spade run 9-8-7, a blocked queen, then a movable run.
    const std::vector<Card> blockedThenMovable = {
        {CardSuit::Hearts, CardRank::K, true, false},   {CardSuit::Spades, CardRank::R9, true, false},
        {CardSuit::Spades, CardRank::R8, true, false},  {CardSuit::Spades, CardRank::R7, true, false},
        {CardSuit::Diamonds, CardRank::Q, true, false}, {CardSuit::Hearts, CardRank::R5, true, true},
        {CardSuit::Hearts, CardRank::R4, true, true},   {CardSuit::Hearts, CardRank::R3, true, true},
        {CardSuit::Hearts, CardRank::R2, true, true}};
    // In the first row the collapsed face-down run leaves 0.2 + 4 * 0.5 = 2.2 for a room of 2.0,
    // so each of the 4 face-up steps gives up 0.05. In the second, 8 steps of 0.5 make 4.0, and
    // cutting the king's step to 0.2 gives exactly 3.7. In the third, three blocked groups leave
    // 0.6 + 3 * 0.5 = 2.1, so t is 0.5 less a third of 0.1.
    const Case cases[] = {
        {"face-down run collapses, the face-up run takes the rest",
         {Down,
          Down,
          Down,
          Down,
          Down,
          {CardSuit::Hearts, CardRank::R9, true, true},
          {CardSuit::Hearts, CardRank::R8, true, true},
          {CardSuit::Hearts, CardRank::R7, true, true},
          {CardSuit::Hearts, CardRank::R6, true, true},
          {CardSuit::Hearts, CardRank::R5, true, true}},
         2.0f,
         {0, 0, 0, 0, 0.2f, 0.45f, 0.45f, 0.45f, 0.45f}},
        {"a light squeeze closes up only the lowest blocked group",
         blockedThenMovable,
         3.7f,
         {0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {"a blocked same-suit run is a group of its own and collapses as one",
         blockedThenMovable,
         2.0f,
         {0.2f, 0, 0, 0.2f, 0.2f, t, t, t}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Card& card : c.cards) game.Put(4, card.suit, card.rank, card.opened);
        // The movable cards as Spider rules would mark them (the pile refreshes them on each card).
        Core::ICardsColumn& column = *game.Pile(4);
        // Must follow the last Put, since an earlier mark would be overwritten by the next card.
        for (std::size_t i = 0; i < c.cards.size(); ++i) column.Cards()[i]->CanMove = c.cards[i].canMove;
        SpiderCardsPositionCalculator calc(Layout(0.5f, 0.2f, 0.1f), column, true);
        calc.CalculateCardsPositions({0, 0, 0}, c.maxLength, 0);
        const auto& p = calc.CardsPositions();
        ASSERT_EQ(p.size(), c.cards.size());
        EXPECT_TRUE(calc.IsSqueezed());
        for (std::size_t i = 0; i < c.gaps.size(); ++i) EXPECT_NEAR(Gap(p, i), c.gaps[i], 1e-4) << "gap " << i;
        column.Clear();
    }
}

}  // namespace
}  // namespace Harrowdeck::GameView
