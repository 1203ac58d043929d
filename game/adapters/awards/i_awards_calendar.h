#pragma once
// IAwardsCalendar: the daily-challenge calendar as the awards side opens it
// from a tapped monthly cup. The daily-challenge side implements it over the
// module's UI controller and binds it in the container; without a binding a
// cup opens nothing.

#include <cstdint>

#include "sdk/core/type_key.h"

namespace Harrowdeck::Adapters::Awards {

// Where the calendar was opened from, as the daily-challenge module counts placements.
inline constexpr int CalendarPlacementAwards = 4;

struct AwardsCalendarRequest {
    int Placement = CalendarPlacementAwards;
    // The month to show: its first day at 00:00, in seconds since 1970-01-01
    // of the device's wall clock (no time-zone conversion).
    std::uint32_t MonthDate = 0;
    // No anchor corners: the calendar opens without a flight from a banner.
    bool WithAnchors = false;
    bool ResetSelectedMonth = true;
    bool AutoClickPlay = false;
};

class IAwardsCalendar {
    QF_TYPE(IAwardsCalendar);

public:
    virtual ~IAwardsCalendar() = default;
    virtual void OpenCalendar(const AwardsCalendarRequest& request) = 0;
};

}  // namespace Harrowdeck::Adapters::Awards
