#pragma once
// DailyChallengeNotificationController: the daily challenge's local
// reminders. On each request it builds seven, one a day for the next seven
// days at the time of the request (a night-time request moves them to
// 18:58), with the same ids on every request, and hands them to the host.
// It keeps none of them. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::DailyChallenge {

struct NotificationData {
    uint32_t Id = 0;
    std::string Title;
    std::string Body;
    std::string LargeIcon;
    Engine::DateTime TimeToShow;
};

class DailyChallengeNotificationController {
public:
    // The host's AddNotifications.
    using AddNotifications = std::function<void(const std::vector<NotificationData>&)>;

    // Without a localization controller the texts are empty.
    DailyChallengeNotificationController(AddNotifications addNotifications,
                                         std::shared_ptr<Localization::LocalizationControllerBase> localization);

    // Builds the seven reminders from QTime.Now and hands them on, in order.
    void OnNotificationRequest() const;
    [[nodiscard]] std::vector<NotificationData> BuildNotifications() const;
    // Hours 10 to 21 stay; any other time becomes 18:58 of the same day,
    // seconds and fractions kept.
    [[nodiscard]] static Engine::DateTime GetNotificationTime(const Engine::DateTime& time);

private:
    [[nodiscard]] std::string Localized(const std::string& key) const;

    AddNotifications _addNotifications;
    std::shared_ptr<Localization::LocalizationControllerBase> _localization;
};

}  // namespace Quillfern::DailyChallenge
