#pragma once
// EventsTimerBehaviour: the framework's one timer host, a persistent
// component that calls back at a local-clock date-time (QTime::Now). Each
// pending timer waits its time out in real time, independent of the time
// scale; clock changes and time spent in the background are caught up by an
// update pass at every focus change and at every session start or merge.
//
// Callbacks run on the main thread, from a timer's wait, from an update
// pass, or at once inside SetupTimer when the target is not in the future.
// A wait that ends before the clock reaches the target (a long wait rounded
// to a float, or a clock set back) waits out the rest.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/native/app/quill_app_types.h"

namespace Quillfern::Events::Core {

class EventsTimerBehaviour final : public Engine::Behaviour, public IEventsTimerHost {
public:
    static constexpr const char* ObjectName = "EventsTimerBehaviour";

    // The handle a caller holds for one pending timer.
    struct TimerData {
        Engine::DateTime TargetTime;
        std::function<void()> Callback;
        // What the callback stands for (its object and method); timers of
        // one identity and target are one timer. Null: every timer is new.
        const void* Identity = nullptr;

    private:
        friend class EventsTimerBehaviour;
        Engine::RoutineHandle _routine;
    };
    using Timer = std::shared_ptr<TimerData>;

    // The host; made on an object of its own, kept across scene loads, on
    // first use. Null while the application is not running.
    static std::shared_ptr<EventsTimerBehaviour> Instance();
    // The host when there is one; makes nothing.
    static std::shared_ptr<EventsTimerBehaviour> Existing();

    // A pending timer of the same identity and target: that timer. A target
    // not later than now: the callback runs at once and the answer is null.
    // Otherwise a new pending timer.
    Timer SetupTimer(const Engine::DateTime& targetTime, std::function<void()> callback,
                     const void* identity = nullptr);
    // Cancels a pending timer (null: nothing); its callback does not run.
    void StopTimer(const Timer& timer);

    // started and merged run an update pass; may_stop and stopped nothing.
    void OnSessionStateChanged(Native::QuillSessionState state) override;

    [[nodiscard]] std::size_t PendingCount() const { return _timers.size(); }

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void UpdatePass();
    void StartWaiting(const Timer& timer);
    Engine::Routine Wait(std::weak_ptr<TimerData> timer, float seconds);
    void Remove(const Timer& timer);

    std::vector<Timer> _timers;
    std::vector<Timer> _work;
    bool _updating = false;
};

}  // namespace Quillfern::Events::Core
