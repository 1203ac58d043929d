// The calendar window with the real module behind it (stand-in SDK,
// temporary data folder, the game's language files and theme), opened
// through the module's calendar opener on a phone held upright and a tablet
// held sideways: a month with done, started, locked days and today, the
// tutorial on the first opening, and injected taps that page the months,
// pick a day and start it through the host.

#include <gtest/gtest.h>

#include <cmath>

#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "sdk/dailychallenge/opening/daily_challenge_quill_popup_data.h"
#include "sdk/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "sdk/dailychallenge/resources/package_fallback_data.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_template.h"
#include "sdk/dailychallenge/ui/calendar_month/testing/daily_challenge_previews.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_ui_controller.h"
#include "sdk/dailychallenge/ui/calendar_window/testing/calendar_window_fixture.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
using Testing::DailyChallengeCalendarWindowTest;
using Testing::Theme;

TEST_F(DailyChallengeCalendarWindowTest, AMonthWithDoneStartedLockedDaysAndTodayIsDrawnOnPhoneAndTablet) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device);
        auto& window = Open();
        ASSERT_NE(window.GetCurrentMonth(), nullptr);
        auto& month = *window.GetCurrentMonth();
        EXPECT_EQ(month.Data()->MonthDate, DateTime(2024, 3, 1));
        EXPECT_EQ(month.MonthInfo()->Title()->GetText(), "March 2024");
        EXPECT_EQ(month.MonthInfo()->ProgressText()->GetText(), "2/31");
        EXPECT_EQ(month.ShortDays().size(), 7U);
        // Today is the latest unfinished day up to today: it is selected.
        ASSERT_NE(window.GetSelectedDay(), nullptr);
        EXPECT_EQ(window.GetSelectedDay()->Data()->Date, DateTime(2024, 3, 15));
        EXPECT_TRUE(Cell(window, 3).IsCompletedShown());
        EXPECT_TRUE(Cell(window, 5).IsRingShown());
        EXPECT_FLOAT_EQ(Cell(window, 5).ProgressFill(), 0.5F);
        EXPECT_TRUE(Cell(window, 20).IsLocked());
        EXPECT_EQ(Cell(window, 20).NumberColor(), Theme("text_calendar_day_locked"));
        EXPECT_EQ(Cell(window, 15).NumberColor(), Theme("text_calendar_day_selected"));
        EXPECT_EQ(Cell(window, 14).NumberColor(), Theme("text_calendar_day_unlocked"));
        // The last month: no next arrow, a previous one.
        EXPECT_EQ(window.NextArrowAlpha(), 0);
        EXPECT_EQ(window.PrevArrowAlpha(), 1);

        Shot(std::string("DailyChallengeCalendar-") + device);
        const auto safe = Engine::Screen::SafeArea();
        const float scale = Screen->canvas->ScaleFactor();
        const auto done = UI::Testing::UiScreen::CentreOf(*Cell(window, 10).Rect());
        UI::Testing::ExpectPixel(*LastShot, safe, done + Engine::Vector2{12, 0} * scale, Theme("day_progress_unlocked"),
                                 "the completed back", 40);
        UI::Testing::ExpectPixel(*LastShot, safe, done, Theme("banner_star_unlocked"), "the star", 60);
        // Today is selected: its ring's hole shows the selection's colour.
        UI::Testing::ExpectPixel(
            *LastShot, safe, UI::Testing::UiScreen::CentreOf(*Cell(window, 15).Rect()) + Engine::Vector2{0, -9} * scale,
            Theme("calendar_day_selected"), "the selection", 40);
        // Everything of the month inside the screen.
        const auto grid = window.GetCurrentMonth()->Days().back()->Rect()->GetWorldCorners();
        EXPECT_GE(grid[0].y, 0);
        const auto play = window.GetPlayButtonRect()->GetWorldCorners();
        EXPECT_GE(play[0].y, 0);
        EXPECT_LE(play[1].y, static_cast<float>(Screen->height));
    }
}

