// The root's part of local notifications: the game's notification adapter
// (over the device's) and the schedule facade, bound in the second phase's
// binds; the facade started over the localization controller and the
// notification settings, every reminder cleared, and the focus listener over
// the features' reminder adapters added to the focus observer in its
// initialisations; the permission asked once in the loading scene.

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_notification_adapter.h"
#include "game/adapters/notifications/android_notification_adapter.h"
#include "game/adapters/notifications/application_focus_listener_notification_adapter.h"
#include "game/adapters/notifications/feature_notification_adapters.h"
#include "game/adapters/notifications/harrowdeck_notification_adapter.h"
#include "game/adapters/notifications/notifications_schedule_facade.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_session_services.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {

namespace N = Adapters::Notifications;

struct RootNotifications {
    std::shared_ptr<N::HarrowdeckNotificationAdapter> Adapter;
    std::shared_ptr<N::NotificationsScheduleFacade> Facade;
    std::unique_ptr<N::ApplicationFocusListenerNotificationAdapter> FocusListener;
    // The reminders' icons and the daily form's time of day.
    N::NotificationConfig Config;
};

void ProjectContextHarrowdeck::BindNotificationAdapter() {
    _notifications = std::make_shared<RootNotifications>();
    _notifications->Adapter =
        std::make_shared<N::HarrowdeckNotificationAdapter>(std::make_shared<N::AndroidNotificationAdapter>(_utils));
    BindNoted<N::INotificationAdapter>("INotificationAdapter", _notifications->Adapter);
}

void ProjectContextHarrowdeck::BindNotificationsFacade() {
    _notifications->Facade = std::make_shared<N::NotificationsScheduleFacade>();
    BindNoted<N::INotificationsScheduleFacade>("INotificationsScheduleFacade", _notifications->Facade);
}

void ProjectContextHarrowdeck::InitNotificationsFacade() {
    auto& notifications = *_notifications;
    notifications.Facade->Init(notifications.Adapter,
                               std::make_shared<N::NotificationParametersFactory>(_localization, notifications.Config),
                               notifications.Config);
    Note("init NotificationsScheduleFacade");
    notifications.Facade->ClearAllNotifications();
    Note("ClearAllNotifications");
}

void ProjectContextHarrowdeck::InitNotifications() {
    auto& notifications = *_notifications;
    notifications.FocusListener = std::make_unique<N::ApplicationFocusListenerNotificationAdapter>(
        notifications.Facade,
        std::vector<std::shared_ptr<N::IHarrowdeckNotificationAdapter>>{
            std::make_shared<N::HarrowdeckDailyChallengeNotificationRequest>(
                _dailyChallenges ? DailyNotificationAdapter() : nullptr),
            std::make_shared<N::HarrowdeckLiveOpsNotificationAdapter>(
                notifications.Facade, N::HarrowdeckLiveOpsNotificationAdapter::RemindersOf(LiveOpsSender())),
            std::make_shared<N::HarrowdeckEventsCoreNotificationAdapter>(notifications.Facade,
                                                                         _installed.Events.Wrapper)});
    _sessionServices->Focus.AddListener(*notifications.FocusListener);
    Note("InitNotifications");
}

void ProjectContextHarrowdeck::ScheduleDailyRemindersThroughFacade(
    Adapters::DailyChallenge::HarrowdeckDailyChallengesNotificationAdapter& daily) {
    if (_notifications) daily.Init(N::ScheduleThrough(_notifications->Facade));
}

void ProjectContextHarrowdeck::RequestNotificationsPermission() {
    _notifications->Adapter->RequestNotificationsPermission();
    Note("RequestNotificationsPermission");
}

}  // namespace Harrowdeck::App
