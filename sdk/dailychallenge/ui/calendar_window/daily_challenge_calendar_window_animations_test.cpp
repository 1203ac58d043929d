// The calendar window's animations, driven by the engine's clock: the star
// that flies from the win screen into the day just completed (with its dark
// mask), the day marked at once without star corners or on a rotation, the
// cup of each month complete and not rewarded handed to the cup window
// (later month first, the back key swallowed, the award saved and
// reported), the flares behind the cup, and the show fade.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/ui/canvas_group.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "sdk/dailychallenge/ui/calendar_month/testing/daily_challenge_previews.h"
#include "sdk/dailychallenge/ui/calendar_window/testing/calendar_window_fixture.h"
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_visual_holders.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;

// The win screen's star, as viewport points: low in the middle of the screen.
constexpr std::array<Engine::Vector2, 2> WinStar{Engine::Vector2{0.45F, 0.1F}, Engine::Vector2{0.55F, 0.15F}};

class DailyChallengeCalendarAnimationsTest : public Testing::DailyChallengeCalendarWindowTest {
protected:
    DailyChallengeCalendarWindow& OpenWith(std::optional<std::array<Engine::Vector2, 2>> star, int frames = 2) {
        OpenCalendarRequest request;
        request.StarCorners = star;
        EXPECT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(request));
        Screen->Frames(frames);
        auto* window = dynamic_cast<DailyChallengeCalendarWindow*>(Screen->manager->GetTop());
        if (window == nullptr) throw std::runtime_error("the calendar is not on top");
        return *window;
    }
    void Seconds(float s) { Screen->Frames(static_cast<int>(s * 60 + 0.5F)); }
    void CompleteMonth(int year, int month) {
        for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
            HostSide->_progress.Raise(DateTime(year, month, day), 1.0F);
        }
    }
    [[nodiscard]] std::string TopId() const {
        auto* top = Screen->manager->GetTop();
        return top ? top->ScreenId() : "";
    }
    [[nodiscard]] std::vector<std::string> CupsGot() {
        std::vector<std::string> got;
        for (const auto& [event, json] : Take()) {
            if (event == "dc_calendar_cupGot") got.push_back(json);
        }
        return got;
    }
    // The mask's dark over a colour.
    static Engine::Color DarkOver(Engine::Color under) {
        const auto dark = Testing::Theme("back_tutorial");
        const auto mix = [&](float u, float d) { return u * (1 - dark.a) + d * dark.a; };
        return {mix(under.r, dark.r), mix(under.g, dark.g), mix(under.b, dark.b), 1};
    }
    static Engine::Vector2 Centre(const Engine::UI::RectTransform& rect) {
        return UI::Testing::UiScreen::CentreOf(rect);
    }
};

TEST_F(DailyChallengeCalendarAnimationsTest, AJustCompletedDayGetsTheStarFlightIntoItsCell) {
    OpenScreen("phone-portrait");
    HostSide->_progress.Raise(DateTime(2024, 3, 12), 1.0F);
    auto& window = OpenWith(WinStar);
    const float w = static_cast<float>(Screen->width), h = static_cast<float>(Screen->height);
    auto* flying = window.FlyingObject();
    ASSERT_NE(flying, nullptr);
    ASSERT_NE(window.InvertedMask(), nullptr);
    EXPECT_TRUE(window.IsStarFlyAnimationPlaying());
    EXPECT_TRUE(flying->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.InvertedMask()->GetGameObject().ActiveSelf());
    // It starts on the win screen's star; the day is held back until it lands.
    EXPECT_NEAR(Centre(*flying->Rect).x, w * 0.5F, 1);
    EXPECT_NEAR(Centre(*flying->Rect).y, h * 0.125F, 1);
    EXPECT_FALSE(Cell(window, 12).IsCompletedShown());
    const float startHole = window.InvertedMask()->MaskImageRect->GetRect().width;

    // The dark lies around a hole that grows from the star.
    Seconds(0.1F);
    Shot("DailyChallengeCalendar-star-mask-phone-portrait");
    const float hole = window.InvertedMask()->MaskImageRect->GetRect().width;
    EXPECT_GT(hole, startHole);
    UI::Testing::ExpectPixel(*LastShot, Engine::Screen::SafeArea(), {w * 0.08F, h * 0.86F},
                             DarkOver(Testing::Theme("back_calendar_cup")), "the dark over the cup area", 8);
    Seconds(0.2F);
    EXPECT_GT(window.InvertedMask()->MaskImageRect->GetRect().width, hole);

    // The mask is open after 0.6 s; then the star rises and flies in 0.8 s.
    Seconds(0.45F);
    EXPECT_FALSE(window.InvertedMask()->GetGameObject().ActiveSelf());
    EXPECT_GT(Centre(*flying->Rect).y, h * 0.125F) << "the star rises first";
    Seconds(0.3F);
    Shot("DailyChallengeCalendar-star-flight-phone-portrait");
    Seconds(0.55F);
    EXPECT_FALSE(window.IsStarFlyAnimationPlaying());
    EXPECT_FALSE(flying->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(window, 12).IsCompletedShown());
    EXPECT_NEAR(Centre(*flying->Rect).x, Centre(*Cell(window, 12).Rect()).x, 1) << "it landed on the day";
    EXPECT_NEAR(Centre(*flying->Rect).y, Centre(*Cell(window, 12).Rect()).y, 1);
    EXPECT_NEAR(flying->Rect->GetRect().width * Screen->canvas->ScaleFactor(),
                Cell(window, 12).Rect()->GetWorldCorners()[2].x - Cell(window, 12).Rect()->GetWorldCorners()[0].x, 1);
}

