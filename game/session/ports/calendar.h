#pragma once
// Proleptic Gregorian calendar arithmetic on plain dates, for the
// period stamps of the high-score records, done by Engine::DateTime. Ticks
// are 100-nanosecond units since 1 January of year 1, the form the stamps
// are stored in. Dates run from year 1 to 9999; a date that does not exist,
// or a result outside that range, throws std::out_of_range.

#include <cstdint>

#include "engine/core/date_time.h"
#include "game/session/ports/local_clock.h"

namespace Harrowdeck::Session::Calendar {

inline constexpr std::int64_t TicksPerDay = Engine::DateTime::TicksPerDay;

// Days since 1 January of year 1 (that day is 0).
[[nodiscard]] std::int64_t DaysFromDate(const LocalDate& date);
[[nodiscard]] LocalDate DateFromDays(std::int64_t days);
// 0 Sunday .. 6 Saturday.
[[nodiscard]] int Weekday(const LocalDate& date);
[[nodiscard]] LocalDate AddDays(const LocalDate& date, std::int64_t days);
// The Monday of the week holding `date`; a Sunday belongs to the week that
// began six days before.
[[nodiscard]] LocalDate MondayOfWeek(const LocalDate& date);
[[nodiscard]] std::int64_t MidnightTicks(const LocalDate& date);
// The date of a tick count; counts outside the calendar clamp to its first
// or last day.
[[nodiscard]] LocalDate DateFromTicks(std::int64_t ticks);

}  // namespace Harrowdeck::Session::Calendar
