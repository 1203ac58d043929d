#pragma once
// The search model of the hint search: light copies of cards, piles and
// positions that the search changes freely without touching the live game.

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/model/card.h"

namespace Harrowdeck::Core {
class IColumnRuleProvider;
}

namespace Harrowdeck::Core::Cards::Models {

struct CardModel {
    int Id = 0;
    Core::CardSuit CardSuit = Core::CardSuit::None;
    Core::CardRank CardRank = Core::CardRank::None;
    bool IsOpened = false;
    int ColumnId = 0;  // pile that held the card when the snapshot was taken
    bool IsBlocked = false;

    static CardModel Clone(const CardModel& other) {
        return CardModel{other.Id, other.CardSuit, other.CardRank, other.IsOpened, other.ColumnId, false};
    }
    static CardModel Clone(const Core::Card& card) {
        return CardModel{card.Id, card.Suit(), card.Rank(), card.IsOpened(), card.ParentId(), false};
    }
    // Same rank, suit and pile; id and flags are ignored.
    [[nodiscard]] bool Equals(const CardModel& other) const {
        return CardRank == other.CardRank && CardSuit == other.CardSuit && ColumnId == other.ColumnId;
    }
    [[nodiscard]] bool IsJoker() const { return CardRank == Core::CardRank::Joker; }
    [[nodiscard]] std::string ToString() const;
};

struct ColumnModel {
    int Id = 0;
    Core::ColumnType ColumnType = Core::ColumnType::None;
    // Bottom card first. Card objects are shared between clones of one snapshot.
    std::vector<CardModel*> Cards;

    [[nodiscard]] CardModel* Last() const { return Cards.empty() ? nullptr : Cards.back(); }
    // The movable run at the top, lowest card first: the top card, then the cards
    // below it while they are face up, not jokers and stackable (a joker on top stands alone).
    [[nodiscard]] std::vector<CardModel*> GetStack(const Core::IColumnRuleProvider& rules) const;
    void GetStack(const Core::IColumnRuleProvider& rules, std::vector<CardModel*>& run) const;
    [[nodiscard]] bool Equals(const ColumnModel& other) const;
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Harrowdeck::Core::Cards::Models

namespace Harrowdeck::Core {
using Cards::Models::CardModel;
using Cards::Models::ColumnModel;
}  // namespace Harrowdeck::Core