// The month pages draw copies of the calendar's records: a day whose star
// has landed (or that was marked at once) used to lose its completed look
// when the calendar was opened again, as from the tab bar.
TEST_F(DailyChallengeCalendarAnimationsTest, ADayMarkedAfterItsWinStaysMarkedWhenTheCalendarOpensAgain) {
    OpenScreen("phone-portrait");
    for (const bool star : {true, false}) {
        SCOPED_TRACE(star);
        const DateTime day(2024, 3, star ? 12 : 13);
        HostSide->_progress.Raise(day, 1.0F);
        auto& window = OpenWith(star ? std::optional(WinStar) : std::nullopt);
        Seconds(2.0F);
        ASSERT_TRUE(Cell(window, day.Day()).IsCompletedShown());
        Screen->manager->Back();
        Seconds(1.0F);
        ASSERT_NE(Screen->manager->GetTop(), &window);

        OpenCalendarRequest again;
        again.Placement = ShowCalendarPlacement::start_screen;
        again.ResetSelectedMonth = true;
        ASSERT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(again));
        Seconds(1.0F);
        auto* reopened = dynamic_cast<DailyChallengeCalendarWindow*>(Screen->manager->GetTop());
        ASSERT_NE(reopened, nullptr);
        EXPECT_TRUE(Cell(*reopened, day.Day()).IsCompletedShown());
        Screen->manager->Back();
        Seconds(1.0F);
    }
}

TEST_F(DailyChallengeCalendarAnimationsTest, WithoutStarCornersOrOnARotationTheDayIsMarkedAtOnce) {
    OpenScreen("phone-portrait");
    HostSide->_progress.Raise(DateTime(2024, 3, 12), 1.0F);
    auto& window = OpenWith(std::nullopt, 4);
    EXPECT_EQ(window.FlyingObject(), nullptr) << "nothing flies";
    EXPECT_TRUE(Cell(window, 12).IsCompletedShown());
    // A later showing flies nothing for the same completion.
    EXPECT_FALSE(Root->CalendarDataController()->IsLevelCompleted);

    OpenScreen("phone-portrait");
    HostSide->_progress.Raise(DateTime(2024, 3, 11), 1.0F);
    auto& rotated = OpenWith(WinStar);
    Seconds(0.3F);
    ASSERT_TRUE(rotated.IsStarFlyAnimationPlaying());
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-landscape"));
    Screen->Frames(2);
    EXPECT_FALSE(rotated.IsStarFlyAnimationPlaying());
    EXPECT_FALSE(rotated.FlyingObject()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rotated.InvertedMask()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(rotated, 11).IsCompletedShown());
}

TEST_F(DailyChallengeCalendarAnimationsTest, MonthsCompleteAndUnrewardedGiveTheirCupsLaterFirst) {
    OpenScreen("phone-portrait");
    auto calendar = Root->CalendarDataController();
    const auto& months = calendar->GetMonthsData();
    ASSERT_GE(months.size(), 3U);
    ASSERT_EQ(months[months.size() - 3].MonthDate, DateTime(2024, 1, 1));
    CompleteMonth(2024, 1);
    CompleteMonth(2024, 2);
    HostSide->_progress.Raise(DateTime(2024, 3, 15), 0.3F);  // the last deal played is unfinished
    Take();
    auto& window = OpenWith(std::nullopt, 20);
    EXPECT_EQ(window.GetCurrentMonth()->Data()->MonthDate, DateTime(2024, 2, 1)) << "the later month first";
    EXPECT_EQ(TopId(), "dc_calendar");
    // The back key is swallowed through the cup sequence.
    Screen->BackKey();
    EXPECT_EQ(TopId(), "dc_calendar");
    Seconds(1.2F);
    ASSERT_EQ(TopId(), DailyChallengeCupWindow::ScreenName);
    EXPECT_TRUE(Root->DataController()->GetProgressForMonth(DateTime(2024, 2, 1)).IsAwardReceived);
    auto got = CupsGot();
    ASSERT_EQ(got.size(), 1U);
    EXPECT_NE(got[0].find("\"month\":\"2024_02\""), std::string::npos) << got[0];
    EXPECT_NE(got[0].find("\"month_diff\":\"-1\""), std::string::npos) << got[0];
    EXPECT_NE(got[0].find("\"user_level\":\"12\""), std::string::npos) << got[0];
    Seconds(0.3F);
    Shot("DailyChallengeCalendar-cup-window-phone-portrait");
    // The month page's cup is hidden while the cup window flies it.
    EXPECT_FALSE(window.GetCurrentMonth()->CupImage()->_image->GetGameObject().ActiveSelf());

    Seconds(1);
    Screen->BackKey();
    Screen->Frames(25);
    EXPECT_EQ(TopId(), "dc_calendar");
    EXPECT_EQ(window.GetCurrentMonth()->Data()->MonthDate, DateTime(2024, 1, 1)) << "then the earlier one";
    Seconds(1.2F);
    ASSERT_EQ(TopId(), DailyChallengeCupWindow::ScreenName);
    got = CupsGot();
    ASSERT_EQ(got.size(), 1U);
    EXPECT_NE(got[0].find("\"month\":\"2024_01\""), std::string::npos) << got[0];
    EXPECT_NE(got[0].find("\"month_diff\":\"-2\""), std::string::npos) << got[0];
    Seconds(1);
    Screen->BackKey();
    Screen->Frames(4);
    EXPECT_EQ(TopId(), "dc_calendar");
    EXPECT_TRUE(window.IsSubscribed());
    EXPECT_TRUE(calendar->MonthIndicesForAnimation.empty());

    // Opened again: no cup is given twice.
    OpenScreen("phone-portrait");
    Take();
    OpenWith(std::nullopt, 120);
    EXPECT_EQ(TopId(), "dc_calendar");
    EXPECT_TRUE(CupsGot().empty());
}

