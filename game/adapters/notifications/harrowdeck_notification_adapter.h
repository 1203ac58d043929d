#pragma once
// HarrowdeckNotificationAdapter: the adapter the app schedules through. It
// keeps at most one reminder in any 600-second window: a new reminder closer
// than that to the first such scheduled one is dropped unless its priority is
// higher, in which case the older one is cancelled and replaced. The list of
// scheduled reminders lives until the next RemoveAllNotifications.

#include <memory>
#include <vector>

#include "game/adapters/notifications/i_notification_adapter.h"

namespace Harrowdeck::Adapters::Notifications {

class HarrowdeckNotificationAdapter final : public INotificationAdapter {
public:
    static constexpr double WindowSeconds = 600;

    explicit HarrowdeckNotificationAdapter(std::shared_ptr<INotificationAdapter> device) : _device(std::move(device)) {}

    void RequestNotificationsPermission() override { _device->RequestNotificationsPermission(); }
    void RemoveAllNotifications() override;
    // Forwarded to the device; the list stays as it is.
    void RemoveNotification(int id) override { _device->RemoveNotification(id); }
    void RemoveNotification(const std::string& id) override {
        if (!id.empty()) _device->RemoveNotification(id);
    }
    void AddNotification(NotificationParametersModel model) override;

    [[nodiscard]] const std::vector<NotificationParametersModel>& Scheduled() const { return _scheduled; }

private:
    std::shared_ptr<INotificationAdapter> _device;
    std::vector<NotificationParametersModel> _scheduled;
};

}  // namespace Harrowdeck::Adapters::Notifications
