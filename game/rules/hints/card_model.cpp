/*
 * Compares two copied piles card by card and writes cards and piles out as text, a pile's text
 * being built from its cards' own.
 */
#include "game/rules/hints/card_model.h"

namespace Harrowdeck::Core::Cards::Models {

std::string CardModel::ToString() const {
    return std::string("Suit = ") + Core::ToString(CardSuit) + ", Rank = " + Core::ToString(CardRank) +
           ", IsOpened = " + (IsOpened ? "True" : "False") + ", ColumnId = " + std::to_string(ColumnId);
}

// Id and ColumnType take no part, so two empty piles are equal whichever piles they are; cards
// still tell piles apart through their ColumnId.
bool ColumnModel::Equals(const ColumnModel& other) const {
    if (Cards.size() != other.Cards.size()) return false;
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        if (!Cards[i]->Equals(*other.Cards[i])) return false;
    }
    return true;
}

std::string ColumnModel::ToString() const {
    std::string text = "Id = " + std::to_string(Id) + ", ColumnType = " + Core::ToString(ColumnType) + "\n Cards:\n";
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        if (i > 0) text += "\n";
        text += "index = " + std::to_string(i) + ", " + Cards[i]->ToString();
    }
    return text;
}

}  // namespace Harrowdeck::Core::Cards::Models
