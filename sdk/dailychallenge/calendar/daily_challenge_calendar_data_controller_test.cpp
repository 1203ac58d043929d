/*
 * Checks the calendar controller against a real store in a test folder, with the date set through
 * Now and the weekday rules through the ICU default locale. Tests call Start to create both
 * objects, then change progress, Now or the module data and read the months and indices back.
 * Changes written straight into a record raise no event, so those tests refresh the calendar
 * themselves before reading its months. Changes made through the store or DateChanged test the
 * event path.
 */
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <filesystem>

#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;

// Saves the process-wide default locale and restores it, so a culture set by one test does not
// reach the next.
class DailyChallengeCalendarTest : public Testing::DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        _locale = icu::Locale::getDefault();
        SetCulture("en_US");
    }
    void TearDown() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(_locale, status);
        DailyChallengeFolderTest::TearDown();
    }
    static void SetCulture(const char* name) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    // A fresh store (first start at Now) and a calendar over it.
    void Start(DailyChallengeSettings settings = {}) {
        // The module folder is emptied first so that the store finds no saved progress from an
        // earlier Start in the same test. Set Now and the culture before calling this, as the
        // months are built here.
        std::filesystem::remove_all(ModuleFolder());
        Calendar = std::make_unique<DailyChallengeCalendarDataController>();
        Data = std::make_shared<DailyChallengeDataController>(std::make_shared<DailyChallengeSettings>(settings));
        Data->Initialize();
        Calendar->Initialize(Data, DateChanged);
    }
    std::vector<DateTime> Shown() const {
        std::vector<DateTime> months;
        for (const auto& m : Calendar->GetMonthsData()) months.push_back(m.MonthDate);
        return months;
    }
    // Writes days 1 to lastDay straight into the store's record. No event is raised and
    // IsCompletedMonth is not set, so the calendar shows the change after UpdateCurrentMonth or
    // UpdateAllData.
    void Complete(int year, int month, int lastDay) {
        auto& record = Data->GetProgressForMonth(DateTime(year, month, 1));
        for (int d = 0; d < lastDay; ++d) record.Days[static_cast<size_t>(d)] = 1.0F;
    }

    // Members are destroyed in reverse order, so the calendar goes before the event and the store
    // it subscribed to.
    Core::Event<> DateChanged;
    std::shared_ptr<DailyChallengeDataController> Data;
    std::unique_ptr<DailyChallengeCalendarDataController> Calendar;

private:
    icu::Locale _locale;
};

TEST_F(DailyChallengeCalendarTest, TheCalendarRunsFromTheFirstMonthToTodaysAndOpensOnToday) {
    Start();  // 15 March 2024
    EXPECT_EQ(Shown(), (std::vector<DateTime>{DateTime(2023, 12, 1), DateTime(2024, 1, 1), DateTime(2024, 2, 1),
                                              DateTime(2024, 3, 1)}));
    // Today's month is the last of the four, at index 3.
    EXPECT_EQ(Calendar->OpeningMonthIndex, 3);
    // February 2024 has 29 days, as it falls in a leap year.
    EXPECT_EQ(Calendar->GetMonthByIndex(2).Days.size(), 29U);
    EXPECT_EQ(Calendar->GetMonthByIndex(0).MonthDateUnix, DateTimeExtensions::ToUnixTimestamp(DateTime(2023, 12, 1)));
    // The month records exist from now on.
    EXPECT_EQ(Data->Data().Months.size(), 4U);

    Now = DateTime(2021, 5, 3);
    DailyChallengeSettings fixed;
    fixed._useStaticData = true;
    Start(fixed);
    // January to May 2021: the static data's first month is January, and Now is in May.
    EXPECT_EQ(Shown().size(), 5U);
    EXPECT_EQ(Shown().front(), DateTime(2021, 1, 1));

    // A device date before the first month: from the current month to the first.
    Now = DateTime(2024, 3, 15);
    Start();
    Now = DateTime(2023, 10, 2);
    // The first month stays December 2023 while today moves to October, so the range runs
    // backwards and has to be swapped to come out oldest first.
    DateChanged.Raise();
    EXPECT_EQ(Shown().front(), DateTime(2023, 10, 1));
    EXPECT_EQ(Shown().back(), DateTime(2023, 12, 1));
}

