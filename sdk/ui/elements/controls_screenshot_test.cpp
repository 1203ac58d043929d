/*
 * Renders the kit's tab switch, toggle, booster and wide text button on one canvas and checks
 * single pixels of the captured picture against known colours. A fixture wires each control by
 * hand, as a template would, and feeds it colours through its own theme lookup or directly. The
 * test then runs the same live controls through a phone and a tablet profile, so the second round
 * also shows that they adapt to a changed screen. Sample points are worked out from the controls'
 * world corners plus offsets in canvas units times the canvas scale, so they follow the layout on
 * either device.
 */
#include <gtest/gtest.h>
#include "engine/ui/testing/ui_screenshot.h"

#include <filesystem>

#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/elements/quill_booster_button.h"
#include "sdk/ui/elements/quill_toggle_button.h"
#include "sdk/ui/elements/segmented_controls_v2.h"
#include "sdk/ui/kit/quill_animated_button.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/testing/pixel_probe.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::UI {
namespace {

using Engine::Color;
using Engine::UI::Testing::UiFixture;

// The colours are kept far apart so that one sampled pixel tells which surface was drawn there. A
// new colour should differ clearly from its neighbours, or a misplaced control could still match.
const Color kPanel{0.95f, 0.93f, 0.88f, 1}, kPlate{0.2f, 0.4f, 0.9f, 1}, kSeparator{0.3f, 0.3f, 0.3f, 1},
    kToggleBg{0.9f, 0.5f, 0.1f, 1}, kAccent{0.1f, 0.6f, 0.2f, 1}, kBadge{0.9f, 0.1f, 0.1f, 1},
    kBoosterBg{0.45f, 0.2f, 0.7f, 1}, kBoosterAccent{1, 0.8f, 0.1f, 1}, kWideBg{0.1f, 0.45f, 0.4f, 1};

// Takes the midpoint of two opposite corners: (10, 20) and (30, 60) give (20, 40). The cast is
// unchecked, so the transform passed in must be a RectTransform.
Engine::Vector2 Centre(const Engine::Transform& t) {
    const auto c = static_cast<const Engine::UI::RectTransform&>(t).GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// The returned pointer does not own the image. Controls that take a theme may recolour it later,
// so the colour given here matters mainly for images nothing else styles.
Engine::UI::Image* MakeImage(const char* name, Engine::GameObject& parent, Engine::Vector2 at, Engine::Vector2 size,
                             Color color = Color::White()) {
    auto* image =
        UiFixture::MakeTarget<Engine::UI::Image>(name, parent, at, size)->GetComponent<Engine::UI::Image>().get();
    image->SetColor(color);
    // Decorative parts do not take pointer hits; those are left to the button object itself.
    image->raycastTarget = false;
    return image;
}

Engine::UI::Text* MakeText(const char* name, Engine::GameObject& parent, Engine::Vector2 at, Engine::Vector2 size,
                           const std::string& value, float fontSize, Engine::HorizontalAlignment align) {
    auto* text =
        UiFixture::MakeTarget<Engine::UI::Text>(name, parent, at, size)->GetComponent<Engine::UI::Text>().get();
    // The settings are edited in a local copy, so nothing changes until SetSettings hands them
    // back.
    auto settings = text->Settings();
    settings.fontSize = fontSize;
    settings.horizontal = align;
    settings.vertical = Engine::VerticalAlignment::Middle;
    text->SetSettings(settings);
    text->SetText(value);
    text->raycastTarget = false;
    return text;
}

// The parts every badge button has: a 150 x 60 button with an icon on the
// left, a label and a badge at its top-right corner.
template <typename TButton>
std::shared_ptr<TButton> MakeBadgeButton(Engine::GameObject& parent, const char* name, Engine::Vector2 at,
                                         const char* label, Engine::UI::Image*& background, Engine::UI::Image*& icon,
                                         Engine::UI::Text*& text, Engine::UI::Image*& badgePlate,
                                         std::shared_ptr<Engine::GameObject>& badge) {
    auto object = UiFixture::MakeRect(name, parent, at, {150, 60});
    // The object stays inactive while its parts are wired, because the button's state hook may
    // initialise it as soon as it goes active. The caller activates it once its own fields are
    // set.
    object->SetActive(false);
    object->AddComponent<Engine::UI::EmptyGraphic>();
    auto button = object->template AddComponent<TButton>();
    // All visible parts hang under this inner rect, which the press animation scales, while the
    // outer object keeps its size.
    auto anim = UiFixture::MakeRect("Anim", *object, {0, 0}, {150, 60});
    button->Root = &UiFixture::RectOf(*object);
    button->AnimationRect = &UiFixture::RectOf(*anim);
    background = MakeImage("Bg", *anim, {0, 0}, {150, 60});
    // The icon spans -64 to -36 and the label -28 to 52 across the button, so neither covers the
    // other's sample point.
    icon = MakeImage("Icon", *anim, {-50, 0}, {28, 28});
    text = MakeText("Label", *anim, {12, 0}, {80, 24}, label, 18, Engine::HorizontalAlignment::Left);
    // The badge object goes back to the caller as well as its plate, since the texts on the badge
    // differ per button and are added there.
    badge = UiFixture::MakeRect("Badge", *anim, {58, 26}, {34, 20});
    button->BadgeRect = &UiFixture::RectOf(*badge);
    badgePlate = badge->AddComponent<Engine::UI::Image>().get();
    return button;
}

// A panel with a three-way tab switch (first tab selected, one badge), an
// off toggle and a booster with three left side by side, and a wide text
// button under them, in the middle of the screen.
struct ControlsScreen : ::testing::Test, UiFixture {
    // The counter texts of the booster's amount formatter.
    std::unique_ptr<Localization::LocalizationController> language = UI::Testing::MakeLanguage("en");
    // Uses canvasObject from the UiFixture base, which is constructed before the members. The
    // language above is also ready before the constructor body builds the booster.
    std::shared_ptr<Engine::GameObject> panel =
        MakeTarget<Engine::UI::Image>("Panel", *canvasObject, {0, 0}, {340, 320});
    std::shared_ptr<SegmentedControlsV2> tabs;
    std::shared_ptr<QuillToggleButton> toggle;
    std::shared_ptr<QuillBoosterButton> booster;
    std::shared_ptr<Elements::QuillAnimatedButton> wide;

    // Everything is built before the test picks a device profile, so the controls have to adapt to
    // the later change of scale.
    ControlsScreen() {
        panel->GetComponent<Engine::UI::Image>()->SetColor(kPanel);
        MakeTabs();
        MakeToggle();
        MakeBooster();
        MakeWideButton();
    }

    void MakeTabs() {
        auto root = MakeRect("Tabs", *panel, {0, 110}, {300, 44});
        tabs = root->AddComponent<SegmentedControlsV2>();
        auto plate = MakeTarget<Engine::UI::Image>("Plate", *root, {0, 0}, {0, 44});
        auto& pr = RectOf(*plate);
        // Anchored and pivoted at the left edge with no width of its own, so the plate's position
        // and width are both measured from the left of the tab row.
        pr.SetAnchorMin({0, 0});
        pr.SetAnchorMax({0, 1});
        pr.SetPivot({0, 0.5f});
        plate->GetComponent<Engine::UI::Image>()->SetColor(kPlate);
        tabs->_root = root.get();
        tabs->_selection = &pr;
        tabs->_separatorParent = &RectOf(*MakeRect("Separators", *root, {0, 0}, {300, 44}));
        tabs->_itemParent = &RectOf(*MakeRect("Items", *root, {0, 0}, {300, 44}));
        // Separator, badge and unselected title each get their own colour; every other key falls
        // back to white.
        tabs->_theme = [](const std::string& key) {
            if (key == SegmentedControlsColorSetup::DefaultSeparatorKey) return kSeparator;
            if (key == SegmentedControlsColorSetup::DefaultBadgeKey) return kBadge;
            if (key == SegmentedControlsColorSetup::DefaultTextDeselectedKey) return Color{0.3f, 0.3f, 0.35f, 1};
            return Color{1, 1, 1, 1};
        };
        // Only "Weekly" carries a badge, and it is not the selected tab, so the test can measure
        // the badge against the unselected title.
        tabs->Init({{{"Daily", std::nullopt}, {"Weekly", "3"}, {"All", std::nullopt}}, {}, 0, true});
        tabs->SelectControl(0, false);
    }

    void MakeToggle() {
        // These locals are filled by MakeBadgeButton through its reference parameters and then
        // copied into the toggle's own fields.
        Engine::UI::Image *background, *icon, *plate;
        Engine::UI::Text* text;
        std::shared_ptr<Engine::GameObject> badge;
        toggle = MakeBadgeButton<QuillToggleButton>(*panel, "Toggle", {-82, 20}, "Sound", background, icon, text, plate,
                                                    badge);
        toggle->Background = background;
        toggle->Icon = icon;
        toggle->Text = text;
        toggle->BadgeBackground = plate;
        toggle->BackgroundOutline = MakeImage("Outline", toggle->AnimationRect->GetGameObject(), {0, 0}, {150, 60});
        // The outline is created last and is as large as the button, so it would be drawn over the
        // background, icon and label. As first sibling it lies behind them.
        toggle->BackgroundOutline->GetGameObject().GetTransform().SetAsFirstSibling();
        toggle->BadgeTextOn = MakeText("On", *badge, {0, 0}, {30, 20}, "ON", 12, Engine::HorizontalAlignment::Center);
        toggle->BadgeTextOff =
            MakeText("Off", *badge, {0, 0}, {30, 20}, "OFF", 12, Engine::HorizontalAlignment::Center);
        // Names theme keys, not colours; the lookup below turns them into colours. Only the Normal
        // layout is described, so this fixture suits only that one.
        toggle->ColorsDescriptions = {
            {QuillToggleButton::ButtonLayout::Normal, "accent", "bg", "text", "badge", "off"}};
        toggle->Theme = [](const std::string& key) {
            if (key == "bg") return kToggleBg;
            if (key == "accent") return kAccent;
            if (key == "off") return Color{0.5f, 0.5f, 0.5f, 1};
            return Color{1, 1, 1, 1};
        };
        // Activated only now that the parts, descriptions and theme are in place; Initialize then
        // puts the toggle in its off state.
        toggle->GetGameObject().SetActive(true);
        toggle->Initialize(false);
    }

    void MakeBooster() {
        Engine::UI::Image *background, *icon, *plate;
        Engine::UI::Text* text;
        std::shared_ptr<Engine::GameObject> badge;
        booster = MakeBadgeButton<QuillBoosterButton>(*panel, "Booster", {82, 20}, "Hint", background, icon, text,
                                                      plate, badge);
        auto& anim = booster->AnimationRect->GetGameObject();
        booster->BackgroundAd = MakeImage("BgAd", anim, {0, 0}, {150, 60});
        // Same size as the normal background and added after it, so it has to move to the back or
        // it would cover the button's other parts.
        booster->BackgroundAd->GetGameObject().GetTransform().SetAsFirstSibling();
        booster->Background = background;
        booster->Icon = icon;
        // Half the size of the normal icon and on the same centre, so a ring of the normal icon
        // stays free around it; the test samples there.
        booster->IconAd = MakeImage("IconAd", anim, {-50, 0}, {14, 14});
        booster->Text = text;
        booster->BadgeBackground = plate;
        booster->BadgeText = MakeText("Count", *badge, {0, 0}, {20, 20}, "", 12, Engine::HorizontalAlignment::Center);
        booster->BadgeTextAnimation =
            MakeText("Incoming", *badge, {0, 0}, {20, 20}, "", 12, Engine::HorizontalAlignment::Center);
        // The badge key has no entry of its own in the lookup below and therefore resolves to
        // white.
        booster->ColorsDescriptions = {{QuillBoosterButton::ButtonState::Normal, "accent", "bg", "text", "badge"}};
        booster->Theme = [](const std::string& key) {
            if (key == "bg") return kBoosterBg;
            if (key == "accent") return kBoosterAccent;
            return Color{1, 1, 1, 1};
        };
        booster->GetGameObject().SetActive(true);  // its first state hook initialises it without data
        // The 3 passed here is the count the test later expects as the badge text.
        booster->SetData(
            std::make_shared<QuillBoosterButton::Data>(QuillBoosterButton::ButtonLayout::Normal, true, 3, 0));
    }

    void MakeWideButton() {
        // Starts 40 high on purpose of the check below: a height of 50 can then only come from the
        // layout, not from the fixture.
        auto object = MakeRect("Continue", *panel, {0, -90}, {300, 40});
        object->SetActive(false);
        object->AddComponent<Engine::UI::EmptyGraphic>();
        wide = object->AddComponent<Elements::QuillAnimatedButton>();
        auto anim = MakeRect("Anim", *object, {0, 0}, {300, 40});
        auto& ar = RectOf(*anim);
        // Stretched anchors with a zero size delta make the inner rect match the button, so it
        // grows along when the layout changes the height.
        ar.SetAnchorMin({0, 0});
        ar.SetAnchorMax({1, 1});
        ar.SetSizeDelta({0, 0});
        wide->Root = &RectOf(*object);
        wide->AnimationRect = &ar;
        wide->Background = MakeImage("Bg", *anim, {0, 0}, {300, 50}, kWideBg);
        auto& br = RectOf(wide->Background->GetGameObject());
        // Stretched as well, which replaces the 300 x 50 it was created with by the size of the
        // inner rect.
        br.SetAnchorMin({0, 0});
        br.SetAnchorMax({1, 1});
        br.SetSizeDelta({0, 0});
        wide->Text = MakeText("Label", *anim, {0, 0}, {260, 22}, "Continue", 18, Engine::HorizontalAlignment::Center);
        auto layout = std::make_shared<Elements::QuillButtonLayout>();
        layout->Layout = Elements::QuillButtonLayout::ButtonLayoutType::Large;
        // The button's layout type must equal that of an entry in the controller's settings, here
        // the single large one.
        wide->LayoutType = Elements::QuillButtonLayout::ButtonLayoutType::Large;
        auto settings = std::make_shared<Elements::UiElementsControllerSettings>();
        settings->ButtonLayouts = {layout};
        wide->Controller = std::make_shared<Elements::UiElementsController>(settings);
        // Activated last, when the controller and its layouts can already be reached.
        object->SetActive(true);
    }
};

TEST_F(ControlsScreen, TheTabSwitchAndTheToggleAreDrawnInPlaceOnPhoneAndTablet) {
    auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    // Expand scales by the smaller of the width and height ratios, so the canvas never gets
    // smaller than the reference resolution in either direction.
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto util = canvasObject->AddComponent<CanvasScalerUtil>();
    // Both rounds reuse the same canvas and controls; the tablet round starts from what the phone
    // round left behind.
    for (const char* name : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(name);
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(name));
        // ScreenUtils holds shared state, so each round clears it after the profile change and
        // then installs a fresh detector.
        Core::ScreenUtils::Reset();
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
        util->ApplyDefaultReferenceResolution();
        Step();
        // The tabs are told of the rotation after a step under the new reference resolution, and a
        // further step runs before the capture so that the picture shows the settled layout.
        tabs->OnRotate();
        Step();

        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
        // A fatal check, because everything below dereferences the picture.
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("Controls-") + name, error)) << error;

