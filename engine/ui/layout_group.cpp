/*
 * Arranges child rects in rows, columns or grids, and sizes a rect to its own content. The
 * horizontal calculation gathers the participating children into _rectChildren, which the later
 * steps reuse, so it has to run first. The calculations store total min, preferred and flexible
 * sizes per axis; the row and column placement reads those totals back together with the rect's
 * current size. Heights come after widths because the flexible grid derives its row count from the
 * final width. Changes reach the layout system by marking the rect for rebuild.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"

namespace Engine::UI {

// Throws when the object has no RectTransform, so callers can use the reference without a check.
RectTransform& LayoutGroup::Rect() const {
    auto* rt = ComponentCast<RectTransform>(&GetTransform());
    if (!rt) throw std::logic_error("a layout group needs a RectTransform: " + Name());
    return *rt;
}

void LayoutGroup::SetDirty() {
    if (GameObjectOrNull()) LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

// Rebuilds the child list from scratch in sibling order, leaving out inactive children and those
// that opt out. The vertical calculation and both placements work on this list, so a child added
// later is not laid out until this runs again.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    const RectTransform& rt = Rect();
    for (std::size_t i = 0; i < rt.ChildCount(); ++i) {
        auto* child = ComponentCast<RectTransform>(&rt.GetChild(i));
        if (!child || !child->GetGameObject().ActiveInHierarchy()) continue;
        bool ignore = false;
        for (const auto& c : child->GetGameObject().Components()) {
            auto* ig = ComponentCast<ILayoutIgnorer>(c.get());
            auto* b = ComponentCast<Behaviour>(c.get());
            // One active ignorer is enough to exclude the child. A disabled one has no say, while
            // an ignorer that is not a Behaviour has no enabled state and counts.
            if (ig && (!b || b->IsActiveAndEnabled()) && ig->IgnoreLayout()) ignore = true;
        }
        if (!ignore) _rectChildren.push_back(child);
    }
}

// Reads the alignment as a 3 by 3 table in row order and returns 0, 0.5 or 1. Value 5 gives 1
// horizontally (5 % 3 = 2) and 0.5 vertically (5 / 3 = 1).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Returns where content starts, measured from the left or top edge. For a width of 300, padding of
// 10 on both sides and content of 200, the surplus is 80, so alignment 0.5 starts at 10 + 40 = 50.
// When content is too large the surplus is negative, and a nonzero alignment moves the start back
// past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = Get(Rect().Size(), axis);
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    Set(_totalMin, axis, min);
    Set(_totalPreferred, axis, preferred);
    Set(_totalFlexible, axis, flexible);
}

// Places the child but keeps its size. Both anchors go to the parent's top left corner, so pos
// counts from there and the size delta is the actual size.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 a = child.AnchoredPosition();
    const float size = Get(child.SizeDelta(), axis);
    // The anchored position refers to the pivot, and y points up while pos counts down. With pos
    // 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    Set(a, axis, axis == 0 ? pos + size * child.Pivot().x : -pos - size * (1 - child.Pivot().y));
    child.SetAnchoredPosition(a);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sd = child.SizeDelta();
    Set(sd, axis, size);
    child.SetSizeDelta(sd);
    Vector2 a = child.AnchoredPosition();
    Set(a, axis, axis == 0 ? pos + size * child.Pivot().x : -pos - size * (1 - child.Pivot().y));
    child.SetAnchoredPosition(a);
}

// ---- horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool control,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled offers its present size as both min and preferred, so
    // it can't be squeezed.
    if (!control) {
        min = Get(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows although their own size stays.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Sums the children along the group's own direction and takes the largest across it. With sizes 50
// and 70, spacing 10 and combined padding 20, the sum is 150 along the group and the maximum
// across it is 90.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis being computed is not the one the children are stacked on, such as the
    // width of a vertical group.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : _rectChildren) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing per child, one more than there are gaps. An empty group has none to
    // take back and keeps just its padding.
    if (!alongOtherAxis && !_rectChildren.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the totals that CalcAlongAxis stored for the same axis, and the rect's size already set
// for it.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Get(Rect().Size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const std::size_t count = _rectChildren.size();
    auto childAt = [&](std::size_t i) -> RectTransform& {
        return *_rectChildren[reverseArrangement ? count - 1 - i : i];
    };
    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (std::size_t i = 0; i < count; ++i) {
            RectTransform& child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // Fills the inner size within the child's limits. With 80 available, min 20 and
            // preferred 50, a rigid child gets 50 and a flexible one 80. A min of 90 gives 90 and
            // overflows; taking the max with min keeps the clamp's upper bound from falling below
            // its lower one.
            const float required =
                std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                const float offsetInCell = (required - Get(child.SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    const float totalMin = Get(_totalMin, axis), totalPreferred = Get(_totalPreferred, axis);
    const float totalFlexible = Get(_totalFlexible, axis);
    const float surplus = size - totalPreferred;
    // Spare space goes to one of two uses: with no flexible children it shifts the whole block by
    // the alignment, otherwise it is shared out by flexible weight. A surplus of 120 over weights
    // 1 and 2 gives a multiplier of 40, so the children gain 40 and 80.
    if (surplus > 0) {
        if (totalFlexible == 0) {
            // The stored total already includes padding and GetStartOffset adds it again, so it is
            // taken off here.
            pos = GetStartOffset(axis, totalPreferred - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        } else if (totalFlexible > 0) {
            itemFlexibleMultiplier = surplus / totalFlexible;
        }
    }
    // Places the children between min and preferred when space is short. With totals of 100 and
    // 200 and a size of 150 the factor is 0.5, so a child of min 40 and preferred 80 gets 60.
    // Equal totals skip the division by zero and leave the factor at 0.
    float minMaxLerp = 0;
    if (totalMin != totalPreferred)
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            // Aligns the unchanged child inside its slot: a 60 wide child in a slot of 100 at
            // alignment 0.5 moves in by 20.
            const float offsetInCell = (childSize - Get(child.SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot size, not the child's own size, so uncontrolled children stay in
        // step with the computed slots.
        pos += childSize + spacing;
    }
}

// ---- grid ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(_rectChildren.size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns; the small subtraction keeps float error from adding one.
        // Seven children in three rows need 3 columns, six need 2.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(constraintCount) - 0.001f));
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    SetLayoutInputForAxis(
        padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
        padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(_rectChildren.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(constraintCount) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        const float width = Rect().Size().x;
        // Adding one spacing to the width balances the cell count, as the last cell has no gap
        // after it. A width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns,
        // and the 0.001 guards against rounding down to 2.
        const int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellCountX)));
    }
    const float minSpace = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

// The horizontal pass just sets anchors and cell size. Positions on both axes wait for the
// vertical pass, because the cell counts and start offsets depend on the height as well as the
// width.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(_rectChildren.size());
    if (axis == 0) {
        for (RectTransform* child : _rectChildren) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const Vector2 size = Rect().Size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less would make the division meaningless, so the count is treated
        // as unbounded and clamped to the number of children below.
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Splits the corner value into a horizontal flag (remainder) and a vertical one (quotient),
    // used to mirror the cell indices.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells really occupied, so that alignment works on the used block. With room
        // for 5 columns but 3 children, actualX is 3 and actualY is 1.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(
            cellCountY, 1,
            std::max(1, static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(
            cellCountX, 1,
            std::max(1, static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis)))));
    }
    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the used block, not the available one: with 3 columns in use, column 0
        // becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& child = *_rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

// ---- content size fitter ----

void ContentSizeFitter::SetDirty() {
    if (auto* rt = GameObjectOrNull() ? ComponentCast<RectTransform>(&GetTransform()) : nullptr) {
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
    }
}

// Sizes the rect from the layout values reported by elements on the same object, so those must be
// calculated for this axis beforehand. An unconstrained axis keeps its size.
void ContentSizeFitter::Fit(int axis) {
    auto* rt = ComponentCast<RectTransform>(&GetTransform());
    if (!rt) return;
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

}  // namespace Engine::UI
