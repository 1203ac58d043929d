// The local notifications' installer (notifications_installer.h).

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_notification_adapter.h"
#include "game/adapters/notifications/android_notification_adapter.h"
#include "game/adapters/notifications/application_focus_listener_notification_adapter.h"
#include "game/adapters/notifications/feature_notification_adapters.h"
#include "game/adapters/notifications/harrowdeck_notification_adapter.h"
#include "game/adapters/notifications/notifications_schedule_facade.h"
#include "game/app/root/notifications_installer.h"
#include "game/app/root/root_session_services.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {

namespace N = Adapters::Notifications;

// State shared by the three steps below. FocusListener is null until WatchFeatureReminders makes
// it, and this struct is its sole owner, so the struct has to be kept for as long as focus changes
// should reach the reminders.
struct RootNotifications {
    std::shared_ptr<N::HarrowdeckNotificationAdapter> Adapter;
    std::shared_ptr<N::NotificationsScheduleFacade> Facade;
    std::unique_ptr<N::ApplicationFocusListenerNotificationAdapter> FocusListener;
    // The reminders' icons and the daily form's time of day.
    N::NotificationConfig Config;
};

// Only makes the objects; the facade is not usable until StartNotificationsFacade has given it an
// adapter.
NotificationsInstalled InstallNotifications(const NotificationsInput& input) {
    auto notifications = std::make_shared<RootNotifications>();
    notifications->Adapter = std::make_shared<N::HarrowdeckNotificationAdapter>(
        std::make_shared<N::AndroidNotificationAdapter>(input.Utils));
    notifications->Facade = std::make_shared<N::NotificationsScheduleFacade>();
    // Filled before the return, since moving notifications leaves the local pointer null. The
    // outputs share the same adapter and facade, not copies.
    NotificationsOutputs outputs{notifications->Adapter, notifications->Facade};
    return {std::move(notifications), std::move(outputs)};
}

void StartNotificationsFacade(RootNotifications& notifications,
                              std::shared_ptr<Quillfern::Localization::LocalizationController> localization) {
    // The parameters factory and the facade are given the same Config, so a change to it has to be
    // made before this call.
    notifications.Facade->Init(
        notifications.Adapter,
        std::make_shared<N::NotificationParametersFactory>(std::move(localization), notifications.Config),
        notifications.Config);
    // Comes after Init, which gives the facade the adapter it works through. Each start thus
    // begins with no reminders left over.
    notifications.Facade->ClearAllNotifications();
}

// Call once, after InstallNotifications: a second call would replace a listener that is already
// registered. The live-ops and events sources also receive the facade, while the daily one gets
// just its input.
void WatchFeatureReminders(RootNotifications& notifications, const NotificationsFeaturesInput& input) {
    notifications.FocusListener = std::make_unique<N::ApplicationFocusListenerNotificationAdapter>(
        notifications.Facade,
        std::vector<std::shared_ptr<N::IHarrowdeckNotificationAdapter>>{
            std::make_shared<N::HarrowdeckDailyChallengeNotificationRequest>(input.Daily),
            std::make_shared<N::HarrowdeckLiveOpsNotificationAdapter>(
                notifications.Facade, N::HarrowdeckLiveOpsNotificationAdapter::RemindersOf(input.LiveOps)),
            std::make_shared<N::HarrowdeckEventsCoreNotificationAdapter>(notifications.Facade, input.Events)});
    input.Session->Focus.AddListener(*notifications.FocusListener);
}

}  // namespace Harrowdeck::App