        const auto safe = Engine::Screen::SafeArea();
        auto expectColour = [&](Engine::Vector2 at, Color want, const char* what) {
            Testing::ExpectPixel(*shot, safe, at, want, what);
        };
        const auto& items = tabs->Items()->Active();
        const auto segment = [&](int i) { return Centre(items[static_cast<std::size_t>(i)]->GetTransform()); };
        // The plate lies under the first segment; the others show the panel,
        // sampled off their titles (below the centre line).
        const float down = 16 * canvas->ScaleFactor();
        // World corners are in screen pixels and layout sizes in canvas units, hence the scale
        // factor: at a scale of 2, 16 units become 32 pixels. In a row 44 high that is 6 units
        // above the lower edge.
        expectColour(segment(0) + Engine::Vector2{0, -down}, kPlate, "plate under the first tab");
        expectColour(segment(2) + Engine::Vector2{0, -down}, kPanel, "third tab on the panel");
        // The separator between the second and third tabs shows; the one next to the selection does not.
        const auto& separators = tabs->Separators()->Active();
        // Three segments have two gaps. The check is fatal because both separators are indexed
        // below.
        ASSERT_EQ(separators.size(), 2u);
        expectColour(Centre(separators[1]->GetTransform()), kSeparator, "separator between tabs 2 and 3");
        // The hidden one sits on the plate's right edge: just inside it is plate, not separator.
        expectColour(Centre(separators[0]->GetTransform()) + Engine::Vector2{-3, -down}, kPlate, "hidden separator");
        expectColour(Centre(toggle->Icon->GetTransform()), kAccent, "toggle icon");
        // 22 units below the centre of a button 60 high is 8 units above its lower edge, clear of
        // the label and icon.
        expectColour(Centre(toggle->Background->GetTransform()) + Engine::Vector2{0, -22 * canvas->ScaleFactor()},
                     kToggleBg, "toggle background");
        // The ad icon reaches 7 units from the shared centre and the normal one 14, so 9 units up
        // hits only the normal icon.
        expectColour(Centre(booster->Icon->GetTransform()) + Engine::Vector2{0, 9 * canvas->ScaleFactor()},
                     kBoosterAccent, "booster icon");
        expectColour(Centre(booster->Background->GetTransform()) + Engine::Vector2{0, -22 * canvas->ScaleFactor()},
                     kBoosterBg, "booster background");
        // Sampled off the centre, where the count is drawn, so that the plate and not a glyph is
        // hit.
        expectColour(Centre(booster->BadgeRect->GetGameObject().GetTransform()) +
                         Engine::Vector2{-6 * canvas->ScaleFactor(), 7 * canvas->ScaleFactor()},
                     kBoosterAccent, "booster badge plate");
        EXPECT_EQ(booster->BadgeText->GetText(), "3");
        // The wide button took the large layout's height of 50.
        EXPECT_EQ(wide->Root->GetRect().height, 50);
        // The label is short and centred, so 120 units to the left there is only background.
        expectColour(Centre(wide->Background->GetTransform()) + Engine::Vector2{-120 * canvas->ScaleFactor(), 0},
                     kWideBg, "wide button");
        // The badge of "Weekly" keeps clear of its title.
        const auto& weekly = *items[1];
        // The title is centred in its segment, so its right edge is the centre plus half its
        // width: a centre at 300, a width of 50 units and a scale of 2 give 350.
        const float titleRight = segment(1).x + weekly._deselectedText->PreferredWidth() * canvas->ScaleFactor() / 2;
        const auto badgeCorners =
            static_cast<const Engine::UI::RectTransform&>(weekly.Badge()->GetGameObject().GetTransform())
                .GetWorldCorners();
        // Corner 0 is the badge's lower left, so this asks for a gap of more than 2 screen pixels.
        EXPECT_LT(titleRight + 2, badgeCorners[0].x);
        // The controls fit inside the safe area.
        for (const auto* t : {&panel->GetTransform()}) {
            const auto c = static_cast<const Engine::UI::RectTransform&>(*t).GetWorldCorners();
            EXPECT_TRUE(safe.Contains({c[0].x, c[0].y}));
            // The far corner is an outer edge, one past the last covered pixel, so 1 is taken off
            // before asking whether the area contains it.
            EXPECT_TRUE(safe.Contains({c[2].x - 1, c[2].y - 1}));
        }
    }
    // Leaves no detector or screen state of this test behind for the tests that run after it.
    Core::ScreenUtils::Reset();
}

}  // namespace
}  // namespace Quillfern::UI
