/*
 * Turns layout data into positions. A GameViewData picks the position, drawing order and card
 * rules for one pile and hands them to a ColumnViewData, which then places single cards by their
 * face and place. Offsets are either computed from the place alone or summed over the cards before
 * it. BorderCardsPositionProvider works on the pile positions only and holds a reference to the
 * view, which must outlive it.
 */
#include "game/rules/model/game_view_data.h"

#include <algorithm>
#include <stdexcept>

#include "game/rules/model/cards_column.h"

namespace Harrowdeck::Core {

ColumnViewData::ColumnViewData(Vector3 position, int sortingOrder, std::vector<CardPositionRules> rules)
    : _position(position), _sortingOrder(sortingOrder), _cardRules(std::move(rules)) {
    // Keeps one PreviousOffset rule per face for GetNextCardPosition; a later rule for the same
    // face replaces an earlier one.
    for (const auto& rule : _cardRules) {
        if (rule.PositionType != CardPositionType::PreviousOffset) continue;
        if (HasAny(rule.CardOpened, RuleValue::No)) _closed = rule;
        if (HasAny(rule.CardOpened, RuleValue::Yes)) _opened = rule;
    }
}

Vector3 ColumnViewData::GetCardPosition(int place, const CardPositionRules& rule) {
    switch (rule.PositionType) {
        case CardPositionType::RegularOffset:
            return rule.ParentPositionOffset * static_cast<float>(place);
        case CardPositionType::Equals:
            return rule.ParentPositionOffset;
        default:
            throw std::out_of_range("PreviousOffset has no position of its own");
    }
}

Vector3 ColumnViewData::GetCardPosition(const ICardsColumn& column, bool cardOpened, int place) const {
    const RuleValue state = cardOpened ? RuleValue::Yes : RuleValue::No;
    // The first rule that fits wins, so the order of the rules in the layout matters.
    for (const auto& rule : _cardRules) {
        if (rule.CardOpened != RuleValue::None && !HasAny(rule.CardOpened, state)) continue;
        // Reverse rules count from the last card: with 3 cards, place 0 becomes 2 and place 2
        // becomes 0. The range check below uses the reversed number.
        const int p = rule.IsReverse ? column.CardsCount() - 1 - place : place;
        if (p < rule.StartPlace || p > rule.EndPlace) continue;
        // Must come before the static overload, which throws for this type. It takes the original
        // place, not p, because it sums from the first card.
        if (rule.PositionType == CardPositionType::PreviousOffset) return GetNextCardPosition(column, place);
        return _position + GetCardPosition(p, rule);
    }
    // When no rule fits, the result is the zero vector, without the pile's own position.
    return {};
}

Vector3 ColumnViewData::GetNextCardPosition(const ICardsColumn& column, int index) const {
    Vector3 position = _position;
    const auto& cards = column.Cards();
    for (int i = 0; i < index; ++i) {
        // Places past the last card count as face-up, so the spot of a card not yet in the pile
        // can be asked for.
        const bool opened = i >= static_cast<int>(cards.size()) || cards[static_cast<std::size_t>(i)]->IsOpened();
        const auto& rule = opened ? _opened : _closed;
        if (rule) position = position + rule->ParentPositionOffset;
    }
    return position;
}

std::optional<ColumnViewData> GameViewData::GetColumnViewData(const ICardsColumn& column) const {
    const int id = column.Id();
    if (id < 0 || id >= static_cast<int>(ColumnPositions.size())) return std::nullopt;
    const int order = id < static_cast<int>(SortingOrders.size()) ? SortingOrders[static_cast<std::size_t>(id)] : 0;
    // The first entry for the pile's type is used; a type with no entry also gives null.
    for (const auto& entry : ColumnTypeRules) {
        if (entry.ColumnType == column.ColumnType()) {
            return ColumnViewData(ColumnPositions[static_cast<std::size_t>(id)], order, entry.CardRules);
        }
    }
    return std::nullopt;
}

std::array<Vector2, 2> BorderCardsPositionProvider::GetBorderCardsPositions() const {
    // front() needs at least one element. These corners equal those of a single pile at (0, 0).
    if (_view.ColumnPositions.empty()) return {Vector2{-1, 1.48f}, Vector2{1, 1.48f}};
    float minX = _view.ColumnPositions.front().x, maxX = minX, maxY = _view.ColumnPositions.front().y;
    for (const auto& p : _view.ColumnPositions) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {Vector2{minX - 1, maxY + 1.48f}, Vector2{maxX + 1, maxY + 1.48f}};
}

Vector2 BorderCardsPositionProvider::GetTableauPosition() const {
    if (_view.ColumnPositions.size() <= 7) return {};
    return {_view.ColumnPositions[7].x, _view.ColumnPositions[7].y};
}

}  // namespace Harrowdeck::Core
