// The month page and its day cells on their own (no module behind them):
// the grid keys from the month's first weekday, the selection rule, the
// ring of a started day, the look held back for the star flight, taps that
// are ignored, and the weekday row's spacing.

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/q_time.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_template.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
namespace T = UI::Templates;

DailyChallengeCalendarMonthData Month(int year, int month, int firstDayOfWeek, std::vector<float> progress = {}) {
    DailyChallengeCalendarMonthData data;
    data.MonthDate = DateTime(year, month, 1);
    data.FirstDayOfWeek = firstDayOfWeek;
    for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
        const float p = static_cast<size_t>(day - 1) < progress.size() ? progress[static_cast<size_t>(day - 1)] : 0;
        data.Days.push_back({DateTime(year, month, day), data.MonthDate, p, false});
    }
    return data;
}

class DailyChallengeCalendarMonthTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
        Core::ScreenUtils::Reset();
        Core::QTime::SetClock([] { return DateTime(2026, 3, 15, 10, 0); });
        Colors->UpdateColors();
        Page = T::Child(*Ui.canvasObject, "Page", {0, 0}, {0, 1}, {375, 0});
    }
    void TearDown() override {
        Core::QTime::SetClock({});
        Core::ScreenUtils::Reset();
    }
    DailyChallengeCalendarMonthBehaviour& Show(const DailyChallengeCalendarMonthData& month) {
        Record = std::make_shared<DailyChallengeCalendarMonthViewData>(month, Colors);
        Record->IsSubscribe = [this] { return Subscribed; };
        if (!View) View = BuildDailyChallengeCalendarMonth(*Page);
        View->SetData(*Record);
        Ui.Step();
        return *View;
    }
    [[nodiscard]] DateTime Selected() const {
        auto* day = View->SelectedDay();
        return day && day->Data() ? day->Data()->Date : DateTime();
    }

    Engine::UI::Testing::UiFixture Ui{375, 667};
    std::shared_ptr<DailyChallengeCalendarDayColorConfig> Colors =
        std::make_shared<DailyChallengeCalendarDayColorConfig>();
    std::shared_ptr<Engine::GameObject> Page;
    std::shared_ptr<DailyChallengeCalendarMonthViewData> Record;
    std::shared_ptr<DailyChallengeCalendarMonthBehaviour> View;
    bool Subscribed = true;
};

TEST_F(DailyChallengeCalendarMonthTest, TheGridIsKeyedFromTheFirstWeekdayAndCellsPastTheMonthHide) {
    struct Case {
        int year, month, firstDayOfWeek, firstKey, lastKey, shown;
    };
    for (const auto& c : {Case{2026, 2, 0, 0, 30, 28}, Case{2026, 1, 5, 5, 35, 31}}) {
        SCOPED_TRACE(c.month);
        auto& view = Show(Month(c.year, c.month, c.firstDayOfWeek));
        const auto& keys = view.Layout()->DaysRects;
        EXPECT_EQ(keys.begin()->first, c.firstKey);
        EXPECT_EQ(keys.rbegin()->first, c.lastKey);
        int shown = 0;
        for (const auto& cell : view.Days()) shown += cell->GetGameObject().ActiveSelf();
        EXPECT_EQ(shown, c.shown);
        // Key k: column k mod 7, row k div 7.
        const auto* first = keys.at(c.firstKey);
        const auto* below = keys.at(c.firstKey + 7);
        EXPECT_FLOAT_EQ(first->AnchoredPosition().x, below->AnchoredPosition().x);
        EXPECT_LT(below->AnchoredPosition().y, first->AnchoredPosition().y);
    }
}

