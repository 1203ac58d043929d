#include <gtest/gtest.h>
#include "engine/ui/testing/ui_screenshot.h"

#include <filesystem>

#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/elements/quill_toggle_button.h"
#include "sdk/ui/elements/segmented_controls_v2.h"
#include "sdk/ui/layout/canvas_scaler_util.h"

namespace Quillfern::UI {
namespace {

using Engine::Color;
using Engine::UI::Testing::UiFixture;

const Color kPanel{0.95f, 0.93f, 0.88f, 1}, kPlate{0.2f, 0.4f, 0.9f, 1}, kSeparator{0.3f, 0.3f, 0.3f, 1},
    kToggleBg{0.9f, 0.5f, 0.1f, 1}, kAccent{0.1f, 0.6f, 0.2f, 1};

Engine::Vector2 Centre(const Engine::Transform& t) {
    const auto c = static_cast<const Engine::UI::RectTransform&>(t).GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// A panel with a three-way tab switch (first tab selected, one badge) and
// an off toggle under it, in the middle of the screen.
struct ControlsScreen : ::testing::Test, UiFixture {
    std::shared_ptr<Engine::GameObject> panel =
        MakeTarget<Engine::UI::Image>("Panel", *canvasObject, {0, 0}, {330, 200});
    std::shared_ptr<SegmentedControlsV2> tabs;
    std::shared_ptr<QuillToggleButton> toggle;

    ControlsScreen() {
        panel->GetComponent<Engine::UI::Image>()->SetColor(kPanel);
        auto root = MakeRect("Tabs", *panel, {0, 50}, {300, 44});
        tabs = root->AddComponent<SegmentedControlsV2>();
        auto plate = MakeTarget<Engine::UI::Image>("Plate", *root, {0, 0}, {0, 44});
        auto& pr = RectOf(*plate);
        pr.SetAnchorMin({0, 0});
        pr.SetAnchorMax({0, 1});
        pr.SetPivot({0, 0.5f});
        plate->GetComponent<Engine::UI::Image>()->SetColor(kPlate);
        tabs->_root = root.get();
        tabs->_selection = &pr;
        tabs->_separatorParent = &RectOf(*MakeRect("Separators", *root, {0, 0}, {300, 44}));
        tabs->_itemParent = &RectOf(*MakeRect("Items", *root, {0, 0}, {300, 44}));
        tabs->_theme = [](const std::string& key) {
            if (key == SegmentedControlsColorSetup::DefaultSeparatorKey) return kSeparator;
            if (key == SegmentedControlsColorSetup::DefaultBadgeKey) return Color{0.9f, 0.1f, 0.1f, 1};
            if (key == SegmentedControlsColorSetup::DefaultTextDeselectedKey) return Color{0.3f, 0.3f, 0.35f, 1};
            return Color{1, 1, 1, 1};
        };
        tabs->Init({{{"Daily", std::nullopt}, {"Weekly", "3"}, {"All", std::nullopt}}, {}, 0, true});
        tabs->SelectControl(0, false);

        auto object = MakeRect("Toggle", *panel, {0, -45}, {160, 60});
        object->SetActive(false);
        object->AddComponent<Engine::UI::EmptyGraphic>();
        toggle = object->AddComponent<QuillToggleButton>();
        auto anim = MakeRect("Anim", *object, {0, 0}, {160, 60});
        auto image = [&](const char* name, Engine::GameObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
            return MakeTarget<Engine::UI::Image>(name, parent, at, size)->GetComponent<Engine::UI::Image>().get();
        };
        auto text = [&](const char* name, Engine::GameObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
            return MakeTarget<Engine::UI::Text>(name, parent, at, size)->GetComponent<Engine::UI::Text>().get();
        };
        toggle->Root = &RectOf(*object);
        toggle->AnimationRect = &RectOf(*anim);
        toggle->Background = image("Bg", *anim, {0, 0}, {160, 60});
        toggle->BackgroundOutline = image("Outline", *anim, {0, 0}, {160, 60});
        toggle->Icon = image("Icon", *anim, {-55, 0}, {30, 30});
        toggle->Text = text("Label", *anim, {5, 0}, {70, 24});
        toggle->Text->SetText("Sound");
        auto badge = MakeRect("Badge", *anim, {60, 24}, {40, 20});
        toggle->BadgeRect = &RectOf(*badge);
        toggle->BadgeBackground = badge->AddComponent<Engine::UI::Image>().get();
        toggle->BadgeTextOn = text("On", *badge, {0, 0}, {30, 20});
        toggle->BadgeTextOff = text("Off", *badge, {0, 0}, {30, 20});
        toggle->BadgeTextOn->SetText("ON");
        toggle->BadgeTextOff->SetText("OFF");
        toggle->ColorsDescriptions = {
            {QuillToggleButton::ButtonLayout::Normal, "accent", "bg", "text", "badge", "off"}};
        toggle->Theme = [](const std::string& key) {
            if (key == "bg") return kToggleBg;
            if (key == "accent") return kAccent;
            if (key == "off") return Color{0.5f, 0.5f, 0.5f, 1};
            return Color{1, 1, 1, 1};
        };
        object->SetActive(true);
        toggle->Initialize(false);
    }
};

TEST_F(ControlsScreen, TheTabSwitchAndTheToggleAreDrawnInPlaceOnPhoneAndTablet) {
    auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto util = canvasObject->AddComponent<CanvasScalerUtil>();
    for (const char* name : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(name);
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(name));
        Core::ScreenUtils::Reset();
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
        util->ApplyDefaultReferenceResolution();
        Step();
        tabs->OnRotate();
        Step();

        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("Controls-") + name, error)) << error;

