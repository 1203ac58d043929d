// The daily challenge in the main menu of the running app, against the
// stand-in content service and by injected taps: the banner in the
// carousel, the calendar it opens (a day played from there, the calendar
// again when that day's game goes back to the menu, back to the main menu),
// the calendar's tab bar, a monthly cup of the awards opening the calendar,
// and a partly played day continued through the continue-or-restart sheet.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/network_reachability.h"
#include "engine/ui/text.h"
#include "game/adapters/awards/harrowdeck_awards_adapter_challenges.h"
#include "game/adapters/awards/i_awards_calendar.h"
#include "game/adapters/dailychallenge/daily_level_provider.h"
#include "game/adapters/dailychallenge/daily_menu_banner.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/testing/daily_app.h"
#include "game/app/scenes/testing/look_checks.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/sheets/action_sheet_dc.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/popups/game_screen_popups.h"
#include "game/session/core/games_manager.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/awards/formats/records/abstract_award_model.h"
#include "sdk/awards/ui/cells/awards_cell_abstract.h"
#include "sdk/awards/ui/screen/awards_screen_vc.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/opening/daily_challenge_quill_popup_data.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_controller.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/standard/quill_popup.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Harrowdeck::App {
namespace {

using namespace Adapters::DailyChallenge;
using Quillfern::Core::ProjectContext;
using Quillfern::DailyChallenge::DailyChallengeCalendarWindow;
using Quillfern::DailyChallenge::PlayClickSource;

class MenuDailyApp : public Testing::DailyApp {};

// The whole way on a phone and a sideways tablet: a completed today makes the
// banner open the calendar; an earlier day is picked and played; the day's
// game sends the player back to the calendar, whose back key leads to the
// main menu.
class MenuDailyCalendarApp : public MenuDailyApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuDailyCalendarApp, TheBannerOpensTheCalendarWhereAnEarlierDayIsPlayedAndTheGameComesBackToIt) {
    if (Today.Day() == 1) GTEST_SKIP() << "on the first of a month there is no earlier day in the calendar";
    const std::string device = GetParam();
    UseNewLoopScreen(device);
    ReachTheMenu(1.0f);
    ASSERT_NE(MainMenu(), nullptr);
    RecordStarts();

    // The banner stands in the carousel, today done.
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
    pump.StepFor(1.0);
    EXPECT_EQ(BannerButtonText(), "Completed");
    Shoot("MenuDailyBanner-" + device);
    {
        pump.Step(Frame);
        auto frame = driver->Frames().Capture();
        ASSERT_NE(frame, nullptr);
        const auto& card = *BannerCard();
        const auto c = card.GetWorldCorners();
        EXPECT_GE(c[0].x, 0.0f);
        EXPECT_LE(c[2].x, static_cast<float>(frame->Width()));
        // The card is drawn where it stands: its middle differs from the menu just above it.
        const auto inside = PixelAt(frame, Centre(card));
        const auto above = PixelAt(frame, {Centre(card).x, c[2].y + 6, 0});
        EXPECT_NE(std::vector<int>({inside.r, inside.g, inside.b}), std::vector<int>({above.r, above.g, above.b}));
    }

    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 120)) << "the banner opened no calendar";
    pump.StepFor(1.0);
    EXPECT_FALSE(MenuWindowsManager()->IsOpened<Menus::MainScreenViewController>())
        << "the main menu stayed under the calendar";
    Shoot("MenuDailyCalendar-" + device);

    // Yesterday, then play.
    auto* month = Calendar()->GetCurrentMonth();
    ASSERT_NE(month, nullptr);
    const int yesterday = Today.Day() - 1;
    TapUi(*month->Days().at(static_cast<std::size_t>(yesterday - 1))->Rect());
    pump.StepFor(0.3);
    ASSERT_NE(Calendar()->GetPlayButtonRect(), nullptr);
    TapUi(*Calendar()->GetPlayButtonRect());
    ASSERT_TRUE(pump.StepUntil([] { return DailyGameRuns(); }, 900)) << "the calendar's play started no daily game";
    EXPECT_EQ(SelectedDay(), (Session::LocalDate{Today.Year(), Today.Month(), yesterday}));
    EXPECT_EQ(StartsReported(), std::vector<std::string>{std::to_string(yesterday) + " 2"});
    EXPECT_EQ(Sender()->LevelId(), std::to_string(FirstLevelId + yesterday));
    Settle();

    // Leaving the day's game: the menu opens on the calendar again.
    ProjectContext::GetInstance<Session::IMenuNavigator>()->GoToMenu(std::nullopt, "game_screen");
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 900)) << "the menu did not reopen the calendar";
    EXPECT_EQ(HarrowdeckSceneManager::DefaultScreenType, ScreenType::Main);
    pump.StepFor(1.0);

    // Back: the white fade, then the main menu with the dark status bar.
    MenuWindowsManager()->BackKey();
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 120))
        << "back left no main menu; on top: " << TopScreen();
    EXPECT_FALSE(MenuWindowsManager()->IsOpened<DailyChallengeCalendarWindow>());
    EXPECT_EQ(ProjectContext::GetInstance<Utils::UI::IUiUtilsAdapter>()->StatusBarStyle(),
              Quillfern::Core::StatusBarStyle::Dark);
}