// A started day's ring is an arc of the disc: it starts round at the top and
// nothing of it shows outside the ring, in the cell's corners.
TEST_F(DailyChallengeCalendarWindowTest, AStartedDaysRingIsAnArcFromTheTop) {
    OpenScreen("phone-portrait");
    auto& window = Open();
    auto& started = Cell(window, 5);
    ASSERT_TRUE(started.IsRingShown());
    ASSERT_FALSE(started.IsSelected());
    Shot("DailyChallengeCalendar-day-in-progress-phone-portrait");
    const auto safe = Engine::Screen::SafeArea();
    const float scale = Screen->canvas->ScaleFactor();
    const auto centre = UI::Testing::UiScreen::CentreOf(*started.Rect());
    const float r = (CalendarDayCellSize / 2 - 1.5F) * scale;
    const auto fill = Theme("calendar_day_progress_bar_default");
    const auto back = Theme("calendar_day_progress_bar_back_default");
    struct Probe {
        float degrees;  // clockwise from the top
        Engine::Color want;
        const char* what;
    };
    for (const auto& p :
         {Probe{8, fill, "the arc's start"}, Probe{90, fill, "half way"}, Probe{172, fill, "the arc's end"},
          Probe{200, back, "past the arc"}, Probe{300, back, "the ring's empty side"}}) {
        const float a = p.degrees * 3.14159265F / 180;
        UI::Testing::ExpectPixel(*LastShot, safe, centre + Engine::Vector2{std::sin(a) * r, std::cos(a) * r}, p.want,
                                 p.what, 40);
    }
    // The cell's corners show the month's background, not the fill.
    const float corner = (CalendarDayCellSize / 2 - 1) * scale;
    for (const auto offset : {Engine::Vector2{corner, corner}, Engine::Vector2{corner, -corner}}) {
        const auto at = centre + offset;
        const auto got = LastShot->GetPixel(static_cast<int>(at.x), LastShot->Height() - 1 - static_cast<int>(at.y));
        EXPECT_GT(std::abs(got.r - fill.ToColor32().r) + std::abs(got.b - fill.ToColor32().b), 60)
            << "the fill shows in the corner at " << offset.x << "," << offset.y;
    }
}

TEST_F(DailyChallengeCalendarWindowTest, TapsPageTheMonthsPickADayAndStartIt) {
    OpenScreen("phone-portrait");
    auto& window = Open();
    const int last = window.CurrentMonthIndex();
    ASSERT_GT(last, 0);
    auto* prev = UI::FindRect(window, "PrevArrow");
    Screen->Click(UI::Testing::UiScreen::CentreOf(*prev));
    Screen->Frames(20);
    EXPECT_EQ(window.CurrentMonthIndex(), last - 1);
    EXPECT_EQ(window.GetCurrentMonth()->Data()->MonthDate, DateTime(2024, 2, 1));
    EXPECT_EQ(window.NextArrowAlpha(), 1);
    Screen->Click(UI::Testing::UiScreen::CentreOf(*UI::FindRect(window, "NextArrow")));
    Screen->Frames(20);
    EXPECT_EQ(window.CurrentMonthIndex(), last);

    // A locked day ignores the tap; an earlier one is picked and started.
    Tap(Cell(window, 20));
    EXPECT_EQ(window.GetSelectedDay()->Data()->Date, DateTime(2024, 3, 15));
    Tap(Cell(window, 5));
    EXPECT_EQ(window.GetSelectedDay()->Data()->Date, DateTime(2024, 3, 5));
    EXPECT_FALSE(Cell(window, 15).IsSelected());
    EXPECT_EQ(Cell(window, 15).NumberColor(), Theme("text_calendar_day_unlocked"));
    Screen->Click(UI::Testing::UiScreen::CentreOf(*window.GetPlayButtonRect()));
    Screen->Frames(2);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"start 5 0.500000 calendar local"}));
    EXPECT_EQ(Root->LastRequestedLevelDate, DateTime(2024, 3, 5));
}

