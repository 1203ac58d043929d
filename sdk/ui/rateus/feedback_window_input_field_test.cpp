// The feedback window's text field: its scroll arithmetic on numbers, and the
// field in the real window driven by typing and pointer drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "hd_source_dir.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/rateus/feedback_input_scroll.h"
#include "sdk/ui/rateus/feedback_window_input_field.h"
#include "sdk/ui/rateus/rate_us_localization_config.h"
#include "sdk/ui/rateus/rate_us_localization_controller.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/rateus/testing/rate_prompt_fixture.h"

namespace Quillfern::RateUs {
namespace {

namespace Scroll = FeedbackInputScroll;
using Engine::UI::Testing::UiFixture;

TEST(FeedbackInputScroll, TheVisibleLinesTheTopLineAndTheCaretsPosition) {
    struct Visible {
        float visible, needed, offset, preferred;
        std::size_t lines;
        int expected;
    };
    // Ten lines in 200 units are 20 each, so an area of 100 spans five of them and the expected
    // count is 4. With an offset of -16, a visible height of 116 comes down to the same 100 and
    // the same 4. An area of 10 holds less than one line and gives 0. Text that needs less room
    // than the area gives -1, which the cases below pass on as "no count".
    for (const auto& c : std::vector<Visible>{{100, 50, 0, 50, 2, -1},
                                              {100, 200, 0, 200, 10, 4},
                                              {116, 216, -16, 200, 10, 4},
                                              {10, 200, 0, 200, 10, 0}}) {
        SCOPED_TRACE(testing::Message() << c.visible << " of " << c.needed);
        EXPECT_EQ(Scroll::MostVisibleLines(c.visible, c.needed, c.offset, c.preferred, c.lines), c.expected);
    }
    // The position runs from 1 at the top to 0 at the bottom. With ten lines and a count of 4
    // there are six steps: 0.25 gives 4.5, which rounds to 4, while 0.75 gives 1.5, which rounds
    // to 2. In the last case the count is -1, so the product is 4 and is held at 2, the index of
    // the last of three lines.
    struct Top {
        float y;
        std::size_t lines;
        int most;
        std::size_t expected;
    };
    // (1 - y) x (lines - most), half to even, within the lines.
    for (const auto& c : std::vector<Top>{
             {1, 10, 4, 0}, {0, 10, 4, 6}, {0.5f, 10, 4, 3}, {0.25f, 10, 4, 4}, {0.75f, 10, 4, 2}, {0, 3, -1, 2}}) {
        SCOPED_TRACE(testing::Message() << "y " << c.y);
        EXPECT_EQ(Scroll::TopLine(c.y, c.lines, c.most), c.expected);
    }
    struct Caret {
        std::size_t caretLine, lines;
        int most;
        float expected;
        std::size_t linesAfter;
    };
    for (const auto& c : std::vector<Caret>{
             {1, 1, -1, 1, 1}, {10, 10, 4, 0, 6}, {3, 10, 4, 1 - 2.0f / 6, 6}, {2, 5, -1, 1 - 1.0f / 5, 5}}) {
        SCOPED_TRACE(testing::Message() << "caret on line " << c.caretLine << " of " << c.lines);
        // PositionForCaret changes its line count in place, from 10 to 6 in the second case, so it
        // gets a copy that is checked after the call.
        std::size_t lines = c.lines;
        EXPECT_FLOAT_EQ(Scroll::PositionForCaret(c.caretLine, lines, c.most), c.expected);
        EXPECT_EQ(lines, c.linesAfter);
    }
    struct Fade {
        float y;
        bool active, top, bottom;
    };
    // A fade marks text hidden beyond that end: at the top only the bottom one shows, at the
    // bottom only the top one, and in between both. When scrolling is not active neither shows,
    // whatever the position.
    for (const auto& c : std::vector<Fade>{
             {0.5f, false, false, false}, {1, true, false, true}, {0, true, true, false}, {0.5f, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << (c.active ? " active" : ""));
        const auto fades = Scroll::FadesAt(c.y, 6, c.active);
        EXPECT_EQ(fades.top, c.top);
        EXPECT_EQ(fades.bottom, c.bottom);
    }
}

TEST(FeedbackInputScroll, TheFontIsRobotoElseNotoElseTheFirstInstalledOne) {
    struct Case {
        std::vector<std::string> names;
        std::string expected;
    };
    // Roboto wins even when it is listed last. Among several Noto names the earlier one is taken,
    // so NotoSerif beats the Noto Sans behind it. An empty list gives an empty name.
    for (const auto& c : std::vector<Case>{{{"Arial", "Noto Sans", "Roboto"}, "Roboto"},
                                           {{"Arial", "NotoSerif", "Noto Sans"}, "NotoSerif"},
                                           {{"Arial", "DejaVu Sans"}, "Arial"},
                                           {{}, ""}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Scroll::PickFontName(c.names), c.expected);
    }
}

// A field on its own on a screen: "Input" holding "Placeholder" and "Scroll/Field/Message".
struct LoneField {
    // The screen must stay declared before the root, because members are initialized in
    // declaration order and the root is made under the screen's canvas object.
    UiFixture screen{400, 720};
    std::shared_ptr<Engine::GameObject> root = UiFixture::MakeRect("Input", *screen.canvasObject, {0, 0}, {300, 200});
    std::shared_ptr<FeedbackWindowInputField> field;
    // Caret, scrollbar and fades are left out on purpose, so Init also runs here with those parts
    // missing. The field component is added last, when the parts it looks up by name are in place.
    LoneField() {
        auto add = [](Engine::GameObject& parent, const char* name) {
            auto o = Engine::UI::RectTransform::Create(name);
            o->GetTransform().SetParent(&parent.GetTransform(), Engine::WorldPositionStays::No);
            return o;
        };
        add(*root, "Placeholder")->AddComponent<Engine::UI::Text>();
        auto scroll = add(*root, "Scroll");
        add(*add(*scroll, "Field"), "Message")->AddComponent<Engine::UI::Text>();
        field = root->AddComponent<FeedbackWindowInputField>();
    }
};

TEST(FeedbackWindowInputField, WithoutInstalledFontNamesTheTemplatesFontsStay) {
    auto& fonts = FeedbackWindowInputField::InstalledFonts();
    // InstalledFonts returns one shared object, so a changed copy would not reach the field. The
    // original is saved here and put back before the first ASSERT, which could otherwise leave the
    // test early with the empty list still installed for later tests.
    const auto kept = fonts;
    fonts.Names = [] { return std::vector<std::string>{}; };
    LoneField lone;
    lone.field->Init();
    fonts = kept;
    ASSERT_NE(lone.field->TextComponent, nullptr);
    EXPECT_EQ(lone.field->TextComponent->font, nullptr);
    // The size stays at its default along with the font, so Init does not apply FontSize when
    // there is no font to go with it.
    EXPECT_EQ(lone.field->TextComponent->Settings().fontSize, Engine::TextSettings{}.fontSize);
}

TEST(FeedbackWindowInputField, InThaiThePlaceholderIsEmpty) {
    std::ifstream in(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/rateus/rate_us_loc.json", std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto config = RateUsLocalizationConfig::FromBundleBytes(std::vector<std::uint8_t>(json.begin(), json.end()), error);
    ASSERT_TRUE(config) << error;
    struct Case {
        const char* code;
        const char* placeholder;
    };
    // German is the control case: it shows that the same setup does deliver a placeholder, so the
    // empty one in Thai is not just a missing text.
    for (const auto& c : {Case{"th", ""}, Case{"de", "Schreib uns hier…"}}) {
        SCOPED_TRACE(c.code);
        struct Device final : Localization::ILanguageDetector {
            std::string code;
            std::vector<std::string> GetLocalizationCodes() override { return {code}; }
            std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {}; }
        };
        auto device = std::make_shared<Device>();
        // The code is set before the provider is initialized, and it is the sole language the
        // device reports.
        device->code = c.code;
        auto provider = std::make_shared<RateUsLocalizationTextFileProvider>(
            device, std::make_shared<RateUsLocalizationTextFiles>(*config), nullptr);
        provider->Initialize();
        RateUsLocalizationController controller(provider);
        controller.Initialize();
        // Without this check a fallback to another language would go unnoticed, and the
        // placeholder below would be compared for the wrong one.
        ASSERT_EQ(controller.GetActual(), c.code);
        // Declared after the controller, the field is destroyed before it, so the raw pointer
        // given to SetLocalization does not outlive its target. Init has to come first, since it
        // finds the Placeholder that SetLocalization fills.
        LoneField lone;
        lone.field->Init();
        lone.field->SetLocalization(&controller);
        EXPECT_EQ(lone.field->Placeholder->GetText(), c.placeholder);
    }
}

class FeedbackInputFieldTest : public Testing::RatePromptTest {
protected:
    void SetUp() override {
        RatePromptTest::SetUp();
        // The phone's screen with the app's canvas scaling, as the app draws it.
        auto scaler = screen->canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
        auto util = screen->canvasObject->AddComponent<UI::CanvasScalerUtil>();
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
        Core::ScreenUtils::Reset();
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
        // Applied last, with the phone's profile and the safe area detector already in place.
        util->ApplyDefaultReferenceResolution();
    }
    void TearDown() override {
        RatePromptTest::TearDown();
        // ScreenUtils holds its detector in static state, which would otherwise carry over into
        // the next test.
        Core::ScreenUtils::Reset();
    }
    // Reaches the feedback window the way a player does: the rate dialog opens in its filtered
    // mode, and its "No" button leads on to the feedback popup because of the no-button mode
    // chosen here. A frame is stepped after each action before the next part is used.
    FeedbackWindowView& OpenFeedback() {
        Make(RateUsConfig::RateUsMode::FilteredRate, RateUsConfig::RateUsNoButtonMode::OpenFeedbackPopup);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and do
        // not compile in a function that returns one.
        EXPECT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
        screen->Step();
        Tap(Stars(), "ButtonNo");
        screen->Step();
        return *manager->GetController<FeedbackWindowController>()->View();
    }
    // Steps a frame after each key, so keys sent one after another are not handled in the same
    // frame.
    void Key(Engine::Input::KeyCode key) {
        Engine::Input::InputEvent e;
        e.kind = Engine::Input::InputEvent::Kind::KeyDown;
        e.key = key;
        Engine::Input::Current().Inject(e);
        screen->Step();
    }
    // The rectangle of a part on the screen: left, bottom, right, top.
    std::array<float, 4> Bounds(Engine::UI::RectTransform& rect) {
        // Corners 0 and 2 are diagonal opposites; taking the minimum and maximum of the two gives
        // ordered edges whichever comes first.
        const auto c = rect.GetWorldCorners();
        return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
    }
    // The darkest grey in a band of the shot (screen coordinates, y up).
    int Darkest(const Engine::Texture& shot, float left, float right, float bottom, float top) {
        const int h = Engine::Screen::Height();
        // Starting at white means that an empty band reports 255. The right and top ends are
        // exclusive, and the band must lie within the screen, as nothing is clamped.
        int darkest = 255;
        for (int y = static_cast<int>(bottom); y < static_cast<int>(top); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
                // The shot's rows count down from the top while y counts up, so on a screen 720
                // high y = 0 reads row 719.
                const auto c = shot.GetPixel(x, h - 1 - y);
                darkest = std::min(darkest, (c.r + c.g + c.b) / 3);
            }
        return darkest;
    }
    // Hands the shot back through a parameter because the ASSERT macros need a function returning
    // void.
    void Shoot(const std::string& name, std::shared_ptr<Engine::Texture>& shot) {
        shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }
};

// Twelve typed lines: the field grows past the area, the area follows the caret to the bottom, the scrollbar and
// the top fade show and the last line is drawn. A drag to the top brings the caret to the first line, where the
// next letter goes.
TEST_F(FeedbackInputFieldTest, ALongMessageScrollsWithItsCaretAndADragMovesTheCaretToTheTopLine) {
    auto& view = OpenFeedback();
    ASSERT_NE(view.InputField, nullptr);
    auto& field = *view.InputField;
    ASSERT_TRUE(field.ScrollArea && field.Rect && field.Scrollbar && field.FadeTop && field.FadeBottom);
    EXPECT_NE(field.CanvasScaleFactor(), 0);
    Tap(view, "Input");
    ASSERT_TRUE(field.IsSelected());
    for (int line = 1; line <= 12; ++line) {
        Type("Line " + std::to_string(line) + " of the message");
        // No Return follows the twelfth line, so the caret ends on a line with letters and not on
        // an empty thirteenth.
        if (line < 12) Key(Engine::Input::KeyCode::Return);
    }
    screen->Step();
    screen->Step();
    EXPECT_GT(field.Rect->Size().y, field.ScrollAreaRect->Size().y) << "the field grows past the area";
    EXPECT_GT(field.MostVisibleLines(), 0);
    EXPECT_NEAR(field.ScrollPosition(), 0, 0.01) << "the caret's last line is in view";
    EXPECT_TRUE(field.Scrollbar->ActiveSelf());
    EXPECT_TRUE(field.FadeTop->ActiveSelf());
    EXPECT_FALSE(field.FadeBottom->ActiveSelf());

    std::shared_ptr<Engine::Texture> shot;
    Shoot("RateUs-feedback-long-text-scrolled", shot);
    const auto area = Bounds(*field.ScrollAreaRect);
    // The last line's letters are drawn at the bottom of the area; the top is under the fade.
    EXPECT_LT(Darkest(*shot, area[0] + 4, area[2] - 12, area[1] + 2, area[1] + 22), 110);
    // Darkest gives a minimum, so the two checks differ in strength: one dark pixel satisfies the
    // first, while this one needs the whole five-pixel strip to be lighter than 150.
    EXPECT_GT(Darkest(*shot, area[0] + 4, area[2] - 12, area[3] - 6, area[3] - 1), 150);
    const auto safe = Engine::Screen::SafeArea();
    // Two opposite corners inside the safe rectangle put the whole area inside it.
    EXPECT_TRUE(safe.Contains({area[0], area[1]}) && safe.Contains({area[2], area[3]}));

    // Drag the text down to its top.
    const Engine::Vector2 from{(area[0] + area[2]) / 2, area[1] + 10};
    screen->MouseDown(from);
    // Eight moves of 60 pull the text down by 480 in all, and the release is at the last move's
    // point, so it adds no movement of its own. Dragging is checked before the release, while the
    // drag is still on.
    for (int i = 1; i <= 8; ++i) screen->MouseMove({from.x, from.y - 60.0f * static_cast<float>(i)});
    EXPECT_TRUE(field.ScrollArea->Dragging());
    screen->MouseUp({from.x, from.y - 480});
    screen->Step();
    screen->Step();
    EXPECT_NEAR(field.ScrollPosition(), 1, 0.01);
    EXPECT_EQ(field.CaretPosition(), 0u) << "the caret takes the line the drag brought to the top";
    EXPECT_FALSE(field.FadeTop->ActiveSelf());
    EXPECT_TRUE(field.FadeBottom->ActiveSelf());
    Shoot("RateUs-feedback-long-text-top", shot);
    Type(">");
    EXPECT_EQ(view.Text().substr(0, 8), ">Line 1 ");
}

TEST_F(FeedbackInputFieldTest, TheTextAndPlaceholderTakeTheDevicesFontAtSixteen) {
    auto& fonts = FeedbackWindowInputField::InstalledFonts();
    const auto kept = fonts;
    std::string asked;
    std::string error;
    const auto made = std::shared_ptr<const Engine::Font>(Engine::Font::Default(error));
    fonts.Names = [] { return std::vector<std::string>{"Arial", "Noto Sans"}; };
    // The lambda holds references to this test's locals, so the originals must be back before the
    // test ends; that is done right after the window has opened and before any ASSERT. It returns
    // one font whatever the name, so the name is checked through `asked` and the use of the font
    // by comparing pointers.
    fonts.Make = [&](const std::string& name) {
        asked = name;
        return made;
    };
    auto& view = OpenFeedback();
    fonts = kept;
    EXPECT_EQ(asked, "Noto Sans");
    for (auto* text : {view.Message, view.Placeholder}) {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->font, made);
        EXPECT_EQ(text->Settings().fontSize, FeedbackWindowInputField::FontSize);
    }
}

// On a device the field keeps only what is typed while the keyboard shows.
TEST_F(FeedbackInputFieldTest, AChangeWhileTheKeyboardIsHiddenIsUndone) {
    auto& view = OpenFeedback();
    bool keyboard = false;
    // Without this function the field's own selection would count as the keyboard, and the first
    // "abc" would be kept. The flag is captured by reference, so changing it later takes effect in
    // the open window.
    view.KeyboardVisible = [&] { return keyboard; };
    Tap(view, "Input");
    Type("abc");
    EXPECT_EQ(view.Text(), "");
    EXPECT_FALSE(view.Send->Interactable());
    keyboard = true;
    Type("abc");
    // One "abc" and not two: the earlier typing was dropped, not held back until the keyboard
    // showed.
    EXPECT_EQ(view.Text(), "abc");
    EXPECT_TRUE(view.Send->Interactable());
}

}  // namespace
}  // namespace Quillfern::RateUs
