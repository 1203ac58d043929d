/*
 * Plays both swipes on a fixture canvas by stepping it by hand, checking positions before, during
 * and after completion. The parts share two windows and one completion counter, so their order
 * matters.
 */
#include "sdk/ui/transitions/window_swipe_transition.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

TEST(SwipeTransition, ForwardSlidesTheNewWindowInAndBackSlidesTheOldOutThenResetsIt) {
    UiFixture screen(1080, 300);
    auto oldWindow = screen.MakeRect("Old", *screen.canvasObject, {0, 0}, {1080, 300});
    auto newWindow = screen.MakeRect("New", *screen.canvasObject, {0, 0}, {1080, 300});
    auto& newRect = UiFixture::RectOf(*newWindow);
    auto& oldRect = UiFixture::RectOf(*oldWindow);

    int done = 0;
    // The transition is a temporary that is gone before the first step, so the running tween must
    // not depend on it.
    WindowSwipeTransitionForward(QSwipeAnimationType::FromRightToLeft, 0.5f)
        .Transition(oldWindow.get(), newWindow.get(), [&] { ++done; });
    // The start offset is applied at once, before a step has run.
    EXPECT_EQ(newRect.AnchoredPosition().x, 1080);
    for (int i = 0; i < 40; ++i) screen.Step();
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(newRect.AnchoredPosition().x, 0, 1e-3);

    Engine::Vector2 atEnd{};
    WindowSwipeTransitionBack(QSwipeAnimationType::FromLeftToRight, 0.5f)
        .Transition(oldWindow.get(), newWindow.get(), [&] {
            ++done;
            // Recorded inside the callback because the swipe puts the window back at x = 0 right
            // after it; a later read would miss the 1080.
            atEnd = oldRect.AnchoredPosition();
        });
    EXPECT_EQ(oldRect.GetSiblingIndex(), 1u);  // drawn above the new window
    for (int i = 0; i < 40; ++i) screen.Step();
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(atEnd.x, 1080, 1e-3);
    EXPECT_EQ(oldRect.AnchoredPosition().x, 0);

    // A type outside the four moves nothing and still completes.
    WindowSwipeTransitionForward(static_cast<QSwipeAnimationType>(7), 0.2f)
        .Transition(oldWindow.get(), newWindow.get(), [&] { ++done; });
    for (int i = 0; i < 20; ++i) screen.Step();
    EXPECT_EQ(done, 3);
    EXPECT_EQ(newRect.AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace Quillfern::UI