// The calendar in a long language: the window's and the month's titles, the
// progress, weekday labels, days and play button stand inside the screen's
// safe area, and the texts keep to one line within their boxes' width.
class MenuDailyCalendarLooks : public MenuDailyApp,
                               public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MenuDailyCalendarLooks, TheCalendarsTextsFitTheirBoxesInsideTheSafeArea) {
    const std::string device = GetParam().first;
    UseNewLoopScreen(device, GetParam().second);
    ReachTheMenu(1.0f);
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
    pump.StepFor(1.0);
    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 120)) << "the banner opened no calendar";
    pump.StepFor(1.5);
    Shoot("MenuDailyCalendar-" + std::string(GetParam().second) + "-" + device);
    auto* month = Calendar()->GetCurrentMonth();
    ASSERT_NE(month, nullptr);
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
    const auto inside = [&](const Engine::UI::RectTransform& rect, const std::string& what) {
        const auto c = rect.GetWorldCorners();
        EXPECT_GE(c[0].x, safe.x - 0.5f) << what;
        EXPECT_GE(c[0].y, safe.y - 0.5f) << what;
        EXPECT_LE(c[2].x, safe.x + safe.width + 0.5f) << what;
        EXPECT_LE(c[2].y, safe.y + safe.height + 0.5f) << what;
    };
    std::vector<std::pair<Engine::UI::Text*, std::string>> texts;
    if (auto* header = Calendar()->GetTransform().Find("Title"))
        texts.emplace_back(header->GetGameObject().GetComponent<Engine::UI::Text>().get(), "window title");
    if (auto* info = month->MonthInfo()) texts = {{info->Title(), "title"}, {info->ProgressText(), "progress"}};
    for (auto* day : month->ShortDays()) texts.emplace_back(day, "weekday");
    for (const auto& [text, what] : texts) {
        if (text == nullptr || !text->GetGameObject().ActiveInHierarchy()) continue;
        SCOPED_TRACE(what + " \"" + text->GetText() + "\"");
        const auto& rect = static_cast<Engine::UI::RectTransform&>(text->GetTransform());
        inside(rect, what);
        const auto* layout = text->Layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_LE(layout->Width() / text->PixelScale(), rect.Size().x + 1.0f) << "wider than its box";
        EXPECT_EQ(layout->LineCount(), 1u) << "wrapped over its box";
    }
    for (const auto& day : month->Days())
        if (day->GetGameObject().ActiveInHierarchy()) inside(*day->Rect(), "day");
    auto* play = Calendar()->GetPlayButtonRect();
    if (play != nullptr && play->GetGameObject().ActiveInHierarchy()) inside(*play, "play button");

    // The arrows stand beside the month: on a tablet at the sides of its
    // centred column (the play button's width), not at the screen's edges.
    const auto arrow = [&](const char* name) {
        return dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(Calendar()->GetTransform(), name));
    };
    auto* previous = arrow("PrevArrow");
    auto* next = arrow("NextArrow");
    ASSERT_TRUE(previous && next && play);
    inside(*previous, "previous arrow");
    inside(*next, "next arrow");
    if (Quillfern::Core::ScreenUtils::IsTablet()) {
        const auto column = play->GetWorldCorners();
        EXPECT_GE(previous->GetWorldCorners()[0].x, column[0].x - 0.5f) << "the previous arrow left of the month";
        EXPECT_LE(next->GetWorldCorners()[2].x, column[2].x + 0.5f) << "the next arrow right of the month";
        EXPECT_LT(previous->GetWorldCorners()[2].x, next->GetWorldCorners()[0].x);
    }

    // The previous arrow pages to the month before, whose page is laid out alike.
    const int shown = Calendar()->CurrentMonthIndex();
    if (shown == 0) return;
    ASSERT_NE(month->MonthInfo(), nullptr);
    const std::string title = month->MonthInfo()->Title()->GetText();
    TapUi(*previous);
    pump.StepFor(1.2);
    EXPECT_EQ(Calendar()->CurrentMonthIndex(), shown - 1);
    Shoot("MenuDailyCalendarPreviousMonth-" + std::string(GetParam().second) + "-" + device);
    auto* before = Calendar()->GetCurrentMonth();
    ASSERT_NE(before, nullptr);
    ASSERT_NE(before->MonthInfo(), nullptr);
    EXPECT_NE(before->MonthInfo()->Title()->GetText(), title);
    inside(static_cast<Engine::UI::RectTransform&>(before->MonthInfo()->Title()->GetTransform()), "previous title");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuDailyCalendarLooks,
                         ::testing::Values(std::pair{"phone-portrait", "de"}, std::pair{"tablet-landscape", "ru"},
                                           std::pair{"tablet-portrait", "de"}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.first) + info.param.second;
                             std::erase(name, '-');
                             return name;
                         });

