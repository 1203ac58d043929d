#pragma once
// EventsTimerBehaviour: the framework's one timer host, a persistent
// component that calls back at local-clock date-times (QTime::Now) through
// the kit's DateTimers: waits in real time, independent of the time scale,
// and an update pass (oldest timer first) at every focus change and at
// every session start or merge that catches up clock changes and time
// spent in the background. Callbacks run on the main thread, from a
// timer's wait, from an update pass, or at once inside SetupTimer when the
// target is not in the future.

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "sdk/core/timers/date_timers.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/native/app/quill_app_types.h"

namespace Quillfern::Events::Core {

class EventsTimerBehaviour final : public Engine::Behaviour, public IEventsTimerHost {
public:
    static constexpr const char* ObjectName = "EventsTimerBehaviour";

    // The handle a caller holds for one pending timer.
    using TimerData = Quillfern::Core::DateTimers::Timer;
    using Timer = Quillfern::Core::DateTimers::TimerPtr;

    EventsTimerBehaviour();

    // The host; made on an object of its own, kept across scene loads, on
    // first use. Null while the application is not running.
    static std::shared_ptr<EventsTimerBehaviour> Instance();
    // The host when there is one; makes nothing.
    static std::shared_ptr<EventsTimerBehaviour> Existing();

    // A pending timer of the same identity and target: that timer. A target
    // not later than now: the callback runs at once and the answer is null.
    // Otherwise a new pending timer.
    Timer SetupTimer(const Engine::DateTime& targetTime, std::function<void()> callback,
                     const void* identity = nullptr) {
        return _timers.Setup(targetTime, std::move(callback), identity);
    }
    // Cancels a pending timer (null: nothing); its callback does not run.
    void StopTimer(const Timer& timer) { _timers.Stop(timer); }

    // started and merged run an update pass; may_stop and stopped nothing.
    void OnSessionStateChanged(Native::QuillSessionState state) override;

    [[nodiscard]] std::size_t PendingCount() const { return _timers.Pending(); }

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    Quillfern::Core::DateTimers _timers;
};

}  // namespace Quillfern::Events::Core
