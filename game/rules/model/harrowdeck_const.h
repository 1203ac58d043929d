#pragma once
// Constants and rank arithmetic shared by every part of the rules engine.

#include <array>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core {

struct HarrowdeckConst {
    static constexpr int CardSuitNone = 0;
    static constexpr int CardSuitAll = 15;
    static constexpr int BlackCards = 3;
    static constexpr int RedCards = 12;
    static constexpr int CardRankNone = 0;
    static constexpr int CardRankAll = 8192;
    static constexpr int ColumnTypeNone = 0;
    static constexpr int ColumnTypeAll = 15;
    static constexpr int KlondikeCardsNumber = 52;
    static constexpr int SpiderCardsNumber = 104;

    // The 13 regular ranks, ace first; its length is the number of cards per suit.
    static constexpr std::array<CardRank, 13> Ranks{
        CardRank::A,  CardRank::R2, CardRank::R3,  CardRank::R4, CardRank::R5, CardRank::R6, CardRank::R7,
        CardRank::R8, CardRank::R9, CardRank::R10, CardRank::J,  CardRank::Q,  CardRank::K};
    static constexpr std::array<CardSuit, 4> Suits{CardSuit::Spades, CardSuit::Clubs, CardSuit::Hearts,
                                                   CardSuit::Diamonds};
    static constexpr std::array<ColumnType, 5> Columns{ColumnType::None, ColumnType::Foundation, ColumnType::Tableau,
                                                       ColumnType::Waste, ColumnType::FreeCell};

    // rank * 2 (K gives Everything, 8192).
    static constexpr CardRank AscendingRank(CardRank rank) {
        return static_cast<CardRank>(static_cast<std::int16_t>(ToInt(rank) * 2));
    }
    // rank >> 1 (A gives None).
    static constexpr CardRank DescendingRank(CardRank rank) { return static_cast<CardRank>(ToInt(rank) >> 1); }
    // Position of a regular rank in Ranks, -1 for anything else.
    static constexpr int GetRankIndex(CardRank rank) {
        for (int i = 0; i < static_cast<int>(Ranks.size()); ++i) {
            if (Ranks[static_cast<std::size_t>(i)] == rank) return i;
        }
        return -1;
    }
    // Suit mask of the other colour: red for spades and clubs, black for hearts and diamonds.
    static constexpr int OppositeSuit(CardSuit suit) { return ((ToInt(suit) - 1) & 2) != 0 ? BlackCards : RedCards; }
    // Colour mask of a suit.
    static constexpr int ColorOf(CardSuit suit) {
        return (suit == CardSuit::Hearts || suit == CardSuit::Diamonds) ? RedCards : BlackCards;
    }
    // Next rank when building up (ascend) or down.
    static constexpr CardRank NextRank(CardRank rank, bool ascend) {
        return ascend ? AscendingRank(rank) : DescendingRank(rank);
    }
};

}  // namespace Harrowdeck::Core
