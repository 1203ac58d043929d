/*
 * Turns the clock's delay into one timed run of the retry action and keeps the handle, through
 * which the run can be stopped.
 */
#include "sdk/tournaments/scheduling/tournaments_request_scheduler.h"

#include <utility>

#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/hosts/routine_manager.h"

namespace Quillfern::Tournaments {

TournamentsRequestScheduler::TournamentsRequestScheduler(TimeStampController& clock, std::function<void()> retry)
    : _clock(clock), _retry(std::move(retry)) {}

// A routine left on the shared host could otherwise run the action after the scheduler is gone.
TournamentsRequestScheduler::~TournamentsRequestScheduler() {
    TryStopScheduledRequest();
}

void TournamentsRequestScheduler::ScheduleNextSingleRequest(const TournamentsResponseData* answer) {
    if (!answer) return;
    TryStopScheduledRequest();
    const bool finished = !answer->TournamentResultOptionalField.empty();
    if (finished || answer->TournamentOptionalField.empty()) return;
    const auto delay = _clock.GetNextRequestDelay();
    if (delay < 1) return;
    auto host = Core::RoutineManager::Instance();
    if (!host) return;
    // The routine holds its own copy of the action, so running it reads no field of the scheduler,
    // and the action may itself schedule again and replace _pending.
    _pending = Extensions::ComponentExt::InvokeAction(
        *host,
        [retry = _retry] {
            if (retry) retry();
        },
        static_cast<float>(delay), true);
}

void TournamentsRequestScheduler::TryStopScheduledRequest() {
    _pending.Stop();
    _pending = {};
}

}  // namespace Quillfern::Tournaments