// A tablet in landscape: a month with a later one beside it shows only its
// own page; the window's background reaches both edges at the cup's height.
TEST_F(DailyChallengeCalendarWindowTest, OnATabletInLandscapeOnlyTheCurrentPageShows) {
    OpenScreen("tablet-landscape");
    auto& window = Open();
    Screen->Click(UI::Testing::UiScreen::CentreOf(*UI::FindRect(window, "PrevArrow")));
    Screen->Frames(20);
    ASSERT_EQ(window.GetCurrentMonth()->Data()->MonthDate, DateTime(2024, 2, 1));
    Shot("DailyChallengeCalendar-tablet-landscape-february");
    const auto* cup = UI::FindRect(*window.GetCurrentMonth(), "Cup");
    ASSERT_NE(cup, nullptr);
    const int y = LastShot->Height() - 1 - static_cast<int>(UI::Testing::UiScreen::CentreOf(*cup).y);
    const auto left = LastShot->GetPixel(3, y);
    const auto right = LastShot->GetPixel(LastShot->Width() - 4, y);
    EXPECT_NEAR(right.r, left.r, 6) << "the right edge shows the background, not the next page";
    EXPECT_NEAR(right.g, left.g, 6);
    EXPECT_NEAR(right.b, left.b, 6);
}

TEST_F(DailyChallengeCalendarWindowTest, OfflineWithoutThePackThePlayButtonAsksTheHostForTheNoInternetPopup) {
    Settings->SetUseCustomQfr(false);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    OpenScreen("phone-portrait");
    // Auto-play presses play once, two frames after the window takes input.
    auto& window = Open(true);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"error 15 dc_no_internet_popup_title 10002"}));
    EXPECT_FALSE(window.IsLoadingActive());
    // The month's cup cannot load: the offline toast shows, then hides itself after 5 s.
    Screen->Frames(40);
    ASSERT_TRUE(window.IsToastShown());
    Shot("DailyChallengeCalendar-phone-portrait-offline-toast");
    auto* title = UI::FindPart<Engine::UI::Text>(*window.Toast(), "Title");
    EXPECT_EQ(title->GetText(), Language->GetValueByKey("dc_toast_offline_title"));
    Screen->Frames(6 * 60);
    EXPECT_FALSE(window.IsToastShown());
}

// The toast's cross, tapped, closes it; the same kind does not show again
// until the window is shown anew.
TEST_F(DailyChallengeCalendarWindowTest, TheToastsCrossClosesItForThisShowing) {
    Settings->SetUseCustomQfr(false);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    OpenScreen("phone-portrait");
    auto& window = Open();
    Screen->Frames(40);
    ASSERT_TRUE(window.IsToastShown());
    Screen->Frames(30);  // the toast takes taps once it has slid in
    const auto toast = static_cast<Engine::UI::RectTransform&>(window.Toast()->GetTransform()).GetWorldCorners();
    const auto cross = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*window.Toast(), "CloseBackground"));
    EXPECT_LT(cross.x, toast[2].x) << "the cross lies inside the toast";
    EXPECT_GT(cross.x, toast[0].x);
    Screen->Click(cross);
    Screen->Frames(40);
    EXPECT_FALSE(window.IsToastShown());
    window.OnToastRequest(DateTime(2024, 3, 1), DailyChallengeToastType::offline);
    EXPECT_FALSE(window.IsToastShown()) << "one offline toast per showing";
}

