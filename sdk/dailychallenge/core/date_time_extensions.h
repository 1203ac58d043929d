#pragma once
// The module's date form: unsigned 32-bit seconds since 1970-01-01 00:00 of
// the same wall clock, with no time-zone conversion either way, and month
// keys (the seconds of a month's first day).

#include <cstdint>

#include "engine/core/date_time.h"

namespace Quillfern::DailyChallenge {

class DateTimeExtensions {
public:
    // Seconds from 1970-01-01 00:00 to the date's clock reading, fractions
    // cut, as 32 bits.
    [[nodiscard]] static uint32_t ToUnixTimestamp(const Engine::DateTime& date);
    // The date and time that many seconds after 1970-01-01 00:00.
    [[nodiscard]] static Engine::DateTime FromUnixTimestamp(uint32_t seconds);
    // A date on day 1 unchanged (time of day included); any other date gives
    // day 1 of its month at 00:00.
    [[nodiscard]] static Engine::DateTime GetMonthDate(const Engine::DateTime& date);
    // ToUnixTimestamp(GetMonthDate(date)): the month key.
    [[nodiscard]] static uint32_t GetMonthUnixDate(const Engine::DateTime& date);
    // The month key of a stored date.
    [[nodiscard]] static uint32_t GetMonthUnixDate(uint32_t seconds) {
        return GetMonthUnixDate(FromUnixTimestamp(seconds));
    }
    // The same seconds, signed and 64 bits wide, for dates that the stored
    // form cannot hold (before 1970, after 2106): a window asked of the
    // service is never wrapped into another century.
    [[nodiscard]] static int64_t ToUnixSeconds(const Engine::DateTime& date);
    // The date of signed seconds, held within the calendar's years 1 to 9999.
    [[nodiscard]] static Engine::DateTime FromUnixSeconds(int64_t seconds);
};

class DailyChallengeTimeManager {
public:
    // The device's local date and time (QTime.Now).
    [[nodiscard]] static Engine::DateTime Now();
    // 00:00 of the current day.
    [[nodiscard]] static Engine::DateTime Today();
    // (year1 - year2) * 12 + month1 - month2.
    [[nodiscard]] static int MonthDifference(const Engine::DateTime& date1, const Engine::DateTime& date2);
    // Whole seconds from startTime to Now, cut toward zero.
    [[nodiscard]] static int64_t GetTime1S(const Engine::DateTime& startTime);
};

}  // namespace Quillfern::DailyChallenge
