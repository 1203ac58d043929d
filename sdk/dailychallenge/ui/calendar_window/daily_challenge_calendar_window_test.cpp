// The calendar window with the real module behind it (stand-in SDK,
// temporary data folder, the game's language files and theme), opened
// through the module's calendar opener on a phone held upright and a tablet
// held sideways: a month with done, started, locked days and today, the
// tutorial on the first opening, and injected taps that page the months,
// pick a day and start it through the host.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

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

// On a tablet the month's card and the cup's band above it stand centred at
// the orientation's width, with the window's background showing on both
// sides of them.
TEST_F(DailyChallengeCalendarWindowTest, OnATabletTheMonthsCardStandsCentredWithTheBackgroundBesideIt) {
    struct Case {
        const char* device;
        float width;
    };
    for (const auto& c : {Case{"tablet-portrait", 490}, Case{"tablet-landscape", 526}}) {
        SCOPED_TRACE(c.device);
        OpenScreen(c.device);
        auto& window = Open();
        Shot(std::string("DailyChallengeCalendar-card-") + c.device);
        const auto safe = Engine::Screen::SafeArea();
        const float scale = Screen->canvas->ScaleFactor();
        const auto card = UI::FindRect(*window.GetCurrentMonth(), "Calendar")->GetWorldCorners();
        const auto cup = UI::FindRect(*window.GetCurrentMonth(), "Cup")->GetWorldCorners();
        EXPECT_NEAR((card[0].x + card[2].x) / 2, static_cast<float>(Screen->width) / 2, 1);
        EXPECT_NEAR(card[2].x - card[0].x, c.width * scale, 1);
        EXPECT_NEAR((cup[0].x + cup[2].x) / 2, static_cast<float>(Screen->width) / 2, 1);
        EXPECT_NEAR(cup[2].x - cup[0].x, c.width * scale, 1);
        ASSERT_GT(card[0].x, 12) << "no room beside the card";
        // The first and last columns keep off the card's edges.
        for (const int day : {3, 9}) {
            const auto cell = Cell(window, day).Rect()->GetWorldCorners();
            EXPECT_GE(cell[0].x, card[0].x + 12) << "day " << day;
            EXPECT_LE(cell[2].x, card[2].x - 12) << "day " << day;
        }
        // Probes a little inside each side edge, at the height of the month's title row.
        const float titleY =
            UI::Testing::UiScreen::CentreOf(
                static_cast<Engine::UI::RectTransform&>(window.GetCurrentMonth()->MonthInfo()->Title()->GetTransform()))
                .y;
        const float cupY = (cup[0].y + cup[1].y) / 2;
        for (const auto& [x, y, key, what] :
             {std::tuple{card[0].x + 4, titleY, "back_calendar_month", "the card's left edge"},
              std::tuple{card[2].x - 4, titleY, "back_calendar_month", "the card's right edge"},
              std::tuple{cup[0].x + 4, cupY, "back_calendar_cup", "the cup band's left edge"},
              std::tuple{cup[2].x - 4, cupY, "back_calendar_cup", "the cup band's right edge"}}) {
            UI::Testing::ExpectPixel(*LastShot, safe, {x, y}, Theme(key), what, 6);
        }
        // Beside the card the window's background shows as at the screen's
        // edges, a little darker than the card's white.
        const auto white = Theme("back_calendar_month").ToColor32();
        const int row = LastShot->Height() - 1 - static_cast<int>(titleY);
        const auto edge = LastShot->GetPixel(3, row);
        for (const float x : {card[0].x - 6, card[2].x + 6}) {
            SCOPED_TRACE(x);
            const auto got = LastShot->GetPixel(static_cast<int>(x), row);
            EXPECT_NEAR(got.r, edge.r, 4);
            EXPECT_NEAR(got.g, edge.g, 4);
            EXPECT_NEAR(got.b, edge.b, 4);
            EXPECT_GT(std::abs(got.r - white.r) + std::abs(got.g - white.g) + std::abs(got.b - white.b), 12)
                << "the card reaches here";
        }
    }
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
    // It comes down under the title and the arrows: the title's band shows the window's own colour, not the
    // toast's, and the previous-month arrow still pages.
    Shot("DailyChallengeCalendar-phone-portrait-toast-under-the-title");
    const auto toastColor = Theme("toast_background").ToColor32();
    const auto* title = UI::FindRect(window, "Title");
    const auto titleBand = title->GetWorldCorners();
    const auto probe = LastShot->GetPixel(static_cast<int>(titleBand[0].x) + 4,
                                          LastShot->Height() - 1 - static_cast<int>(titleBand[1].y - 3));
    EXPECT_GT(std::abs(probe.r - toastColor.r) + std::abs(probe.g - toastColor.g) + std::abs(probe.b - toastColor.b),
              24)
        << "the toast covers the title";
    const int month = window.CurrentMonthIndex();
    Screen->Click(UI::Testing::UiScreen::CentreOf(*UI::FindRect(window, "PrevArrow")));
    Screen->Frames(20);
    EXPECT_EQ(window.CurrentMonthIndex(), month - 1) << "the toast takes the arrow's tap";
    ASSERT_TRUE(window.IsToastShown());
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

// The loading bubble stays away while a toast is on screen; a toast that went
// at once with the window does not hold the bubble back on the next showing.
TEST_F(DailyChallengeCalendarWindowTest, TheLoadingBubbleWaitsOutAToastButNotOneGoneWithTheWindow) {
    Settings->SetUseCustomQfr(false);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    OpenScreen("phone-portrait");
    auto* window = &Open();
    auto* popover = UI::FindPart<Engine::UI::CanvasGroup>(*window, "Popover");
    ASSERT_NE(popover, nullptr);
    window->OnToastRequest(DateTime(2024, 3, 1), DailyChallengeToastType::error);
    ASSERT_TRUE(window->IsToastShown());
    Screen->Click(UI::Testing::UiScreen::CentreOf(*window->GetPlayButtonRect()));
    Screen->Frames(90);
    ASSERT_TRUE(window->IsLoadingActive());
    EXPECT_FALSE(popover->GetGameObject().ActiveSelf() && popover->alpha > 0) << "the bubble under the toast";
    ASSERT_TRUE(window->IsToastShown());
    Shot("DailyChallengeCalendar-loading-under-toast-phone-portrait");

    // The window goes with its toast still up, and comes again.
    Screen->manager->Back();
    Screen->Frames(30);
    ASSERT_FALSE(window->GetGameObject().ActiveSelf()) << "the calendar is still up";
    window = &Open();
    EXPECT_FALSE(window->IsToastShown());
    popover = UI::FindPart<Engine::UI::CanvasGroup>(*window, "Popover");
    Screen->Click(UI::Testing::UiScreen::CentreOf(*window->GetPlayButtonRect()));
    Screen->Frames(90);
    ASSERT_TRUE(window->IsLoadingActive());
    EXPECT_TRUE(popover->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(popover->alpha, 1) << "the bubble is held back by a toast no longer there";
    Shot("DailyChallengeCalendar-loading-bubble-phone-portrait");
    // The bubble's own colour at its left end, clear of its text, drawn at
    // its alpha over the card's white.
    const auto bubble = Theme("calendar_popover_background");
    const Engine::Color over{bubble.r * bubble.a + (1 - bubble.a), bubble.g * bubble.a + (1 - bubble.a),
                             bubble.b * bubble.a + (1 - bubble.a), 1};
    UI::Testing::ExpectPixel(
        *LastShot, Engine::Screen::SafeArea(),
        UI::Testing::UiScreen::CentreOf(static_cast<Engine::UI::RectTransform&>(popover->GetTransform())) +
            Engine::Vector2{-95, 0} * Screen->canvas->ScaleFactor(),
        over, "the bubble", 6);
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
