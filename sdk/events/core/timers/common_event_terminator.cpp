/*
 * Turns a finish date into a termination moment and waits for it on the shared timer host, keeping
 * the handle so that a relaunch, a stop or destruction can cancel the wait.
 */
#include "sdk/events/core/timers/common_event_terminator.h"

#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"

namespace Quillfern::Events::Core {

bool CommonEventTerminator::Launch(std::uint32_t finishUnix) {
    Stop();
    if (finishUnix == 0) return false;
    _unix = finishUnix;
    _finishDateTime = DateTimeExt::FromUnixTimestamp(finishUnix + _terminateAfter);
    // Strictly later: a moment equal to now goes on to the host, which runs OnElapsed inside
    // SetupTimer.
    if (Quillfern::Core::QTime::Now() > _finishDateTime) {
        _isTerminated = true;
        return true;
    }
    if (auto host = EventsTimerBehaviour::Instance()) {
        _timerData = host->SetupTimer(
            _finishDateTime, [this] { OnElapsed(); }, this);
    }
    return false;
}

bool CommonEventTerminator::ForceCheck() {
    if (Quillfern::Core::QTime::Now() > _finishDateTime) {
        _isTerminated = true;
        return true;
    }
    return false;
}

void CommonEventTerminator::Stop() {
    _unix = 0;
    if (_timerData) {
        // Existing, not Instance, so that stopping, also from the destructor, never creates a
        // host.
        if (auto host = EventsTimerBehaviour::Existing()) host->StopTimer(_timerData);
        _timerData.reset();
    }
}

void CommonEventTerminator::OnElapsed() {
    // Dropped before the action runs, because this timer has fired and nothing is left to cancel.
    _timerData.reset();
    _isTerminated = true;
    if (_onTerminated) _onTerminated();
}

}  // namespace Quillfern::Events::Core
