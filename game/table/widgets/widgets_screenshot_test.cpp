// Every widget of this module on one screen, drawn offscreen in phone
// portrait and tablet landscape and kept as a screenshot: the content sits
// inside the safe area and nothing leaves it.

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/table/widgets/harrowdeck_safe_area_content.h"
#include "game/table/widgets/localized_rich_text_number.h"
#include "game/table/widgets/monospace_size_text_fitter.h"
#include "game/table/widgets/new_hint_message.h"
#include "game/table/widgets/numbers_formatter.h"
#include "game/table/widgets/settings_toggle.h"
#include "game/table/widgets/small_widgets.h"
#include "game/table/widgets/testing/languages.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/layout/canvas_scaler_util.h"

namespace Harrowdeck::Widgets {
namespace {

using Engine::Color;
using Engine::UI::Image;
using Engine::UI::Text;
using Engine::UI::Testing::UiFixture;

// kTable and kSafe are compared with pixels of the shot. They lie about 13, 26 and 20 steps of 255
// apart in red, green and blue, well beyond the tolerance of 3; new values must keep such a
// distance.
const Color kTable{0.05f, 0.35f, 0.2f, 1}, kSafe{0.1f, 0.45f, 0.28f, 1}, kPanel{0.96f, 0.94f, 0.9f, 1},
    kInk{0.15f, 0.15f, 0.2f, 1}, kAccent{0.2f, 0.6f, 0.3f, 1}, kOff{0.7f, 0.7f, 0.72f, 1}, kBadge{0.85f, 0.2f, 0.2f, 1};

// Helpers that build labelled boxes and switches on the fixture's canvas. The pointers they return
// or store do not own the objects, which must stay in the scene while they are used.
struct Gallery : ::testing::Test, UiFixture {
    Testing::Languages languages;
    std::vector<Engine::GameObject*> placed;  // checked against the safe area

