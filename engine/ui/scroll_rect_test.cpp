/*
 * Drives a vertical ScrollRect by calling its drag handlers directly and by pumping frames for the
 * motion between them. The content is 200 higher than the view, so its anchored y runs from 0,
 * showing the top, to 200, showing the bottom. Expected values are worked out from the damping,
 * decay and clamping formulas.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

// A 100 x 100 viewport in the middle of the canvas holding a 100 x 300
// list anchored to its top.
class ScrollRectTest : public ::testing::Test, protected UiFixture {
protected:
    std::shared_ptr<GameObject> view = MakeTarget("view", *canvasObject, {0, 0}, {100, 100});
    std::shared_ptr<GameObject> list = MakeRect("content", *view, {0, 0}, {0, 300});
    std::shared_ptr<ScrollRect> scroll = view->AddComponent<ScrollRect>();
    RectTransform& content = RectOf(*list);

    void SetUp() override {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetAnchoredPosition({0, 0});
        scroll->content = std::static_pointer_cast<RectTransform>(content.shared_from_this());
        scroll->horizontal = false;
        // Runs a frame once the content is assigned, because Step returns early while it is null.
        pump.Step(0.1);
    }
    // Only the distance between the two points counts, since OnDrag works from the cursor stored
    // at the start. No frame passes in between, so no drag velocity is sampled.
    void Drag(float fromY, float toY) {
        PointerEventData e;
        e.position = {200, 150 + fromY};
        scroll->OnInitializePotentialDrag(e);
        scroll->OnBeginDrag(e);
        e.position = {200, 150 + toY};
        scroll->OnDrag(e);
    }
    void Release() {
        PointerEventData e;
        scroll->OnEndDrag(e);
    }
    float Y() const { return content.AnchoredPosition().y; }
};

TEST_F(ScrollRectTest, ElasticDragIsDampedPastTheEdgeAndSpringsBack) {
    Drag(0, -100);  // pull the list down past its top
    // The 100 beyond the edge shows as (1 - 1 / (100 * 0.55 / 100 + 1)) * 100.
    EXPECT_NEAR(Y(), -(1 - 1 / 1.55f) * 100, 1e-3);
    Release();
    // Starts the spring from a known gap of 50 at zero speed, so one step can be checked exactly.
    scroll->StopMovement();
    content.SetAnchoredPosition({0, -50});
    pump.Step(0.1);
    // Smooth damp over 0.1 s with omega 20: the gap shrinks to 150 / 6.8.
    EXPECT_NEAR(Y(), -150 / 6.8f, 1e-3);
    float last = Y();
    for (int i = 0; i < 20; ++i) {
        pump.Step(0.1);
        EXPECT_GE(Y(), last - 1e-4);
        last = Y();
    }
    EXPECT_NEAR(Y(), 0, 0.5);
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheViewport) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(0, -100);
    EXPECT_FLOAT_EQ(Y(), 0);
    // Unclamped, y would be 500 and the content's bottom 250, which is 300 above the view's bottom
    // at -50; the correction gives 200.
    Drag(0, 500);  // past the bottom: content bottom meets the view bottom
    EXPECT_FLOAT_EQ(Y(), 200);
    Release();
    // Placed out of range without a drag, so Step has to bring it back.
    content.SetAnchoredPosition({0, 260});
    pump.Step(0.1);
    EXPECT_FLOAT_EQ(Y(), 200);
}

TEST_F(ScrollRectTest, InertiaDecaysTheReleaseVelocity) {
    content.SetAnchoredPosition({0, 50});
    scroll->SetVelocity({0, 100});
    pump.Step(0.5);
    // v = 100 * 0.135^0.5, then the content moves v * dt.
    const float v = 100 * std::pow(0.135f, 0.5f);
    EXPECT_NEAR(scroll->Velocity().y, v, 1e-3);
    EXPECT_NEAR(Y(), 50 + v * 0.5f, 1e-3);
    pump.StepFrames(40, 0.5);
    EXPECT_EQ(scroll->Velocity().y, 0) << "slow speeds stop";
    scroll->inertia = false;
    // With inertia off, Step discards this speed before it can move the content.
    scroll->SetVelocity({0, 100});
    const float at = Y();
    pump.Step(0.5);
    EXPECT_FLOAT_EQ(Y(), at);
}

TEST_F(ScrollRectTest, NormalizedPositionAndSnappingHooks) {
    int begins = 0, ends = 0;
    scroll->BeginDrag.Add([&] { ++begins; });
    scroll->EndDrag.Add([&] { ++ends; });
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4) << "at the top";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 200, 1e-3);
    // Half of the hidden 200 lies below the view, which puts the anchored y at 100.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 100, 1e-3);
    Drag(0, 10);
    Release();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Engine::UI
