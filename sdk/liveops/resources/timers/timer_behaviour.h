#pragma once
// TimerBehaviour: the live-ops module's one persistent component that calls
// back at wall-clock times of the module clock (LiveOpsTimeManager::Now),
// through the kit's DateTimers: each pending timer waits in real time, and
// every focus change of the application catches them all up (last set
// first), so a moved device clock or time in the background is caught up on
// return. Callbacks may set or stop timers. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "sdk/core/timers/date_timers.h"

namespace LiveOps {

// What a timer calls, and who: two callbacks are equal when they name the
// same method of the same (non-null) object.
struct TimerCallback {
    std::function<void()> Action;
    const void* Target = nullptr;
    std::string Method;
};

class TimerBehaviour final : public Engine::Behaviour {
public:
    using TimerData = Quillfern::Core::DateTimers::Timer;
    using TimerPtr = Quillfern::Core::DateTimers::TimerPtr;

    TimerBehaviour();

    // The one instance, on its own object "TimerBehaviour" kept across
    // scene loads; made on first use. Null when the application is not
    // running.
    static std::shared_ptr<TimerBehaviour> Instance();

    void Initialize(bool isLogEnabled) { _isLogEnabled = isLogEnabled; }

    // A pending timer with the same target and an equal callback is returned
    // as it is. A target at or before now calls back inside this call and
    // gives null. Otherwise a new pending timer.
    TimerPtr SetupTimer(const Engine::DateTime& targetTime, TimerCallback callback) {
        return _timers.Setup(targetTime, std::move(callback.Action), callback.Target, std::move(callback.Method));
    }
    // Removes the timer and stops its wait; null or a fired timer: nothing.
    void StopTimer(const TimerPtr& data) { _timers.Stop(data); }
    // Fires every timer that is due now (last set first; one that a callback
    // stops is skipped, none is missed) and restarts the
    // waits of the others for their remaining time.
    void UpdateAllTimers() { _timers.CatchUp(); }

    [[nodiscard]] std::size_t PendingTimers() const { return _timers.Pending(); }

protected:
    void Awake() override;
    void OnApplicationFocus(bool /*hasFocus*/) override { UpdateAllTimers(); }

private:
    bool _isLogEnabled = false;
    Quillfern::Core::DateTimers _timers;
};

}  // namespace LiveOps
