/*
 * Shares one adapter and one factory among the features, which reach both through raw pointers.
 * Init supplies them and may replace them later; clearing and testing go through whichever adapter
 * is current.
 */
#pragma once
// NotificationsScheduleFacade: the adapter and parameters factory the
// features schedule through, and the clearing of every reminder.

#include <memory>

#include "game/adapters/notifications/i_notification_adapter.h"
#include "game/adapters/notifications/notification_parameters_factory.h"

namespace Harrowdeck::Adapters::Notifications {

class INotificationsScheduleFacade {
public:
    virtual ~INotificationsScheduleFacade() = default;
    // The facade keeps ownership. The pointer is null before Init and should be fetched again
    // after another Init, which may release the old adapter.
    [[nodiscard]] virtual INotificationAdapter* NotificationAdapter() const = 0;
    [[nodiscard]] virtual INotificationParametersFactory* NotificationParametersFactory() const = 0;
    virtual void ClearAllNotifications() = 0;
    virtual void Test() = 0;
    virtual void Init(std::shared_ptr<INotificationAdapter> adapter,
                      std::shared_ptr<INotificationParametersFactory> factory, NotificationConfig config) = 0;
};

class NotificationsScheduleFacade final : public INotificationsScheduleFacade {
public:
    [[nodiscard]] INotificationAdapter* NotificationAdapter() const override { return _adapter.get(); }
    [[nodiscard]] INotificationParametersFactory* NotificationParametersFactory() const override {
        return _factory.get();
    }
    // Before Init there is no adapter and the call does nothing.
    void ClearAllNotifications() override {
        if (_adapter) _adapter->RemoveAllNotifications();
    }
    // Clears, then posts ten reminders one minute apart from a minute from now.
    void Test() override;
    void Init(std::shared_ptr<INotificationAdapter> adapter, std::shared_ptr<INotificationParametersFactory> factory,
              NotificationConfig config) override;

private:
    std::shared_ptr<INotificationAdapter> _adapter;
    std::shared_ptr<INotificationParametersFactory> _factory;
    // Read only by Test, for its icons; the factory has its own copy of the settings.
    NotificationConfig _config;
};

}  // namespace Harrowdeck::Adapters::Notifications
