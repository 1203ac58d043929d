/*
 * Pins down the saved form of cards, rank and suit arithmetic, and the two-character text codes
 * for decks. Expected numbers are written out by hand instead of being computed by the code under
 * test, so a changed bit layout or code table fails here. Cards live on the stack, and the deck
 * tests compare pointers, so they check which card object comes back and not just its face.
 */
#include "game/rules/model/card.h"

#include <gtest/gtest.h>

#include "game/rules/model/harrowdeck_const.h"
#include "game/rules/model/helper_data.h"

namespace Harrowdeck::Core {
namespace {

// Checks both directions against one fixed number, so a matching mistake in writing and reading
// cannot cancel out. The diamond king uses parent 31 and place 511, the largest values that fit 5
// and 9 bits, which shows that full fields do not spill into their neighbours.
TEST(CardSavedForm, RoundTripsEveryField) {
    struct Case {
        CardSuit suit;
        CardRank rank;
        int parent;
        int place;
        bool opened;
        std::int32_t expected;
    };
    const Case cases[] = {
        {CardSuit::Spades, CardRank::A, 0, 0, true, static_cast<std::int32_t>(0x80000000u + 17)},
        {CardSuit::Spades, CardRank::A, 0, 0, false, 17},
        {CardSuit::Diamonds, CardRank::K, 31, 511, false, 8 + 4096 * 16 + 31 * (1 << 17) + 511 * (1 << 22)},
        {CardSuit::Hearts, CardRank::R7, 11, 23, true,
         static_cast<std::int32_t>(0x80000000u + 4 + 64 * 16 + 11 * (1u << 17) + 23 * (1u << 22))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.suit)) + " " + ToString(c.rank));
        Card card(c.suit, c.rank);
        card.SetParentId(c.parent);
        card.SetPlace(c.place);
        card.SetOpened(c.opened);
        EXPECT_EQ(card.GetSerializedData(), c.expected);
        auto back = Card::GetCard(c.expected);
        EXPECT_FALSE(back->IsJoker());
        EXPECT_EQ(back->Suit(), c.suit);
        EXPECT_EQ(back->Rank(), c.rank);
        EXPECT_EQ(back->ParentId(), c.parent);
        EXPECT_EQ(back->Place(), c.place);
        EXPECT_EQ(back->IsOpened(), c.opened);
    }
}

TEST(CardSavedForm, AllRankBitsReadBackAsFaceUpJoker) {
    // Bit 31 is left clear, yet the loaded joker must be face up. The suit bits (4) and parent 5
    // must still be read as usual.
    const std::int32_t faceDown = 4 + 8191 * 16 + 5 * (1 << 17);
    auto card = Card::GetCard(faceDown);
    ASSERT_TRUE(card->IsJoker());
    EXPECT_TRUE(card->IsOpened());
    EXPECT_EQ(card->Suit(), CardSuit::Hearts);
    EXPECT_EQ(card->ParentId(), 5);
    Joker joker(CardSuit::Clubs);
    EXPECT_LT(joker.GetSerializedData(), 0) << "a joker is always saved face up";
    EXPECT_EQ(joker.GetCardViewHash(), 2 + 8191 * 16);
}

TEST(CardRanks, ArithmeticAndComparison) {
    // A step between ranks is one bit: above K (4096) comes 8192, the value of Everything, and
    // below A (1) comes 0, the value of None.
    EXPECT_EQ(ToInt(HarrowdeckConst::AscendingRank(CardRank::K)), 8192);
    EXPECT_EQ(ToInt(HarrowdeckConst::DescendingRank(CardRank::A)), 0);
    EXPECT_EQ(HarrowdeckConst::GetRankIndex(CardRank::A), 0);
    EXPECT_EQ(HarrowdeckConst::GetRankIndex(CardRank::K), 12);
    EXPECT_EQ(HarrowdeckConst::GetRankIndex(CardRank::Joker), -1);
    // 3 has two rank bits set, so it is a set of ranks and has no single index.
    EXPECT_EQ(HarrowdeckConst::GetRankIndex(static_cast<CardRank>(3)), -1);
    // The result is a mask of both suits of the other colour: 4 + 8 = 12 for a black card, 1 + 2 =
    // 3 for a red one.
    EXPECT_EQ(HarrowdeckConst::OppositeSuit(CardSuit::Spades), 12);
    EXPECT_EQ(HarrowdeckConst::OppositeSuit(CardSuit::Clubs), 12);
    EXPECT_EQ(HarrowdeckConst::OppositeSuit(CardSuit::Hearts), 3);
    EXPECT_EQ(HarrowdeckConst::OppositeSuit(CardSuit::Diamonds), 3);
    EXPECT_EQ(Card(CardSuit::Spades, CardRank::Q).CompareTo(Card(CardSuit::Hearts, CardRank::Q)), 0);
    EXPECT_EQ(Card(CardSuit::Spades, CardRank::K).CompareTo(Joker(CardSuit::Spades)), -1);
    EXPECT_EQ(Card(CardSuit::Spades, CardRank::R5).CompareTo(Card(CardSuit::Spades, CardRank::R4)), 1);
}

TEST(CardTextCodes, ReadAndWriteBothWays) {
    using Scripts::Klondike::Data::HelperData;
    struct Case {
        const char* code;
        CardRank rank;
        CardSuit suit;
    };
    // Ten is written as the single character 1, and the suit digits differ from the enum values:
    // hearts is 2 in text but 4 in CardSuit.
    const Case cases[] = {{"12", CardRank::R10, CardSuit::Hearts},
                          {"d4", CardRank::Q, CardSuit::Spades},
                          {"11", CardRank::R10, CardSuit::Diamonds},
                          {"a3", CardRank::A, CardSuit::Clubs},
                          {"k1", CardRank::K, CardSuit::Diamonds}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(HelperData::GetRank(c.code[0]), c.rank);
        EXPECT_EQ(HelperData::GetSuit(c.code[1]), c.suit);
        EXPECT_EQ(HelperData::GetRank(c.rank), c.code[0]);
        EXPECT_EQ(HelperData::GetSuit(c.suit), c.code[1]);
    }
    EXPECT_EQ(HelperData::GetRank('x'), CardRank::A) << "unknown rank characters read as ace";
    EXPECT_EQ(HelperData::GetSuit('0'), CardSuit::Spades) << "unknown suit characters read as spades";
}

TEST(CardTextCodes, ParseCardsOrdersAGivenDeck) {
    using Scripts::Klondike::Data::HelperData;
    Card ace(CardSuit::Clubs, CardRank::A), ten(CardSuit::Hearts, CardRank::R10), queen(CardSuit::Spades, CardRank::Q);
    std::vector<Card*> cards{&ace, &ten, &queen};
    auto ordered = HelperData::ParseCards(cards, "d4,a3");
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0], &queen);
    EXPECT_EQ(ordered[1], &ace);
    // The result keeps the size of the deck, and the ten, which no code names, leaves an empty
    // slot instead of being appended.
    EXPECT_EQ(ordered[2], nullptr);
    EXPECT_THROW(HelperData::ParseCards(cards, "d4,a3,12,k1"), std::invalid_argument);
    Card twin(CardSuit::Spades, CardRank::Q);
    std::vector<Card*> twins{&queen, &twin};
    // Two cards with the same face make the code d4 ambiguous, which is an error and not a first
    // match.
    EXPECT_THROW(HelperData::ParseCards(twins, "d4"), std::invalid_argument);
}

}  // namespace
}  // namespace Harrowdeck::Core