TEST_F(DailyChallengeCalendarTest, FirstDayOfWeekCountsTheEmptyCellsBeforeDayOne) {
    Now = DateTime(2024, 9, 20);
    struct Case {
        const char* culture;
        DateTime month;
        int expected;
    };
    const Case cases[] = {
        {"de_DE", DateTime(2024, 4, 1), 0},  // a Monday, Monday-first
        {"en_US", DateTime(2024, 4, 1), 1},  // a Monday, Sunday-first
        {"de_DE", DateTime(2024, 9, 1), 6},  // a Sunday, Monday-first
        {"en_US", DateTime(2024, 9, 1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + std::to_string(c.month.Month()));
        // Set before Start, because FirstDayOfWeek is worked out while the months are being built.
        SetCulture(c.culture);
        Start();
        for (const auto& m : Calendar->GetMonthsData()) {
            if (m.MonthDate == c.month) {
                EXPECT_EQ(m.FirstDayOfWeek, c.expected);
            }
        }
    }
}

TEST_F(DailyChallengeCalendarTest, AvailableDaysCountOnlyOpenDaysUpToToday) {
    Now = DateTime(2024, 5, 10, 9, 0);
    DailyChallengeSettings settings;
    settings._monthBeforeInstallDate = 2;  // March (31), April (30), May (31)
    Start(settings);
    EXPECT_EQ(Calendar->GetAvailableDays(), 31 + 30 + 10);
    EXPECT_TRUE(Calendar->IsAvailableDaysInCurrentMonth());

    // All ten days up to today are done, so May adds nothing to the count although its later days
    // are still open.
    Complete(2024, 5, 10);
    Calendar->UpdateCurrentMonth(DateTime(2024, 5, 1));
    EXPECT_FALSE(Calendar->IsAvailableDaysInCurrentMonth());
    EXPECT_TRUE(Calendar->GetMonthsData().back().IsCompletedAllAvailableDays);
    EXPECT_EQ(Calendar->GetAvailableDays(), 31 + 30);

    // Days are indexed from 0, so index 6 is day 7. Half progress still counts as open.
    Data->GetProgressForMonth(DateTime(2024, 5, 1)).Days[6] = 0.5F;  // day 7 open again
    Calendar->UpdateCurrentMonth(DateTime(2024, 5, 1));
    EXPECT_TRUE(Calendar->IsAvailableDaysInCurrentMonth());
    EXPECT_FALSE(Calendar->GetMonthsData().back().IsCompletedAllAvailableDays);

    // A month marked complete counts no days, even with a day below 1.
    auto& march = Data->GetProgressForMonth(DateTime(2024, 3, 1));
    march.IsCompletedMonth = true;
    // April's 30 days and day 7 of May. The count reads the store directly, so no calendar update
    // is needed after marking March.
    EXPECT_EQ(Calendar->GetAvailableDays(), 30 + 1);
}

TEST_F(DailyChallengeCalendarTest, WinningAnOlderDealSelectsItsMonthAndMarksItsDay) {
    Start();  // 15 March 2024
    // Every day of February but the 3rd is done, so the win below completes the month and makes
    // its cup due for animation.
    Complete(2024, 2, 29);
    Data->GetProgressForMonth(DateTime(2024, 2, 1)).Days[2] = 0.0F;
    int changed = 0;
    auto s = Calendar->CalendarDataChanged.Subscribe([&] { ++changed; });
    Data->UpdateProgressForDay(DateTime(2024, 2, 3), 1.0F);

    // The win must reach listeners as a single change, although the store raises several events
    // for it.
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(Calendar->IsLevelCompleted);
    EXPECT_EQ(Calendar->CurrentLevelDate, DateTime(2024, 2, 3));
    // February at index 2 opens rather than today's March at index 3, because the finished deal
    // takes precedence.
    EXPECT_EQ(Calendar->OpeningMonthIndex, 2);
    EXPECT_EQ(Calendar->MonthIndicesForAnimation, std::vector<int>{2});
    const auto& feb = Calendar->GetMonthByIndex(2);
    EXPECT_TRUE(feb.IsCompletedMonth);
    EXPECT_TRUE(feb.Days[2].IgnoreProgressForAnimation);
    EXPECT_FALSE(feb.Days[3].IgnoreProgressForAnimation);

    // The cup handed over: the month leaves the animation list.
    Data->UpdateAwardStateForMonth(DateTime(2024, 2, 1), true);
    EXPECT_TRUE(Calendar->GetMonthByIndex(2).IsAwardReceived);

    Calendar->ResetCalendarSelectedMonth();
    EXPECT_FALSE(Calendar->IsLevelCompleted);
    EXPECT_EQ(Calendar->CurrentLevelDate, DateTime());
    EXPECT_FALSE(Calendar->GetMonthByIndex(2).Days[2].IgnoreProgressForAnimation);
    // February is still complete, but its award has been received, so rebuilding the list leaves
    // it out.
    EXPECT_TRUE(Calendar->MonthIndicesForAnimation.empty());
    EXPECT_EQ(Calendar->OpeningMonthIndex, 3);  // March still has open days
}

TEST_F(DailyChallengeCalendarTest, OpeningMonthSkipsCompletedMonthsAndFallsBackToTheLast) {
    Start();  // 15 March 2024
    Complete(2024, 3, 15);
    // Needed because Complete raises no event, and the opening month is chosen from the calendar's
    // own copies.
    Calendar->UpdateAllData();
    Calendar->UpdatedOpeningMonthIndex();
    EXPECT_EQ(Calendar->OpeningMonthIndex, 2);  // February has open days

    for (int month : {12, 1, 2}) {
        const int year = month == 12 ? 2023 : 2024;
        Complete(year, month, DateTime::DaysInMonth(year, month));
        Data->GetProgressForMonth(DateTime(year, month, 1)).IsCompletedMonth = true;
    }
    Calendar->UpdateAllData();
    Calendar->UpdatedOpeningMonthIndex();
    // Nothing is left to play in any month, so the search runs off the front and falls back to the
    // last index.
    EXPECT_EQ(Calendar->OpeningMonthIndex, 3);

    Calendar->SetCalendarSelectedMonth(DateTime(2024, 1, 1));
    EXPECT_EQ(Calendar->OpeningMonthIndex, 1);
    // The two ways of selecting differ for a month that is not listed: this one opens the last
    // month, while UpdateSelectedMonth reports -1.
    Calendar->SetCalendarSelectedMonth(DateTime(2022, 1, 1));
    EXPECT_EQ(Calendar->OpeningMonthIndex, 3);
    Calendar->UpdateSelectedMonth(DateTime(2022, 1, 1));
    EXPECT_EQ(Calendar->OpeningMonthIndex, -1);
}

TEST_F(DailyChallengeCalendarTest, ADateChangeOrADataReplacementRebuildsTheMonths) {
    Start();  // 15 March 2024
    int changed = 0;
    auto s = Calendar->CalendarDataChanged.Subscribe([&] { ++changed; });
    Now = DateTime(2024, 4, 1, 0, 0, 5);
    DateChanged.Raise();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Shown().size(), 5U);
    // The new month is appended as the fifth entry, and the opening index moves to it.
    EXPECT_EQ(Calendar->OpeningMonthIndex, 4);

    // Works on a copy; handing it to SetModuleData replaces the store's data and makes the
    // calendar rebuild. With February as the first month, February, March and April remain.
    auto data = Data->Data();
    data.FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(DateTime(2024, 2, 1));
    Data->SetModuleData(data);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Shown().size(), 3U);
}

TEST(DailyChallengeCalendarMonths, MonthsBetweenCountsYearsAndMonthsOnly) {
    using C = DailyChallengeCalendarDataController;
    // The start is later than the end by days and hours, yet both lie in March, so one month comes
    // back.
    EXPECT_EQ(C::MonthsBetween(DateTime(2024, 3, 31, 23, 0), DateTime(2024, 3, 1)),
              std::vector<DateTime>{DateTime(2024, 3, 1)});
    EXPECT_EQ(C::MonthsBetween(DateTime(2024, 2, 5), DateTime(2023, 11, 30)),
              (std::vector<DateTime>{DateTime(2023, 11, 1), DateTime(2023, 12, 1), DateTime(2024, 1, 1),
                                     DateTime(2024, 2, 1)}));
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
