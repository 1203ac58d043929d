/*
 * Turns a tournament's start or finish date into a delay on the server clock and hands it, with
 * the callback, to the routine host. An arming first goes through the stop, so a call that then
 * returns early leaves no earlier wake-up running.
 */
#include "sdk/tournaments/event/event_state_controller.h"

#include <algorithm>
#include <utility>

#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {

void EventStateController::TryScheduleStateChange(const TournamentEvent& tournament, std::function<void()> callback) {
    TryStopScheduledAction();
    const std::int64_t now = _clock.ServerTimeStamp();
    if (now >= tournament.FinishDate) return;
    // A start equal to now still counts as ahead: the delay is 1, and the wake-up comes once the
    // start has passed.
    const std::int64_t target = tournament.StartDate < now ? tournament.FinishDate : tournament.StartDate;
    const std::int64_t delay = CalculateTargetTime(target);
    if (delay <= 0) return;
    auto host = Core::RoutineManager::Instance();
    if (!host) return;
    _stateRoutine = Extensions::ComponentExt::InvokeAction(
        *host,
        [callback = std::move(callback)] {
            if (callback) callback();
        },
        static_cast<float>(delay), true);
}

void EventStateController::TryStopScheduledAction() {
    _stateRoutine.Stop();
    _stateRoutine = {};
}

std::int64_t EventStateController::CalculateTargetTime(std::int64_t targetTime) const {
    return std::max<std::int64_t>(0, targetTime - _clock.ServerTimeStamp() + 1);
}

}  // namespace Quillfern::Tournaments
