// The leaderboards screen's layout by device: the tab control's place, the
// pages' insets and the play button's width, for the base configurator and
// the steps its avatars variant reuses.

#include "sdk/tournaments/ui/leaderboards/leaderboards_layout_configurator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/tournaments/ui/leaderboards/leaderboards_layout_configurator_avatars.h"
#include "sdk/ui/elements/segmented_controls_v2.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {
namespace {

namespace T = UI::Templates;

// A 375 x 667 body holding the pages area (stretched), optionally a play
// button 100 high at anchored y 20, and the tab control's parent; the tab
// control is 40 high.
class LayoutConfiguratorTest : public ::testing::Test {
protected:
    // The device profile outlives a test, so the phone is put back for whichever test runs next.
    void TearDown() override {
        if (_body) Engine::Destroy(*_body);
        UseDevice("phone-portrait");
    }
    // ScreenUtils is reset after the profile changes, so that its tablet and orientation answers
    // are taken for the new device. Call this before ConfigureView, which reads them.
    static void UseDevice(const char* device) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(device));
        Core::ScreenUtils::Reset();
    }
    // Builds a fresh body and destroys the previous one, so a loop may call it per case without
    // offsets carrying over. References from an earlier call must not be used after the next.
    template <typename Configurator = LeaderboardsLayoutConfigurator>
    Configurator& Make(bool withButton) {
        if (_body) Engine::Destroy(*_body);
        _body = T::TemplateRoot("Body");
        T::Rect(*_body).SetAnchors({0, 0}, {0, 0});
        T::Rect(*_body).SetSizeDelta({375, 667});
        T::Child(*_body, "Top", {0, 1}, {1, 1}, {0, 100});
        auto bottom = T::Stretched(*_body, "Bottom");
        T::Stretched(*bottom, "Pages");
        if (withButton) {
            // The button starts 240 wide, which is neither device's width, so a layout that forgot
            // to set it would fail. The bottom pivot below makes y 20 the button's lower edge.
            auto button = T::Child(*bottom, "PlayButton", {0.5f, 0}, {0.5f, 0}, {240, 100}, {0, 20});
            T::Rect(*button).SetPivot({0.5f, 0});
        }
        auto parent = T::Child(*_body, "SegmentedControlsParent", {0, 1}, {1, 1}, {0, 0});
        T::Rect(*parent).SetPivot({0.5f, 1});
        auto& configurator = *_body->AddComponent<Configurator>();
        // The lambda stands for the tab template: it builds the control under the parent it is
        // given, with a top pivot so that the anchored y is the distance of its upper edge.
        configurator._segmentedControlsV2Template = [](Engine::Transform& under) {
            auto tabs = T::Child(under.GetGameObject(), "Tabs", {0, 1}, {1, 1}, {-32, 40});
            T::Rect(*tabs).SetPivot({0.5f, 1});
            return tabs->AddComponent<UI::SegmentedControlsV2>();
        };
        return configurator;
    }
    Engine::UI::RectTransform& Pages() const { return *UI::FindRect(Root(), "Pages"); }
    Engine::UI::RectTransform* Button() const { return UI::FindRect(Root(), "PlayButton"); }
    const Engine::Component& Root() const { return T::Rect(*_body); }

    // Declared before the body, so it is destroyed after it: members go in reverse order.
    Engine::World _world;
    std::shared_ptr<Engine::GameObject> _body;
};

// Covers the choice of inset without a button. Orientation changes the result only for the tablet
// without tabs, 24 against 16; with tabs both tablet cases give 64.
TEST_F(LayoutConfiguratorTest, ThePagesStartBelowTheTabsOrTheDevicesInset) {
    struct Case {
        const char* device;
        bool tabs;
        float pagesTop;  // below the top of the pages' parent
    };
    const Case cases[] = {
        {"phone-portrait", false, 4},    {"tablet-portrait", false, 24},
        {"tablet-landscape", false, 16}, {"phone-portrait", true, 68},  // 40 + 12 + 16
        {"tablet-portrait", true, 64},                                  // 40 + 12 + 12
        {"tablet-landscape", true, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.tabs ? " tabs" : ""));
        UseDevice(c.device);
        auto& configurator = Make(false);
        configurator.ConfigureView(c.tabs, true);
        EXPECT_FLOAT_EQ(Pages().OffsetMax().y, -c.pagesTop);
        // No button was built, so the lower edge must stay at the stretched area's 0.
        EXPECT_FLOAT_EQ(Pages().OffsetMin().y, 0);
        // The template is set in all cases, so this also shows that a layout without tabs does not
        // make the control.
        ASSERT_EQ(configurator.SegmentedControls() != nullptr, c.tabs);
        if (c.tabs) {
            auto& tabs = static_cast<Engine::UI::RectTransform&>(configurator.SegmentedControls()->GetTransform());
            EXPECT_EQ(tabs.Parent(),
                      &static_cast<Engine::Transform&>(*UI::FindRect(Root(), "SegmentedControlsParent")));
            EXPECT_FLOAT_EQ(tabs.AnchoredPosition().y, -12);
        }
    }
}

