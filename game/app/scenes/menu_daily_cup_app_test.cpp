// A won day that completes its month, in the running app: the clock stands
// on the month's last day with every other day done; today's deal is won
// from the banner, the win screen leads to the calendar, whose month page
// plays its cup sequence and hands the cup to the cup window
// ("dc_get_award"). That window cannot be closed before its animation ends;
// then its collect button leads back to the calendar with the month's award
// taken.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/daily_app.h"
#include "sdk/core/q_time.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::DailyChallenge::DailyChallengeCupWindow;

class MenuDailyCupApp : public Testing::DailyApp,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    // The module's clock runs on from noon of this month's last day.
    MenuDailyCupApp() {
        const auto now = Engine::DateTime::Now();
        Today = Engine::DateTime(now.Year(), now.Month(), Engine::DateTime::DaysInMonth(now.Year(), now.Month()));
        const auto shift = Today.AddSeconds(12 * 3600).Ticks() - now.Ticks();
        Quillfern::Core::QTime::SetClock([shift] { return Engine::DateTime::Now().AddTicks(shift); });
    }
    void TearDown() override {
        DailyApp::TearDown();
        Quillfern::Core::QTime::SetClock({});
    }
    // The cup window on top of the menu's windows.
    static DailyChallengeCupWindow* CupWindow() {
        auto* windows = MenuWindowsManager();
        return windows ? dynamic_cast<DailyChallengeCupWindow*>(windows->GetTop()) : nullptr;
    }
    static bool AwardTaken(const Engine::DateTime& month) {
        return Controller()
            ->DataController()
            ->GetProgressForMonth(Engine::DateTime(month.Year(), month.Month(), 1))
            .IsAwardReceived;
    }
};

TEST_P(MenuDailyCupApp, WinningTheMonthsLastDayBringsTheCupWindowWhoseCollectLeadsBackToTheCalendar) {
    const std::string device = GetParam().first;
    const std::string language = GetParam().second;
    const std::string shot = language + "-" + device;
    UseNewLoopScreen(device, language);
    ReachTheMenu(0.0f);
    for (int day = 1; day < Today.Day(); ++day)
        Sender()->ChangeLevelProgress(Engine::DateTime(Today.Year(), Today.Month(), day), 1.0f);
    ASSERT_FALSE(AwardTaken(Today));

    // Today's deal from the banner, won.
    ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
    pump.StepFor(1.0);
    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return DailyGameRuns(); }, 900)) << "the banner started no daily game";
    Settle();
    EXPECT_EQ(SelectedDay(), (Session::LocalDate{Today.Year(), Today.Month(), Today.Day()}));
    SolveTable();
    auto& win = EnteredWindow();
    pump.StepFor(4);
    Shoot("DailyMonthWon-" + shot);
    // The win screen names the won day.
    const std::string day = std::to_string(Today.Day());
    const std::string won = TextOf(win, "DescriptionLabel");
    EXPECT_NE(won.find(day), std::string::npos) << "the win screen names another day: " << won;
    EXPECT_EQ(Controller()->DataController()->GetProgressForDay(Today), 1.0f) << "the won day stored no progress";
    EXPECT_FALSE(AwardTaken(Today)) << "the award was taken before the cup was shown";

    // The win screen leads to the calendar, which plays the month's cup and opens the cup window.
    Press(win, "ContinueButton");
    ASSERT_TRUE(pump.StepUntil([] { return TopScreen() == DailyChallengeCupWindow::ScreenName; }, 1800))
        << "no cup window came; on top: " << TopScreen();
    auto* cup = CupWindow();
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(AwardTaken(Today)) << "the cup window opened with the award still to take";

    // Neither back nor collect closes it while it plays.
    MenuWindowsManager()->BackKey();
    pump.StepFor(0.2);
    ASSERT_EQ(CupWindow(), cup) << "back closed the cup window during its animation";
    auto* collect = Engine::FindPart<Engine::UI::RectTransform>(*cup, "CollectButton");
    ASSERT_NE(collect, nullptr);
    TapUi(*collect);
    pump.StepFor(0.2);
    ASSERT_EQ(CupWindow(), cup) << "collect closed the cup window during its animation";

    ASSERT_TRUE(pump.StepUntil([&] { return cup->CanBeClosed(); }, 300)) << "the cup window never unlocked";
    ASSERT_NE(cup->CupImage(), nullptr);
    EXPECT_TRUE(pump.StepUntil([&] { return cup->CupImage()->IsShowingPicture(); }, 300))
        << "the month's cup picture never came";
    pump.StepFor(1.0);
    Shoot("DailyCupWindow-" + shot);
    ExpectShownTextsFit(*cup);
    ASSERT_NE(cup->Description(), nullptr);
    EXPECT_EQ(cup->Description()->GetText().find('{'), std::string::npos)
        << "an unfilled description: " << cup->Description()->GetText();
    // The cup stands where its picture was drawn: within the screen, its middle unlike the window's corner.
    {
        pump.Step(Frame);
        auto frame = driver->Frames().Capture();
        ASSERT_NE(frame, nullptr);
        auto& picture = static_cast<Engine::UI::RectTransform&>(cup->CupPicture()->GetTransform());
        const auto c = picture.GetWorldCorners();
        EXPECT_GE(c[0].x, 0.0f);
        EXPECT_LE(c[2].x, static_cast<float>(frame->Width()));
        EXPECT_GT(c[2].x - c[0].x, 40.0f) << "the cup is drawn tiny";
        const auto middle = PixelAt(frame, Centre(picture));
        const auto corner = PixelAt(frame, {4, 4, 0});
        EXPECT_NE(std::vector<int>({middle.r, middle.g, middle.b}), std::vector<int>({corner.r, corner.g, corner.b}))
            << "nothing drawn at the cup";
    }

    // Collect: back to the calendar, on the month, its own cup shown again.
    TapUi(*collect);
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 300))
        << "collect left no calendar; on top: " << TopScreen();
    pump.StepFor(1.0);
    Shoot("DailyCupCollected-" + shot);
    EXPECT_FALSE(MenuWindowsManager()->IsOpened<DailyChallengeCupWindow>());
    const auto& shown = Controller()->CalendarDataController()->GetMonthByIndex(Calendar()->CurrentMonthIndex());
    EXPECT_EQ(shown.MonthDate.Month(), Today.Month());
    auto* month = Calendar()->GetCurrentMonth();
    ASSERT_TRUE(month && month->CupImage());
    EXPECT_TRUE(month->CupImage()->GetGameObject().ActiveInHierarchy()) << "the month page's cup stayed hidden";

    // The calendar takes the back key again: the main menu.
    MenuWindowsManager()->BackKey();
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300))
        << "back left no main menu; on top: " << TopScreen();
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuDailyCupApp,
                         ::testing::Values(std::pair{"phone-portrait", "en"}, std::pair{"tablet-landscape", "en"},
                                           std::pair{"phone-portrait", "de"}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.first) + info.param.second;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