TEST_F(DailyChallengeCalendarMonthTest, TheSelectionFollowsTheMonthsRule) {
    std::vector<float> done(31, 1.0F);
    struct Case {
        const char* name;
        DailyChallengeCalendarMonthData month;
        bool completedMonth, completedAvailable;
        DateTime completedLevel, want;
    };
    auto current = Month(2026, 3, 0, {1, 1, 1, 0.999F});
    auto allUpToToday = Month(2026, 3, 0, std::vector<float>(15, 1.0F));
    const Case cases[] = {
        {"today unfinished", current, false, false, DateTime(), DateTime(2026, 3, 15)},
        {"all days up to today done", allUpToToday, false, true, DateTime(), DateTime(2026, 3, 15)},
        {"a past completed month", Month(2026, 1, 4, done), true, false, DateTime(), DateTime(2026, 1, 31)},
        {"back from a completed level", current, false, false, DateTime(2026, 3, 2), DateTime(2026, 3, 2)},
        {"a future month", Month(2026, 4, 3), false, false, DateTime(), DateTime()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto month = c.month;
        month.IsCompletedMonth = c.completedMonth;
        month.IsCompletedAllAvailableDays = c.completedAvailable;
        Record = std::make_shared<DailyChallengeCalendarMonthViewData>(month, Colors);
        Record->CompletedLevelDate = c.completedLevel;
        if (!View) View = BuildDailyChallengeCalendarMonth(*Page);
        View->SetData(*Record);
        if (c.want == DateTime()) {
            EXPECT_FALSE(View->SelectionMarker()->ActiveSelf());
        } else {
            EXPECT_EQ(Selected(), c.want);
            EXPECT_TRUE(View->SelectionMarker()->ActiveSelf());
        }
        EXPECT_EQ(Record->CompletedLevelDate, DateTime()) << "used once";
    }
    // 0.999 is not done: three days of the current month count.
    Show(current);
    EXPECT_EQ(View->MonthInfo()->ProgressText()->GetText(), "3/31");
}

TEST_F(DailyChallengeCalendarMonthTest, ADayShowsItsRingItsHeldBackLookAndIgnoresTapsItMayNotTake) {
    auto month = Month(2026, 3, 0, {0.999F, 1});
    auto& view = Show(month);
    auto& started = *view.Days()[0];
    EXPECT_TRUE(started.IsRingShown());
    EXPECT_FLOAT_EQ(started.ProgressFill(), 0.975F);
    EXPECT_NEAR(UI::FindObject(started, "Knob")->GetTransform().LocalEulerAngles().z, -351, 1e-3);

    // Done but held back for the star flight: the number, no ring, no star.
    Record->Days[1].IgnoreProgressForAnimation = true;
    auto& held = *view.Days()[1];
    held.SetData(&Record->Days[1], DateTime(2026, 3, 15), false);
    EXPECT_FALSE(held.IsRingShown());
    EXPECT_FALSE(held.IsCompletedShown());
    view.UpdateDayStateAfterStarAnimation(DateTime(2026, 3, 2));
    EXPECT_TRUE(view.Days()[1]->IsCompletedShown());

    // Taps: a locked day, and any day while the calendar takes no input.
    Ui.Step();
    auto tap = [&](DailyChallengeCalendarDayStarBehaviour& cell) {
        const auto c = cell.Rect()->GetWorldCorners();
        Ui.Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    };
    tap(*view.Days()[19]);
    EXPECT_EQ(Selected(), DateTime(2026, 3, 15));
    Subscribed = false;
    tap(*view.Days()[4]);
    EXPECT_EQ(Selected(), DateTime(2026, 3, 15));
    Subscribed = true;
    tap(*view.Days()[4]);
    EXPECT_EQ(Selected(), DateTime(2026, 3, 5));
    EXPECT_FALSE(view.Days()[14]->IsSelected());
}

TEST_F(DailyChallengeCalendarMonthTest, TheWeekdayLabelsAreSpacedEvenlyBetweenThePaddings) {
    auto row = T::Child(*Ui.canvasObject, "Row", {0, 0}, {0, 0}, {300, 20});
    auto layout = row->AddComponent<DailyChallengeCalendarRowLayoutController>();
    std::vector<std::shared_ptr<Engine::GameObject>> labels;
    for (int i = 0; i < 7; ++i) {
        labels.push_back(T::Child(*row, "Label", {0, 0}, {0, 1}, {34, 0}));
        layout->Rects[i] = &T::Rect(*labels.back());
    }
    layout->OnRectSizeChanged(300);
    // gap (300 - 40 - 238) / 6; label 6 at 20 + 6 * (34 + gap) plus half its width.
    EXPECT_NEAR(layout->Rects[6]->AnchoredPosition().x, 20 + 6 * (34 + 22.0F / 6) + 17, 1e-3);
    EXPECT_NEAR(layout->Rects[0]->AnchoredPosition().x, 37, 1e-3);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
