/*
 * Turns each feature's reminders into notification parameters through the facade's factory and
 * hands them to the facade's adapter. The three routes differ in their source: a callback given
 * each daily reminder, a list function over the live-ops sender, and the events API behind the
 * wrapper. A missing factory, adapter or source ends the work quietly, with nothing scheduled.
 */
#include "game/adapters/notifications/feature_notification_adapters.h"

#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/adapters/notifications/local_notifications_priorities.h"
#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/public_api/events_public_api_events.h"

namespace Harrowdeck::Adapters::Notifications {

Engine::DateTime EventReminderClockTime(std::uint32_t timeUnixSec) {
    // The kind is set without moving the clock: 32400 gives 09:00 on 1 January 1970, local, in
    // every time zone.
    return Engine::DateTime::SpecifyKind(Quillfern::Extensions::SystemDateTimeUnixExt::FromUnixTimestamp(timeUnixSec),
                                         Engine::DateTimeKind::Local);
}

namespace {

void Schedule(INotificationsScheduleFacade& facade, NotificationParametersModel model) {
    if (auto* adapter = facade.NotificationAdapter()) adapter->AddNotification(std::move(model));
}

}  // namespace

DailyChallenge::HarrowdeckDailyChallengesNotificationAdapter::Schedule ScheduleThrough(
    std::shared_ptr<INotificationsScheduleFacade> facade) {
    // The callback keeps the facade alive by owning a share of it; the facade passed in must not
    // be null.
    return [facade = std::move(facade)](const DailyChallenge::DailyReminder& reminder) {
        auto* factory = facade->NotificationParametersFactory();
        if (!factory) return;
        Schedule(*facade,
                 factory->CreateNotificationParameters(reminder.Id, reminder.Title, reminder.Body, reminder.TimeToShow,
                                                       LocalNotificationsPriorities::DcModule));
    };
}

HarrowdeckLiveOpsNotificationAdapter::Reminders HarrowdeckLiveOpsNotificationAdapter::RemindersOf(
    std::weak_ptr<const LiveOps::HarrowdeckLiveOpsAppStateSender> sender) {
    // The sender is captured weakly, so holding this function does not keep it alive; each call
    // locks it anew and copies the list as it is then.
    return [sender = std::move(sender)] {
        std::vector<LiveOpsReminder> reminders;
        const auto live = sender.lock();
        if (!live) return reminders;
        for (const auto& entry : live->GetNotifications())
            reminders.push_back({entry.Id, entry.Title, entry.Text, entry.TimeToShow, entry.Priority});
        return reminders;
    };
}

void HarrowdeckLiveOpsNotificationAdapter::RequestNotifications() {
    auto* factory = _facade ? _facade->NotificationParametersFactory() : nullptr;
    // Calling an empty std::function throws, so _reminders is tested before the loop uses it.
    if (!factory || !_reminders) return;
    for (const auto& entry : _reminders())
        Schedule(*_facade, factory->CreateNotificationParameters(entry.Id, entry.Title, entry.Text, entry.TimeToShow,
                                                                 LocalNotificationsPriorities::LiveopsModule));
}

void HarrowdeckEventsCoreNotificationAdapter::RequestNotifications() {
    auto* factory = _facade ? _facade->NotificationParametersFactory() : nullptr;
    // This lock is held to the end of the method, since api and events are plain pointers reached
    // through the wrapper.
    const auto wrapper = _events.lock();
    auto* api = wrapper && Events::HarrowdeckEventsCoreWrapper::IsEnabled() ? wrapper->PublicApi() : nullptr;
    auto* events = api ? api->Events() : nullptr;
    if (!factory || !events) return;
    const auto reminders = events->GetNotifications();
    if (!reminders) return;
    for (const auto& entry : *reminders) {
        Schedule(*_facade, factory->CreateNotificationParameters(
                               entry.NotificationId, entry.Title, entry.Text, EventReminderClockTime(entry.TimeUnixSec),
                               LocalNotificationsPriorities::OfEventType(entry.EventType)));
    }
}

}  // namespace Harrowdeck::Adapters::Notifications
