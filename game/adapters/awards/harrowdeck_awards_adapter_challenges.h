#pragma once
// The daily-challenge calendar that a tapped monthly cup opens: the Me hub's
// holder stops following its events, the trophy room closes, and the
// calendar opens at the first day of the cup's month with placement awards.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "sdk/awards/core/manager/i_awards_adapters.h"

namespace Harrowdeck::Menus {
class UiElementsWrapper;
}

namespace Harrowdeck::Adapters::Awards {

class IAwardsCalendar;

class HarrowdeckAwardsAdapterChallenges final : public Quillfern::Awards::IAwardsAdapterChallenges {
public:
    // The Me hub's holder while there is one (the Me tab may be off); null
    // while there is none.
    using MeHubSource = std::function<Menus::UiElementsWrapper*()>;

    // `calendar` is the daily challenge's calendar (none: a cup opens
    // nothing); `closeAwards` closes the trophy room's window, reopening the
    // one below.
    HarrowdeckAwardsAdapterChallenges(std::shared_ptr<IAwardsCalendar> calendar, std::function<void()> closeAwards,
                                      MeHubSource meHub = {});

    // Answers true once the calendar was asked to open; false for a month
    // that is no daily-challenge date (outside 1..12, before 1970 or past
    // 2105) and without a calendar.
    bool OpenCalendar(int year, int month) override;

    // The first day of that month at 00:00 as a daily-challenge date; none
    // for a month outside the dates' range.
    [[nodiscard]] static std::optional<std::uint32_t> MonthStartDate(int year, int month);

private:
    std::shared_ptr<IAwardsCalendar> _calendar;
    std::function<void()> _closeAwards;
    MeHubSource _meHub;
};

}  // namespace Harrowdeck::Adapters::Awards
