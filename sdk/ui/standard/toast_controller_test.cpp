/*
 * Tests the toast on a simulated screen, from its slides and callbacks to its size, colours, fonts
 * and reading direction. ToastScreen spawns a copy of the toast template with the packaged theme
 * behind it, and each test drives that copy through the calls an owner would make. Callbacks write
 * to a shared log, so a test can check which of them ran and in what order. Some tests step frames
 * until a slide is over, others show the toast without animation to check its layout at once.
 */
#include "sdk/ui/standard/toast_controller.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/packaged_fonts.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/standard/testing/toast_template.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

// The theme is a member and so is in place before the constructor body builds the settings, which
// read the toast colours from it. The click callback captures `this`, so a screen must stay where
// it was created.
struct ToastScreen : UiFixture {
    Testing::PackagedTheme theme;
    std::shared_ptr<Engine::GameObject> source = Testing::MakeToastTemplate();
    ToastController* toast = nullptr;
    std::vector<std::string> log;

    explicit ToastScreen(int width = 375, int height = 667) : UiFixture(width, height) {
        // The screen state is shared by the whole process; it is reset here and in the destructor
        // so that one test's screen size does not reach the next.
        Core::ScreenUtils::Reset();
        auto object = Spawn(*source, &canvasObject->GetTransform());
        toast = object->GetComponent<ToastController>().get();
        // Placed before OnInit, which takes this position as the resting place: y is -10 in the
        // checks below.
        toast->Rect().SetAnchoredPosition({0, -10});
        toast->OnInit({"No connection", "Check your internet connection and try again.",
                       [this] { log.push_back("clicked"); }, true});
        toast->OnSubscribe();
        // Starts hidden, so that a test can see PlayShow activate it.
        object->SetActive(false);
    }
    ~ToastScreen() { Core::ScreenUtils::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    float Alpha() { return toast->GetGameObject().GetComponent<Engine::UI::CanvasGroup>()->alpha; }
};

TEST(ToastTest, SlidesDownFadingInAndBackUpFadingOut) {
    ToastScreen screen;
    screen.toast->PlayShow([&] { screen.log.push_back("shown"); }, true);
    EXPECT_TRUE(screen.toast->GetGameObject().ActiveSelf());
    // The card jumps to its start, 132, within the call, before a frame has passed.
    EXPECT_FLOAT_EQ(screen.toast->Rect().AnchoredPosition().y, -10 + 142);
    screen.Frames(2);
    EXPECT_LT(screen.Alpha(), 1);
    // Together with the two frames above this outlasts the 0.3 second slide.
    screen.Frames(20);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"shown"}));
    EXPECT_FLOAT_EQ(screen.toast->Rect().AnchoredPosition().y, -10);
    EXPECT_FLOAT_EQ(screen.Alpha(), 1);
    screen.toast->PlayHide([&] { screen.log.push_back("hidden"); }, true);
    screen.Frames(22);
    EXPECT_EQ(screen.log.back(), "hidden");
    EXPECT_FALSE(screen.toast->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(screen.Alpha(), 0);
}

TEST(ToastTest, ASecondShowRestartsWithoutCompletingTheFirst) {
    ToastScreen screen;
    screen.toast->PlayShow([&] { screen.log.push_back("first"); }, true);
    // Stops partway through the first slide, so its callback has not run yet.
    screen.Frames(8);
    screen.toast->PlayShow([&] { screen.log.push_back("second"); }, true);
    // The second show starts again from the top, not from where the first one had got to.
    EXPECT_FLOAT_EQ(screen.toast->Rect().AnchoredPosition().y, -10 + 142);
    screen.Frames(25);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"second"}));
    // Without animation it is placed at once.
    screen.toast->PlayHide([&] { screen.log.push_back("hidden"); }, false);
    EXPECT_EQ(screen.log.back(), "hidden");
    EXPECT_FALSE(screen.toast->GetGameObject().ActiveSelf());
}

