#pragma once
// CardsPositionCalculator: the world position of every card of one pile, from
// the pile's layout data. A long pile is squeezed to fit the table: face-down
// cards close up first, then the face-up cards, each down to a floor.

#include <optional>
#include <vector>

#include "game/rules/model/cards_column.h"
#include "game/rules/model/game_view_data.h"

namespace Harrowdeck::GameView {

using Core::Vector3;

class CardsPositionCalculator {
public:
    enum class GroupType : int { Closed = 0, StackBlocked = 1, Blocked = 2, Open = 3 };
    struct CardsGroup {
        int CardsCount = 0;
        Vector3 Offset;  // the step from each card of the group to the card above it
        GroupType Type = GroupType::Open;
    };

    static constexpr int MAXCardsBeforeRecalculationIsNeeded = 9;
    static constexpr float ErrorMargin = 0.01f;
    static constexpr float MinOpenOffsetScaleFactor = 0.68f;

    // `hintCardsCount` is read on every layout (the cards a hint shows on top).
    CardsPositionCalculator(std::optional<Core::ColumnViewData> viewData, const Core::ICardsColumn& column,
                            bool shouldSqueeze);
    virtual ~CardsPositionCalculator() = default;

    void SetHintCardsCount(int count) { _hintCardsCount = count; }
    // Another layout for the pile (the table turned to the other hand); takes effect at the next
    // calculation.
    void SetViewData(std::optional<Core::ColumnViewData> viewData);
    void CalculateCardsPositions(Vector3 columnPosition, float maxColumnLength, float extraSpace);
    [[nodiscard]] const std::vector<Vector3>& CardsPositions() const { return _cardsPositions; }
    [[nodiscard]] bool IsSqueezed() const { return _isSqueezed; }
    [[nodiscard]] bool FullyInited() const { return _fullyInited; }

    [[nodiscard]] float GetUnSqueezedColumnLength() const;
    void SetDefaultPositions();
    void ApplyGroups(const std::vector<CardsGroup>& groups);

protected:
    [[nodiscard]] virtual Vector3 ClosedMinOffset() const;
    [[nodiscard]] virtual std::vector<CardsGroup> SplitCardsInGroups() const;
    virtual void CalculateOffsetsForGroups(std::vector<CardsGroup>& groups, float delta, float extraSpace) const;
    // The first pass over every group but the top one: groups that are not face-down runs
    // close up toward the face-down spacing. Returns what is still to be saved (-1 when done).
    [[nodiscard]] float SqueezeLowerGroups(std::vector<CardsGroup>& groups, float delta) const;
    // The top group takes what is still to be saved beyond `extraSpace`, down to `floor`.
    void SqueezeTopGroup(CardsGroup& group, float delta, float extraSpace, float floor) const;

    const Core::ICardsColumn& _column;
    std::optional<Core::ColumnViewData> _viewData;
    std::vector<Vector3> _cardsPositions;
    bool _shouldSqueeze;
    bool _fullyInited;
    bool _isSqueezed = false;
    int _hintCardsCount = 0;
    Vector3 _openOffset;
    Vector3 _closedOffset;
    Vector3 _closedMinOffset;
    Vector3 _startPosition;
};

}  // namespace Harrowdeck::GameView