// Goes from tabs to none and back. The same pointer alone would not show a stray second control
// under the parent, so the children are counted too.
TEST_F(LayoutConfiguratorTest, TheTabControlIsMadeOnceAndKept) {
    auto& configurator = Make(false);
    configurator.ConfigureView(true, true);
    const auto first = configurator.SegmentedControls();
    configurator.ConfigureView(false, true);
    configurator.ConfigureView(true, false);
    EXPECT_EQ(configurator.SegmentedControls(), first);
    EXPECT_EQ(UI::FindRect(Root(), "SegmentedControlsParent")->ChildCount(), 1u);
}

// The -7 is a value no layout step writes. It would become -4 if a missing control fell back to
// the phone's inset without tabs.
TEST_F(LayoutConfiguratorTest, WithoutATemplateTabsLeaveThePagesWhereTheyAre) {
    auto& configurator = Make(false);
    configurator._segmentedControlsV2Template = nullptr;
    Pages().SetOffsetMax({0, -7});
    configurator.ConfigureView(true, true);
    EXPECT_EQ(configurator.SegmentedControls(), nullptr);
    EXPECT_FLOAT_EQ(Pages().OffsetMax().y, -7);
}

// The gap above the button is the same on both devices, so just the width differs. The height must
// stay 100, since the width is set along the horizontal axis alone.
TEST_F(LayoutConfiguratorTest, ThePagesEndAboveThePlayButtonWhichTakesTheDevicesWidth) {
    const std::pair<const char*, float> cases[] = {{"phone-portrait", 295}, {"tablet-portrait", 343}};
    for (const auto& [device, width] : cases) {
        SCOPED_TRACE(device);
        UseDevice(device);
        Make(true).ConfigureView(false, true);
        EXPECT_FLOAT_EQ(Pages().OffsetMin().y, 136);  // 100 + 20 + 16
        EXPECT_FLOAT_EQ(Button()->GetRect().width, width);
        EXPECT_FLOAT_EQ(Button()->GetRect().height, 100);
    }
}

// The lower offset starts at 33 instead of 0, so that a write of zero would be noticed as well.
TEST_F(LayoutConfiguratorTest, WithoutAPlayButtonThePagesKeepTheirLowerOffset) {
    auto& configurator = Make(false);
    Pages().SetOffsetMin({0, 33});
    configurator.ConfigureView(false, true);
    EXPECT_FLOAT_EQ(Pages().OffsetMin().y, 33);
}

// The anchored y of 0 is what the template left; the base's step would have made it -12. The lower
// offset is the same 100 + 20 + 16 = 136, because the button step is shared.
TEST_F(LayoutConfiguratorTest, TheAvatarsVariantMakesButDoesNotPlaceTheTabsAndPlacesTheButton) {
    UseDevice("tablet-portrait");
    auto& configurator = Make<LeaderboardsLayoutConfiguratorAvatars>(true);
    configurator.ConfigureView(true, true);
    ASSERT_NE(configurator.SegmentedControls(), nullptr);
    auto& tabs = static_cast<Engine::UI::RectTransform&>(configurator.SegmentedControls()->GetTransform());
    EXPECT_FLOAT_EQ(tabs.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(Pages().OffsetMax().y, -24);
    EXPECT_FLOAT_EQ(Pages().OffsetMin().y, 136);
    EXPECT_FLOAT_EQ(Button()->GetRect().width, 343);
    // The band was built 100 high, so 355 can only come from the configurator: the tablet portrait
    // height with tabs and avatars on, without deductions.
    EXPECT_FLOAT_EQ(UI::FindRect(Root(), "Top")->GetRect().height, 355);
}

}  // namespace
}  // namespace Quillfern::Tournaments
