/*
 * Checks the tween shortcuts on a clock the test advances by hand through `pump`, so values can be
 * compared at exact moments. One test samples running tweens halfway, the other ends them by a
 * kill and by destroying the object.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

class UiTweensTest : public ::testing::Test, protected UiFixture {};

TEST_F(UiTweensTest, ShortcutsMoveTheirValuesOnTheTestClock) {
    auto o = MakeTarget<Image>("badge", *canvasObject, {0, 0}, {40, 40});
    auto& rt = RectOf(*o);
    auto image = o->GetComponent<Image>();
    auto group = o->AddComponent<CanvasGroup>();
    auto element = o->AddComponent<LayoutElement>();
    // Linear easing over one second makes the value at 0.5 seconds the plain midpoint, such as 40
    // to 80 giving 60 and alpha 1 to 0.5 giving 0.75.
    Tweens::AnchorPos(rt, {100, 50}, 1).SetEase(Anim::Ease::Linear);
    Tweens::SizeDelta(rt, {80, 20}, 1).SetEase(Anim::Ease::Linear);
    Tweens::Fade(*image, 0, 1).SetEase(Anim::Ease::Linear);
    Tweens::Fade(*group, 0.5f, 1).SetEase(Anim::Ease::Linear);
    Tweens::RotateZ(rt, -360, 1).SetEase(Anim::Ease::Linear);
    Tweens::PreferredWidth(*element, 10, 1).SetEase(Anim::Ease::Linear);
    pump.Step(0.5);
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{50, 25}));
    EXPECT_EQ(rt.SizeDelta(), (Vector2{60, 30}));
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    EXPECT_FLOAT_EQ(rt.LocalEulerAngles().z, -180);
    EXPECT_FLOAT_EQ(element->PreferredWidth(), 4.5f) << "from -1 (unset) to 10";
}

TEST_F(UiTweensTest, KillByComponentAndDeathOfTheTarget) {
    auto o = MakeTarget<Image>("badge", *canvasObject, {0, 0}, {40, 40});
    auto image = o->GetComponent<Image>();
    bool killed = false;
    auto fade = Tweens::Fade(*image, 0, 1).OnKill([&] { killed = true; });
    auto move = Tweens::AnchorPosX(RectOf(*o), 100, 1);
    // Counts 1 because the move's target is the RectTransform, not the image. Completing applies
    // the end value, alpha 0, at once.
    EXPECT_EQ(Anim::Kill(*image, Anim::Complete::Yes), 1u);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_TRUE(killed);
    EXPECT_TRUE(move.IsActive());
    DestroyImmediate(*o);
    // A step far shorter than the one-second duration, so the move cannot have ended by finishing.
    pump.Step(0.1);
    EXPECT_FALSE(move.IsActive()) << "a destroyed target kills its tween without completing";
}

}  // namespace
}  // namespace Engine::UI