TEST_P(MenuDailyCalendarApp, TheCalendarsTabBarShowsTheMenusTabsWithTheDailyTabActiveAndItsMainTabLeadsHome) {
    using Quillfern::UI::TabBarButtonType;
    const std::string device = GetParam();
    UseNewLoopScreen(device);
    ReachTheMenu(0.0f);
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
    ASSERT_TRUE(MenuSceneContext::Current()->OpenCalendar());
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 120)) << "no calendar";
    pump.StepFor(1.0);
    auto* bar = Calendar()->TabBar();
    ASSERT_NE(bar, nullptr) << "the calendar has no tab bar";
    ASSERT_TRUE(bar->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Calendar()->GetGameObject().GetComponentsInChildren<Quillfern::UI::TabBarController>().size(), 1U)
        << "one bar on the calendar";
    // The main menu's tabs (the new loop: with Me), the daily one active.
    std::vector<TabBarButtonType> shown;
    for (auto* button : bar->Buttons()) shown.push_back(button->Type);
    EXPECT_EQ(shown, Sender()->GetTabBarButtons());
    EXPECT_EQ(shown, (std::vector<TabBarButtonType>{TabBarButtonType::Main, TabBarButtonType::DailyChallenge,
                                                    TabBarButtonType::Me}));
    ASSERT_NE(bar->ActualButton(), nullptr);
    EXPECT_EQ(bar->ActualButton()->Type, TabBarButtonType::DailyChallenge);
    Shoot("MenuDailyCalendarTabBar-" + device);
    {
        pump.Step(Frame);
        auto frame = driver->Frames().Capture();
        ASSERT_NE(frame, nullptr);
        auto& rect = static_cast<Engine::UI::RectTransform&>(bar->GetTransform());
        const auto c = rect.GetWorldCorners();
        // Along the bottom, under the play button, the bar's own green drawn over the calendar.
        EXPECT_NEAR(c[0].y, 0.0f, 1.0f);
        const auto play = Calendar()->GetPlayButtonRect()->GetWorldCorners();
        EXPECT_GE(play[0].y, c[1].y) << "the play button lies under the tab bar";
        const auto at = PixelAt(frame, {c[0].x + 3, (c[0].y + c[1].y) / 2 - 10, 0});
        EXPECT_NEAR(at.r, 23, 6);
        EXPECT_NEAR(at.g, 66, 6);
        EXPECT_NEAR(at.b, 43, 6);
    }

    // The daily tab again does nothing; the main tab leaves the calendar for the main menu.
    auto tab = [&](TabBarButtonType type) -> Engine::UI::RectTransform& {
        for (auto* button : bar->Buttons())
            if (button->Type == type) return button->RectTransform();
        ADD_FAILURE() << "no tab " << static_cast<int>(type);
        return bar->Buttons().front()->RectTransform();
    };
    TapUi(tab(TabBarButtonType::DailyChallenge));
    pump.StepFor(1.0);
    ASSERT_NE(Calendar(), nullptr) << "the daily tab left the calendar";
    TapUi(tab(TabBarButtonType::Main));
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300))
        << "the main tab left no main menu; on top: " << TopScreen();
    EXPECT_FALSE(MenuWindowsManager()->IsOpened<DailyChallengeCalendarWindow>());
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuDailyCalendarApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         Testing::DeviceTestName);

