/*
 * Wires the adapter and factory into the facade and fills the adapter with test reminders on
 * demand. Init has to come first, since Test does nothing without an adapter.
 */
#include "game/adapters/notifications/notifications_schedule_facade.h"

namespace Harrowdeck::Adapters::Notifications {

// May be called again to swap the adapter; reminders already given to the old one are not removed
// here.
void NotificationsScheduleFacade::Init(std::shared_ptr<INotificationAdapter> adapter,
                                       std::shared_ptr<INotificationParametersFactory> factory,
                                       NotificationConfig config) {
    _adapter = std::move(adapter);
    _factory = std::move(factory);
    _config = std::move(config);
}

void NotificationsScheduleFacade::Test() {
    if (!_adapter) return;
    _adapter->RemoveAllNotifications();
    const auto now = Engine::DateTime::Now();
    for (int i = 0; i < 10; ++i) {
        NotificationParametersModel model;
        model.Id = i;
        // Each time derives from the one clock reading above: index 0 fires after 60 seconds,
        // index 9 after 600.
        model.Date = now.AddSeconds(60.0 * (i + 1));
        model.Title = "Title test";
        model.Text = "Test notifications TEXT";
        model.SmallIconId = _config.SmallIconId;
        model.LargeIconId = _config.LargeIconId;
        _adapter->AddNotification(std::move(model));
    }
}

}  // namespace Harrowdeck::Adapters::Notifications
