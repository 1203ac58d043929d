/*
 * Turns the module's notification entries into reminders for the stored scheduler, and raises the
 * event that asks the module for them.
 */
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_notification_adapter.h"

namespace Harrowdeck::Adapters::DailyChallenge {

void HarrowdeckDailyChallengesNotificationAdapter::AddNotifications(
    const std::vector<Quillfern::DailyChallenge::NotificationData>& notifications) {
    if (!_schedule) return;
    for (const auto& entry : notifications) {
        if (entry.Title.empty() || entry.Body.empty()) continue;
        _schedule(DailyReminder{entry.Id, entry.Title, entry.Body, entry.TimeToShow, DcModulePriority});
    }
}

void HarrowdeckDailyChallengesNotificationAdapter::RequestNotifications() {
    // Without a scheduler AddNotifications would drop the answer, so the module is not asked.
    if (_schedule && _request.HasSubscribers()) _request.Raise();
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
