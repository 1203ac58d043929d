#pragma once
// Reminders exist only while the app is away: a lost focus asks every
// feature, in order, to schedule its reminders; a regained focus clears them
// all, including those of earlier runs.

#include <memory>
#include <vector>

#include "game/adapters/notifications/i_notification_adapter.h"
#include "game/adapters/notifications/notifications_schedule_facade.h"
#include "game/session/core/application_focus_observer.h"

namespace Harrowdeck::Adapters::Notifications {

class ApplicationFocusListenerNotificationAdapter final : public Session::IApplicationFocusListener {
public:
    ApplicationFocusListenerNotificationAdapter(std::shared_ptr<INotificationsScheduleFacade> facade,
                                                std::vector<std::shared_ptr<IHarrowdeckNotificationAdapter>> features)
        : _facade(std::move(facade)), _features(std::move(features)) {}

    void OnApplicationFocusChanged(bool hasFocus) override {
        if (!hasFocus && !_features.empty()) {
            for (const auto& feature : _features)
                if (feature) feature->RequestNotifications();
            return;
        }
        if (_facade) _facade->ClearAllNotifications();
    }

private:
    std::shared_ptr<INotificationsScheduleFacade> _facade;
    std::vector<std::shared_ptr<IHarrowdeckNotificationAdapter>> _features;
};

}  // namespace Harrowdeck::Adapters::Notifications
