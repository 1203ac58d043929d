#include "game/session/ports/calendar.h"

namespace Harrowdeck::Session::Calendar {
namespace {

// Days from 1970-01-01 of a civil date (H. Hinnant's algorithm).
std::int64_t DaysFromEpoch(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

LocalDate DateFromEpochDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return LocalDate{static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

// 0001-01-01 counted from 1970-01-01.
const std::int64_t YearOneFromEpoch = DaysFromEpoch(1, 1, 1);

}  // namespace

std::int64_t DaysFromDate(const LocalDate& date) {
    return DaysFromEpoch(date.Year, static_cast<unsigned>(date.Month), static_cast<unsigned>(date.Day)) -
           YearOneFromEpoch;
}

LocalDate DateFromDays(std::int64_t days) { return DateFromEpochDays(days + YearOneFromEpoch); }

int Weekday(const LocalDate& date) {
    // 0001-01-01 was a Monday.
    const std::int64_t days = DaysFromDate(date);
    return static_cast<int>(((days % 7) + 7 + 1) % 7);
}

LocalDate AddDays(const LocalDate& date, std::int64_t days) { return DateFromDays(DaysFromDate(date) + days); }

LocalDate MondayOfWeek(const LocalDate& date) {
    const int weekday = Weekday(date);
    const int sinceMonday = weekday == 0 ? 6 : weekday - 1;
    return AddDays(date, -sinceMonday);
}

std::int64_t MidnightTicks(const LocalDate& date) { return DaysFromDate(date) * TicksPerDay; }

LocalDate DateFromTicks(std::int64_t ticks) {
    if (ticks < 0) ticks = 0;
    return DateFromDays(ticks / TicksPerDay);
}

}  // namespace Harrowdeck::Session::Calendar
