#pragma once
// SpiderCardsPositionCalculator: the squeezing of a Spider pile. Its cards are grouped into
// face-down runs, movable runs, blocked cards and blocked same-suit runs; a squeezed lower
// group closes up entirely (its cards on one another), the top group shrinks no further than
// the face-down spacing, and face-down cards have no smaller spacing of their own. No pile
// view selects it yet.

#include "game/table/views/cards_position_calculator.h"

namespace Harrowdeck::GameView {

class SpiderCardsPositionCalculator final : public CardsPositionCalculator {
public:
    using CardsPositionCalculator::CardsPositionCalculator;

protected:
    [[nodiscard]] Vector3 ClosedMinOffset() const override { return {0, 0, 0}; }
    [[nodiscard]] std::vector<CardsGroup> SplitCardsInGroups() const override;
    void CalculateOffsetsForGroups(std::vector<CardsGroup>& groups, float delta, float extraSpace) const override;
};

}  // namespace Harrowdeck::GameView
