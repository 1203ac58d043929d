#pragma once
// CommonEventTerminator: ends an event a fixed number of seconds after its
// finish date. Launch arms a timer on the timer host for that moment (or
// answers true when it has passed, and the caller ends the event itself);
// when the timer elapses, IsTerminated is set and the action runs.
// IsTerminated is a one-way mark.

#include <cstdint>
#include <functional>

#include "engine/core/date_time.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"

namespace Quillfern::Events::Core {

class CommonEventTerminator {
public:
    explicit CommonEventTerminator(std::uint32_t terminateAfterSeconds) : _terminateAfter(terminateAfterSeconds) {}
    ~CommonEventTerminator() { Stop(); }
    CommonEventTerminator(const CommonEventTerminator&) = delete;
    CommonEventTerminator& operator=(const CommonEventTerminator&) = delete;

    // The action run when the termination moment passes while armed.
    void Initialize(std::function<void()> onTerminated) { _onTerminated = std::move(onTerminated); }
    // Disarms, then arms for `finishUnix` + the fixed seconds (added as
    // unsigned 32-bit numbers). True when that moment has already passed
    // (the action does not run); false when armed, or for a finish of 0.
    bool Launch(std::uint32_t finishUnix);
    // True (and IsTerminated set) when the clock is past the termination
    // moment; before any Launch that moment is the earliest date-time.
    bool ForceCheck();
    // Disarms; IsTerminated and the termination moment stay.
    void Stop();
    [[nodiscard]] bool IsTerminated() const { return _isTerminated; }

private:
    void OnElapsed();

    std::uint32_t _terminateAfter;
    bool _isTerminated = false;
    Engine::DateTime _finishDateTime;
    std::uint32_t _unix = 0;
    EventsTimerBehaviour::Timer _timerData;
    std::function<void()> _onTerminated;
};

}  // namespace Quillfern::Events::Core
