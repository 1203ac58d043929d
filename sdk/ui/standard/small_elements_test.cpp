/*
 * Exercises the tween stop, the clock hand and the two height components on a UiFixture screen.
 * Each test builds its objects, advances them with Step() and reads the result from the captured
 * value, the hand's angle or the rects. The time scale and ScreenUtils are shared beyond one test,
 * so the tests that touch them put them back at the end.
 */
#include "sdk/ui/standard/small_elements.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

TEST(UiTweenUtilsTest, SafeKillStopsOnlyARunningTweenAndCompletesOnRequest) {
    UiFixture screen;
    float value = 0;
    int completions = 0;
    Engine::Anim::Tween missing;
    // A default-constructed tween stands for one that was never started; SafeKill returns at its
    // IsActive() check.
    UiTweenUtils::SafeKill(missing, true);
    auto tween = Engine::Anim::Float(0, 10, 1, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    screen.Step();
    UiTweenUtils::SafeKill(tween, true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    // Already finished: nothing more runs.
    UiTweenUtils::SafeKill(tween, true);
    EXPECT_EQ(completions, 1);
    auto stopped = Engine::Anim::Float(0, 10, 1, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    // The first tween left value at 10, so the second has to write a smaller number here before
    // the check below can tell a stop from a completion.
    screen.Step();
    screen.Step();
    UiTweenUtils::SafeKill(stopped, false);
    EXPECT_LT(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST(DynamicTimerTest, TicksAQuarterTurnEachSecondAlsoWithTheGameStopped) {
    UiFixture screen;
    auto icon = UiFixture::MakeRect("Icon", *screen.canvasObject, {0, 0}, {24, 24});
    auto hand = UiFixture::MakeRect("Arrow", *icon, {0, 0}, {2, 10});
    icon->AddComponent<DynamicTimer>();
    // Stops scaled time, so the hand can move only because _isIndependentUpdate is true by
    // default.
    Engine::Time::SetTimeScale(0);
    const auto angle = [&] { return hand->GetTransform().LocalEulerAngles().z; };
    for (int i = 0; i < 30; ++i) screen.Step();
    EXPECT_FLOAT_EQ(angle(), 0);  // still for 0.7 s
    // A cycle is 0.7 s still and 0.3 s turning, so 65 steps in total must reach 1 s but stay short
    // of 1.7 s, when the next turn begins. The 60 steps after that land in the following still
    // phase.
    for (int i = 0; i < 35; ++i) screen.Step();
    EXPECT_NEAR(angle(), -90, 0.01);
    for (int i = 0; i < 60; ++i) screen.Step();
    EXPECT_NEAR(angle(), -180, 0.01);
    // Disabled and enabled again, the hand starts from its rest angle.
    icon->SetActive(false);
    icon->SetActive(true);
    EXPECT_FLOAT_EQ(angle(), 0);
    Engine::Time::SetTimeScale(1);
}

TEST(ResolutionDependedTest, HeightsKeepTheirPhysicalSizeUnderTheExpandScale) {
    // A 750 x 1334 screen against the 375 x 667 phone reference: scale 2.
    UiFixture screen(750, 1334);
    Core::ScreenUtils::Reset();
    auto scaler = screen.canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    // Both ratios, 750 / 375 and 1334 / 667, are 2, so width and height agree on the scale.
    scaler->settings.referenceResolution = {375, 667};
    auto element = UiFixture::MakeRect("Element", *screen.canvasObject, {0, 0}, {100, 100});
    auto layout = element->AddComponent<Engine::UI::LayoutElement>();
    layout->SetPreferredHeight(100);
    layout->SetMinHeight(40);
    element->AddComponent<UiElementsResolutionDependedLayoutElement>();
    auto object = UiFixture::MakeRect("Object", *screen.canvasObject, {0, 0}, {100, 60});
    object->AddComponent<UiElementsResolutionDependedObject>();
    // The components divide once in Start, so the heights are set before the first step. Scale 2
    // turns 100 into 50, 40 into 20 and 60 into 30, and the second step must not halve them again.
    screen.Step();
    screen.Step();
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 50);
    EXPECT_FLOAT_EQ(layout->MinHeight(), 20);
    EXPECT_FLOAT_EQ(UiFixture::RectOf(*object).Size().y, 30);
    Core::ScreenUtils::Reset();
}

}  // namespace
}  // namespace Quillfern::UI