    static Text* Label(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size,
                       const std::string& value, float fontSize, Color color,
                       Engine::HorizontalAlignment align = Engine::HorizontalAlignment::Left) {
        auto text = MakeTarget<Text>(name, parent, at, size)->GetComponent<Text>();
        // This is a copy; the changes reach the text only through SetSettings.
        auto settings = text->Settings();
        settings.fontSize = fontSize;
        settings.horizontal = align;
        settings.vertical = Engine::VerticalAlignment::Middle;
        text->SetSettings(settings);
        text->SetColor(color);
        text->SetText(value);
        return text.get();
    }
    static Image* Box(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size,
                      Color color) {
        auto image = MakeTarget<Image>(name, parent, at, size)->GetComponent<Image>();
        image->SetColor(color);
        return image.get();
    }
    std::shared_ptr<UI::SettingsToggle> Switch(Engine::GameObject& panel, float y, const std::string& name, bool on) {
        Label(panel, name + "Label", {-60, y}, {160, 32}, name, 18, kInk);
        auto object = MakeTarget<Image>(name, panel, {90, y}, {60, 30});
        object->GetComponent<Image>()->SetColor(on ? kAccent : kOff);
        // The button shares the object with the toggle, so the toggle's _button can stay unset.
        object->AddComponent<Engine::UI::Button>();
        // Authored on the off side; an on switch mirrors the thumb to x = 15.
        auto thumb = MakeTarget<Image>("Thumb", *object, {-15, 0}, {26, 26});
        thumb->GetComponent<Image>()->SetColor({1, 1, 1, 1});
        auto mark = MakeTarget<Image>("Mark", *object, {13, 0}, {10, 10});
        mark->GetComponent<Image>()->SetColor({1, 1, 1, 0.8f});
        auto toggle = object->AddComponent<UI::SettingsToggle>();
        toggle->_thumb = &RectOf(*thumb);
        toggle->_checkMarkObject = mark.get();
        // Applied after both references are set, so the thumb and mark match the state before the
        // first frame is drawn. Without notify, no OnSet is raised.
        toggle->SetIsOn(on, false);
        placed.push_back(object.get());
        return toggle;
    }
};

// Builds the full screen anew for each device profile, lets it settle, then checks it twice: by
// pixels of the captured shot and by the world corners of the placed objects.
TEST_F(Gallery, WidgetsStayInsideTheSafeAreaOnPhoneAndTablet) {
    auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto util = canvasObject->AddComponent<Quillfern::UI::CanvasScalerUtil>();
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        // The pointers of the previous round refer to objects destroyed at its end.
        placed.clear();
        // The profile is set first, then the safe-area detector and the reference resolution, and
        // one step runs before the scene is built, so the widgets are laid out for this screen.
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        util->ApplyDefaultReferenceResolution();
        Step();

        auto screen = MakeTarget<Image>("Screen", *canvasObject, {0, 0}, {0, 0});
        auto& screenRect = RectOf(*screen);
        // Anchors in opposite corners with a zero size delta make the rect exactly as large as the
        // canvas.
        screenRect.SetAnchors({0, 0}, {1, 1});
        screenRect.SetSizeDelta({0, 0});
        screen->GetComponent<Image>()->SetColor(kTable);
        // Authored stretched over the screen; the component sets its height.
        auto content = MakeTarget<Image>("Content", *screen, {0, 0}, {0, 0});
        RectOf(*content).SetAnchors({0, 0}, {1, 1});
        content->GetComponent<Image>()->SetColor(kSafe);
        auto safe = content->AddComponent<Utils::UI::HarrowdeckSafeAreaContent>();
        safe->_parentRectTransform = &screenRect;

        // The panel hangs from the top of the safe area.
        auto panel = MakeTarget<Image>("Panel", *content, {0, -20}, {320, 470});
        auto& pr = RectOf(*panel);
        // The anchors and pivot both go to the top centre, and the position is set last because it
        // is measured between them: the panel's top edge ends 16 units below the content's top.
        pr.SetAnchors({0.5f, 1}, {0.5f, 1});
        pr.SetPivot({0.5f, 1});
        pr.SetAnchoredPosition({0, -16});
        panel->GetComponent<Image>()->SetColor(kPanel);
        placed.push_back(panel.get());
        // Rows are placed from the panel's centre. The panel is 470 high, so 235 lies above it,
        // and the title reaches 210 + 18 = 228.
        Label(*panel, "Title", {0, 210}, {300, 36}, "Settings", 26, kInk, Engine::HorizontalAlignment::Center);

        // The hint caption, shown at once.
        auto hint = MakeRect("Hint", *panel, {0, 160}, {290, 40});
        auto hintMessage = hint->AddComponent<NewHintMessage>();
        hintMessage->_background = Box(*hint, "Backdrop", {0, 0}, {290, 40}, {0, 0, 0, 1});
        hintMessage->_text =
            Label(*hint, "HintText", {0, 0}, {270, 36}, "", 17, {1, 1, 1, 1}, Engine::HorizontalAlignment::Center);
        // The key is one that the files of Testing::Languages carry.
        hintMessage->ShowInstant(languages.controller->GetValueByKey("hint_open_new_card"));
        placed.push_back(hint.get());

        // Score and best score with their width fitters.
        Label(*panel, "ScoreLabel", {-80, 110}, {120, 30}, "Score", 18, kInk);
        // A width of 10 is far too narrow on purpose: five digits of 0.65em at size 22 take 71.5
        // units before the comma, so the width check below passes only if the fitter widened the
        // rect.
        auto score = Label(*panel, "Score", {60, 110}, {10, 30}, "", 22, kInk, Engine::HorizontalAlignment::Center);
        score->GetGameObject().AddComponent<MonospaceSizeTextFitterWithSeparators>();
        score->SetText(NumbersFormatter::GetFormattedScoreMono(12345));
        Label(*panel, "BestLabel", {-80, 75}, {120, 30}, "Best", 18, kInk);
        auto best = Label(*panel, "Best", {60, 75}, {130, 30}, "", 22, kInk, Engine::HorizontalAlignment::Center);
        best->GetGameObject().AddComponent<Quillfern::Localization::LocalizedRichTextNumber>()->Set(1234567);
        placed.push_back(&score->GetGameObject());
        placed.push_back(&best->GetGameObject());

        // One switch on and one off, so the shot shows both looks.
        Switch(*panel, 25, "Sound", true);
        Switch(*panel, -20, "Vibration", false);

        // A fill bar at 60 %.
        Label(*panel, "Progress", {-80, -65}, {120, 30}, "Progress", 18, kInk);
        auto bar = Box(*panel, "Bar", {0, -95}, {260, 16}, kOff);
        auto fill = Box(bar->GetGameObject(), "Fill", {0, 0}, {0, 16}, kAccent);
        auto& fr = fill->Rect();
        // Anchor and pivot sit at the bar's left edge, so a change of width moves only the right
        // end; a centred pivot would grow the fill both ways.
        fr.SetAnchors({0, 0.5f}, {0, 0.5f});
        fr.SetPivot({0, 0.5f});
        fr.SetAnchoredPosition({0, 0});
        auto progress = bar->GetGameObject().AddComponent<ProgressFill>();
        progress->_fill = fill;
        progress->_minWidth = 12;
        progress->_maxWidth = 260;
        // 0.6 * 260 = 156, above the minimum of 12 and inside the bar, so checking the bar's
        // corners covers the fill too.
        progress->SetFill(0.6f);
        placed.push_back(&bar->GetGameObject());

        // A button with its counter badge.
        auto button = Box(*panel, "Shop", {0, -165}, {200, 56}, kAccent);
        Label(button->GetGameObject(), "ShopText", {0, 0}, {180, 40}, "Shop", 22, {1, 1, 1, 1},
              Engine::HorizontalAlignment::Center);
        // The badge overhangs the button: its right edge is at 95 + 15 = 110 against 100, and its
        // top at 39 against 28. That is why it is placed on the list itself.
        auto badgeObject = MakeRect("Badge", button->GetGameObject(), {95, 24}, {30, 30});
        auto badge = badgeObject->AddComponent<Badge>();
        badge->Background = Box(*badgeObject, "BadgeBg", {0, 0}, {30, 30}, kBadge);
        badge->Text = Label(*badgeObject, "BadgeText", {0, 0}, {30, 30}, "3", 18, {1, 1, 1, 1},
                            Engine::HorizontalAlignment::Center);
        badge->SetActive(true);
        placed.push_back(badgeObject.get());

        // The content's height and the score's width are set by components, so some frames must
        // pass before anything is measured.
        for (int i = 0; i < 3; ++i) Step();
        ASSERT_TRUE(safe->IsApplied());
        // The separator stays outside the mspace tags and keeps its natural width, while the
        // digits get equal ones.
        EXPECT_EQ(score->GetText(), "<mspace=0.65em>12</mspace>,<mspace=0.65em>345</mspace>");
        // The fitted width is the drawn one, so the score never wraps.
        EXPECT_NEAR(score->Rect().Size().x, score->PreferredWidth(), 0.5f);

        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("Widgets-") + profile, error)) << error;

