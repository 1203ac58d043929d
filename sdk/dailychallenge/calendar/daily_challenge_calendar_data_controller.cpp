/*
 * Builds the month records the calendar shows from the store's progress records, and picks the
 * month to open on and the months to animate. Events from the store and the date change drive it:
 * the months are refreshed first and the selection after them, because the selection is held as
 * indices into _months. While IsLevelCompleted is set, the month of the last finished deal takes
 * the place of the date asked for. ResetCalendarSelectedMonth and SetCalendarSelectedMonth end
 * that state.
 */
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"

#include <unicode/calendar.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"

namespace Quillfern::DailyChallenge {

using Engine::DateTime;

namespace {

// Compares year and month, so March 2023 and March 2024 differ while day and time play no part.
bool SameMonth(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

// Done: within Epsilon of 1.
bool IsDone(float progress) {
    return std::fabs(1.0F - progress) <= Constants::Epsilon;
}

}  // namespace

void DailyChallengeCalendarDataController::Initialize(std::shared_ptr<DailyChallengeDataController> dataController,
                                                      Core::Event<>& onDateChanged) {
    _dataController = std::move(dataController);
    _months.clear();
    // The month is refreshed before the selection, since UpdateSelectedMonth reads the completed
    // and award flags just written. Listeners are told last, when both agree.
    _subscriptions.push_back(
        _dataController->ProgressChanged.Subscribe([this](const DailyChallengeMonthDataModel&, const Date& date) {
            UpdateCurrentMonth(date);
            UpdateSelectedMonth(date);
            CalendarDataChanged.Raise();
        }));
    // Replaced data can have another first month, so the whole list is rebuilt rather than one
    // record updated.
    _subscriptions.push_back(_dataController->MigrationCompleted.Subscribe([this] {
        UpdateAllData();
        UpdateSelectedMonth(DailyChallengeTimeManager::Today());
        CalendarDataChanged.Raise();
    }));
    // An award change refreshes the month's record alone: the opening month stays where it is and
    // CalendarDataChanged is not raised.
    _subscriptions.push_back(_dataController->UpdateAwardState.Subscribe(
        [this](const DailyChallengeMonthDataModel&, const Date& date) { UpdateCurrentMonth(date); }));
    // Only notes the deal here. UpdateCurrentMonth and UpdateSelectedMonth read these two fields,
    // so the store has to raise LevelComplete before ProgressChanged for the won day to be held
    // back for its animation.
    _subscriptions.push_back(_dataController->LevelComplete.Subscribe([this](const Date& date, float progress) {
        CurrentLevelDate = date;
        IsLevelCompleted = std::fabs(1.0F - progress) < Constants::Epsilon;
    }));
    // FIXME: the theme service's theme-changed event should run the same
    // handler once the day colours are loaded from the theme.
    _subscriptions.push_back(onDateChanged.Subscribe([this] { OnDateChanged(); }));
    UpdateAllData();
    UpdateSelectedMonth(DailyChallengeTimeManager::Today());
}

void DailyChallengeCalendarDataController::OnDateChanged() {
    UpdateAllData();
    UpdateSelectedMonth(DailyChallengeTimeManager::Today());
    CalendarDataChanged.Raise();
}

int DailyChallengeCalendarDataController::GetCompletedDaysForMonth(const Date& month) const {
    return _dataController->GetCompletedDaysForMonth(month);
}

// ICU numbers weekdays from Sunday as 1, so subtracting UCAL_SUNDAY gives 0 for Sunday and 1 for
// Monday. The calendar is created for the default locale on each call, so a changed locale counts
// from the next month update.
int DailyChallengeCalendarDataController::GetFirstDayOfWeek() {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_FAILURE(status) || !calendar) return 0;
    const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    if (U_FAILURE(status)) return 0;
    return static_cast<int>(first) - static_cast<int>(UCAL_SUNDAY);
}

// The two dates may come in either order, as when the device date lies before the first month.
// From 5 February 2024 to 30 November 2023 the result is November, December, January and February,
// oldest first; two dates in one month give that month once.
std::vector<DateTime> DailyChallengeCalendarDataController::MonthsBetween(const Date& startDate, const Date& endDate) {
    const Date& from = startDate < endDate ? startDate : endDate;
    const Date& to = startDate < endDate ? endDate : startDate;
    std::vector<DateTime> months;
    int year = from.Year();
    int month = from.Month();
    while (year < to.Year() || (year == to.Year() && month <= to.Month())) {
        months.emplace_back(year, month, 1);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return months;
}

// Rebuilds from the oldest month up, so the order of _months is by date and the last entry is the
// latest month. Indices taken earlier may be stale afterwards, so callers select a month again.
void DailyChallengeCalendarDataController::UpdateAllData() {
    _months.clear();
    for (const auto& month :
         MonthsBetween(_dataController->Data().FirstMonthDateTime(), DailyChallengeTimeManager::Today())) {
        UpdateCurrentMonth(month);
    }
}

// Builds a complete new record from the store and then either overwrites the entry with the same
// key or appends it. Any day of the month may be passed.
void DailyChallengeCalendarDataController::UpdateCurrentMonth(const Date& monthDate) {
    const auto& record = _dataController->GetProgressForMonth(monthDate);
    const DateTime first(monthDate.Year(), monthDate.Month(), 1);
    const DateTime today = DailyChallengeTimeManager::Today();

    DailyChallengeCalendarMonthData month;
    month.MonthDate = first;
    month.MonthDateUnix = record.Key;
    month.IsAwardReceived = record.IsAwardReceived;
    month.IsCompletedMonth = record.IsCompletedMonth;
    // Adding 7 keeps the remainder from going negative. For a month starting on Sunday (0) in a
    // Monday-first culture (1) this is (0 - 1 + 7) % 7 = 6 empty cells.
    month.FirstDayOfWeek = (first.DayOfWeek() - GetFirstDayOfWeek() + 7) % 7;
    for (size_t i = 0; i < record.Days.size(); ++i) {
        DailyChallengeCalendarDayData day;
        day.Date = first.AddDays(static_cast<double>(i));
        day.MonthDate = first;
        day.Progress = record.Days[i];
        // Set for the day of the deal just completed, so a rebuild before the animation keeps that
        // day held back.
        day.IgnoreProgressForAnimation = IsLevelCompleted && day.Date == CurrentLevelDate;
        month.Days.push_back(day);
    }
    if (record.IsCompletedMonth) {
        month.IsCompletedAllAvailableDays = true;
    } else if (SameMonth(first, today)) {
        bool all = true;
        for (int d = 0; d < today.Day() && d < static_cast<int>(record.Days.size()); ++d) {
            all = all && IsDone(record.Days[static_cast<size_t>(d)]);
        }
        month.IsCompletedAllAvailableDays = all;
    }

    // Overwriting in place keeps the month's position, so OpeningMonthIndex and
    // MonthIndicesForAnimation remain valid after a single-month update.
    for (auto& existing : _months) {
        if (existing.MonthDateUnix == month.MonthDateUnix) {
            existing.Days = std::move(month.Days);
            existing.IsAwardReceived = month.IsAwardReceived;
            existing.IsCompletedMonth = month.IsCompletedMonth;
            existing.IsCompletedAllAvailableDays = month.IsCompletedAllAvailableDays;
            existing.FirstDayOfWeek = month.FirstDayOfWeek;
            return;
        }
    }
    _months.push_back(std::move(month));
}

// Appends without clearing, so both callers empty the list first. A month qualifies when it is
// complete and its award is not yet received.
void DailyChallengeCalendarDataController::AddAnimationIndices() {
    for (size_t i = 0; i < _months.size(); ++i) {
        if (_months[i].IsCompletedMonth && !_months[i].IsAwardReceived) {
            MonthIndicesForAnimation.push_back(static_cast<int>(i));
        }
    }
}

// A finished deal wins over the date passed in. When no month matches, the index becomes -1, with
// no fallback to the last month.
void DailyChallengeCalendarDataController::UpdateSelectedMonth(const Date& date) {
    MonthIndicesForAnimation.clear();
    int index = -1;
    const uint32_t key = DateTimeExtensions::GetMonthUnixDate(date);
    for (size_t i = 0; i < _months.size(); ++i) {
        if (IsLevelCompleted ? SameMonth(_months[i].MonthDate, CurrentLevelDate) : _months[i].MonthDateUnix == key) {
            index = static_cast<int>(i);
            break;
        }
    }
    AddAnimationIndices();
    OpeningMonthIndex = index;
}

// Walks back from the latest month past those with nothing left to play. If March is done up to
// today and February is not, February is chosen. When every month is done it falls back to the
// last one, and with no months at all the index is -1.
void DailyChallengeCalendarDataController::UpdatedOpeningMonthIndex() {
    MonthIndicesForAnimation.clear();
    int index = static_cast<int>(_months.size()) - 1;
    while (index >= 0 && (_months[static_cast<size_t>(index)].IsCompletedMonth ||
                          _months[static_cast<size_t>(index)].IsCompletedAllAvailableDays)) {
        --index;
    }
    if (index < 0) index = static_cast<int>(_months.size()) - 1;
    AddAnimationIndices();
    OpeningMonthIndex = index;
}

// The held-back day is released while CurrentLevelDate still names it; clearing the date first
// would leave no way to find it.
void DailyChallengeCalendarDataController::ResetCalendarSelectedMonth() {
    for (auto& month : _months) {
        if (!SameMonth(month.MonthDate, CurrentLevelDate)) continue;
        for (auto& day : month.Days) {
            if (day.Date == CurrentLevelDate) day.IgnoreProgressForAnimation = false;
        }
    }
    IsLevelCompleted = false;
    CurrentLevelDate = DateTime();
    UpdatedOpeningMonthIndex();
}

void DailyChallengeCalendarDataController::MarkDayShown(const Date& date) {
    for (auto& month : _months) {
        if (!SameMonth(month.MonthDate, date)) continue;
        for (auto& day : month.Days) {
            if (day.Date == date) day.IgnoreProgressForAnimation = false;
        }
    }
}

// Ends the finished-deal state, so a later UpdateSelectedMonth follows its date again. The
// animation list is left empty. The key is the exact timestamp of the date passed, so a mid-month
// date matches no month and the last one is opened.
void DailyChallengeCalendarDataController::SetCalendarSelectedMonth(const Date& monthDate) {
    IsLevelCompleted = false;
    MonthIndicesForAnimation.clear();
    const uint32_t key = DateTimeExtensions::ToUnixTimestamp(monthDate);
    OpeningMonthIndex = static_cast<int>(_months.size()) - 1;
    for (size_t i = 0; i < _months.size(); ++i) {
        if (_months[i].MonthDateUnix == key) {
            OpeningMonthIndex = static_cast<int>(i);
            break;
        }
    }
}

bool DailyChallengeCalendarDataController::IsAvailableDaysInCurrentMonth() const {
    const DateTime today = DailyChallengeTimeManager::Today();
    const auto& record = _dataController->GetProgressForMonth(today);
    for (int d = 0; d < today.Day() && d < static_cast<int>(record.Days.size()); ++d) {
        if (!IsDone(record.Days[static_cast<size_t>(d)])) return true;
    }
    return false;
}

// Counts from the store's records rather than from _months, so it reflects progress not yet copied
// into the calendar. On 10 May, with March, April and May all open, it gives 31 + 30 + 10 = 71.
int DailyChallengeCalendarDataController::GetAvailableDays() const {
    const DateTime today = DailyChallengeTimeManager::Today();
    const uint32_t todayKey = DateTimeExtensions::GetMonthUnixDate(today);
    int count = 0;
    for (const auto& [key, record] : _dataController->Data().Months) {
        if (record.IsCompletedMonth) continue;
        const size_t last =
            key == todayKey ? std::min(record.Days.size(), static_cast<size_t>(today.Day())) : record.Days.size();
        for (size_t d = 0; d < last; ++d) count += IsDone(record.Days[d]) ? 0 : 1;
    }
    return count;
}

}  // namespace Quillfern::DailyChallenge
