// The first-run tutorial as the calendar opens it: pages moved by swipes,
// the page dots, the button and the back key, driven by pointer events on
// the real popup over the real calendar.

#include <gtest/gtest.h>

#include "sdk/dailychallenge/ui/calendar_window/testing/calendar_window_fixture.h"
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial_popup_vc.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge::Testing {
namespace {

// Adds the tutorial's gestures to the calendar window fixture. Parts are found by name inside the
// popup, and both gestures run 30 frames afterwards, so that the slide has ended before a test
// reads the page.
class DailyChallengeCalendarTutorialTest : public DailyChallengeCalendarWindowTest {
protected:
    // The popup is not opened by hand: the calendar opens it one frame after it subscribes, as
    // long as the tutorial is not marked as shown. The 40 frames leave time for that before the
    // top window is read.
    DailyChallengeTutorialPopupVc& OpenTutorial(const char* device) {
        OpenScreen(device, false);
        OpenCalendarRequest request;
        EXPECT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(request));
        Screen->Frames(40);
        auto* popup = dynamic_cast<DailyChallengeTutorialPopupVc*>(Screen->manager->GetTop());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // A swipe over the pages by dx screen pixels, then time for the slide.
    void Swipe(const DailyChallengeTutorialPopupVc& popup, float dx) {
        const auto at = UI::Testing::UiScreen::CentreOf(*UI::FindRect(popup, "Viewer"));
        Screen->MouseDown(at);
        // The pointer moves in four equal steps: a dx of -120 passes -30, -60, -90 and -120, so
        // the popup sees a drag and not one leap.
        for (int i = 1; i <= 4; ++i) Screen->MouseMove({at.x + dx * static_cast<float>(i) / 4, at.y});
        Screen->MouseUp({at.x + dx, at.y});
        Screen->Frames(30);
    }
    void TapPart(const DailyChallengeTutorialPopupVc& popup, const char* part) {
        Screen->Click(UI::Testing::UiScreen::CentreOf(*UI::FindRect(popup, part)));
        Screen->Frames(30);
    }
    // The row moves left as the page index grows: page 1 stands at minus one popup width, page 2
    // at minus two.
    static float RowX(const DailyChallengeTutorialPopupVc& popup) {
        return UI::FindRect(popup, "Row")->AnchoredPosition().x;
    }
    static std::string ButtonText(const DailyChallengeTutorialPopupVc& popup) {
        return UI::FindPart<Engine::UI::Text>(popup, "Label")->GetText();
    }
};

// Both devices give the popup the same width of 327, so the same row positions hold on each: 0,
// -327 and -654 for the three pages.
TEST_F(DailyChallengeCalendarTutorialTest, SwipesMoveOnePageAndTheLastPageOffersOk) {
    for (const char* device : {"phone-portrait", "tablet-portrait"}) {
        SCOPED_TRACE(device);
        auto& popup = OpenTutorial(device);
        ASSERT_EQ(popup.SlidesCount(), 3);
        const float width = popup.Scaler()->Width;
        EXPECT_FLOAT_EQ(width, 327) << "the screen is wide enough for the widest popup";
        EXPECT_EQ(ButtonText(popup), Language->GetValueByKey("dc_tutorial_continue"));

        Swipe(popup, -120);
        EXPECT_EQ(popup.CurrentSlideIndex(), 1);
        EXPECT_FLOAT_EQ(RowX(popup), -width) << "the row moves by one page width";
        Shot(std::string("DailyChallengeTutorial-page2-") + device);
        // The second page's picture (the cup colour) sits in the popup's middle, over its back.
        const auto* picture = UI::FindRect(*popup.Slider()->Pages().at(1), "Picture");
        ASSERT_NE(picture, nullptr);
        const auto centre = UI::Testing::UiScreen::CentreOf(*picture);
        UI::Testing::ExpectPixel(*LastShot, Engine::Screen::SafeArea(), centre, Theme("cup_unlocked"),
                                 "page 2's picture");
        const auto popupCentre = UI::Testing::UiScreen::CentreOf(*UI::FindRect(popup, "Popup"));
        EXPECT_NEAR(centre.x, popupCentre.x, 1);
        // The middle dot is the active one.
        const auto* active = UI::FindRect(popup, "ActiveDot");
        // Sibling indices start at 0, so index 1 is the middle one of the three dots.
        ASSERT_EQ(active->GetSiblingIndex(), 1U);
        UI::Testing::ExpectPixel(*LastShot, Engine::Screen::SafeArea(), UI::Testing::UiScreen::CentreOf(*active),
                                 Theme("pagination_enable"), "the active dot", 20);

        Swipe(popup, -120);
        EXPECT_EQ(popup.CurrentSlideIndex(), 2);
        EXPECT_EQ(ButtonText(popup), Language->GetValueByKey("dc_tutorial_ok"));
        Swipe(popup, -120);
        EXPECT_EQ(popup.CurrentSlideIndex(), 2) << "a swipe past the last page stays on it";
        EXPECT_NEAR(RowX(popup), -2 * width, 1) << "the row springs back to the last page";
        // A positive dx drags the row to the right, towards the earlier page, and the button's
        // text has to go back with it.
        Swipe(popup, 150);
        EXPECT_EQ(popup.CurrentSlideIndex(), 1);
        EXPECT_EQ(ButtonText(popup), Language->GetValueByKey("dc_tutorial_continue"));
    }
}

TEST_F(DailyChallengeCalendarTutorialTest, DotsWalkToEitherEndAndBackNeverCloses) {
    auto& popup = OpenTutorial("phone-portrait");
    std::vector<int> pages;
    // Five taps pass both turning points: up from page 0 to 2, down to 0 again, then up to 1.
    for (int i = 0; i < 5; ++i) {
        TapPart(popup, "PaginatorButton");
        pages.push_back(popup.CurrentSlideIndex());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 0, 1}));

    // The taps ended on page 1, so the first back key has one page to return to and the second has
    // none.
    Screen->BackKey();
    Screen->Frames(30);
    EXPECT_EQ(popup.CurrentSlideIndex(), 0);
    Screen->BackKey();
    Screen->Frames(30);
    EXPECT_EQ(popup.CurrentSlideIndex(), 0) << "back on the first page does nothing";
    EXPECT_EQ(Screen->manager->GetTop(), &popup);

    TapPart(popup, "Button");
    TapPart(popup, "Button");
    EXPECT_EQ(popup.CurrentSlideIndex(), 2);
    EXPECT_EQ(Screen->manager->GetTop(), &popup) << "continue never closes";
    TapPart(popup, "Button");
    auto* top = dynamic_cast<DailyChallengeCalendarWindow*>(Screen->manager->GetTop());
    EXPECT_NE(top, nullptr) << "ok on the last page closes the popup over the calendar";
}

