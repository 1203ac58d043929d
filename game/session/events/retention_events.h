#pragma once
// The four retention events of the analytics hub, checked by the app root at
// each native session start: five days played in a row once four days have passed since
// install ("days5_session1_each", once), a second session within two days
// of install ("session_nearest2days"), a session on the install day
// ("day1session") and one on the day after ("day2session", once). The days
// played in a row and the last day played are kept in the value store.

#include <cstdint>
#include <functional>
#include <optional>

#include "game/session/ports/local_clock.h"
#include "game/session/ports/value_store.h"

namespace Harrowdeck::Events {

class EventManagerHarrowdeck;

class RetentionEvents {
public:
    static constexpr const char* LastPlayedDayKey = "retention_last_played_day";
    static constexpr const char* DaysInARowKey = "retention_days_played_in_a_row";
    static constexpr const char* Days5SentKey = "retention_days5_session1_each_sent";
    static constexpr const char* Day2SentKey = "retention_day2session_sent";

    // `installDay`: the local day of install, none while unknown (no event
    // that needs it is sent); `sessionCount`: the analytics record's session counter.
    RetentionEvents(EventManagerHarrowdeck& hub, Session::IValueStore& store, const Session::ILocalClock& clock,
                    std::function<std::optional<Session::LocalDate>()> installDay,
                    std::function<std::int32_t()> sessionCount);

    // Whole local days from the install day to today; none while unknown.
    [[nodiscard]] std::optional<int> GetDaysSinceInstall() const;
    // Days played in a row up to today or yesterday; 0 after a gap.
    [[nodiscard]] int GetDaysPlayedInARow() const;
    // Records today as played (once a day).
    void SetLastPlayedDate();

    void Send5DaysWithSessionsIfNeeded();
    void Send2SessionsWithin2DaysIfNeeded();
    void SendSessionInFirstDay();
    void SendSessionInSecondDay();

    // Days since 1970-01-01 of a local date.
    static int DayNumber(const Session::LocalDate& date);

private:
    void Send(const char* name);

    EventManagerHarrowdeck& _hub;
    Session::IValueStore& _store;
    const Session::ILocalClock& _clock;
    std::function<std::optional<Session::LocalDate>()> _installDay;
    std::function<std::int32_t()> _sessionCount;
};

}  // namespace Harrowdeck::Events
