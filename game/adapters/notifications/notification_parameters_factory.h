/*
 * Offers three ways to make a reminder behind one overloaded name, so features depend on the
 * interface and not on where icons and texts come from. The implementation keeps its settings and
 * localization from construction on; calls change neither, so they may come in any order.
 */
#pragma once
// NotificationParametersFactory: reminders with the settings' icons. The
// daily form (today at midnight plus days, at the settings' time of day,
// with a random id and the daily challenge's texts) is used by no flow of
// the app: the features bring their own reminders.

#include <cstdint>
#include <memory>
#include <string>

#include "game/adapters/notifications/notification_parameters_model.h"

namespace Quillfern::Localization {
// A forward declaration is enough for the shared pointer held below; the source file includes the
// full type.
class ILocalizationController;
}

namespace Harrowdeck::Adapters::Notifications {

class INotificationParametersFactory {
public:
    // Virtual, so that deleting through the interface runs the implementation's destructor.
    virtual ~INotificationParametersFactory() = default;
    virtual NotificationParametersModel CreateNotificationParameters(int daysOffset) = 0;
    // For callers that identify a reminder by number. The time is used as given, and the priority
    // is a rank from LocalNotificationsPriorities.
    virtual NotificationParametersModel CreateNotificationParameters(std::uint32_t id, const std::string& title,
                                                                     const std::string& message,
                                                                     const Engine::DateTime& targetTime,
                                                                     int priority) = 0;
    // For callers that identify a reminder by text, which is stored in StringId beside an Id of 0.
    virtual NotificationParametersModel CreateNotificationParameters(const std::string& id, const std::string& title,
                                                                     const std::string& message,
                                                                     const Engine::DateTime& targetTime,
                                                                     int priority) = 0;
};

class NotificationParametersFactory final : public INotificationParametersFactory {
public:
    NotificationParametersFactory(std::shared_ptr<Quillfern::Localization::ILocalizationController> localization,
                                  NotificationConfig config)
        : _localization(std::move(localization)), _config(std::move(config)) {}

    NotificationParametersModel CreateNotificationParameters(int daysOffset) override;
    NotificationParametersModel CreateNotificationParameters(std::uint32_t id, const std::string& title,
                                                             const std::string& message,
                                                             const Engine::DateTime& targetTime, int priority) override;
    NotificationParametersModel CreateNotificationParameters(const std::string& id, const std::string& title,
                                                             const std::string& message,
                                                             const Engine::DateTime& targetTime, int priority) override;

private:
    // May be null, as in the tests; only the daily form reads it.
    std::shared_ptr<Quillfern::Localization::ILocalizationController> _localization;
    // The factory's own copy: settings changed elsewhere later do not reach it.
    NotificationConfig _config;
};

}  // namespace Harrowdeck::Adapters::Notifications