// The card's minimum is 90. Spaces and the title's minimum take 12 + 22 + 4 + 12 = 50 of it, so a
// description has to be taller than 40 before the card grows.
TEST(ToastTest, HeightFollowsTheTextsAndTabletsUseTheTopCentre) {
    struct Case {
        const char* name;
        int width, height;
        std::string description;
        bool grows;
    };
    const Case cases[] = {
        {"phone short", 375, 667, "Short.", false},
        {"phone long", 375, 667,
         "A long description that wraps over several lines of the card, so that the card has to grow by the "
         "height of its text to hold all of it.",
         true},
        {"tablet", 1024, 768, "Short.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToastScreen screen(c.width, c.height);
        // The texts change while the card is still inactive; the show then lays them out again.
        screen.toast->OnLanguageChange("Title", c.description);
        screen.toast->PlayShow(nullptr, false);
        const auto size = screen.toast->Rect().Size();
        if (c.grows)
            EXPECT_GT(size.y, 90);
        else
            EXPECT_FLOAT_EQ(size.y, 90);
        if (Core::ScreenUtils::IsTablet()) {
            EXPECT_FLOAT_EQ(size.x, 355);
            EXPECT_EQ(screen.toast->Rect().AnchorMin(), (Engine::Vector2{0.5f, 1}));
        } else {
            // Phones keep the template's width, which follows the screen: 375 - 32 = 343.
            EXPECT_FLOAT_EQ(size.x, static_cast<float>(c.width) - 32);
        }
    }
}

TEST(ToastTest, ThemeColoursOnlyWithTheOverride) {
    ToastScreen screen;
    auto* background = FindPart<Engine::UI::Image>(*screen.toast, ".");
    // Still the template's colour: the fixture's settings ask for theme colours, but only a show
    // paints them.
    const auto templateColor = background->GetColor();
    // The case without the override comes first, because a painted card would not go back to the
    // template's colours.
    screen.toast->OnInit({"T", "D", nullptr, false});
    screen.toast->PlayShow(nullptr, false);
    EXPECT_EQ(background->GetColor(), templateColor);
    screen.toast->OnInit({"T", "D", nullptr, true});
    screen.toast->PlayShow(nullptr, false);
    EXPECT_EQ(background->GetColor(), *ThemeColor("toast_background"));
    auto* close = FindPart<Engine::UI::Button>(*screen.toast, "CloseBackground");
    // The close background is invisible until pressed, when it takes the theme's colour.
    EXPECT_FLOAT_EQ(close->Colors().normalColor.a, 0);
    EXPECT_EQ(close->Colors().pressedColor, *ThemeColor("toast_cross_icon_background"));
}

TEST(ToastTest, TheCloseButtonRunsTheOwnersActionOnly) {
    ToastScreen screen;
    screen.toast->PlayShow(nullptr, true);
    // Lets the slide finish, so that the button's corners are read at the resting place.
    screen.Frames(25);
    auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "toast_phone", error)) << error;
    // The close button sits 26 in from the card's top-right corner.
    const auto corners = FindRect(*screen.toast, "CloseBackground")->GetWorldCorners();
    // Corners 0 and 2 are opposite ones, so their mean is the centre.
    const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    screen.Click(centre);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"clicked"}));
    // The click leaves the card up; hiding it is up to the owner.
    EXPECT_TRUE(screen.toast->GetGameObject().ActiveSelf());
    screen.toast->OnUnsubscribe();
    // The same point again, now without a listener: the log must not grow.
    screen.Click(centre);
    EXPECT_EQ(screen.log.size(), 1u);
}

