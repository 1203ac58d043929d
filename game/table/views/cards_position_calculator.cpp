/*
 * Turns a pile's layout rules into card positions by adding one step after another to the pile's
 * start. CalculateCardsPositions loads the offsets and measures the overrun, then either places
 * the cards at their normal steps or splits them into groups, narrows the groups' steps and lays
 * them out. Offsets run down the table with a negative y, so the squeezing code works on positive
 * spacings and negates them again when it stores a step.
 */
#include "game/table/views/cards_position_calculator.h"

#include <algorithm>
#include <cmath>

#include "game/rules/model/card.h"

namespace Harrowdeck::GameView {

// The column is held by reference and must outlive the calculator. _fullyInited reads the member
// _viewData, not the parameter already moved from, which relies on _viewData being declared first.
CardsPositionCalculator::CardsPositionCalculator(std::optional<Core::ColumnViewData> viewData,
                                                 const Core::ICardsColumn& column, bool shouldSqueeze)
    : _column(column),
      _viewData(std::move(viewData)),
      _shouldSqueeze(shouldSqueeze),
      _fullyInited(_viewData && _viewData->OpenedRules() && _viewData->ClosedRules()) {}

void CardsPositionCalculator::SetViewData(std::optional<Core::ColumnViewData> viewData) {
    _viewData = std::move(viewData);
    _fullyInited = _viewData && _viewData->OpenedRules() && _viewData->ClosedRules();
}

Vector3 CardsPositionCalculator::ClosedMinOffset() const {
    return _viewData->ClosedRules()->GetOffset(true);
}

// Without both rules the last positions stay as they are. The offsets must be loaded before the
// length is measured, because GetUnSqueezedColumnLength adds up those fields.
void CardsPositionCalculator::CalculateCardsPositions(Vector3 columnPosition, float maxColumnLength, float extraSpace) {
    if (!_fullyInited) return;
    _startPosition = columnPosition;
    _openOffset = _viewData->OpenedRules()->GetOffset(false);
    _closedOffset = _viewData->ClosedRules()->GetOffset(false);
    _closedMinOffset = ClosedMinOffset();
    if (_shouldSqueeze && _column.CardsCount() + _hintCardsCount >= MAXCardsBeforeRecalculationIsNeeded) {
        // The overrun, hint cards included. With steps of 0.2 face down and 0.4 face up, 4 closed
        // and 6 open cards take 4 * 0.2 + 5 * 0.4 = 2.8; a limit of 2.5 leaves 0.3 to save.
        const float delta = GetUnSqueezedColumnLength() +
                            std::fabs(_openOffset.y * static_cast<float>(_hintCardsCount)) - maxColumnLength;
        if (delta > 0) {
            auto groups = SplitCardsInGroups();
            if (!groups.empty()) {
                _isSqueezed = true;
                CalculateOffsetsForGroups(groups, delta, extraSpace);
                ApplyGroups(groups);
                return;
            }
        }
    }
    SetDefaultPositions();
}

float CardsPositionCalculator::GetUnSqueezedColumnLength() const {
    const auto& cards = _column.Cards();
    if (cards.size() <= 1 || !_fullyInited) return 0;
    float length = 0;
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        length += std::fabs(cards[i]->IsOpened() ? _openOffset.y : _closedOffset.y);
    }
    return length;
}

void CardsPositionCalculator::SetDefaultPositions() {
    _isSqueezed = false;
    if (!_fullyInited) return;
    _cardsPositions.clear();
    const auto& cards = _column.Cards();
    if (cards.empty()) return;
    Vector3 position = _startPosition;
    _cardsPositions.push_back(position);
    for (std::size_t i = 1; i < cards.size(); ++i) {
        // The card below sets the step: with steps of -0.2 and -0.4, two closed cards under two
        // open ones lie at 0, -0.2, -0.4 and -0.8.
        position = position + (cards[i - 1]->IsOpened() ? _openOffset : _closedOffset);
        _cardsPositions.push_back(position);
    }
}

