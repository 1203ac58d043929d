/*
 * Runs the themed and device-dependent components in small fixture scenes and reads the results
 * back from the image, gradient, layout element or rectangle. Where a component acts on enable,
 * its object is kept inactive until the fields are set, then activated. Rotation is played by
 * changing the screen size and stepping the scene once. The screen profile, `ScreenUtils` and the
 * context bindings are static state shared between tests, so the order of setup matters.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/resources/context/live_ops_context.h"
#include "sdk/liveops/ui/themes/live_ops_device_depended.h"
#include "sdk/liveops/ui/themes/live_ops_themed_gradient.h"
#include "sdk/liveops/ui/themes/testing/live_ops_test_theme.h"
#include "sdk/ui/testing/window_fixture.h"

namespace LiveOps {
namespace {

using Engine::Color;
using Engine::Vector2;
using O = QuillScreenOrientation;
using Screen = Quillfern::UI::Testing::WindowScreen;

// The reset follows the profile change so that `ScreenUtils` starts afresh with the new screen.
// The profile name must exist, since the lookup result is dereferenced unchecked.
void UseProfile(const char* profile) {
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
    Quillfern::Core::ScreenUtils::Reset();
}

// Restoring the profile in the destructor also covers a test that a failed ASSERT ends early.
struct ThemeComponentsTest : ::testing::Test {
    ~ThemeComponentsTest() override { UseProfile("phone-portrait"); }
};

TEST_F(ThemeComponentsTest, TheBannerBackgroundFollowsEachThemeChange) {
    Testing::LiveOpsTestTheme theme;
    // Light holds the flag and a flat colour, Dark only the gradient keys, so each switch takes
    // the other branch of `ResolveBannerLook`.
    theme.Light().States["lo_in_banner_solid_color"] = true;
    theme.Light().Colors["lo_in_banner_solid_color"] = {0.2f, 0.4f, 0.6f, 1};
    theme.Dark().Colors["lo_in_gradient_top"] = {1, 0, 0, 1};
    theme.Dark().Colors["lo_in_gradient_bottom"] = {0, 0, 1, 1};

    Engine::UI::Testing::UiFixture ui;
    auto object = Engine::UI::Testing::UiFixture::MakeRect("Background", *ui.canvasObject, {0, 0}, {100, 40});
    object->SetActive(false);
    auto image = object->AddComponent<Engine::UI::Image>();
    auto gradient = object->AddComponent<Engine::UI::Gradient>();
    // Green occurs in neither theme, so any leftover of it would show that the gradient was not
    // updated.
    gradient->from = gradient->to = Color{0, 1, 0, 1};
    auto banner = object->AddComponent<LiveOpsBannerGradient>();
    banner->_image = image.get();
    banner->_gradient = gradient.get();
    object->SetActive(true);
    EXPECT_FALSE(gradient->Enabled()) << "solid flag: a flat colour";
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1}));

    theme.Switch(1);
    EXPECT_TRUE(gradient->Enabled());
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_EQ(gradient->to, (Color{1, 0, 0, 1})) << "first colour is the top one";
    EXPECT_EQ(gradient->from, (Color{0, 0, 1, 1}));

    // Back to a theme with neither flag nor gradient keys: a white image
    // under the colours the effect had.
    theme.Light().States.clear();
    // Light still has its flat colour, but with the flag gone that colour is not used.
    theme.Switch(0);
    EXPECT_TRUE(gradient->Enabled());
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_EQ(gradient->to, (Color{1, 0, 0, 1}));

    Engine::Destroy(*object);
    // The step lets the destruction take effect before the next theme switch.
    ui.Step();
    theme.Switch(1);  // a destroyed component is no longer called
}

TEST_F(ThemeComponentsTest, TheLayoutElementTakesTheFirstMatchAndFollowsTheManagersRotation) {
    // Set before the screen is built, so the manager comes up on a tablet; the assertion below
    // confirms it.
    UseProfile("tablet-portrait");
    Screen screen(768, 1024);
    ASSERT_TRUE(screen.manager->IsTablet());
    auto object = Screen::MakeRect("Element", screen.manager->GetGameObject(), {0, 0}, {10, 10});
    object->SetActive(false);
    auto element = object->AddComponent<Engine::UI::LayoutElement>();
    // The 7 must give way to -1, which shows that unset values of the chosen entry are written
    // too.
    element->SetMinWidth(7);
    auto component = object->AddComponent<LiveOpsDeviceDependedLayoutElement>();
    LiveOpsLayoutElementSetting portrait, landscape, phone;
    portrait.preferredWidth = 120;
    portrait.minHeight = 30;
    portrait.layoutPriority = 4;
    landscape.preferredHeight = 60;
    phone.minWidth = 99;
    // The phone entry comes first and matches every orientation, but its tablet flag is false, so
    // its 99 must not reach the element.
    component->_settings = {
        {O::Everything, false, phone}, {O::Portrait, true, portrait}, {O::Landscape, true, landscape}};
    object->SetActive(true);
    auto& rect = Screen::RectOf(*object);
    EXPECT_TRUE(component->IsSubscribed());
    EXPECT_EQ(element->MinWidth(), -1);
    EXPECT_EQ(element->MinHeight(), 30);
    EXPECT_EQ(element->PreferredWidth(), 120);
    EXPECT_EQ(element->LayoutPriority(), 4);
    EXPECT_EQ(rect.GetRect().width, 120) << "a preferred width resizes the rectangle";
    EXPECT_EQ(rect.GetRect().height, 10);

    Engine::Screen::SetSize(1024, 768);
    screen.Step();
    // The landscape entry has no preferred width: the element goes back to -1 while the rectangle
    // below keeps the 120 from portrait.
    EXPECT_EQ(element->PreferredWidth(), -1);
    EXPECT_EQ(element->PreferredHeight(), 60);
    EXPECT_EQ(rect.GetRect().height, 60);
    EXPECT_EQ(rect.GetRect().width, 120);

    object->SetActive(false);
    EXPECT_FALSE(component->IsSubscribed());
    // Replaced while inactive, so the new list is first read when `OnEnable` runs again.
    component->_settings = {{O::Everything, false, phone}};  // nothing for a tablet
    element->SetMinWidth(5);
    object->SetActive(true);
    EXPECT_EQ(element->MinWidth(), 5) << "no matching entry keeps the values";
}

TEST_F(ThemeComponentsTest, TheRectangleTakesTheFirstMatchingEntryAndIsCheckedEveryFrame) {
    Engine::UI::Testing::UiFixture ui(540, 1170);
    UseProfile("phone-portrait");  // the fixture's density would make it a tablet
    ASSERT_NE(Quillfern::Core::ScreenUtils::DeviceType(), Quillfern::Core::TypeOfMobileDevice::Tablet);
    auto object = Engine::UI::Testing::UiFixture::MakeRect("Card", *ui.canvasObject, {5, 6}, {50, 60});
    object->SetActive(false);
    auto component = object->AddComponent<LiveOpsDeviceDependedRectTransform>();
    using D = Quillfern::Core::TypeOfMobileDevice;
    // Taken from the running screen, so the first two entries match whatever type the profile
    // yields.
    const auto device = Quillfern::Core::ScreenUtils::DeviceType();
    // Only the width and the anchored y are controlled, so the height of 60 and the x of 5 from
    // `MakeRect` must survive.
    RectTransformSettings first{device, O::Portrait, {true, 200}, {}, {}, {true, -40}};
    RectTransformSettings second{device, O::Everything, {true, 300}, {true, 30}, {true, 9}, {}};
    RectTransformSettings tablet{D::Tablet, O::Everything, {true, 999}, {}, {}, {}};
    // The tablet entry leads the list to prove that it is skipped. In portrait both others match
    // and the earlier one wins, giving 200, not 300.
    component->_settings = {tablet, first, second};
    object->SetActive(true);
    auto& rect = Engine::UI::Testing::UiFixture::RectOf(*object);
    EXPECT_EQ(rect.GetRect().width, 200);
    EXPECT_EQ(rect.GetRect().height, 60);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{5, -40}));

    // Now wider than high, so `first` no longer matches and `second`, which covers every
    // orientation, takes over.
    Engine::Screen::SetSize(1170, 540);
    ui.Step();
    EXPECT_EQ(rect.GetRect().width, 300);
    EXPECT_EQ(rect.GetRect().height, 30);
    // `second` sets x to 9 but leaves y alone, so the -40 from the portrait entry remains.
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{9, -40}));

    // A width set from outside stays, because the check returns early while the orientation is
    // unchanged.
    rect.SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, 10);
    ui.Step();
    EXPECT_EQ(rect.GetRect().width, 10) << "the same orientation is not applied again";
}

TEST_F(ThemeComponentsTest, TheTopSpacerIsAsTallAsTheUnsafeBandAboveTheSafeArea) {
    UseProfile("phone-portrait");  // 1170 high, safe area from 17 to 1126
    Engine::UI::Testing::UiFixture ui(540, 1170);
    // The utilities are reset again now that the fixture exists, and only then given the detector.
    Quillfern::Core::ScreenUtils::Reset();
    Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
    auto full = Engine::UI::Testing::UiFixture::MakeRect("Full", *ui.canvasObject, {0, 0}, {270, 585});
    auto object = Engine::UI::Testing::UiFixture::MakeRect("Spacer", *full, {0, 0}, {10, 10});
    auto element = object->AddComponent<Engine::UI::LayoutElement>();
    auto spacer = object->AddComponent<FernGame::Scripts::UI::Helpers::LayoutElementTopSafeArea>();
    spacer->_fullScreen = &Engine::UI::Testing::UiFixture::RectOf(*full);
    // The spacer does its work in `Start`, which runs during this step, so the heights can be read
    // only afterwards.
    ui.Step();
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 22) << "44 screen pixels in a half-size rectangle";
    EXPECT_FLOAT_EQ(element->MinHeight(), 22);
}

TEST_F(ThemeComponentsTest, WithoutAnyWindowsManagerTheLayoutElementStaysUnsubscribed) {
    Engine::UI::Testing::UiFixture ui;
    // The context is the second place `OnEnable` looks for a manager, so a binding left there
    // would make the component subscribe.
    LiveOpsContext::Unbind<Quillfern::UI::IWindowsManager>();
    auto object = Engine::UI::Testing::UiFixture::MakeRect("Element", *ui.canvasObject, {0, 0}, {10, 10});
    object->SetActive(false);
    auto element = object->AddComponent<Engine::UI::LayoutElement>();
    auto component = object->AddComponent<LiveOpsDeviceDependedLayoutElement>();
    LiveOpsLayoutElementSetting any;
    any.minWidth = 50;
    // The entries cover both tablet values, so an untouched element can only mean that nothing was
    // applied, not that no entry matched.
    component->_settings = {{O::Everything, false, any}, {O::Everything, true, any}};
    object->SetActive(true);
    EXPECT_FALSE(component->IsSubscribed());
    EXPECT_EQ(element->MinWidth(), -1);
}

}  // namespace
}  // namespace LiveOps
