/*
 * Each function turns its input into an Engine::DateTime, at midnight when it starts from a date,
 * and leaves range checks and month lengths to that class. Only year, month and day are read back,
 * so a time of day is dropped.
 */
#include "game/session/ports/calendar.h"

#include <algorithm>

#include "engine/core/date_time.h"

namespace Harrowdeck::Session::Calendar {
namespace {

Engine::DateTime AtMidnight(const LocalDate& date) {
    return Engine::DateTime(date.Year, date.Month, date.Day);
}

LocalDate DateOf(const Engine::DateTime& time) {
    return LocalDate{time.Year(), time.Month(), time.Day()};
}

}  // namespace

std::int64_t DaysFromDate(const LocalDate& date) {
    return AtMidnight(date).Ticks() / TicksPerDay;
}

LocalDate DateFromDays(std::int64_t days) {
    return DateOf(Engine::DateTime(days * TicksPerDay));
}

int Weekday(const LocalDate& date) {
    return AtMidnight(date).DayOfWeek();
}

LocalDate AddDays(const LocalDate& date, std::int64_t days) {
    return DateOf(AtMidnight(date).AddTicks(days * TicksPerDay));
}

LocalDate MondayOfWeek(const LocalDate& date) {
    const int weekday = Weekday(date);
    // Days count from Sunday as 0, so Wednesday (3) goes back 2 days and Sunday goes back 6, not
    // forward 1.
    const int sinceMonday = weekday == 0 ? 6 : weekday - 1;
    return AddDays(date, -sinceMonday);
}

std::int64_t MidnightTicks(const LocalDate& date) {
    return AtMidnight(date).Ticks();
}

LocalDate DateFromTicks(std::int64_t ticks) {
    // Clamping first turns a negative count into day one instead of an exception.
    return DateOf(Engine::DateTime(std::clamp<std::int64_t>(ticks, 0, Engine::DateTime::MaxTicks)));
}

}  // namespace Harrowdeck::Session::Calendar
