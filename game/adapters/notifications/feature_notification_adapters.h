#pragma once
// The features' reminder adapters, each asked on focus loss to schedule its
// reminders through the facade: the daily challenge (at its own priority),
// live-ops (always at LiveopsModule) and the live-event framework (at the
// priority of each reminder's event type).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_notification_adapter.h"
#include "game/adapters/notifications/i_notification_adapter.h"
#include "game/adapters/notifications/notifications_schedule_facade.h"

namespace Harrowdeck::Adapters::LiveOps {
class HarrowdeckLiveOpsAppStateSender;
}
namespace Harrowdeck::Adapters::Events {
class HarrowdeckEventsCoreWrapper;
}

namespace Harrowdeck::Adapters::Notifications {

// The local clock time of a live-event reminder. The events write a reminder's
// local clock time as the unix seconds of that clock value taken as UTC (no
// zone conversion), so this is the same clock value again, of local kind; it is
// not an instant to be moved into the device's zone.
[[nodiscard]] Engine::DateTime EventReminderClockTime(std::uint32_t timeUnixSec);

// What the daily challenge's notification adapter schedules its reminders with.
[[nodiscard]] DailyChallenge::HarrowdeckDailyChallengesNotificationAdapter::Schedule ScheduleThrough(
    std::shared_ptr<INotificationsScheduleFacade> facade);

class HarrowdeckDailyChallengeNotificationRequest final : public IHarrowdeckNotificationAdapter {
public:
    explicit HarrowdeckDailyChallengeNotificationRequest(
        std::shared_ptr<DailyChallenge::HarrowdeckDailyChallengesNotificationAdapter> daily)
        : _daily(std::move(daily)) {}
    void RequestNotifications() override {
        if (_daily) _daily->RequestNotifications();
    }

private:
    std::shared_ptr<DailyChallenge::HarrowdeckDailyChallengesNotificationAdapter> _daily;
};

// One live-ops reminder as the game's live-ops app-state sender lists them.
struct LiveOpsReminder {
    std::uint32_t Id = 0;
    std::string Title;
    std::string Text;
    Engine::DateTime TimeToShow;
    int Priority = 0;
};

class HarrowdeckLiveOpsNotificationAdapter final : public IHarrowdeckNotificationAdapter {
public:
    // The sender's reminder list (its list is empty while the module is off); an empty function
    // lists none.
    using Reminders = std::function<std::vector<LiveOpsReminder>()>;
    HarrowdeckLiveOpsNotificationAdapter(std::shared_ptr<INotificationsScheduleFacade> facade, Reminders reminders)
        : _facade(std::move(facade)), _reminders(std::move(reminders)) {}
    void RequestNotifications() override;

    // The reminders of the game's live-ops app-state sender, read when asked; none once it is gone.
    [[nodiscard]] static Reminders RemindersOf(std::weak_ptr<const LiveOps::HarrowdeckLiveOpsAppStateSender> sender);

private:
    std::shared_ptr<INotificationsScheduleFacade> _facade;
    Reminders _reminders;
};

// Reads the framework through the game's events wrapper it is given; nothing
// while the wrapper is gone, disabled or not started.
class HarrowdeckEventsCoreNotificationAdapter final : public IHarrowdeckNotificationAdapter {
public:
    HarrowdeckEventsCoreNotificationAdapter(std::shared_ptr<INotificationsScheduleFacade> facade,
                                            std::weak_ptr<Events::HarrowdeckEventsCoreWrapper> events)
        : _facade(std::move(facade)), _events(std::move(events)) {}
    void RequestNotifications() override;

private:
    std::shared_ptr<INotificationsScheduleFacade> _facade;
    std::weak_ptr<Events::HarrowdeckEventsCoreWrapper> _events;
};

}  // namespace Harrowdeck::Adapters::Notifications
