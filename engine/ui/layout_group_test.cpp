/*
 * These tests build small rect trees under a canvas, run a layout rebuild and compare the
 * resulting rects with values worked out by hand. Most force the rebuild directly on the row; the
 * fitter test goes through the marking and the frame step instead. Positions are taken as
 * differences of world corners or as anchored positions, so where the canvas lies does not matter.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

class LayoutGroupTest : public ::testing::Test, protected UiFixture {
protected:
    // Must be declared before rowRect: members are initialised in declaration order and the
    // reference is bound to this object's transform.
    std::shared_ptr<GameObject> row = MakeRect("row", *canvasObject, {0, 0}, {400, 100});
    RectTransform& rowRect = RectOf(*row);

    // A value of -1 leaves that setting out, so it adds nothing to the group's min or flexible
    // total. The 10x10 start size differs from the expected results, which shows whether layout
    // touched the child.
    std::shared_ptr<GameObject> Child(const std::string& name, float min, float preferred, float flexible) {
        auto o = MakeRect(name, *row, {0, 0}, {10, 10});
        auto e = o->AddComponent<LayoutElement>();
        e->SetMinWidth(min);
        e->SetPreferredWidth(preferred);
        e->SetFlexibleWidth(flexible);
        return o;
    }
    // Left edge (from the row's left) and width of a child.
    Vector2 Span(GameObject& o) {
        // Corner 0 is the lower left and corner 2 the upper right.
        auto c = RectOf(o).GetWorldCorners();
        auto r = rowRect.GetWorldCorners();
        return {c[0].x - r[0].x, c[2].x - c[0].x};
    }
};

// Runs one row through the ranges of the distribution: surplus, exact fit, between min and
// preferred, and too narrow.
TEST_F(LayoutGroupTest, HorizontalMixesFixedAndFlexibleChildren) {
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 10;
    // With expansion off, a has no flexible share and stays at 100 while b and c divide the
    // surplus 1:2.
    group->childForceExpandWidth = false;
    auto a = Child("a", 50, 100, -1);  // fixed preferred
    auto b = Child("b", -1, 50, 1);
    auto c = Child("c", -1, 50, 2);
    struct Case {
        float width;
        Vector2 a, b, c;  // (left, width), hand-computed
    };
    // min total 90, preferred total 240, flexible 3.
    const Case cases[] = {
        // surplus 160 shared 1:2 -> b 103.33, c 156.67
        {400, {10, 100}, {120, 50 + 160.0f / 3}, {120 + 50 + 160.0f / 3 + 10, 50 + 320.0f / 3}},
        // exactly preferred
        {240, {10, 100}, {120, 50}, {180, 50}},
        // halfway between min and preferred: lerp 0.5
        {165, {10, 75}, {95, 25}, {130, 25}},
        // below min: every child at min
        {60, {10, 50}, {70, 0}, {80, 0}},
    };
    // For width 165 the factor is (165 - 90) / (240 - 90) = 0.5, so a gets 50 + 0.5 * 50 = 75 and
    // b starts at 10 + 75 + 10 = 95. At width 60 the children do not shrink below min and c starts
    // at 80, outside the row.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.width);
        rowRect.SetSizeDelta({k.width, 100});
        LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect);
        for (auto [obj, want] : {std::pair{a, k.a}, std::pair{b, k.b}, std::pair{c, k.c}}) {
            SCOPED_TRACE(obj->Name());
            const Vector2 got = Span(*obj);
            EXPECT_NEAR(got.x, want.x, 1e-3);
            EXPECT_NEAR(got.y, want.y, 1e-3);
        }
        // Cross axis: force-expanded to the inner height, below the top padding.
        EXPECT_NEAR(RectOf(*a).Size().y, 90, 1e-4);
        // The anchored position is that of the pivot, here the middle: 5 of padding plus half of
        // the 90 height, negative because the anchor is at the top.
        EXPECT_NEAR(RectOf(*a).AnchoredPosition().y, -5 - 45, 1e-4);
    }
    // The totals depend on the children and not on the row's width, so they hold after the last,
    // narrow case: 100 + 50 + 50 plus 20 of spacing and 20 of padding is 240.
    EXPECT_NEAR(group->PreferredWidth(), 240, 1e-4);
    EXPECT_NEAR(group->MinWidth(), 90, 1e-4);
    EXPECT_NEAR(group->FlexibleWidth(), 3, 1e-4);
}

// The two laid out children need 160 of 400, and right alignment puts the spare 240 before them: a
// starts at 240 and b at 340.
TEST_F(LayoutGroupTest, WithoutFlexibleSpaceChildrenAlignAndIgnoredOnesStay) {
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::MiddleRight;
    auto a = Child("a", -1, 100, -1);
    auto b = Child("b", -1, 60, -1);
    auto ignored = Child("ignored", -1, 500, -1);
    // Both extra children prefer 500, so counting either one would overfill the row and move a and
    // b away from the expected places.
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    auto inactive = Child("inactive", -1, 500, -1);
    inactive->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect);
    EXPECT_NEAR(Span(*a).x, 400 - 160, 1e-3);
    EXPECT_NEAR(Span(*b).x, 400 - 60, 1e-3);
    EXPECT_NEAR(RectOf(*ignored).Size().x, 10, 1e-4);
}

// The list starts only 10 high and must grow to its content: the fitter sets the height from the
// group's preferred total, then the group places the items in it.
TEST_F(LayoutGroupTest, VerticalGroupWithFitterSizesToItsContent) {
    auto list = MakeRect("list", *canvasObject, {0, 0}, {200, 10});
    auto group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 5;
    group->padding = {0, 0, 4, 6};
    group->childForceExpandHeight = false;
    auto fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<float> heights{30, 40, 20};
    std::vector<std::shared_ptr<GameObject>> items;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        auto o = MakeRect("item" + std::to_string(i), *list, {0, 0}, {10, 10});
        o->AddComponent<LayoutElement>()->SetPreferredHeight(heights[i]);
        items.push_back(o);
    }
    Step();  // the canvas update rebuilds the marked root
    EXPECT_NEAR(RectOf(*list).Size().y, 4 + 30 + 5 + 40 + 5 + 20 + 6, 1e-4);
    // The second item's top is at 39, below padding, first item and spacing; its middle lies
    // another 20 down, at -59.
    EXPECT_NEAR(RectOf(*items[1]).AnchoredPosition().y, -(4 + 30 + 5) - 20, 1e-4);
    // Width is the cross axis here and its force expansion is still on, so the 10 wide items fill
    // the 200.
    EXPECT_NEAR(RectOf(*items[2]).Size().x, 200, 1e-4);
    // Changing an element marks the layout again.
    items[0]->GetComponent<LayoutElement>()->SetPreferredHeight(50);
    // The mark climbs from the item to the list, whose parent has no group. Exactly one entry also
    // shows that the rebuild in Step left no marks of its own.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1u);
    Step();
    // The first item grew from 30 to 50, so the list goes from 110 to 130.
    EXPECT_NEAR(RectOf(*list).Size().y, 130, 1e-4);
}

// The row is 340 wide and the three columns take 320; with the default upper left alignment the
// spare 20 stays on the right.
TEST_F(LayoutGroupTest, GridPlacesCellsFromItsStartCorner) {
    rowRect.SetSizeDelta({340, 200});
    auto grid = row->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<std::shared_ptr<GameObject>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("cell" + std::to_string(i), *row, {0, 0}, {1, 1}));
    // Corner 1 is the upper left. y is measured downwards from the row's top, so expected values
    // are positive.
    auto topLeft = [&](GameObject& o) {
        auto c = RectOf(o).GetWorldCorners();
        auto r = rowRect.GetWorldCorners();
        return Vector2{c[1].x - r[1].x, r[1].y - c[1].y};
    };
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::StartAxis axis;
        int cell;
        Vector2 at;
    };
    // One step is 110 across and 60 down. Cell 4 in rows of three is column 1 of row 1, so {110,
    // 60}. From the lower right corner cell 0 takes the last column of the second row, and with
    // the vertical start axis cell 1 goes below cell 0.
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, 4, {110, 60}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, 2, {220, 0}},
        {GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::StartAxis::Horizontal, 0, {220, 60}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical, 1, {0, 60}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cell);
        grid->startCorner = k.corner;
        grid->startAxis = k.axis;
        LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect);
        const Vector2 p = topLeft(*cells[static_cast<std::size_t>(k.cell)]);
        EXPECT_NEAR(p.x, k.at.x, 1e-3);
        EXPECT_NEAR(p.y, k.at.y, 1e-3);
        EXPECT_EQ(RectOf(*cells[0]).Size(), (Vector2{100, 50}));
    }
    // Five cells in three columns need two rows: 3 * 100 + 2 * 10 = 320 wide and 2 * 50 + 10 = 110
    // high.
    EXPECT_NEAR(grid->PreferredWidth(), 320, 1e-4);
    EXPECT_NEAR(grid->MinHeight(), 110, 1e-4);
}

}  // namespace
}  // namespace Engine::UI
