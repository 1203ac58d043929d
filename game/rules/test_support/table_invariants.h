#pragma once
// The invariants of a table in play, for tests that play it: every card in
// exactly one pile with its pile id and place, tableau runs flagged movable,
// no face-down card above a face-up one, foundations in order, the waste's
// turn list in step with its face-up cards.

#include <set>
#include <string>

#include "game/rules/model/cards_column.h"
#include "game/rules/model/game_base.h"

namespace Harrowdeck::Core::Testing {

// Returns the first broken rule of the table, or an empty text.
inline std::string CheckInvariants(const GameBase& game) {
    std::set<const Card*> seen;
    int total = 0;
    const auto* foundationRules = game.RulesProvider->GetColumnRules(ColumnType::Foundation);
    for (const ICardsColumn* pile : game.ColumnProvider->GetColumns()) {
        const auto& cards = pile->Cards();
        bool faceUpSeen = false;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const Card* card = cards[i];
            ++total;
            if (!seen.insert(card).second) return "card twice: " + card->ToString();
            if (card->ParentId() != pile->Id()) return "parent id of " + card->ToString();
            if (card->Place() != static_cast<int>(i)) return "place of " + card->ToString();
            if (pile->ColumnType() == ColumnType::Tableau) {
                const bool inRun = static_cast<int>(i) >= pile->CardsCount() - pile->GetStackLength();
                if (card->CanMove != inRun)
                    return "movable flag of " + card->ToString() + " on pile " + std::to_string(pile->Id());
                if (card->IsOpened())
                    faceUpSeen = true;
                else if (faceUpSeen)
                    return "face-down card above a face-up one on pile " + std::to_string(pile->Id());
            }
            if (pile->ColumnType() == ColumnType::Foundation) {
                if (i == 0 && card->Rank() != CardRank::A) return "foundation not starting with an ace";
                if (i > 0 && !foundationRules->AreCardsStackable(cards[i - 1], card)) return "foundation out of order";
            }
        }
        if (const auto* waste = dynamic_cast<const Waste*>(pile)) {
            int opened = 0;
            for (const Card* card : cards) opened += card->IsOpened() ? 1 : 0;
            if (opened != waste->OpenedCount()) return "waste turn list out of step";
            for (std::size_t j = 0; j < waste->OpenedCards().size(); ++j) {
                const Card* c = waste->OpenedCards()[j];
                if (!c->IsOpened() || c->ParentId() != pile->Id())
                    return "waste turn list holds a card that is not turned";
                if (c->Place() != waste->CardsCount() - 1 - static_cast<int>(j)) return "waste turn order";
            }
        }
    }
    if (total != game.CardProvider->CardsCount()) return "cards lost or added";
    return {};
}

}  // namespace Harrowdeck::Core::Testing
