#pragma once
// Day, month and year of a Gregorian date in the tabular (civil) Hijri
// calendar, the arithmetic form with the Friday epoch of 16 July 622
// (Julian), through ICU's "islamic-civil" calendar.

#include <optional>

namespace Quillfern::Awards::Texts {

struct CalendarDate {
    int Day = 0;
    int Month = 0;  // 1..12
    int Year = 0;
    bool operator==(const CalendarDate&) const = default;
};

struct HijriCalendar {
    // The Hijri date of the Gregorian `date`; none when ICU cannot convert
    // it (a date outside the calendars' range, or ICU data missing).
    [[nodiscard]] static std::optional<CalendarDate> FromGregorian(const CalendarDate& date);
};

}  // namespace Quillfern::Awards::Texts
