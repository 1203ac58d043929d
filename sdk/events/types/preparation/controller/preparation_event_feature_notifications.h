#pragma once
// PreparationEventFeatureNotifications: the preparation type's local
// reminders for its running events: a start reminder on the start day (an
// hour from now, between 08:30 and 20:58, until the event screen has been
// seen) and day reminders at 17:58: the day after the start, and 5, 3 and 1
// days before the end (counted from the last 17:58 before the finish). At
// most one reminder per calendar day across all preparation events; the
// lower priority number wins, and on equal numbers the event earlier in the
// list keeps the day.

#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/events/core/common/notifications/common_event_notifications_day_table.h"
#include "sdk/events/core/event/i_event_type_features.h"
#include "sdk/events/types/preparation/controller/sub_controller_providers.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

class PreparationEvent;

class PreparationEventFeatureNotifications final : public SubControllerBase,
                                                   public Events::Core::IEventTypeFeatureNotifications {
public:
    // The kinds in the order they are tried; the value is the priority.
    enum class Kind : int { Start = 0, DayLast = 1, Day2 = 2, DayUntil3 = 3, DayUntil5 = 4 };

    using Clock = Constants::Notifications;

    using SubControllerBase::SubControllerBase;

    // None without live events; else the reminders, possibly none.
    std::optional<std::vector<Events::Core::EventNotificationData>> GetNotifications() override;

private:
    struct Times {
        Engine::DateTime Now, Start, Finish;
    };
    [[nodiscard]] static bool IsEligible(const PreparationEvent& event);
    void TryStart(const PreparationEvent& event, const Times& times,
                  Events::Core::CommonEventNotificationsDayTable& days);
    void TryDay(const PreparationEvent& event, Kind kind, const Times& times,
                Events::Core::CommonEventNotificationsDayTable& days);
    void Add(const PreparationEvent& event, Kind kind, const Engine::DateTime& day, const Engine::DateTime& moment,
             Events::Core::CommonEventNotificationsDayTable& days);
};

}  // namespace Quillfern::Event::Preparation
