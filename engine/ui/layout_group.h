/*
 * The groups and the fitter here are driven one axis at a time: widths are totalled and assigned
 * before heights are totalled and assigned. A group is a controller of its children and also an
 * element with sizes of its own, so nested groups report their totals to the group above through
 * the same getters a plain element uses. Those totals sit in shared x/y fields that the calculate
 * calls fill and the set calls rely on, so calling a SetLayout method without the calculate step
 * for that axis works on old numbers.
 */
#pragma once
// Layout groups: place the active child rects (those not ignoring layout)
// of their object. Horizontal and vertical groups share one distribution:
// each child gets its min size, then the space up to the preferred sizes is
// shared by lerping from min to preferred, then what is left over goes to
// the flexible sizes in proportion. Without child size control a child
// keeps its sizeDelta and is aligned in its cell. Children are anchored
// top-left.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Aggregate initialisation follows the field order left, right, top, bottom: {0, 0, 4, 6} means 4
// above and 6 below, so Vertical() is 10.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    [[nodiscard]] float Horizontal() const { return left + right; }
    [[nodiscard]] float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup, public IRectDimensionsListener {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The horizontal and vertical groups call this base version before their own width pass. Their
    // CalculateLayoutInputVertical overrides do not, so what it prepares must still hold when
    // heights are computed.
    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float MinWidth() const override { return _totalMin.x; }
    [[nodiscard]] float PreferredWidth() const override { return _totalPreferred.x; }
    [[nodiscard]] float FlexibleWidth() const override { return _totalFlexible.x; }
    [[nodiscard]] float MinHeight() const override { return _totalMin.y; }
    [[nodiscard]] float PreferredHeight() const override { return _totalPreferred.y; }
    [[nodiscard]] float FlexibleHeight() const override { return _totalFlexible.y; }

    // RectTransform calls this after its size has changed, including when a layout pass made the
    // change.
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void SetDirty();
    [[nodiscard]] RectTransform& Rect() const;

protected:
    void OnEnable() override { SetDirty(); }
    // A disabled group is skipped by the rebuilder and stops supplying sizes to a group above it,
    // so disabling is a layout change just like enabling.
    void OnDisable() override { SetDirty(); }

    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    // Non-owning: the pointers do not keep the children alive.
    std::vector<RectTransform*> _rectChildren;
    // x holds the width totals and y the height totals. They are zero until the first calculate
    // pass.
    Vector2 _totalMin{}, _totalPreferred{}, _totalFlexible{};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    // With this left on, a row 100 high with 5 of padding above and below stretches a child that
    // has no height settings to 90.
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    // axis is the one being computed (0 width, 1 height), while isVertical is the direction in
    // which children are stacked. The two agree on the stacking axis, where sizes and spacing add
    // up; otherwise it is the cross axis, where children lie side by side.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// Stacks along axis 1, yet widths still come first: they are the cross axis here.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Gives its children one common cellSize in place of sizes of their own, so a 1x1 child becomes
// 100x50 in a grid with such cells.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

// ContentSizeFitter: sizes its own rect to its min or preferred size.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController, public IRectDimensionsListener {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    // An unconstrained axis keeps the size it has: a 200 wide list fitted only vertically stays
    // 200 wide while its height follows the content.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // As a self controller it runs before a group on the same object, so the group then
    // distributes the fitted size and not the old one.
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    // Fit resizes this very rect, so a size change does not mark the fitter again.
    void OnRectTransformDimensionsChange() override {}
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
};

}  // namespace Engine::UI
