/*
 * Checks that a device-specific value follows the device profile and the live orientation, that
 * default bundles overwrite what a component held, and that a component in a window applies its
 * values again when the screen turns. The screen profile is global state, so the fixture switches
 * it for a test and puts it back afterwards.
 */
#include "sdk/ui/device/device_specific_value.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/ui/layout_element.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/testing/window_fixture.h"

namespace Quillfern::UI {
namespace {

struct DeviceValueTest : ::testing::Test {
    void Use(const char* profile) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        // Reset follows the switch, so that ScreenUtils answers for the new profile.
        Core::ScreenUtils::Reset();
    }
    // Later tests find the phone profile again, whichever one this test used.
    ~DeviceValueTest() override { Use("phone-portrait"); }
};

TEST_F(DeviceValueTest, AValueFollowsTheDeviceKindAndTheLiveOrientation) {
    // In the order phone, tablet portrait, tablet landscape. A phone gives 14 both ways up,
    // because Value looks at the orientation only on a tablet.
    const DeviceSpecificFloat size{14, 18, 22};
    struct Case {
        const char* profile;
        float expected;
    };
    for (const auto& c :
         {Case{"phone-portrait", 14}, {"phone-landscape", 14}, {"tablet-portrait", 18}, {"tablet-landscape", 22}}) {
        SCOPED_TRACE(c.profile);
        Use(c.profile);
        EXPECT_EQ(size.Value(), c.expected);
    }
    Engine::Screen::SetSize(768, 1024);  // the tablet turned: read at once, nothing cached
    EXPECT_EQ(size.Value(), 18);
}

TEST_F(DeviceValueTest, BundlesLeftAtTheirDefaultsClearTheLayoutAndCentreTheRect) {
    Use("phone-portrait");
    Engine::UI::Testing::UiFixture screen;
    auto object = Engine::UI::Testing::UiFixture::MakeRect("Element", *screen.canvasObject, {30, 40}, {50, 60});
    auto element = object->AddComponent<Engine::UI::LayoutElement>();
    // Set away from the defaults first, so that the checks below can tell that Apply wrote -1 and
    // 0 over them.
    element->SetPreferredWidth(80);
    element->SetLayoutPriority(3);
    DeviceSpecificLayoutElementSettings().Apply(*element);
    EXPECT_EQ(element->PreferredWidth(), -1);
    EXPECT_EQ(element->MinHeight(), -1);
    EXPECT_EQ(element->LayoutPriority(), 0);
    auto& rect = Engine::UI::Testing::UiFixture::RectOf(*object);
    rect.SetAnchorMin({0, 0});
    DeviceSpecificRectTransform().Apply(rect);
    EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{0, 0}));
}

TEST_F(DeviceValueTest, AComponentInAWindowReappliesAtTheManagersOrientationChange) {
    Use("tablet-portrait");
    Testing::WindowScreen screen(768, 1024);
    Core::ScreenUtils::Reset();
    ASSERT_TRUE(Core::ScreenUtils::IsTablet());
    auto object = Testing::WindowScreen::MakeRect("Element", screen.manager->GetGameObject(), {0, 0}, {10, 10});
    // Inactive while it is built: waking applies Value at once, so Value has to be set before the
    // object is activated.
    object->SetActive(false);
    auto component = object->AddComponent<DeviceSpecificRectTransformComponent>();
    RectTransformSettings portrait, landscape;
    portrait.sizeDelta = {100, 50};
    landscape.sizeDelta = {200, 40};
    // The first slot is for phones and is not read here, as the profile is a tablet.
    component->Value = std::make_shared<DeviceSpecificRectTransform>(portrait, portrait, landscape);
    object->SetActive(true);
    auto& rect = Testing::WindowScreen::RectOf(*object);
    EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{100, 50}));
    Engine::Screen::SetSize(1024, 768);
    // The manager reports the turn during a frame, so the new size of 200 by 40 appears only after
    // a step.
    screen.Step();
    EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{200, 40}));

    Engine::Destroy(*object);
    screen.Step();
    Engine::Screen::SetSize(768, 1024);
    screen.Step();  // the destroyed component is no longer called
}

}  // namespace
}  // namespace Quillfern::UI
