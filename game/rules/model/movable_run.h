#pragma once
// How many cards one move may carry onto a tableau. Where the rule data makes
// the run depend on free space (`StackMovement.FreeCellDepended`), a player may
// move (empty free cells + 1) x 2^(empty tableaux) cards, counted as if the
// target were not there (an empty target halves it); `MovableMax` caps it
// when it is positive. The live table and the hint search both ask here.

#include <vector>

#include "game/rules/hints/card_model.h"
#include "game/rules/model/game_rules.h"

namespace Harrowdeck::Core {

class ICardsColumn;

class MovableRun {
public:
    // The largest run a move may carry with this much free space; `emptyTableaux`
    // counts every empty tableau, the target too when `targetEmpty`.
    static int Limit(const StackMovement& movement, int emptyFreeCells, int emptyTableaux, bool targetEmpty);
    // The same over the live piles of a game.
    static int Limit(const GameRules& rules, const std::vector<ICardsColumn*>& columns, const ICardsColumn& target);
    // The same over the piles of a search position.
    static int Limit(const GameRules& rules, const std::vector<ColumnModel>& columns, const ColumnModel& target);
};

}  // namespace Harrowdeck::Core
