/*
 * Counts the empty free cells and empty tableaux among a game's piles and turns the two counts
 * into the longest run one move may carry. Both overloads that take piles go through one template
 * and hand it small lambdas for reading a pile's card count and type, so live piles and search
 * positions share the same arithmetic. That arithmetic sits in the overload that takes plain
 * numbers.
 */
#include "game/rules/model/movable_run.h"

#include <algorithm>
#include <climits>

#include "game/rules/hints/card_model.h"
#include "game/rules/model/cards_column.h"

namespace Harrowdeck::Core {

namespace {
constexpr int Unlimited = INT_MAX;

template <typename Pile, typename CountOf, typename TypeOf>
int LimitOver(const GameRules& rules, const std::vector<Pile>& columns, bool targetEmpty, CountOf count, TypeOf type) {
    // Without the dependence on free space the counts are not used, so the piles are not scanned
    // and zeros are passed.
    if (!rules.StackMovement.FreeCellDepended) return MovableRun::Limit(rules.StackMovement, 0, 0, false);
    int freeCells = 0;
    int emptyTableaux = 0;
    for (const auto& column : columns) {
        if (count(column) != 0) continue;
        if (type(column) == ColumnType::FreeCell) ++freeCells;
        if (type(column) == ColumnType::Tableau) ++emptyTableaux;
    }
    return MovableRun::Limit(rules.StackMovement, freeCells, emptyTableaux, targetEmpty);
}
}  // namespace

int MovableRun::Limit(const StackMovement& movement, int emptyFreeCells, int emptyTableaux, bool targetEmpty) {
    const int cap = movement.MovableMax > 0 ? movement.MovableMax : Unlimited;
    if (!movement.FreeCellDepended) return cap;
    const int doublings = std::max(emptyTableaux - (targetEmpty ? 1 : 0), 0);
    // Past 2^20 no table can tell the difference; the cap keeps the shift defined.
    const long long run = static_cast<long long>(std::max(emptyFreeCells, 0) + 1) << std::min(doublings, 20);
    // Three free cells and one other empty tableau give (3 + 1) << 1 = 8; four and two give 5 << 2
    // = 20, which a cap of 13 cuts to 13.
    return static_cast<int>(std::min<long long>(run, cap));
}

int MovableRun::Limit(const GameRules& rules, const std::vector<ICardsColumn*>& columns, const ICardsColumn& target) {
    return LimitOver(
        rules, columns, target.CardsCount() == 0, [](const ICardsColumn* c) { return c->CardsCount(); },
        [](const ICardsColumn* c) { return c->ColumnType(); });
}

int MovableRun::Limit(const GameRules& rules, const std::vector<ColumnModel>& columns, const ColumnModel& target) {
    return LimitOver(
        rules, columns, target.Cards.empty(), [](const ColumnModel& c) { return c.Cards.size(); },
        [](const ColumnModel& c) { return c.ColumnType; });
}

}  // namespace Harrowdeck::Core