// The title and description take the current language's faces of their
// styles and keep the card's text sizes, so the layout above holds in every
// language.
TEST(ToastTest, TextsTakeTheLanguageFacesOfTheirStyles) {
    // Holds the title's font in each language for the comparison at the end.
    std::vector<std::shared_ptr<const Engine::Font>> seen;
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        // Created before the screen, because showing the toast reads the registered language and
        // fonts, and destroyed after it.
        Testing::PackagedFonts fonts(code);
        ToastScreen screen;
        // English uses the texts the fixture has already set.
        if (std::string(code) == "ar")
            screen.toast->OnLanguageChange("لا يوجد اتصال", "تحقق من اتصالك بالإنترنت وحاول مرة أخرى.");
        screen.toast->PlayShow(nullptr, false);
        auto* title = FindPart<Engine::UI::Text>(*screen.toast, "Title");
        auto* description = FindPart<Engine::UI::Text>(*screen.toast, "Description");
        for (auto [label, style, size] : {std::tuple{title, screen.toast->_titleFontStyle, 16.0f},
                                          std::tuple{description, screen.toast->_descriptionFontStyle, 14.0f}}) {
            const auto face = fonts.Face(style);
            ASSERT_NE(face, nullptr);
            // Compares pointers: the label must hold the very font that the controller gives for
            // the style, not just a similar one.
            EXPECT_EQ(label->font, face);
            EXPECT_FLOAT_EQ(label->Settings().fontSize, size);
        }
        EXPECT_NE(screen.toast->TitleLocalizedFont(), nullptr);
        EXPECT_NE(screen.toast->DescriptionLocalizedFont(), nullptr);
        // The Arabic description wraps to a second line and the card grows for it.
        if (std::string(code) == "en") {
            EXPECT_FLOAT_EQ(screen.toast->Rect().Size().y, 90);
        }
        seen.push_back(title->font);
        screen.Frames(2);
        auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("toast_fonts_") + code, error)) << error;
    }
    // Without this the test would also pass if both languages shared one face.
    EXPECT_NE(seen[0], seen[1]);
}

// In a right-to-left language the texts start at the card's right side and read from the right; Latin
// words inside them come from the default fonts.
TEST(ToastTest, ArabicTextsStartAtTheRightAndEnglishOnesAtTheLeft) {
    struct Case {
        const char* code;
        const char* title;
        const char* description;
        bool fromTheRight;
    };
    // Each case gets its own language and screen, so no alignment carries over from the one
    // before.
    for (const Case& c : {Case{"ar", "\xD9\x84\xD8\xA7 \xD9\x8A\xD9\x88\xD8\xAC\xD8\xAF Wi-Fi",
                               "\xD8\xAA\xD8\xAD\xD9\x82\xD9\x82 \xD9\x85\xD9\x86 Wi-Fi", true},
                          Case{"en", "No connection", "Check your Wi-Fi", false}}) {
        SCOPED_TRACE(c.code);
        Testing::PackagedFonts fonts(c.code);
        ToastScreen screen;
        screen.toast->OnLanguageChange(c.title, c.description);
        screen.toast->PlayShow(nullptr, false);
        // Lets the new texts be drawn before the picture is taken.
        screen.Frames(2);
        auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("toast_reading_") + c.code, error)) << error;
        for (const char* part : {"Title", "Description"}) {
            SCOPED_TRACE(part);
            auto* rect = FindRect(*screen.toast, part);
            ASSERT_NE(rect, nullptr);
            const auto corners = rect->GetWorldCorners();
            // The ink's extent along the text's box: pixels far from the card's dark background.
            int first = -1, last = -1;
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
                for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[1].y); ++y) {
                    // Screen y grows upwards while the picture's rows count from the top, so y 0
                    // is row 666. A pixel counts as ink from a red value of 150 up.
                    if (shot->GetPixel(x, 667 - 1 - y).r < 150) continue;
                    // Columns are scanned from left to right, so the first hit is the left edge of
                    // the ink and the latest one its right edge.
                    if (first < 0) first = x;
                    last = x;
                }
            }
            ASSERT_GE(first, 0) << "no text drawn";
            // The gaps between the ink and the two sides of the text's box.
            const float left = first - corners[0].x, right = corners[2].x - last;
            if (c.fromTheRight) {
                EXPECT_LT(right, 4) << "the text does not end at the box's right side";
                // The wide gap on the other side shows that the text does not fill its box; a full
                // line would touch both sides and prove nothing about its alignment.
                EXPECT_GT(left, 20);
            } else {
                EXPECT_LT(left, 4) << "the text does not start at the box's left side";
                EXPECT_GT(right, 20);
            }
        }
    }
}

}  // namespace
}  // namespace Quillfern::UI
