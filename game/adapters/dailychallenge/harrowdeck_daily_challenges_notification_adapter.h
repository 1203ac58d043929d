#pragma once
// The daily challenge's reminders, handed to the game's local notifications:
// RequestNotifications asks the module (when someone schedules them and the
// module listens), and the module answers through AddNotifications.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/dailychallenge/opening/daily_challenge_notification_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"

namespace Harrowdeck::Adapters::DailyChallenge {

// One reminder as the game's scheduler takes it.
struct DailyReminder {
    std::uint32_t Id = 0;
    std::string Title;
    std::string Body;
    Engine::DateTime TimeToShow;
    int Priority = 0;
};

class HarrowdeckDailyChallengesNotificationAdapter final
    : public Quillfern::DailyChallenge::IDailyChallengeNotificationAdapter {
public:
    // The daily challenge's rank among the features' reminders.
    static constexpr int DcModulePriority = 1;
    using Schedule = std::function<void(const DailyReminder&)>;

    // The game's scheduler; without one nothing is requested.
    void Init(Schedule schedule) { _schedule = std::move(schedule); }

    Quillfern::Core::Event<>& NotificationsRequest() override { return _request; }
    // Each entry in order; one with an empty title or body is skipped.
    void AddNotifications(const std::vector<Quillfern::DailyChallenge::NotificationData>& notifications) override;
    void RequestNotifications();

private:
    Schedule _schedule;
    Quillfern::Core::Event<> _request;
};

}  // namespace Harrowdeck::Adapters::DailyChallenge