TEST_F(DailyChallengeCalendarAnimationsTest, TheFlaresGlowBehindTheCupOnScreen) {
    OpenScreen("phone-portrait");
    auto& window = OpenWith(std::nullopt, 20);
    ASSERT_FALSE(window.Flares().empty());
    ASSERT_FALSE(window.DynamicFlares().empty());
    for (auto* flare : window.Flares()) EXPECT_FLOAT_EQ(flare->alpha, 0.5F) << "March is not complete";
    for (auto* flare : window.DynamicFlares()) EXPECT_FLOAT_EQ(flare->alpha, 0) << "no cup picture on screen";
    // The month's cup picture comes on screen: the glow around it fades in.
    window.GetCurrentMonth()->CupImage()->CupImageStateChanged.Raise(true, false);
    Seconds(0.1F);
    EXPECT_GT(window.DynamicFlares()[0]->alpha, 0);
    Seconds(0.2F);
    EXPECT_FLOAT_EQ(window.DynamicFlares()[0]->alpha, 0.45F);
    EXPECT_FLOAT_EQ(window.DynamicFlares()[1]->alpha, 0.7F);
    window.GetCurrentMonth()->CupImage()->CupImageStateChanged.Raise(false, false);
    Seconds(0.3F);
    for (auto* flare : window.DynamicFlares()) EXPECT_FLOAT_EQ(flare->alpha, 0);
}

TEST_F(DailyChallengeCalendarAnimationsTest, WithTheDealsPicturesTheWinScreensPictureFliesIntoTheDay) {
    Settings->SetUseCustomImagesForDays(true);
    auto previews = std::make_shared<Testing::Previews>();
    previews->WinScreenPicture = Testing::Previews::Picture({200, 60, 40, 255});
    PreviewProvider = previews;
    OpenScreen("phone-portrait");
    HostSide->_progress.Raise(DateTime(2024, 3, 12), 1.0F);
    auto& window = OpenWith(WinStar);
    ASSERT_NE(window.FlyingObject(), nullptr);
    EXPECT_EQ(window.FlyingObject()->GetGameObject().Name(), "FlyingObject");
    EXPECT_EQ(previews->WinScreenAsked, (std::vector<int>{12}));
    EXPECT_EQ(window.FlyingObject()->Image->Sprite(), previews->WinScreenPicture);
    Seconds(1.6F);
    EXPECT_FALSE(window.IsStarFlyAnimationPlaying());
    // Landed: the day asks the host for its own picture.
    const auto asked = previews->AskedDays();
    EXPECT_NE(std::find(asked.begin(), asked.end(), 12), asked.end());
}

TEST_F(DailyChallengeCalendarAnimationsTest, TheWindowFadesInAndTheWindowTakesInputAfterItsRoutine) {
    OpenScreen("tablet-landscape");
    auto& window = OpenWith(std::nullopt, 1);
    auto* fade = UI::FindPart<Engine::UI::Image>(window, "Fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->GetGameObject().ActiveSelf());
    EXPECT_GT(fade->GetColor().a, 0.5F);
    Seconds(0.15F);
    EXPECT_FALSE(fade->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.IsSubscribed());
    Shot("DailyChallengeCalendar-flares-tablet-landscape");

    // Closing fades out over 0.1 s before the window hides; the fade stays on.
    Screen->manager->Back();
    Screen->Frames(2);
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    EXPECT_TRUE(fade->GetGameObject().ActiveSelf());
    EXPECT_LT(fade->GetColor().a, 1);
    Seconds(0.15F);
    EXPECT_FALSE(window.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(fade->GetColor().a, 1);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