// A daily deal given up in German: today's game from the banner, stuck (what
// the hint button does on a table without moves), the no-moves popup over
// it names the day and leads to the calendar; the day's progress is back to
// nothing, so the banner offers to play it again.
class MenuDailyLossApp : public MenuDailyApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuDailyLossApp, AGivenUpDayShowsTheNoMovesPopupWhoseTextsFitAndItsButtonLeadsToTheCalendar) {
    const std::string device = GetParam();
    UseNewLoopScreen(device, "de");
    ReachTheMenu(0.0f);
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
    pump.StepFor(1.0);
    EXPECT_EQ(BannerButtonText(), "Spielen");
    ExpectTheBannerButtonHoldsItsText("MenuDailyBanner-de-" + device);
    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return DailyGameRuns(); }, 900)) << "the banner started no daily game";
    Settle();
    PlayOneMove();
    ASSERT_GT(Controller()->DataController()->GetProgressForDay(Today), 0.0f) << "the move stored no progress";

    auto* screen = GameSceneUi::Current() ? GameSceneUi::Current()->GameScreen() : nullptr;
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->hooks.OpenNoMovesPopup);
    screen->hooks.OpenNoMovesPopup(GameScreen::GameScreenVc::ScreenIdDefault);
    pump.StepFor(0.8);
    auto* windows = GameSceneUi::Current()->Windows();
    auto* popup = windows ? dynamic_cast<GameScreen::NoMovesVc*>(windows->GetTop()) : nullptr;
    ASSERT_NE(popup, nullptr) << "no no-moves popup over the stuck daily game";
    Shoot("DailyLost-de-" + device);
    EXPECT_EQ(Game().Result, Core::GameResult::Lost);
    EXPECT_EQ(Controller()->DataController()->GetProgressForDay(Today), 0.0f) << "the lost day kept its progress";

    ExpectShownTextsFit(*popup);

    // The popup's way out of a daily deal is the calendar.
    auto* leave =
        dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(popup->GetTransform(), "NewGameButton"));
    ASSERT_NE(leave, nullptr);
    TapUi(*leave);
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr || BannerCard() != nullptr; }, 900))
        << "the popup's button left neither for the calendar nor the menu; on top: " << TopScreen();
    pump.StepFor(1.5);
    Shoot("DailyLostThen-de-" + device);
    if (Calendar() == nullptr) {
        EXPECT_EQ(BannerButtonText(), "Spielen") << "the lost day is not offered again";
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuDailyLossApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         Testing::DeviceTestName);

// Today won on the table stays won: the day's record holds 1 once the win screen is up and after its game
// has gone back to the menu (its save deleted), and the banner then says the day is done.
TEST_F(MenuDailyApp, ADayWonOnTheTableStaysCompleteOnceItsGameIsGone) {
    UseNewLoopScreen("phone-portrait");
    ReachTheMenu(0.0f);
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
    pump.StepFor(1.0);
    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return DailyGameRuns(); }, 900)) << "the banner started no daily game";
    Settle();
    const auto dayRecord = [this] {
        return Controller()->DataController()->GetProgressForMonth(Today).Days.at(
            static_cast<std::size_t>(Today.Day() - 1));
    };
    EXPECT_FLOAT_EQ(dayRecord(), 0.0f);

    SolveTable();
    EnteredWindow();
    pump.StepFor(1.0);
    EXPECT_FLOAT_EQ(dayRecord(), 1.0f) << "the won day is not complete under the win screen";

    BackToMenu();
    EXPECT_FLOAT_EQ(dayRecord(), 1.0f) << "the won day fell back once its game was gone";
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
    pump.StepFor(1.0);
    EXPECT_EQ(BannerButtonText(), "Completed");
}

