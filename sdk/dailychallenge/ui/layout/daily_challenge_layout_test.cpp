/*
 * Checks the colour key numbering, the corner arithmetic, the serialized layout element and the
 * layout motions. The tests that create objects first make a frame pump, and those that follow
 * motion step it by 1/60 s, so elapsed time is a count of frames. Components that act on being
 * enabled are added to an inactive object, given their values, and only then activated, because
 * activation is what makes them read those values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "sdk/core/extensions/enum_ext.h"
#include "sdk/dailychallenge/ui/layout/daily_challenge_layout_motions.h"
#include "sdk/dailychallenge/ui/layout/daily_challenge_ui_utils.h"
#include "sdk/dailychallenge/ui/layout/daily_theme_color_key.h"
#include "sdk/dailychallenge/ui/layout/serialized_values.h"

namespace Quillfern::DailyChallenge {
namespace {

TEST(DailyThemeColorKeyTest, TheKeysAreNumberedInTheirOrderAndNamedAsTheThemeHoldsThem) {
    const auto& names = DailyThemeColorKeyNames();
    // The asserts stop the test here on a wrong size, before the fixed index below could read past
    // the end.
    ASSERT_EQ(names.size(), 107U);
    EXPECT_EQ(names.front(), "button_default");
    EXPECT_EQ(names[94], "text_banner_default");
    EXPECT_EQ(names.back(), "calendar_cup_back_sprite4");
    // The same key is checked as a list index and as an enum value, so a key inserted or removed
    // before it shows up in both.
    EXPECT_EQ(static_cast<int>(DailyThemeColorKey::text_banner_default), 94);
    EXPECT_EQ(static_cast<int>(DailyThemeColorKey::calendar_cup_back_sprite4), 106);
    EXPECT_EQ(Extensions::SystemEnumExt::Name(DailyThemeColorKey::dc_banner_button_text_completed),
              "dc_banner_button_text_completed");
}

TEST(DailyChallengeUiUtilsTest, CornersGiveTheCentreFromTheCanvasCentreAndTheSize) {
    struct Case {
        Engine::Vector2 c0, c1, position, size;
    };
    // The second case by hand: x runs from 0 to 0.5 on a width of 1000, so the midpoint is 250, or
    // -250 from the canvas centre, and the width is 500. The third case is the first with its
    // corners swapped and must give the same rectangle.
    for (const auto& c : {Case{{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {500, 1000}},
                          Case{{0, 0}, {0.5f, 0.5f}, {-250, -500}, {500, 1000}},
                          Case{{0.75f, 0.75f}, {0.25f, 0.25f}, {0, 0}, {500, 1000}}}) {
        SCOPED_TRACE(std::to_string(c.c0.x) + " " + std::to_string(c.c1.x));
        Engine::Vector2 position, size;
        DailyChallengeUiUtils::SetRectByCorners({c.c0, c.c1}, position, size, {1000, 2000});
        EXPECT_FLOAT_EQ(position.x, c.position.x);
        EXPECT_FLOAT_EQ(position.y, c.position.y);
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
}

TEST(DailyChallengeUiUtilsTest, WithoutACameraTheCornersStayAtZeroAndArabicMirrorsThem) {
    Engine::FramePump pump;
    auto object = Engine::UI::RectTransform::Create("Rect");
    auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    const auto plain = DailyChallengeUiUtils::GetRectCorners(rect, nullptr, false);
    EXPECT_FLOAT_EQ(plain[0].x, 0);
    EXPECT_FLOAT_EQ(plain[1].y, 0);
    // Mirroring is applied even without a camera: each x goes from 0 to 1 - 0 = 1, while y stays
    // 0.
    const auto mirrored = DailyChallengeUiUtils::GetRectCorners(rect, nullptr, true);
    EXPECT_FLOAT_EQ(mirrored[0].x, 1);
    EXPECT_FLOAT_EQ(mirrored[1].x, 1);
    EXPECT_FLOAT_EQ(mirrored[1].y, 0);
}

TEST(SerializedLayoutElementComponentTest, WithoutTheModuleItAppliesOnceAtCreation) {
    Engine::FramePump pump;
    auto object = Engine::UI::RectTransform::Create("Element");
    object->SetActive(false);
    auto element = object->AddComponent<Engine::UI::LayoutElement>();
    auto component = object->AddComponent<SerializedLayoutElementComponent>();
    component->Value = std::make_shared<SerializedLayoutElementSettings>();
    component->Value->_phoneValue.preferredWidth = 343;
    component->Value->_tabletPortraitValue.preferredWidth = 480;
    // Both tablet values are 480, so the orientation of a tablet makes no difference to the check
    // below.
    component->Value->_tabletLandscapeValue.preferredWidth = 480;
    object->SetActive(true);
    EXPECT_FALSE(DailyChallengeWindowsManager(*component));
    EXPECT_FLOAT_EQ(element->MinWidth(), -1);
    // Which value applies depends on the device the test runs as, so the phone's 343 and the
    // tablets' 480 are both accepted.
    EXPECT_TRUE(element->PreferredWidth() == 343 || element->PreferredWidth() == 480);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge

namespace Quillfern::DailyChallenge {
namespace {

TEST(DailyChallengeLayoutMotionsTest, ARotationContinuesFromItsAngleAndASlidePausedStaysWhereItStopped) {
    Engine::FramePump pump;
    auto spinner = Engine::UI::RectTransform::Create("Spinner");
    spinner->SetActive(false);
    spinner->AddComponent<DailyChallengeRotatingScript>()->_degreePerSecond = 90;
    spinner->SetActive(true);
    for (int i = 0; i < 30; ++i) pump.Step(1.0 / 60);
    const float half = spinner->GetTransform().LocalEulerAngles().z;
    // 30 frames are half a second, which at 90 degrees per second is 45. One frame turns 1.5
    // degrees, so the tolerance of 3 allows for two frames.
    EXPECT_NEAR(half, 45, 3);
    spinner->SetActive(false);
    for (int i = 0; i < 30; ++i) pump.Step(1.0 / 60);
    // Half a second passes while the object is inactive, and the angle must not move.
    EXPECT_FLOAT_EQ(spinner->GetTransform().LocalEulerAngles().z, half);
    spinner->SetActive(true);
    for (int i = 0; i < 90; ++i) pump.Step(1.0 / 60);
    // 90 frames add 1.5 s, or 135 degrees. With the first half second this passes the end of the
    // one-second loop, where a restart from the first angle would show.
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().z, half + 135, 3) << "steady across loops";

    auto card = Engine::UI::RectTransform::Create("Card");
    card->SetActive(false);
    auto slide = card->AddComponent<DailyChallengeMovingObject>();
    slide->_delay = 0;
    slide->_time = 1;
    slide->_offset = 300;
    card->SetActive(true);
    // Gives the newly activated object a frame of its own before the 30 that are meant to bring
    // the slide about halfway.
    pump.Step(1.0 / 60);
    for (int i = 0; i < 30; ++i) pump.Step(1.0 / 60);
    const float stopped = card->GetTransform().LocalPosition().y;
    // About half of the 300 offset should remain, near 150; the wide bounds leave room for the
    // frame on which the slide begins.
    EXPECT_GT(stopped, 100);
    EXPECT_LT(stopped, 200);
    card->SetActive(false);
    card->SetActive(true);
    // A full second would be enough to finish the slide had enabling resumed it.
    for (int i = 0; i < 60; ++i) pump.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalPosition().y, stopped) << "not resumed";
}

TEST(DailyChallengeLayoutMotionsTest, TheRectCopyTakesPivotAnchorsPositionAndSize) {
    Engine::FramePump pump;
    auto source = Engine::UI::RectTransform::Create("Source");
    auto target = Engine::UI::RectTransform::Create("Target");
    auto& from = static_cast<Engine::UI::RectTransform&>(source->GetTransform());
    // Every property gets a different pair of values, so a copy that mixed up two of them would
    // fail.
    from.SetAnchors({0, 0.25f}, {1, 0.75f});
    from.SetPivot({0, 1});
    from.SetSizeDelta({-20, 40});
    from.SetAnchoredPosition({5, -6});
    // The component belongs to no object here, so no callback runs and the copy is called
    // directly; it needs only the two pointers.
    DailyChallengeRectDuplication copy;
    copy._currentRect = &from;
    copy._targetRect = &static_cast<Engine::UI::RectTransform&>(target->GetTransform());
    copy.UpdateTargetRect();
    EXPECT_EQ(copy._targetRect->AnchorMin(), from.AnchorMin());
    EXPECT_EQ(copy._targetRect->AnchorMax(), from.AnchorMax());
    EXPECT_EQ(copy._targetRect->Pivot(), from.Pivot());
    EXPECT_EQ(copy._targetRect->SizeDelta(), from.SizeDelta());
    EXPECT_EQ(copy._targetRect->AnchoredPosition(), from.AnchoredPosition());
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
