#pragma once
// DateTimers: callbacks at wall-clock times, the piece under the features'
// timer hosts. Each pending timer waits on one routine of its host
// behaviour, in real time measured when the wait starts (a paused game does
// not hold it back); a wait that ends before the clock reaches the target (a
// long wait rounded to a float, or a clock set back) waits out the rest.
// CatchUp, which the host calls on focus changes and the like, fires every
// timer that is due by then and starts the waits of the others afresh, so
// a moved device clock or time in the background is caught up.
//
// Callbacks run on the main thread and may set up or stop timers. A timer
// is no longer pending once its callback runs.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"

namespace Quillfern::Core {

class DateTimers {
public:
    // One pending timer, as its caller holds it.
    struct Timer {
        Engine::DateTime TargetTime;
        std::function<void()> Callback;
        // Who the callback is for and what it does: a timer of the same
        // (non-null) target, method and time is the same timer.
        const void* Target = nullptr;
        std::string Method;

    private:
        friend class DateTimers;
        Engine::RoutineHandle _routine;
    };
    using TimerPtr = std::shared_ptr<Timer>;

    // In which order CatchUp visits the pending timers.
    enum class Order { OldestFirst, NewestFirst };

    // `host` runs the waits and outlives this; `clock` is the wall clock the
    // targets are read against.
    DateTimers(Engine::Behaviour& host, std::function<Engine::DateTime()> clock, Order order)
        : _host(host), _clock(std::move(clock)), _order(order) {}
    DateTimers(const DateTimers&) = delete;
    DateTimers& operator=(const DateTimers&) = delete;

    // A pending timer of the same target, method and time: that timer. A
    // time not later than now: the callback runs inside this call and the
    // answer is null. Otherwise a new pending timer.
    TimerPtr Setup(const Engine::DateTime& targetTime, std::function<void()> callback, const void* target = nullptr,
                   std::string method = {});
    // Cancels a pending timer (null or one that fired: nothing); its callback
    // does not run.
    void Stop(const TimerPtr& timer);
    // Fires the due timers and restarts the waits of the others; none that is
    // due is missed when a callback stops or sets up timers.
    void CatchUp();

    [[nodiscard]] std::size_t Pending() const { return _timers.size(); }

private:
    [[nodiscard]] float SecondsUntil(const Engine::DateTime& target) const;
    void StartWaiting(const TimerPtr& timer);
    Engine::Routine Wait(std::weak_ptr<Timer> timer, float seconds);
    void Remove(const TimerPtr& timer);

    Engine::Behaviour& _host;
    std::function<Engine::DateTime()> _clock;
    Order _order;
    std::vector<TimerPtr> _timers;
    // The timers the running CatchUp has still to visit (null: none runs).
    std::vector<TimerPtr>* _work = nullptr;
};

}  // namespace Quillfern::Core
