#include "game/rules/hints/moves_provider_base.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

GameFieldModel MovesProviderBase::GetFieldModel() const {
    GameFieldModel field;
    if (Game.ColumnProvider) field.AddColumns(Game, Game.ColumnProvider->GetColumns());
    return field;
}

MoveModel MovesProviderBase::CreateMoveModel(int sourceId, int targetId, std::vector<CardModel*> cards, HintType type) {
    MoveModel move;
    move.HintType = type;
    move.SourceColumnId = sourceId;
    move.TargetColumnId = targetId;
    move.CardModels = std::move(cards);
    return move;
}

bool MovesProviderBase::CanMove(const ColumnModel& target, const CardModel& card) const {
    const auto* rules = Game.RulesProvider ? Game.RulesProvider->GetColumnRules(target.ColumnType) : nullptr;
    return rules != nullptr && rules->CanMove(target, card);
}

CardModel* MovesProviderBase::GetTopCardModel(const ColumnModel& column) const {
    const auto* rules = Game.RulesProvider ? Game.RulesProvider->GetColumnRules(column.ColumnType) : nullptr;
    CardModel* card = nullptr;
    if (rules == nullptr || !rules->TryGetTopCard(column, card)) return nullptr;
    return card;
}

bool MovesProviderBase::TryGetPrevCard(const ColumnModel& column, int index, CardModel*& card) {
    if (index > 0 && index < static_cast<int>(column.Cards.size())) {
        card = column.Cards[static_cast<std::size_t>(index - 1)];
        return true;
    }
    card = nullptr;
    return false;
}

bool MovesProviderBase::TryGetStartIndex(const ColumnModel& source, int& start) {
    start = 0;
    const int n = static_cast<int>(source.Cards.size());
    if (n == 0) return false;
    const CardModel* last = source.Cards.back();
    if (!last->IsOpened || last->IsJoker()) return false;
    start = n - 1;
    for (int i = n - 2; i >= 0; --i) {
        const CardModel* c = source.Cards[static_cast<std::size_t>(i)];
        if (!c->IsOpened || c->IsBlocked || c->IsJoker()) break;
        start = i;
    }
    return true;
}

void MovesProviderBase::Filter(GameFieldModel& field, Core::ColumnType type, std::vector<ColumnModel*>& out) {
    out.clear();
    for (auto& column : field.Columns) {
        if (column.ColumnType == type) out.push_back(&column);
    }
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