TEST_F(DailyChallengeCalendarWindowTest, OnlineWithoutThePackPlayLoadsUntilAPageMoveEndsIt) {
    Settings->SetUseCustomQfr(false);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    OpenScreen("phone-portrait");
    auto& window = Open();
    auto* progress = UI::FindPart<Engine::UI::CanvasGroup>(window, "PlayProgress");
    auto* popover = UI::FindPart<Engine::UI::CanvasGroup>(window, "Popover");
    Screen->Click(UI::Testing::UiScreen::CentreOf(*window.GetPlayButtonRect()));
    Screen->Frames(30);
    EXPECT_TRUE(window.IsLoadingActive());
    EXPECT_TRUE(Starts().empty());
    EXPECT_FLOAT_EQ(progress->alpha, 1);
    EXPECT_TRUE(popover->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(popover->alpha, 0) << "the bubble waits a second";
    Screen->Frames(60);
    EXPECT_FLOAT_EQ(popover->alpha, 1);
    // A page move ends the loading state.
    Screen->Click(UI::Testing::UiScreen::CentreOf(*UI::FindRect(window, "PrevArrow")));
    Screen->Frames(30);
    EXPECT_FALSE(window.IsLoadingActive());
    EXPECT_FLOAT_EQ(progress->alpha, 0);
}

// While the month's pack loads, a failed pack of another month changes
// nothing; a content list without the selected day ends the loading with the
// error popup of the moment and a package fallback.
TEST_F(DailyChallengeCalendarWindowTest, WhileLoadingOtherMonthsErrorsAreIgnoredAndAMissingDayEndsIt) {
    Settings->SetUseCustomQfr(false);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    UseRequestQueue();
    OpenScreen("phone-portrait");
    auto& window = Open();
    Screen->Click(UI::Testing::UiScreen::CentreOf(*window.GetPlayButtonRect()));
    Screen->Frames(30);
    ASSERT_TRUE(window.IsLoadingActive());
    auto resources = Root->ResourceManager();
    ASSERT_TRUE(resources);
    auto other = std::make_shared<PackageFallbackData>();
    other->FileId = 987654;
    resources->OnDownloadError.Raise(DailyChallengeQuillPopupDataProvider::GetSmthWrongPopupData(), other);
    resources->OnDownloadAttemptError.Raise(DailyChallengeQuillPopupDataProvider::GetSmthWrongPopupData(), other);
    EXPECT_TRUE(window.IsLoadingActive()) << "another month's pack";
    EXPECT_TRUE(Starts().empty());

    ASSERT_FALSE(Root->DataController()->GetContentByDate(DateTime(2024, 3, 15)));
    resources->OnContentUpdated.Raise();
    EXPECT_FALSE(window.IsLoadingActive());
    EXPECT_EQ(Starts(),
              (std::vector<std::string>{
                  "error 15 " + DailyChallengeQuillPopupDataProvider::GetSmthWrongPopupData()->TitleKey + " 0"}));
}

// New months while the window takes input: the list again, and the window
// takes input again once the show animation has run.
TEST_F(DailyChallengeCalendarWindowTest, ChangedCalendarDataReplaysTheShowBeforeTakingInputAgain) {
    OpenScreen("phone-portrait");
    auto& window = Open();
    ASSERT_TRUE(window.IsSubscribed());
    Root->CalendarDataController()->CalendarDataChanged.Raise();
    EXPECT_FALSE(window.IsSubscribed());
    Screen->Frames(20);
    EXPECT_TRUE(window.IsSubscribed());
    ASSERT_NE(window.GetCurrentMonth(), nullptr);
    EXPECT_EQ(window.GetCurrentMonth()->Data()->MonthDate, DateTime(2024, 3, 1));
}

// The flares follow the height of the cup area by their multipliers.
TEST_F(DailyChallengeCalendarWindowTest, TheFlaresTakeTheirShareOfTheCupAreasHeight) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device);
        auto& window = Open();
        const float top = UI::FindRect(window, "Top")->SizeDelta().y;
        ASSERT_GT(top, 0);
        for (auto [name, m] : {std::pair{"Flares1", window._flares1RectSizeMultiplier},
                               {"Flares2", window._flares2RectSizeMultiplier}}) {
            const auto size = UI::FindRect(window, name)->GetRect();
            EXPECT_NEAR(size.width, m * top, 0.01) << name;
            EXPECT_NEAR(size.height, m * top, 0.01) << name;
        }
    }
}

TEST_F(DailyChallengeCalendarWindowTest, TheFirstOpeningShowsTheTutorialAndSavesItsFlag) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device, false);
        OpenCalendarRequest request;
        ASSERT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(request));
        Screen->Frames(40);
        auto* top = Screen->manager->GetTop();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->ScreenId(), TutorialScreenId);
        EXPECT_TRUE(Root->Data().IsTutorialShown);
        Shot(std::string("DailyChallengeTutorial-") + device);
        auto* title = UI::FindPart<Engine::UI::Text>(*dynamic_cast<Engine::Component*>(top), "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetText(), Language->GetValueByKey("dc_tutorial_title"));
    }
}

