#pragma once
// The device's local notifications as the game uses them.

#include <string>

#include "game/adapters/notifications/notification_parameters_model.h"

namespace Harrowdeck::Adapters::Notifications {

class INotificationAdapter {
public:
    virtual ~INotificationAdapter() = default;
    virtual void RequestNotificationsPermission() = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void RemoveNotification(int id) = 0;
    virtual void RemoveNotification(const std::string& id) = 0;
    virtual void AddNotification(NotificationParametersModel model) = 0;
};

// Posts nothing: the adapter for builds and tests without device notifications (the app
// does not create it).
class MockNotificationAdapter final : public INotificationAdapter {
public:
    void RequestNotificationsPermission() override {}
    void RemoveAllNotifications() override {}
    void RemoveNotification(int) override {}
    void RemoveNotification(const std::string&) override {}
    void AddNotification(NotificationParametersModel) override {}
};

// A feature's request to schedule its reminders now.
class IHarrowdeckNotificationAdapter {
public:
    virtual ~IHarrowdeckNotificationAdapter() = default;
    virtual void RequestNotifications() = 0;
};

}  // namespace Harrowdeck::Adapters::Notifications
