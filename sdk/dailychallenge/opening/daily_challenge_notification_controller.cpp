/*
 * Turns one request into a list of daily reminders and passes it to the host's callback, if there
 * is one. The clock is read once per request, each day's time goes through GetNotificationTime,
 * and both texts come from the localization controller.
 */
#include "sdk/dailychallenge/opening/daily_challenge_notification_controller.h"

#include <utility>

#include "sdk/core/q_time.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/net/qfr/qfr_format.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::DailyChallenge {

namespace {
constexpr const char* TitleKey = "dc_notification_title";
constexpr const char* BodyKey = "dc_notification_body";
}  // namespace

DailyChallengeNotificationController::DailyChallengeNotificationController(
    AddNotifications addNotifications, std::shared_ptr<Localization::LocalizationControllerBase> localization)
    : _addNotifications(std::move(addNotifications)), _localization(std::move(localization)) {}

void DailyChallengeNotificationController::OnNotificationRequest() const {
    if (_addNotifications) _addNotifications(BuildNotifications());
}

std::vector<NotificationData> DailyChallengeNotificationController::BuildNotifications() const {
    const auto now = Core::QTime::Now();
    std::vector<NotificationData> notifications;
    for (int i = 0; i < Constants::NotificationsCount; ++i) {
        NotificationData data;
        data.Title = Localized(TitleKey);
        data.Body = Localized(BodyKey);
        // The day is added before the hour is checked, so a request on 31 December at 02:05 first
        // becomes 1 January 02:05 and then 18:58 of that day. The request day itself gets no
        // reminder.
        data.TimeToShow = GetNotificationTime(now.AddDays(i + 1));
        // Hashes the fixed key plus the index, not the translated title, so the id depends on
        // neither date nor language.
        data.Id = QFR::HashValue::Hash(std::string(TitleKey) + std::to_string(i));
        data.LargeIcon = "dcnot" + std::to_string(data.TimeToShow.Month());
        notifications.push_back(std::move(data));
    }
    return notifications;
}

Engine::DateTime DailyChallengeNotificationController::GetNotificationTime(const Engine::DateTime& time) {
    const int hour = time.Hour();
    if (hour >= Constants::NotificationsMinHour && hour < Constants::NotificationsMaxHour) return time;
    // Either difference may be negative: 23:40 gives -5 * 3600 + 18 * 60 = -16920 seconds, which
    // lands on 18:58.
    const int shift = (Constants::NotificationsPreferredHours - hour) * 3600 +
                      (Constants::NotificationsPreferredMinutes - time.Minute()) * 60;
    return time.AddSeconds(shift);
}

std::string DailyChallengeNotificationController::Localized(const std::string& key) const {
    return _localization ? _localization->GetValueByKey(key) : std::string();
}

}  // namespace Quillfern::DailyChallenge
