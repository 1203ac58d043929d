#pragma once
// LiveOpsSubControllerNotifier: the local notifications of the current event,
// asked for by the host when it schedules notifications. Each falls on the
// event's start date plus some days at 18:58:00 local time; two on one time
// keep the higher priority, and then those whose condition fails are dropped.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/liveops/core/backend/live_ops_sub_controller_base.h"
#include "sdk/liveops/core/host/live_ops_enums.h"
#include "sdk/liveops/resources/localization/live_ops_l_keys.h"

namespace LiveOps {

class LiveOpsEvent;

struct NotificationData {
    std::uint32_t Id = 0;  // hash of the title key's name
    std::string Title;
    std::string Text;
    Engine::DateTime TimeToShow;
    int Priority = 0;
    bool Condition = false;
};

// What the rule reads of an event.
struct NotificationInputs {
    Engine::DateTime Now;
    Engine::DateTime Start;
    Engine::DateTime Finish;
    int DurationSeconds = 0;
    LiveOpsEventState State = LiveOpsEventState::Idle;
    bool IsUniversal = false;
    bool ScreenOpened = false;   // "GeScreen" present
    bool HasDoneLevels = false;  // "HasDoneLevels" present
};

using NotificationTranslator = std::function<std::string(Localization::LiveOpsLKeys)>;

// The notifications of one event, in the order start, 1 day left, day 2,
// 3 days left, 5 days left, after clashes and conditions.
std::vector<NotificationData> ComputeNotifications(const NotificationInputs& inputs,
                                                   const NotificationTranslator& translate);

class LiveOpsSubControllerNotifier : public LiveOpsSubControllerBase {
public:
    using CurrentEventQuery = std::function<const LiveOpsEvent*()>;
    LiveOpsSubControllerNotifier(std::function<bool()> controllerIsEnabled, CurrentEventQuery currentEvent)
        : LiveOpsSubControllerBase(std::move(controllerIsEnabled)), _currentEvent(std::move(currentEvent)) {}

    // None when the module is off, there is no initialised current event or
    // its texts package is not valid; texts from the module's text service.
    [[nodiscard]] std::optional<std::vector<NotificationData>> GetNotifications();

    // The three times of the last computation.
    [[nodiscard]] const Engine::DateTime& LastNow() const { return _now; }
    [[nodiscard]] const Engine::DateTime& LastStart() const { return _start; }
    [[nodiscard]] const Engine::DateTime& LastFinish() const { return _finish; }

private:
    CurrentEventQuery _currentEvent;
    Engine::DateTime _now, _start, _finish;
};

}  // namespace LiveOps