TEST_F(DailyChallengeCalendarWindowTest, WithTheDealsPicturesADoneDayShowsItsPreviewOnPhoneAndTablet) {
    Settings->SetUseCustomImagesForDays(true);
    auto previews = std::make_shared<Testing::Previews>();
    PreviewProvider = previews;
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        previews->Asked.clear();
        OpenScreen(device);
        auto& window = Open();
        auto& done = dynamic_cast<DailyChallengeCalendarDayImageBehaviour&>(Cell(window, 10));
        EXPECT_TRUE(done.IsPlaceholderShown());
        previews->Answer(3, Testing::Previews::Picture({200, 60, 40, 255}));
        previews->Answer(10, Testing::Previews::Picture());
        Screen->Frames(2);
        EXPECT_TRUE(done.IsCompletedShown());
        EXPECT_FALSE(done.IsNumberShown());
        EXPECT_TRUE(Cell(window, 5).IsRingShown());
        Tap(Cell(window, 10));
        EXPECT_FALSE(window.GetSelectedDay()->UseDefaultSelection());
        Screen->Frames(15);

        Shot(std::string("DailyChallengeCalendar-pictures-") + device);
        const auto safe = Engine::Screen::SafeArea();
        UI::Testing::ExpectPixel(*LastShot, safe, UI::Testing::UiScreen::CentreOf(*done.Rect()),
                                 Engine::Color::From({40, 90, 200, 255}), "the day's picture", 12);
        UI::Testing::ExpectPixel(*LastShot, safe, UI::Testing::UiScreen::CentreOf(*Cell(window, 3).Rect()),
                                 Engine::Color::From({200, 60, 40, 255}), "another day's picture", 12);
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge

namespace Quillfern::DailyChallenge {
namespace {

using Testing::DailyChallengeCalendarWindowTest;
using B = UI::TabBarButtonType;

TEST_F(DailyChallengeCalendarWindowTest, TheHostsTabBarShowsItsButtonsAndAnotherTabLeavesTheCalendar) {
    UseTabBar = true;
    HostSide->TabBarButtons = {B::Main, B::DailyChallenge, B::Me};
    OpenScreen("phone-portrait");
    auto& window = Open();
    auto* bar = window.TabBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(&bar->GetTransform().Parent()->GetGameObject(), UI::FindObject(window, "TabBarParent"));
    ASSERT_EQ(bar->Buttons().size(), 3U);
    ASSERT_NE(bar->ActualButton(), nullptr);
    EXPECT_EQ(bar->ActualButton()->Type, B::DailyChallenge);
    // The play button stays clear of the bar.
    const auto play = window.GetPlayButtonRect()->GetWorldCorners();
    const auto barCorners = bar->ContentParent()->GetWorldCorners();
    EXPECT_GT(play[0].y, barCorners[1].y);
    Shot("DailyChallengeCalendar-tab-bar");

    auto tap = [&](B type) {
        for (auto* button : bar->Buttons()) {
            if (button->Type == type) Screen->Click(UI::Testing::UiScreen::CentreOf(button->RectTransform()));
        }
        Screen->Frames(30);
    };
    tap(B::DailyChallenge);
    EXPECT_EQ(Screen->manager->GetTop(), &window) << "the daily tab keeps the calendar";
    tap(B::Me);
    EXPECT_FALSE(window.GetGameObject().ActiveSelf()) << "hidden before the host navigates";
    EXPECT_EQ(HostSide->Log.back(), "tab 8");
}

TEST_F(DailyChallengeCalendarWindowTest, EachOpeningSendsTheCalendarShowEventWithItsPlacement) {
    OpenScreen("phone-portrait");
    Take();
    for (auto placement : {ShowCalendarPlacement::start_screen, ShowCalendarPlacement::win_screen}) {
        OpenCalendarRequest request;
        request.Placement = placement;
        ASSERT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(request));
        Screen->Frames(12);
        EXPECT_EQ(DailyChallengeUiController::ActualPlacement(), placement);
    }
    std::vector<std::string> shows;
    for (const auto& [event, json] : Take()) {
        if (event == "dc_calendar_show") shows.push_back(json);
    }
    ASSERT_EQ(shows.size(), 2U);
    EXPECT_NE(shows[0].find(R"("from":"start_screen")"), std::string::npos) << shows[0];
    EXPECT_NE(shows[1].find(R"("from":"win_screen")"), std::string::npos) << shows[1];
}

TEST_F(DailyChallengeCalendarWindowTest, WithoutATabBarTemplateTheCalendarHasNoBar) {
    OpenScreen("phone-portrait");
    auto& window = Open();
    EXPECT_EQ(window.TabBar(), nullptr);
    EXPECT_EQ(UI::FindObject(window, "TabBarParent")->GetTransform().ChildCount(), 0U);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
