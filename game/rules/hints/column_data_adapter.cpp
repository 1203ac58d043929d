/*
 * Turns a live pile into a ColumnModel whose card copies come from the field's NewCard, so the
 * search works on them and not on the live cards.
 */
#include "game/rules/hints/column_data_adapter.h"

#include "game/rules/model/cards_column.h"

namespace Harrowdeck::Scripts::Klondike::Hint::Implementations {

Core::ColumnModel ColumnDataAdapter::GetColumnModel(const Core::ICardsColumn& column,
                                                    Core::GameFieldModel& field) const {
    Core::ColumnModel model = CreateColumnData(column.Id(), column.ColumnType());
    const auto* tableau = dynamic_cast<const Core::Tableau*>(&column);
    // Read once for the whole pile and handed to each CanTake call below; the 0 of other piles is
    // never used, as only a Tableau can block cards.
    const int stackLength = tableau != nullptr ? tableau->GetStackLength() : 0;
    const auto& cards = column.Cards();
    model.Cards.reserve(cards.size());
    for (const Core::Card* card : cards) {
        // Null entries are left out, so an index in the model can be lower than in the live pile.
        if (card == nullptr) continue;
        const bool blocked = tableau != nullptr && card->IsOpened() && !tableau->CanTake(card, stackLength);
        model.Cards.push_back(field.NewCard(CreateCardModel(*card, blocked)));
    }
    return model;
}

Core::ColumnModel ColumnDataAdapter::CreateColumnData(int id, Core::ColumnType type) {
    Core::ColumnModel model;
    model.Id = id;
    model.ColumnType = type;
    return model;
}

Core::CardModel ColumnDataAdapter::CreateCardModel(const Core::Card& card, bool blocked) {
    Core::CardModel model = Core::CardModel::Clone(card);
    model.IsBlocked = blocked;
    return model;
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint::Implementations
