/*
 * Both the date check and the calendar check come before any side effect, so a refused cup leaves
 * the hub's subscription and the trophy room as they were.
 */
#include "game/adapters/awards/harrowdeck_awards_adapter_challenges.h"

#include <stdexcept>

#include "engine/core/date_time.h"
#include "game/adapters/awards/i_awards_calendar.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"

namespace Harrowdeck::Adapters::Awards {

HarrowdeckAwardsAdapterChallenges::HarrowdeckAwardsAdapterChallenges(std::shared_ptr<IAwardsCalendar> calendar,
                                                                     std::function<void()> closeAwards,
                                                                     MeHubSource meHub)
    : _calendar(std::move(calendar)), _closeAwards(std::move(closeAwards)), _meHub(std::move(meHub)) {}

// The year is checked as a whole: 2106 is refused even though its January would still fit, and
// month 13 of 2024 gives none instead of rolling over into 2025.
std::optional<std::uint32_t> HarrowdeckAwardsAdapterChallenges::MonthStartDate(int year, int month) {
    // Unsigned 32-bit seconds reach into February 2106.
    if (month < 1 || month > 12 || year < 1970 || year > 2105) return std::nullopt;
    return Quillfern::DailyChallenge::DateTimeExtensions::ToUnixTimestamp(Engine::DateTime(year, month, 1));
}

bool HarrowdeckAwardsAdapterChallenges::OpenCalendar(int year, int month) {
    const auto date = MonthStartDate(year, month);
    if (!date || !_calendar) return false;
    // The hub is looked up at the tap, and an empty source or a null holder just skips this step.
    // It must stop following events before the room closes, because that close reopens the window
    // below.
    if (auto* wrapper = _meHub ? _meHub() : nullptr) wrapper->Unsubscribe();
    if (_closeAwards) _closeAwards();
    AwardsCalendarRequest request;
    request.MonthDate = *date;
    _calendar->OpenCalendar(request);
    return true;
}

}  // namespace Harrowdeck::Adapters::Awards
