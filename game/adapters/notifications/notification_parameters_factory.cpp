/*
 * Builds reminder models for scheduling and posts nothing itself. The two forms with a given time
 * take text, time and rank from the caller, and the text-id form delegates to the number-id form;
 * the daily form works out its own time, id and texts. Each form takes its icons from the stored
 * settings.
 */
#include "game/adapters/notifications/notification_parameters_factory.h"

#include <limits>
#include <random>

#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Adapters::Notifications {

NotificationParametersModel NotificationParametersFactory::CreateNotificationParameters(int daysOffset) {
    // One generator serves the whole process: it is seeded at the first call and keeps its
    // sequence between calls.
    static std::mt19937 generator{std::random_device{}()};
    NotificationParametersModel model;
    model.Id = std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max() - 1)(generator);
    // Date() drops the time of day first, so the settings' hour counts from midnight: 19:00 adds
    // 68400 seconds, whatever the time of the call.
    model.Date =
        Engine::DateTime::Now().Date().AddDays(daysOffset).AddSeconds(_config.Hours * 3600.0 + _config.Minutes * 60.0);
    // Without a localization controller both texts are empty, and the model is still returned.
    model.Title = _localization ? _localization->GetValueByKey("dc_banner_title") : std::string();
    model.Text = _localization ? _localization->GetValueByKey("dc_notification_body") : std::string();
    model.SmallIconId = _config.SmallIconId;
    model.LargeIconId = _config.LargeIconId;
    model.Priority = 0;
    return model;
}

NotificationParametersModel NotificationParametersFactory::CreateNotificationParameters(
    std::uint32_t id, const std::string& title, const std::string& message, const Engine::DateTime& targetTime,
    int priority) {
    NotificationParametersModel model;
    // The id keeps its bits in a signed int, so 4294967295 becomes -1.
    model.Id = static_cast<int>(id);
    model.Date = targetTime;
    model.Title = title;
    model.Text = message;
    model.SmallIconId = _config.SmallIconId;
    model.LargeIconId = _config.LargeIconId;
    model.Priority = priority;
    return model;
}

NotificationParametersModel NotificationParametersFactory::CreateNotificationParameters(
    const std::string& id, const std::string& title, const std::string& message, const Engine::DateTime& targetTime,
    int priority) {
    // The number stays 0 here, because the text id set below is what identifies this reminder.
    auto model = CreateNotificationParameters(std::uint32_t{0}, title, message, targetTime, priority);
    model.StringId = id;
    return model;
}

}  // namespace Harrowdeck::Adapters::Notifications