std::vector<CardsPositionCalculator::CardsGroup> CardsPositionCalculator::SplitCardsInGroups() const {
    const auto& cards = _column.Cards();
    if (cards.empty()) return {};
    // An open bottom card makes the whole pile one open group. Otherwise two counts describe the
    // pile, which assumes that the face-down cards lie under the face-up ones.
    if (cards.front()->IsOpened()) return {{static_cast<int>(cards.size()), {}, GroupType::Open}};
    CardsGroup closed{0, {}, GroupType::Closed};
    CardsGroup open{0, {}, GroupType::Open};
    for (const Core::Card* card : cards) ++(card->IsOpened() ? open : closed).CardsCount;
    return {closed, open};
}

float CardsPositionCalculator::SqueezeLowerGroups(std::vector<CardsGroup>& groups, float delta) const {
    const float o = -_openOffset.y;
    const float c = -_closedOffset.y;
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        CardsGroup& g = groups[i];
        if (delta <= 0 || g.Type == GroupType::Closed) {
            g.Offset = g.Type == GroupType::Closed ? _closedOffset : _openOffset;
            continue;
        }
        // With spacings of 0.4 open and 0.2 closed, 4 cards and 0.5 to save give 0.4 - 0.125 =
        // 0.275, and nothing is left for the next group.
        const float s = std::max(c, o - delta / static_cast<float>(g.CardsCount));
        g.Offset = {_openOffset.x, -s, _openOffset.z};
        delta -= (o - s) * static_cast<float>(g.CardsCount);
        if (delta < ErrorMargin) delta = -1;
    }
    return delta;
}

void CardsPositionCalculator::SqueezeTopGroup(CardsGroup& group, float delta, float extraSpace, float floor) const {
    const float o = -_openOffset.y;
    if (delta - extraSpace <= 0) {
        group.Offset = _openOffset;
        return;
    }
    // A top group of one card has no step inside it: it takes the floor.
    float s =
        group.CardsCount > 1 ? o - std::fabs((delta - extraSpace) / static_cast<float>(group.CardsCount - 1)) : floor;
    // Six cards at 0.4 with 0.5 to save share it over five steps and get 0.3. Saving 0.8 would
    // give 0.24, so a floor of 0.272 holds and the pile stays longer than asked.
    s = s < floor ? floor : std::min(s, o);
    group.Offset = {0, -s, 0};
}

void CardsPositionCalculator::CalculateOffsetsForGroups(std::vector<CardsGroup>& groups, float delta,
                                                        float extraSpace) const {
    const float c = -_closedOffset.y;
    const float m = -_closedMinOffset.y;
    delta = SqueezeLowerGroups(groups, delta);
    for (std::size_t i = 0; i + 1 < groups.size() && delta > 0; ++i) {
        CardsGroup& g = groups[i];
        const float s0 = -g.Offset.y;
        const float floor = g.Type == GroupType::Closed ? m : c;
        // A lower group divides by its full count, because its last card also has a step, up to
        // the next group. Four closed cards at 0.2 with 0.6 to save would need 0.05; a floor of
        // 0.1 saves 0.4 and passes on 0.2.
        float s = s0 - std::fabs(delta / static_cast<float>(g.CardsCount));
        s = s < floor ? floor : std::min(s, s0);
        const float before = std::fabs(g.Offset.y);
        g.Offset = {0, -s, 0};
        delta -= (before - s) * static_cast<float>(g.CardsCount);
    }
    SqueezeTopGroup(groups.back(), delta, extraSpace, MinOpenOffsetScaleFactor * -_openOffset.y);
}

void CardsPositionCalculator::ApplyGroups(const std::vector<CardsGroup>& groups) {
    _cardsPositions.clear();
    if (groups.empty()) return;
    Vector3 step = groups.front().Offset;
    Vector3 position = _startPosition;
    bool first = true;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (int k = 0; k < groups[g].CardsCount; ++k) {
            if (first) {
                first = false;
            } else {
                // The step still belongs to the card below, so a group's first card is placed by
                // the group under it. When that step is almost nothing, the normal face-down
                // offset keeps the two groups apart.
                const bool collapsedBelow = g > 0 && k == 0 && std::fabs(step.y) < ErrorMargin;
                position = position + (collapsedBelow ? _closedOffset : step);
            }
            _cardsPositions.push_back(position);
            step = groups[g].Offset;
        }
    }
    // Hint cards keep the full open step even above a squeezed pile.
    for (int i = 0; i < _hintCardsCount; ++i) {
        position = position + _openOffset;
        _cardsPositions.push_back(position);
    }
}

}  // namespace Harrowdeck::GameView
