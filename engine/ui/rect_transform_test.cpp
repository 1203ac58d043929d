/*
 * Checks RectTransform's layout rules against hand-computed numbers. The fixture supplies a 400 x
 * 200 parent centred on the origin, so its corners lie at (-200, -100) and (200, 100), with one
 * child under it. The tests shape the child or change the parent, then read back sizes, anchored
 * and local positions, or corners. The anchored position is derived from the stored local one, so
 * checking both covers the conversion in each direction.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Engine::UI {
namespace {

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what << ".x";
    EXPECT_NEAR(a.y, b.y, 1e-4) << what << ".y";
}

class RectTransformTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the objects below and destroyed after them. The
    // order of the rest matters too: the child is created with a pointer to the parent.
    FramePump pump;
    std::shared_ptr<GameObject> parentObject = RectTransform::Create("parent");
    RectTransform& parent = static_cast<RectTransform&>(parentObject->GetTransform());
    std::shared_ptr<GameObject> childObject = RectTransform::Create("child", &parent);
    RectTransform& child = static_cast<RectTransform&>(childObject->GetTransform());

    void SetUp() override {
        // The parent is a scene root with a parent size of zero, so its size equals its sizeDelta
        // whatever its anchors are.
        parent.SetSizeDelta({400, 200});
        parent.SetAnchoredPosition({0, 0});
    }
};

TEST_F(RectTransformTest, SizeAndPivotPlacementFollowTheAnchors) {
    struct Case {
        const char* name;
        Vector2 aMin, aMax, pivot, anchored, sizeDelta;
        Vector2 size;           // hand-computed
        Vector2 localPosition;  // of the pivot in the parent's space (parent pivot 0.5)
    };
    const Case cases[] = {
        // Point anchor in the middle: size = sizeDelta; pivot at the anchor + anchored.
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {50, 30}, {10, 20}},
        // Bottom-left point anchor: -200,-100 is the parent's corner.
        {"corner point", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 30}, {50, 30}, {-195, -95}},
        // Full stretch with insets of 10 each side (sizeDelta -20).
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {380, 180}, {0, 0}},
        // Horizontal stretch, top anchored, pivot top: x spans, y at the top.
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 40}, {400, 40}, {0, 96}},
        // Stretched anchors 0.25..0.75 with pivot (0,0): reference = 0.25 of the width.
        {"quarter stretch", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {-100, -50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same child runs through the whole table. Each case sets both anchors, pivot,
        // sizeDelta and anchored position, so nothing carries over from the case before it.
        child.SetAnchors(c.aMin, c.aMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchored);
        ExpectNear(child.Size(), c.size, "size");
        // For "top strip" the pivot's y is -100 + 200 * 1 - 4 = 96, and its x is -200 + 400 * 0.5
        // = 0, the middle of the stretched span.
        const Vector3 lp = child.LocalPosition();
        ExpectNear({lp.x, lp.y}, c.localPosition, "local position");
        ExpectNear(child.AnchoredPosition(), c.anchored, "anchored");
        const Rect r = child.GetRect();
        EXPECT_NEAR(r.x, -c.pivot.x * c.size.x, 1e-4);
        EXPECT_NEAR(r.y, -c.pivot.y * c.size.y, 1e-4);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesSizes) {
    child.SetAnchors({0, 0}, {1, 0});
    child.SetPivot({0.5f, 0});
    child.SetSizeDelta({-20, 30});
    child.SetAnchoredPosition({0, 10});
    int resized = 0;
    child.DimensionsChanged.Add([&] { ++resized; });
    // The width follows the anchors, 600 * 1 - 20 = 580, while the height has an anchor span of 0
    // and stays 30. The pivot lands at y = -150 + 10 = -140. Both parent axes change in one call,
    // yet the child must report a single resize.
    parent.SetSizeDelta({600, 300});
    ExpectNear(child.Size(), {580, 30}, "size");
    ExpectNear(child.AnchoredPosition(), {0, 10}, "anchored");
    const Vector3 lp = child.LocalPosition();
    ExpectNear({lp.x, lp.y}, {0, -140}, "bottom strip 10 above the new bottom edge");
    EXPECT_EQ(resized, 1);
    // With pivot (0, 0) the parent's rect starts at its own origin, so the child's reference point
    // becomes (600 * 0.5, 0) and its local position (300, 10).
    parent.SetPivot({0, 0});  // the parent's rect moves; the child follows it
    const Vector3 lp2 = child.LocalPosition();
    ExpectNear({lp2.x, lp2.y}, {300, 10}, "after the parent's pivot change");
}

TEST_F(RectTransformTest, ACopyUnderAParentOfAnotherSizeKeepsItsAnchoredLayout) {
    // A window template laid out under the 400 x 200 parent: stretched, with a
    // bar along its bottom edge.
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({0, 0});
    auto barObject = RectTransform::Create("bar", &child);
    auto& bar = static_cast<RectTransform&>(barObject->GetTransform());
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetSizeDelta({0, 20});
    bar.SetAnchoredPosition({0, 0});

    auto screenObject = RectTransform::Create("screen");
    auto& screen = static_cast<RectTransform&>(screenObject->GetTransform());
    // Sized before the copy is made, so the change of parent size has to be handled by the
    // instantiation itself and not by a later resize.
    screen.SetSizeDelta({300, 600});
    auto copy = Instantiate(*childObject, &screen);
    auto& copyRect = static_cast<RectTransform&>(copy->GetTransform());
    ExpectNear(copyRect.Size(), {300, 600}, "the copy fills its new parent");
    ExpectNear(copyRect.AnchoredPosition(), {0, 0}, "copy anchored");
    auto& copyBar = static_cast<RectTransform&>(copy->GetTransform().GetChild(0));
    ExpectNear(copyBar.Size(), {300, 20}, "bar size");
    // The original bar sits at y = -100, the bottom of a 200 high rect. A copy that merely kept
    // local positions would leave it there instead of at -300.
    const Vector3 at = copyBar.LocalPosition();
    ExpectNear({at.x, at.y}, {0, -300}, "the bar sits on the new bottom edge");
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAndOffsets) {
    child.SetAnchors({0.25f, 0}, {0.75f, 1});
    // The anchors span half the parent's width, 200, and its full height, 200. The sizeDelta is
    // therefore 250 - 200 = 50 and 150 - 200 = -50.
    child.SetSizeWithCurrentAnchors(Axis::Horizontal, 250);
    child.SetSizeWithCurrentAnchors(Axis::Vertical, 150);
    ExpectNear(child.SizeDelta(), {50, -50}, "sizeDelta = size - parent * anchor span");
    ExpectNear(child.Size(), {250, 150}, "size");
    child.SetPivot({0.5f, 0.5f});
    child.SetAnchoredPosition({0, 0});
    ExpectNear(child.OffsetMin(), {-25, 25}, "offsetMin");
    ExpectNear(child.OffsetMax(), {25, -25}, "offsetMax");
    // Moving one corner must leave the other in place, so both sizeDelta and anchored position
    // change: sizeDelta becomes (25, -25) and the anchored position (12.5, -12.5).
    child.SetOffsetMin({0, 0});
    ExpectNear(child.OffsetMin(), {0, 0}, "offsetMin after set");
    ExpectNear(child.OffsetMax(), {25, -25}, "offsetMax kept");
}

TEST_F(RectTransformTest, SetInsetAndSizeFromEachParentEdge) {
    struct Case {
        Edge edge;
        // The -1 entries in the table fill the axis that the case does not check.
        Vector2 expectMin;  // lower-left corner in the parent's space
        Vector2 expectMax;
    };
    // inset 10, size 50 from each edge of the 400 x 200 parent (corners -200..200, -100..100).
    const Case cases[] = {
        {Edge::Left, {-190, -1}, {-140, -1}},
        {Edge::Right, {140, -1}, {190, -1}},
        {Edge::Top, {-1, 40}, {-1, 90}},
        {Edge::Bottom, {-1, -90}, {-1, -40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        // The previous case left one axis anchored to an edge with a size of 50, so the shape is
        // reset before the next edge.
        child.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // An off-centre pivot shows whether the inset is measured to the rect's edge or to its
        // pivot. For the left edge the rect spans -190 to -140, with the pivot at -190 + 0.3 * 50
        // = -175.
        child.SetPivot({0.3f, 0.7f});
        child.SetSizeDelta({20, 20});
        child.SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        const auto corners = child.GetWorldCorners();  // parent sits at the origin
        const int axis = c.edge == Edge::Left || c.edge == Edge::Right ? 0 : 1;
        const Vector2 mn{corners[0].x, corners[0].y}, mx{corners[2].x, corners[2].y};
        EXPECT_NEAR(Get(mn, axis), Get(c.expectMin, axis), 1e-4);
        EXPECT_NEAR(Get(mx, axis), Get(c.expectMax, axis), 1e-4);
        const float anchor = c.edge == Edge::Right || c.edge == Edge::Top ? 1.0f : 0.0f;
        EXPECT_EQ(Get(child.AnchorMin(), axis), anchor);
        EXPECT_EQ(Get(child.AnchorMax(), axis), anchor);
    }
}

TEST_F(RectTransformTest, WorldCornersFollowPositionScaleAndRotation) {
    parent.SetLocalPosition({100, 50, 0});
    parent.SetLocalScale({2, 2, 1});
    // In the parent's space the child spans x 0 to 10 and y -10 to 10. The parent's scale of 2 and
    // its position turn that into x 100 to 120 and y 30 to 70.
    child.SetSizeDelta({10, 20});
    child.SetAnchoredPosition({5, 0});
    auto c = child.GetWorldCorners();
    EXPECT_NEAR(c[0].x, 100 + 2 * 0, 1e-4);  // (5 - 5) * 2
    EXPECT_NEAR(c[0].y, 50 - 2 * 10, 1e-4);
    EXPECT_NEAR(c[2].x, 100 + 2 * 10, 1e-4);
    EXPECT_NEAR(c[1].y, 50 + 2 * 10, 1e-4);
    child.SetLocalEulerAngles({0, 0, 90});
    c = child.GetWorldCorners();
    // Bottom-left (-5, -10) about the child's pivot turns to (10, -5).
    EXPECT_NEAR(c[0].x, 100 + 2 * (5 + 10), 1e-3);
    EXPECT_NEAR(c[0].y, 50 + 2 * -5, 1e-3);
}

TEST_F(RectTransformTest, StretchResetAndMovingKeepsTheAnchoredModel) {
    child.StretchToParent();
    ExpectNear(child.Size(), {400, 200}, "stretched");
    ExpectNear(child.AnchoredPosition(), {0, 0}, "anchored");
    // The reference point of a stretched, centre-pivoted child is the parent's centre, so here the
    // anchored and local positions are equal.
    child.SetLocalPosition({7, 8, 0});  // moving the object moves the anchored position
    ExpectNear(child.AnchoredPosition(), {7, 8}, "anchored after a move");
    auto copy = Instantiate(*childObject, &parent);
    auto& rt = static_cast<RectTransform&>(copy->GetTransform());
    ExpectNear(rt.Size(), {400, 200}, "copy keeps the layout fields");
    ExpectNear(rt.AnchoredPosition(), {7, 8}, "copy keeps the place");
}

}  // namespace
}  // namespace Engine::UI
