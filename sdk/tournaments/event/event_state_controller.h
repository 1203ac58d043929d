#pragma once
// EventStateController: the current tournament's one-shot state timer. It
// wakes one second after the start of a tournament that has not started,
// else one second after its end, in real time on the shared routine host.

#include <cstdint>
#include <functional>

#include "engine/core/routine.h"

namespace Quillfern::Tournaments {

class TimeStampController;
class TournamentEvent;

class EventStateController {
public:
    explicit EventStateController(const TimeStampController& clock) : _clock(clock) {}
    ~EventStateController() { TryStopScheduledAction(); }
    EventStateController(const EventStateController&) = delete;
    EventStateController& operator=(const EventStateController&) = delete;

    // Stops the wake-up in place; arms nothing once the tournament's end has
    // passed or when the delay is 0.
    void TryScheduleStateChange(const TournamentEvent& tournament, std::function<void()> callback);
    void TryStopScheduledAction();
    // Seconds until one second past `targetTime` on the server clock; 0 or more.
    [[nodiscard]] std::int64_t CalculateTargetTime(std::int64_t targetTime) const;
    [[nodiscard]] bool IsScheduled() const { return _stateRoutine.IsRunning(); }

private:
    const TimeStampController& _clock;
    Engine::RoutineHandle _stateRoutine;
};

}  // namespace Quillfern::Tournaments
