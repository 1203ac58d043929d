/*
 * Filters reminders by time before passing them to the device adapter, and keeps a list of the
 * accepted ones to compare against.
 */
#include "game/adapters/notifications/harrowdeck_notification_adapter.h"

#include <algorithm>
#include <cstdlib>

namespace Harrowdeck::Adapters::Notifications {

void HarrowdeckNotificationAdapter::RemoveAllNotifications() {
    _device->RemoveAllNotifications();
    _scheduled.clear();
}

void HarrowdeckNotificationAdapter::AddNotification(NotificationParametersModel model) {
    const auto close =
        std::find_if(_scheduled.begin(), _scheduled.end(), [&](const NotificationParametersModel& other) {
            const auto ticks = std::llabs(other.Date.Ticks() - model.Date.Ticks());
            // The comparison is strict: reminders 599 seconds apart clash, 600 seconds apart do
            // not.
            return ticks < static_cast<long long>(WindowSeconds) * Engine::DateTime::TicksPerSecond;
        });
    if (close != _scheduled.end()) {
        // On equal priority the one already scheduled stays.
        if (close->Priority >= model.Priority) return;
        // The device may work out its number from the text id on its own copy, so the Id kept here
        // need not match.
        if (!close->StringId.empty()) {
            _device->RemoveNotification(close->StringId);
        } else {
            _device->RemoveNotification(close->Id);
        }
        _scheduled.erase(close);
    }
    _device->AddNotification(model);
    _scheduled.push_back(std::move(model));
}

}  // namespace Harrowdeck::Adapters::Notifications
