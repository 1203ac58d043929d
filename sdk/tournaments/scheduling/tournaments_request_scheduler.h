#pragma once
// TournamentsRequestScheduler: the one pending timed request. After an
// answer with a running tournament it runs the retry action once the
// clock's next-update delay has passed in real time, on the shared routine
// host; a new schedule replaces the pending one.

#include <functional>

#include "engine/core/routine.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

class TournamentsRequestScheduler {
public:
    TournamentsRequestScheduler(TimeStampController& clock, std::function<void()> retry);
    ~TournamentsRequestScheduler();
    TournamentsRequestScheduler(const TournamentsRequestScheduler&) = delete;
    TournamentsRequestScheduler& operator=(const TournamentsRequestScheduler&) = delete;

    // Nothing for no answer; otherwise stops the pending request, and unless
    // the answer is finished or has no tournament, schedules the next one
    // when the delay is at least a second.
    void ScheduleNextSingleRequest(const TournamentsResponseData* answer);
    void TryStopScheduledRequest();

private:
    TimeStampController& _clock;
    std::function<void()> _retry;
    Engine::RoutineHandle _pending;
};

}  // namespace Quillfern::Tournaments