TEST_F(DailyChallengeCalendarTutorialTest, ADragThatStopsASlideWithoutMovingSettlesOnThePage) {
    auto& popup = OpenTutorial("phone-portrait");
    TapPart(popup, "PaginatorButton");
    ASSERT_EQ(popup.CurrentSlideIndex(), 1);
    // A tap on the dots starts a slide to page 2; a press on the pages stops it half way.
    Screen->Click(UI::Testing::UiScreen::CentreOf(*UI::FindRect(popup, "PaginatorButton")));
    // Three frames are enough to start the slide and too few to end it; the assertion below makes
    // sure of that before the drag begins.
    Screen->Frames(3);
    ASSERT_TRUE(popup.IsSliding());
    // The drag calls are made directly, with no pointer movement between them, so there is no drag
    // distance to choose a page by.
    popup.OnDragStarted();
    EXPECT_FALSE(popup.IsSliding());
    const float stopped = RowX(popup);
    EXPECT_GT(stopped, -2 * popup.Scaler()->Width);
    popup.OnDragEnded();
    Screen->Frames(30);
    // The index already named page 2 when the slide was stopped, so the release has to finish the
    // way to -654 and not fall back to page 1.
    EXPECT_EQ(popup.CurrentSlideIndex(), 2);
    EXPECT_FLOAT_EQ(RowX(popup), -2 * popup.Scaler()->Width);
}

TEST_F(DailyChallengeCalendarTutorialTest, TheScalerFitsTheWidthToTheParentAndKeepsTheTitleBetweenItsHeights) {
    OpenScreen("phone-portrait");
    auto popup = BuildDailyChallengeTutorialPopup();
    auto* scaler = popup->GetComponent<DailyChallengePopupScaler>().get();
    ASSERT_NE(scaler, nullptr);
    auto parent = Engine::UI::RectTransform::Create("Parent");
    auto& rect = static_cast<Engine::UI::RectTransform&>(parent->GetTransform());
    struct Case {
        float parentWidth, width;
    };
    // The width is the parent's less 32, held at 327 at most: 300 gives 268, 359 gives exactly
    // 327, and 800 stays at 327.
    for (const auto& c : {Case{300, 268}, Case{359, 327}, Case{800, 327}}) {
        rect.SetSizeDelta({c.parentWidth, 600});
        scaler->ConfigureWidth(&rect);
        EXPECT_FLOAT_EQ(scaler->Width, c.width) << c.parentWidth;
    }
    scaler->ConfigureWidth(nullptr);
    EXPECT_FLOAT_EQ(scaler->Width, 327);

    auto* title = UI::FindRect(*popup, "Title");
    auto* viewer = UI::FindRect(*popup, "Viewer");
    auto* body = UI::FindRect(*popup, "Popup");
    struct Height {
        float title, laidOut;
    };
    // The title is held between 28 and 56. A title of 10 is laid out at 28, which puts the
    // viewer's top at -60 and makes the body 28 + 198 + 150 = 376 high; a title of 90 gives 56,
    // -88 and 404.
    for (const auto& h : {Height{10, 28}, Height{40, 40}, Height{90, 56}}) {
        scaler->ConfigureHeight(h.title, 150);
        EXPECT_FLOAT_EQ(title->SizeDelta().y, h.laidOut) << h.title;
        EXPECT_FLOAT_EQ(title->SizeDelta().x, -48);
        EXPECT_FLOAT_EQ(viewer->OffsetMax().y, -(h.laidOut + 32));
        EXPECT_FLOAT_EQ(body->GetRect().height, h.laidOut + 198 + 150);
    }
    Engine::DestroyImmediate(*parent);
    Engine::DestroyImmediate(popup->GetGameObject());
}

}  // namespace
}  // namespace Quillfern::DailyChallenge::Testing
