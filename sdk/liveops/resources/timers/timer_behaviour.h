#pragma once
// TimerBehaviour: the live-ops module's one persistent component that calls
// back at wall-clock times of the module clock (LiveOpsTimeManager::Now).
// Each pending timer waits on one routine, in real time measured once when
// it starts; every focus change of the application re-checks them all, so a
// moved device clock or time in the background is caught up on return.
// Callbacks may set or stop timers. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"

namespace LiveOps {

// What a timer calls, and who: two callbacks are equal when they name the
// same method of the same (non-null) object.
struct TimerCallback {
    std::function<void()> Action;
    const void* Target = nullptr;
    std::string Method;

    [[nodiscard]] bool SameAs(const TimerCallback& other) const {
        return Target != nullptr && Target == other.Target && Method == other.Method;
    }
};

class TimerBehaviour final : public Engine::Behaviour {
public:
    struct TimerData {
        Engine::RoutineHandle TimerRoutine;
        Engine::DateTime TargetTime;
        TimerCallback Callback;
    };
    using TimerPtr = std::shared_ptr<TimerData>;

    // The one instance, on its own object "TimerBehaviour" kept across
    // scene loads; made on first use. Null when the application is not
    // running.
    static std::shared_ptr<TimerBehaviour> Instance();

    void Initialize(bool isLogEnabled) { _isLogEnabled = isLogEnabled; }

    // A pending timer with the same target and an equal callback is returned
    // as it is. A target at or before now calls back inside this call and
    // gives null. Otherwise a new pending timer.
    TimerPtr SetupTimer(const Engine::DateTime& targetTime, TimerCallback callback);
    // Removes the timer and stops its wait; null or a fired timer: nothing.
    void StopTimer(const TimerPtr& data);
    // Fires every timer that is due now (last set first; one that a callback
    // stops is skipped, none is missed) and restarts the
    // waits of the others for their remaining time.
    void UpdateAllTimers();

    [[nodiscard]] std::size_t PendingTimers() const { return _timers.size(); }

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void StartTimer(const TimerPtr& data);
    Engine::Routine Wait(std::weak_ptr<TimerData> data, float seconds);
    void Remove(const TimerPtr& data);

    bool _isLogEnabled = false;
    std::vector<TimerPtr> _timers;
};

}  // namespace LiveOps
