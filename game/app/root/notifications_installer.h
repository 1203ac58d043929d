#pragma once
// The local notifications' installer: the game's notification adapter over
// the device's and the schedule facade; the facade started over the
// localization controller and the notification settings with every reminder
// cleared, then the focus listener over the features' reminder adapters.
// Nothing is bound here; the root asks for the permission once in the loading
// scene through the adapter it hands back.

#include <memory>

#include "game/app/root/installer_outputs.h"

namespace Quillfern::Localization {
class LocalizationController;
}

namespace Harrowdeck::App {

class HarrowdeckQuillUtilsAndroid;
struct RootNotifications;
struct RootSessionServices;

struct NotificationsInput {
    // The native utilities the device's notifications are sent through.
    std::shared_ptr<HarrowdeckQuillUtilsAndroid> Utils;
};

struct NotificationsInstalled {
    std::shared_ptr<RootNotifications> Root;
    NotificationsOutputs Outputs;
};

// The reminders of each feature the focus listener schedules as the app loses focus; a feature
// the app runs without schedules none.
struct NotificationsFeaturesInput {
    std::shared_ptr<Adapters::DailyChallenge::HarrowdeckDailyChallengesNotificationAdapter> Daily;
    std::shared_ptr<Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender> LiveOps;
    std::shared_ptr<Adapters::Events::HarrowdeckEventsCoreWrapper> Events;
    // The session services, whose focus observer the listener is added to.
    std::shared_ptr<RootSessionServices> Session;
};

[[nodiscard]] NotificationsInstalled InstallNotifications(const NotificationsInput& input);
// Starts the facade and clears every reminder left from an earlier run.
void StartNotificationsFacade(RootNotifications& notifications,
                              std::shared_ptr<Quillfern::Localization::LocalizationController> localization);
void WatchFeatureReminders(RootNotifications& notifications, const NotificationsFeaturesInput& input);

}  // namespace Harrowdeck::App