TEST_F(MenuDailyApp, APartlyPlayedTodayContinuesThroughTheSheetFromTheBanner) {
    UseNewLoopScreen("phone-portrait");
    ReachTheMenu(0.0f);
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
    pump.StepFor(1.0);
    EXPECT_EQ(BannerButtonText(), "Play");
    RecordStarts();

    // Nothing played yet: the banner starts today's deal at once.
    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return DailyGameRuns(); }, 900)) << "the banner started no daily game";
    Settle();
    PlayOneMove();
    const int moves = Game().Stats.MovesCount;
    ASSERT_GE(moves, 1);
    BackToMenu();

    // Partly played: the banner says continue, and its tap asks first.
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120));
    pump.StepFor(1.0);
    EXPECT_EQ(BannerButtonText(), "Continue");
    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return TopScreen() == "action_sheet_dc"; }, 120)) << "no sheet";
    pump.StepFor(0.6);
    Shoot("MenuDailySheet-phone-portrait");
    auto* sheet = dynamic_cast<Menus::ActionSheetDCVc*>(MenuWindowsManager()->GetTop());
    ASSERT_NE(sheet, nullptr);
    auto* next =
        dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(sheet->GetTransform(), "ContinueButton"));
    ASSERT_NE(next, nullptr);
    TapUi(*next);
    ASSERT_TRUE(pump.StepUntil([] { return DailyGameRuns(); }, 900)) << "continue started no daily game";
    Settle();
    // The same day's game goes on from its save.
    EXPECT_EQ(SelectedDay(), (Session::LocalDate{Today.Year(), Today.Month(), Today.Day()}));
    EXPECT_EQ(Game().Stats.MovesCount, moves);
    EXPECT_EQ(StartsReported(),
              (std::vector<std::string>{std::to_string(Today.Day()) + " 1", std::to_string(Today.Day()) + " 1"}));
}

TEST_F(MenuDailyApp, AMonthlyCupOpensTheCalendarOnItsMonth) {
    UseNewLoopScreen("phone-portrait");
    ReachTheMenu(0.0f);
    ASSERT_NE(MainMenu(), nullptr);
    ASSERT_NE(ProjectContext::GetInstance<Adapters::Awards::IAwardsCalendar>(), nullptr)
        << "the awards have no way to the calendar";
    // The cup is tapped in the trophy room, reached from the "Me" hub.
    auto* menu = MenuSceneContext::Current();
    ASSERT_NE(menu, nullptr);
    menu->OpenMe();
    ASSERT_TRUE(pump.StepUntil([&] { return menu->MenuWindows()->IsOpened<Quillfern::UI::MeWindowController>(); }, 120))
        << "no Me hub";
    // What a tapped cup of this month does: the trophy room closes and the calendar opens.
    int closed = 0;
    Adapters::Awards::HarrowdeckAwardsAdapterChallenges challenges(
        ProjectContext::GetInstance<Adapters::Awards::IAwardsCalendar>(), [&] { ++closed; });
    ASSERT_TRUE(challenges.OpenCalendar(Today.Year(), Today.Month()));
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 120)) << "the cup opened no calendar";
    pump.StepFor(1.0);
    const auto months = Controller()->CalendarDataController();
    ASSERT_NE(months, nullptr);
    const auto& shown = months->GetMonthByIndex(Calendar()->CurrentMonthIndex());
    EXPECT_EQ(shown.MonthDate.Year(), Today.Year());
    EXPECT_EQ(shown.MonthDate.Month(), Today.Month());
    EXPECT_NE(Calendar()->TabBar(), nullptr) << "opened from the awards, still with its tabs";
    EXPECT_FALSE(menu->MenuWindows()->IsOpened<Quillfern::UI::MeWindowController>())
        << "the Me hub stayed under the calendar";
    EXPECT_FALSE(menu->Windows()->IsOpened<Menus::MainScreenViewController>());
}

