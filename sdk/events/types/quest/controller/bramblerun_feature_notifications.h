#pragma once
// BramblerunFeatureNotifications: the quest's local reminders for every
// running event that can show its full UI: a start reminder on the day the
// event started (an hour from now, between 08:30 and 20:58, until its screen
// has been shown), a last-day reminder at 10:30 of the finish day (the day
// before when the finish comes first), and a reminder one minute after the
// next-try wait ends (08:30 the next morning when that is after 20:58). At
// most one quest reminder per calendar day: a start reminder wins over the
// others, a last-day reminder over next-try ones, and a later next-try
// reminder replaces an earlier one of the same day.

#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/events/core/common/notifications/common_event_notifications_day_table.h"
#include "sdk/events/core/event/i_event_type_features.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

class BramblerunFeatureNotifications final : public Core::IEventTypeFeatureNotifications {
public:
    enum class Priority : std::uint8_t { Start = 0, DayLast = 1, NextTry = 2 };

    static constexpr const char* StartId = "bramblerun_notiffication_start_";
    static constexpr const char* DayLastId = "bramblerun_notiffication_1dayleft_";
    static constexpr const char* NextTryId = "bramblerun_notiffication_nexttry_";

    explicit BramblerunFeatureNotifications(BramblerunController& controller) : _controller(controller) {}

    // None without instances; else the reminders, possibly none.
    std::optional<std::vector<Core::EventNotificationData>> GetNotifications() override;

private:
    struct Times {
        Engine::DateTime Now, Start, Finish;
    };
    void TryCreateEventNotifications(BramblerunEvent& event, Core::CommonEventNotificationsDayTable& days);
    void TryStart(BramblerunEvent& event, const Times& times, Core::CommonEventNotificationsDayTable& days);
    void TryDayLast(BramblerunEvent& event, const Times& times, Core::CommonEventNotificationsDayTable& days);
    void TryNextTry(BramblerunEvent& event, const Times& times, Core::CommonEventNotificationsDayTable& days);
    void Add(BramblerunEvent& event, Priority priority, const Engine::DateTime& day, const Engine::DateTime& fireTime,
             Core::CommonEventNotificationsDayTable& days);

    BramblerunController& _controller;
};

}  // namespace Quillfern::Events::Bramblerun
