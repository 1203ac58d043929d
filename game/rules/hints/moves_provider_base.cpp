/*
 * Takes a snapshot of the table and answers the legality questions that hint searches ask about
 * it. IsPlayable is the widest check: it confirms where the cards lie, applies the conditions of
 * the source pile, then hands over to CanMove and FitsRunLimit for the target. Rule objects come
 * from Game by column type, and a type without rules accepts nothing. Nothing here changes a pile.
 */
#include "game/rules/hints/moves_provider_base.h"

#include <algorithm>

#include "game/rules/model/cards_column.h"
#include "game/rules/model/movable_run.h"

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

bool MovesProviderBase::FitsRunLimit(const GameFieldModel& field, const ColumnModel& target, std::size_t count) const {
    // Single cards and targets other than a tableau are not limited here, and without game rules
    // there is no limit at all.
    if (count <= 1 || target.ColumnType != Core::ColumnType::Tableau || !Game.GameRules) return true;
    return count <= static_cast<std::size_t>(Core::MovableRun::Limit(*Game.GameRules, field.Columns, target));
}

bool MovesProviderBase::IsPlayable(const GameFieldModel& field, const ColumnModel& source, const ColumnModel& target,
                                   const std::vector<CardModel*>& cards) const {
    const std::size_t n = cards.size();
    if (n == 0 || &source == &target || source.Cards.size() < n) return false;
    // Compares pointers, so the cards must be the very objects on top of the source, in pile
    // order: 3 cards from a pile of 10 are matched against indices 7 to 9. The size check above
    // keeps the iterator inside the pile.
    if (!std::equal(cards.begin(), cards.end(), source.Cards.end() - static_cast<std::ptrdiff_t>(n))) return false;
    const auto* sourceRules = Game.RulesProvider ? Game.RulesProvider->GetColumnRules(source.ColumnType) : nullptr;
    switch (source.ColumnType) {
        case Core::ColumnType::Tableau: {
            if (sourceRules == nullptr || !cards.front()->IsOpened) return false;
            if (n > 1 && source.GetStack(*sourceRules).size() < n) return false;
            break;
        }
        case Core::ColumnType::Foundation: {
            if (n != 1 || !Game.ColumnProvider) return false;
            // The snapshot is not asked for this setting; it is read from the live column with the
            // same id.
            const auto* data =
                dynamic_cast<const Core::FoundationData*>(&Game.ColumnProvider->GetColumn(source.Id)->Data());
            if (data != nullptr && !data->CanTakeCards) return false;
            break;
        }
        case Core::ColumnType::Waste:
            if (n != 1 || GetTopCardModel(source) != cards.front()) return false;
            break;
        default:
            if (n != 1) return false;
            break;
    }
    if (n > 1 && target.ColumnType != Core::ColumnType::Tableau) return false;
    return CanMove(target, *cards.front()) && FitsRunLimit(field, target, n);
}

CardModel* MovesProviderBase::GetTopCardModel(const ColumnModel& column) const {
    const auto* rules = Game.RulesProvider ? Game.RulesProvider->GetColumnRules(column.ColumnType) : nullptr;
    CardModel* card = nullptr;
    if (rules == nullptr || !rules->TryGetTopCard(column, card)) return nullptr;
    return card;
}

bool MovesProviderBase::TryGetPrevCard(const ColumnModel& column, int index, CardModel*& card) {
    // Index 0 has no card before it, and an index equal to the pile size is refused too; both
    // leave card null.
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
    // Walks down from the top and stops at the first card that cannot be lifted. With five cards
    // and a blocked one at index 2, start ends at 3. Rank and suit are not compared, so callers
    // needing a proper run must check that themselves.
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
        // The pointers lead into the field's own columns, so out is usable only as long as field
        // and its column list stay in place.
        if (column.ColumnType == type) out.push_back(&column);
    }
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
