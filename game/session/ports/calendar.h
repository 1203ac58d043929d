#pragma once
// Proleptic Gregorian calendar arithmetic on plain dates, for the
// period stamps of the high-score records. Ticks are 100-nanosecond units
// since 1 January of year 1, the form the stamps are stored in.

#include <cstdint>

#include "game/session/ports/local_clock.h"

namespace Harrowdeck::Session::Calendar {

inline constexpr std::int64_t TicksPerDay = 864'000'000'000LL;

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
// The date of a tick count (negative counts clamp to the first day).
[[nodiscard]] LocalDate DateFromTicks(std::int64_t ticks);

}  // namespace Harrowdeck::Session::Calendar
