#pragma once
// A calendar month and its days as the calendar's views see them.

#include <cstdint>
#include <vector>

#include "engine/core/date_time.h"

namespace Quillfern::DailyChallenge {

struct DailyChallengeCalendarDayData {
    Engine::DateTime Date;       // day N at 00:00
    Engine::DateTime MonthDate;  // day 1 at 00:00
    float Progress = 0.0F;
    // The day's completion is animated by the calendar instead of shown at once.
    bool IgnoreProgressForAnimation = false;
};

struct DailyChallengeCalendarMonthData {
    Engine::DateTime MonthDate;
    uint32_t MonthDateUnix = 0;  // the month key
    std::vector<DailyChallengeCalendarDayData> Days;
    bool IsAwardReceived = false;
    bool IsCompletedMonth = false;
    bool IsCompletedAllAvailableDays = false;
    // Empty cells before day 1 in a week row that starts on the culture's
    // first weekday (0..6).
    int FirstDayOfWeek = 0;
};

}  // namespace Quillfern::DailyChallenge
