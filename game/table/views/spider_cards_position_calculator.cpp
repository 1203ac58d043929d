/*
 * Splits a pile into groups of cards that squeeze alike, walking from the bottom card up, then
 * takes the excess height out of them. Lower groups give way first, and the top group absorbs what
 * is left.
 */
#include "game/table/views/spider_cards_position_calculator.h"

#include <cmath>

#include "game/rules/model/card.h"
#include "game/rules/model/harrowdeck_const.h"

namespace Harrowdeck::GameView {

std::vector<CardsPositionCalculator::CardsGroup> SpiderCardsPositionCalculator::SplitCardsInGroups() const {
    std::vector<CardsGroup> groups;
    GroupType current = GroupType::Open;  // the type of the group the walk is in
    auto start = [&](int count, GroupType type) {
        groups.push_back({count, {}, type});
        current = type;
    };
    const Core::Card* previous = nullptr;
    for (const Core::Card* card : _column.Cards()) {
        const GroupType faceUp = card->CanMove ? GroupType::Open : GroupType::Blocked;
        if (previous == nullptr) {
            start(1, card->IsOpened() ? faceUp : GroupType::Closed);
        } else if (!previous->IsOpened() && !card->IsOpened()) {
            ++groups.back().CardsCount;
            groups.back().Type = GroupType::Closed;
        } else if (!previous->IsOpened()) {
            start(1, faceUp);
        } else if (card->CanMove && previous->CanMove) {
            ++groups.back().CardsCount;
            groups.back().Type = GroupType::Open;
            current = GroupType::Open;
        } else if (card->CanMove) {
            start(1, GroupType::Open);
        } else {
            // A blocked run is recognised only at its second card, so the first must be taken back
            // out of its group. Blocked 9 of hearts, 8 of spades, 7 of spades: the first two form
            // a Blocked group of 2, then the 7 cuts it to 1 and starts a StackBlocked group of 2.
            const bool continuesRun = card->Suit() == previous->Suit() &&
                                      card->Rank() == Core::HarrowdeckConst::DescendingRank(previous->Rank());
            if (continuesRun && current == GroupType::Blocked) {
                // The card below leaves its blocked group to start a blocked run with this one.
                if (--groups.back().CardsCount == 0) groups.pop_back();
                start(2, GroupType::StackBlocked);
            } else if (continuesRun && current == GroupType::StackBlocked) {
                ++groups.back().CardsCount;
            } else if (current == GroupType::StackBlocked) {
                start(1, GroupType::Blocked);
            } else {
                // A blocked card that continues no run joins the group it lies on, whose type
                // stays as it was.
                ++groups.back().CardsCount;
            }
        }
        previous = card;
    }
    return groups;
}

void SpiderCardsPositionCalculator::CalculateOffsetsForGroups(std::vector<CardsGroup>& groups, float delta,
                                                              float extraSpace) const {
    delta = SqueezeLowerGroups(groups, delta);
    // A group of n cards has n - 1 gaps, so closing 4 cards spaced 0.3 apart saves 0.9. The last
    // group is left out, and the loop stops once enough is saved.
    for (std::size_t i = 0; i + 1 < groups.size() && delta > 0; ++i) {
        CardsGroup& g = groups[i];
        const float before = std::fabs(g.Offset.y);
        g.Offset = {0, 0, 0};
        delta -= before * static_cast<float>(g.CardsCount - 1);
    }
    // delta can be below zero here, when closing the last group saved more than was needed. The
    // closed offset points down, so its sign is turned to give a positive spacing.
    SqueezeTopGroup(groups.back(), delta, extraSpace, -_closedOffset.y);
}

}  // namespace Harrowdeck::GameView