// The month's cup in the trophy room, reached from the "Me" hub: its cell
// shows the month's picture, and a tap on it closes the room and the hub and
// opens the calendar on that month.
TEST_F(MenuDailyApp, TheMonthsCupInTheTrophyRoomShowsItsPictureAndOpensTheCalendar) {
    UseNewLoopScreen("phone-portrait");
    ReachTheMenu(0.0f);
    auto* menu = MenuSceneContext::Current();
    ASSERT_NE(menu, nullptr);
    menu->OpenMe();
    ASSERT_TRUE(pump.StepUntil([&] { return menu->MenuWindows()->IsOpened<Quillfern::UI::MeWindowController>(); }, 120))
        << "no Me hub";
    pump.StepFor(1.0);
    auto* hub = dynamic_cast<Quillfern::UI::MeWindowController*>(menu->MenuWindows()->GetTop());
    ASSERT_TRUE(hub && hub->GetView());
    Engine::UI::RectTransform* entry = nullptr;
    for (const auto& label : hub->GetView()->GetComponentsInChildren<Engine::UI::Text>())
        if (label->GetText() == "Awards" && label->GetGameObject().ActiveInHierarchy())
            entry = static_cast<Engine::UI::RectTransform*>(&label->GetTransform());
    ASSERT_NE(entry, nullptr) << "the hub has no awards entry";
    TapUi(*entry);
    Quillfern::Awards::AwardsCellAbstract* cell = nullptr;
    ASSERT_TRUE(pump.StepUntil(
        [&] {
            auto* room = dynamic_cast<Quillfern::Awards::AwardsScreenVc*>(menu->MenuWindows()->GetTop());
            if (!room) return false;
            for (const auto& c : room->GetGameObject().GetComponentsInChildren<Quillfern::Awards::AwardsCellAbstract>())
                if (c->Award() && c->Award()->AwardId() == CupId && c->GetGameObject().ActiveInHierarchy())
                    cell = c.get();
            return cell != nullptr;
        },
        300))
        << "the trophy room shows no cell of the month's cup";
    pump.StepFor(1.5);
    Shoot("MenuDailyTrophyRoom-phone-portrait");

    TapUi(static_cast<Engine::UI::RectTransform&>(cell->GetTransform()));
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 300)) << "the cup opened no calendar";
    pump.StepFor(1.5);
    Shoot("MenuDailyCalendarFromTheCup-phone-portrait");
    const auto& shown = Controller()->CalendarDataController()->GetMonthByIndex(Calendar()->CurrentMonthIndex());
    EXPECT_EQ(shown.MonthDate.Year(), Today.Year());
    EXPECT_EQ(shown.MonthDate.Month(), Today.Month());
    EXPECT_FALSE(menu->MenuWindows()->IsOpened<Quillfern::UI::MeWindowController>());
    EXPECT_FALSE(menu->MenuWindows()->IsOpened<Quillfern::Awards::AwardsScreenVc>());
    // The month page's cup is the picture, not its placeholder.
    auto* cup = Calendar()->GetCurrentMonth() ? Calendar()->GetCurrentMonth()->CupImage() : nullptr;
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(pump.StepUntil([&] { return cup->IsShowingPicture(); }, 300)) << "the month's cup picture never came";
}

TEST_F(MenuDailyApp, TheModulesErrorPopupOpensOverTheMenuAndItsButtonTellsItIsDownAndClosesIt) {
    UseNewLoopScreen("phone-portrait");
    ReachTheMenu(0.0f);
    ASSERT_NE(MainMenu(), nullptr);
    std::vector<bool> states;
    auto token = Sender()->AppPopupStateChanged.Subscribe([&](bool up) { states.push_back(up); });
    Sender()->RequestLevelStartError(
        Today, Quillfern::DailyChallenge::DailyChallengeQuillPopupDataProvider::GetNoInternetPopupData(), nullptr);
    ASSERT_TRUE(pump.StepUntil([] { return TopScreen() == "dc_no_internet"; }, 60))
        << "no popup; on top: " << TopScreen();
    pump.StepFor(0.6);
    Shoot("MenuDailyErrorPopup-phone-portrait");
    auto* popup = MenuWindowsManager()->GetController<Quillfern::UI::QuillPopupController>();
    ASSERT_NE(popup, nullptr);
    auto* view = popup->View();
    ASSERT_TRUE(view && view->Title() && view->Button1Text());
    EXPECT_EQ(view->Title()->GetText(), "No connection");
    EXPECT_FALSE(view->Button2Container() && view->Button2Container()->ActiveInHierarchy())
        << "a one-button popup showed a second button";
    auto* button = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(view->GetTransform(), "Button1"));
    ASSERT_NE(button, nullptr);
    TapUi(*button);
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 120))
        << "the popup's button left the main menu covered; on top: " << TopScreen() << ", reports " << states.size();
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Harrowdeck::App