        const auto safe = Engine::Screen::SafeArea();
        auto expectColour = [&](Engine::Vector2 at, Color want, const char* what) {
            SCOPED_TRACE(what);
            EXPECT_TRUE(safe.Contains(at)) << "outside the safe area at " << at.x << "," << at.y;
            const auto got = shot->GetPixel(static_cast<int>(at.x), h - 1 - static_cast<int>(at.y));
            const auto c = want.ToColor32();
            EXPECT_NEAR(got.r, c.r, 3);
            EXPECT_NEAR(got.g, c.g, 3);
            EXPECT_NEAR(got.b, c.b, 3);
        };
        const auto& items = tabs->Items()->Active();
        const auto segment = [&](int i) { return Centre(items[static_cast<std::size_t>(i)]->GetTransform()); };
        // The plate lies under the first segment; the others show the panel,
        // sampled off their titles (below the centre line).
        const float down = 16 * canvas->ScaleFactor();
        expectColour(segment(0) + Engine::Vector2{0, -down}, kPlate, "plate under the first tab");
        expectColour(segment(2) + Engine::Vector2{0, -down}, kPanel, "third tab on the panel");
        // The separator between the second and third tabs shows; the one next to the selection does not.
        const auto& separators = tabs->Separators()->Active();
        ASSERT_EQ(separators.size(), 2u);
        expectColour(Centre(separators[1]->GetTransform()), kSeparator, "separator between tabs 2 and 3");
        // The hidden one sits on the plate's right edge: just inside it is plate, not separator.
        expectColour(Centre(separators[0]->GetTransform()) + Engine::Vector2{-3, -down}, kPlate, "hidden separator");
        expectColour(Centre(toggle->Icon->GetTransform()), kAccent, "toggle icon");
        expectColour(Centre(toggle->Background->GetTransform()) + Engine::Vector2{0, -22 * canvas->ScaleFactor()},
                     kToggleBg, "toggle background");
        // Both controls fit inside the safe area.
        for (const auto* t : {&panel->GetTransform()}) {
            const auto c = static_cast<const Engine::UI::RectTransform&>(*t).GetWorldCorners();
            EXPECT_TRUE(safe.Contains({c[0].x, c[0].y}));
            EXPECT_TRUE(safe.Contains({c[2].x - 1, c[2].y - 1}));
        }
    }
    Core::ScreenUtils::Reset();
}

}  // namespace
}  // namespace Quillfern::UI
