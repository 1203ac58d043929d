#pragma once
// DailyChallengeCalendarDataController: which months the calendar shows
// (every month from the module data's first month to the current one), the
// month it opens on, the months whose cup waits for its animation, and the
// days still playable. Rebuilt on date changes and data replacement, updated
// month by month on progress and award changes. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_month_data.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeCalendarDataController {
public:
    using Date = Engine::DateTime;

    // Keeps the store, follows its ProgressChanged, MigrationCompleted,
    // UpdateAwardState and LevelComplete (in that order) and the root's
    // date change, then builds the months and selects today's.
    void Initialize(std::shared_ptr<DailyChallengeDataController> dataController, Core::Event<>& onDateChanged);

    [[nodiscard]] const std::vector<DailyChallengeCalendarMonthData>& GetMonthsData() const { return _months; }
    [[nodiscard]] const DailyChallengeCalendarMonthData& GetMonthByIndex(int index) const {
        return _months.at(static_cast<size_t>(index));
    }
    [[nodiscard]] int GetCompletedDaysForMonth(const Date& month) const;
    // The culture's first weekday, 0 (Sunday) to 6; 0 when it cannot be read.
    [[nodiscard]] static int GetFirstDayOfWeek();

    void UpdateAllData();
    void UpdateCurrentMonth(const Date& monthDate);
    // Opens on the date's month, or on the last completed deal's month.
    void UpdateSelectedMonth(const Date& date);
    // Forgets the last deal and opens on the latest month with playable days.
    void ResetCalendarSelectedMonth();
    void UpdatedOpeningMonthIndex();
    // The day's completed look is no longer held back for the star flight
    // (it landed, or none flies): later showings draw it at once. The month
    // pages draw copies of these records, so the calendar tells both.
    void MarkDayShown(const Date& date);
    // Opens on a month (day 1, 00:00), or the last month when it is not listed.
    void SetCalendarSelectedMonth(const Date& monthDate);
    // Day 1 of every month from the earlier date's month to the later's.
    [[nodiscard]] static std::vector<Date> MonthsBetween(const Date& startDate, const Date& endDate);

    // A day from 1 to today in today's month is not yet done.
    [[nodiscard]] bool IsAvailableDaysInCurrentMonth() const;
    // Open days of every month not marked complete; only days 1 to today
    // in the current month.
    [[nodiscard]] int GetAvailableDays() const;

    int OpeningMonthIndex = -1;
    std::vector<int> MonthIndicesForAnimation;
    bool IsLevelCompleted = false;
    Date CurrentLevelDate;  // the earliest date when none
    Core::Event<> CalendarDataChanged;

private:
    void AddAnimationIndices();
    void OnDateChanged();

    std::shared_ptr<DailyChallengeDataController> _dataController;
    std::vector<DailyChallengeCalendarMonthData> _months;
    std::vector<Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::DailyChallenge
