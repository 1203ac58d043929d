/*
 * Turns local dates into day numbers and decides from them, the session counter and the stored
 * flags which retention events to send. In a session SetLastPlayedDate has to run before the
 * five-day check, or today is missing from the row. The five-day and second-day events leave a
 * flag in the store after sending; the other two rely on the exact session count instead.
 */
#include "game/session/events/retention_events.h"

#include "game/session/events/analytics_names.h"
#include "game/session/events/event_manager_harrowdeck.h"

namespace Harrowdeck::Events {

RetentionEvents::RetentionEvents(EventManagerHarrowdeck& hub, Session::IValueStore& store,
                                 const Session::ILocalClock& clock,
                                 std::function<std::optional<Session::LocalDate>()> installDay,
                                 std::function<std::int32_t()> sessionCount)
    : _hub(hub),
      _store(store),
      _clock(clock),
      _installDay(std::move(installDay)),
      _sessionCount(std::move(sessionCount)) {}

int RetentionEvents::DayNumber(const Session::LocalDate& date) {
    // Days from the civil calendar (proleptic Gregorian).
    const int y = date.Year - (date.Month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first: -1 falls in era -1, not
    // 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // March counts as month 0 and February as 11, which puts the leap day at the end of the
    // counted year.
    const int mp = (date.Month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + date.Day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
    // gives 0.
    return era * 146097 + doe - 719468;
}

std::optional<int> RetentionEvents::GetDaysSinceInstall() const {
    const auto install = _installDay ? _installDay() : std::nullopt;
    if (!install) return std::nullopt;
    return DayNumber(_clock.Today()) - DayNumber(*install);
}

int RetentionEvents::GetDaysPlayedInARow() const {
    const int today = DayNumber(_clock.Today());
    const int last = _store.GetInt(LastPlayedDayKey, -1);
    // A row that ended yesterday still counts, since today may yet be played.
    if (last != today && last != today - 1) return 0;
    return _store.GetInt(DaysInARowKey, 0);
}

void RetentionEvents::SetLastPlayedDate() {
    const int today = DayNumber(_clock.Today());
    const int last = _store.GetInt(LastPlayedDayKey, -1);
    if (last == today) return;
    // A row of 3 that reached yesterday becomes 4; after a gap it starts again at 1.
    const int inARow = last == today - 1 ? _store.GetInt(DaysInARowKey, 0) + 1 : 1;
    _store.SetInt(DaysInARowKey, inARow);
    _store.SetInt(LastPlayedDayKey, today);
}

void RetentionEvents::Send(const char* name) {
    _hub.Send(Session::AnalyticsEvent{name, {}});
}

void RetentionEvents::Send5DaysWithSessionsIfNeeded() {
    const auto days = GetDaysSinceInstall();
    // The install day is day 0, so day 4 is the fifth calendar day and the first on which a row of
    // five is possible.
    if (!days || *days < 4 || _store.GetBool(Days5SentKey, false) || GetDaysPlayedInARow() < 5) return;
    Send(EventNames::Days5Session1Each);
    _store.SetBool(Days5SentKey, true);
}

void RetentionEvents::Send2SessionsWithin2DaysIfNeeded() {
    const auto days = GetDaysSinceInstall();
    // Just the second session qualifies, on day 0, 1 or 2; a negative count, with today before the
    // install day, is refused.
    if (days && *days >= 0 && *days <= 2 && _sessionCount && _sessionCount() == 2)
        Send(EventNames::SessionNearest2days);
}

void RetentionEvents::SendSessionInFirstDay() {
    const auto days = GetDaysSinceInstall();
    if (days && *days == 0 && _sessionCount && _sessionCount() == 1) Send(EventNames::Day1session);
}

void RetentionEvents::SendSessionInSecondDay() {
    const auto days = GetDaysSinceInstall();
    if (!days || *days != 1 || _store.GetBool(Day2SentKey, false)) return;
    Send(EventNames::Day2session);
    _store.SetBool(Day2SentKey, true);
}

}  // namespace Harrowdeck::Events