        const auto area = Engine::Screen::SafeArea();
        const auto expectColour = [&](Engine::Vector2 at, Color want, const char* what) {
            SCOPED_TRACE(what);
            // Screen coordinates count up from the bottom, the shot's rows down from the top: with
            // h = 1000, y = 2 reads row 997.
            const auto got = shot->GetPixel(static_cast<int>(at.x), h - 1 - static_cast<int>(at.y));
            const auto c = want.ToColor32();
            EXPECT_NEAR(got.r, c.r, 3) << int(got.r) << "," << int(got.g) << "," << int(got.b);
            EXPECT_NEAR(got.g, c.g, 3);
            EXPECT_NEAR(got.b, c.b, 3);
        };
        // Samples lie a little inside the corners, away from the edge itself and from the centred
        // panel.
        expectColour({area.x + 2, area.y + 2}, kSafe, "inside the safe area");
        expectColour({area.x + area.width - 3, area.y + area.height - 3}, kSafe, "safe area's top corner");
        // Samples outside the area are taken only where the screen has a strip there; an area
        // starting at y = 0 has no pixel below it.
        if (area.y > 1) expectColour({area.x + 2, area.y - 1}, kTable, "below the safe area");
        if (area.y + area.height < h - 1) expectColour({area.x + 2, area.y + area.height + 1}, kTable, "above it");
        const auto contentCorners = RectOf(*content).GetWorldCorners();
        // Corner 0 is the bottom left, 1 the top left and 2 the top right. The content follows the
        // safe area in height only and keeps the full screen width.
        EXPECT_NEAR(contentCorners[0].y, area.y, 0.5f);
        EXPECT_NEAR(contentCorners[1].y, area.y + area.height, 0.5f);
        EXPECT_NEAR(contentCorners[2].x - contentCorners[0].x, w, 0.5f);
        for (auto* object : placed) {
            SCOPED_TRACE(object->Name());
            const auto c = RectOf(*object).GetWorldCorners();
            EXPECT_TRUE(area.Contains({c[0].x, c[0].y}));
            // Moved in by one, so an object flush with the area's top or right edge still counts
            // as inside.
            EXPECT_TRUE(area.Contains({c[2].x - 1, c[2].y - 1}));
        }
        // Removes the whole tree at once, so the next profile starts on an empty canvas.
        Engine::DestroyImmediate(*screen);
    }
    // ScreenUtils is shared static state; the detector set here must not carry over into later
    // tests.
    Quillfern::Core::ScreenUtils::Reset();
}

}  // namespace
}  // namespace Harrowdeck::Widgets
