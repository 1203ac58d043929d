/*
 * Looks up placement rows by pile kind and derives facts from the rule data. Get and Set scan the
 * rows in order and throw when a kind has no row.
 */
#include "game/rules/model/game_rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/rules/model/harrowdeck_const.h"

namespace Harrowdeck::Core {

PlaceRuleMatrix::PlaceRuleMatrix() {
    // Gives every listed kind a row that admits nothing, so Set only has to change existing rows.
    for (Core::ColumnType type : HarrowdeckConst::Columns) _rows.push_back({type, Core::ColumnType::None});
}

Core::ColumnType PlaceRuleMatrix::Get(Core::ColumnType column) const {
    for (const auto& row : _rows) {
        if (row.Column == column) return row.PossibleColumns;
    }
    throw std::out_of_range(std::string("No placement row for column type ") + ToString(column));
}

void PlaceRuleMatrix::Set(Core::ColumnType column, Core::ColumnType possible) {
    for (auto& row : _rows) {
        if (row.Column == column) {
            row.PossibleColumns = possible;
            return;
        }
    }
    throw std::out_of_range(std::string("No placement row for column type ") + ToString(column));
}

int GameRules::GetCardsCount() const {
    // A negative value marks the count as not yet computed. Four suits in one deck give 4 x 1 x 13
    // = 52; later changes to Suits or DecksCount do not alter the cached result.
    if (_startCardsCount < 0) {
        int suits = 0;
        for (CardSuit suit : HarrowdeckConst::Suits) {
            if ((Suits & ToInt(suit)) != 0) ++suits;
        }
        _startCardsCount = suits * DecksCount * static_cast<int>(HarrowdeckConst::Ranks.size());
    }
    return _startCardsCount;
}

bool GameRules::SendsFullRunsHome() const {
    return std::any_of(Tableaux.begin(), Tableaux.end(), [](const TableauData& t) { return t.IsAutoMoveFullStack; });
}

}  // namespace Harrowdeck::Core
