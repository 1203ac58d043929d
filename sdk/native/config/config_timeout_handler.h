#pragma once
// The config's load time-out: runs on the main thread once the given real
// time has passed, unless stopped first. Real time is not scaled by game
// time and keeps counting while the game is paused.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "sdk/core/event.h"
#include "sdk/core/i_stoppable.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Native {

// Starts an action after `seconds` of real time on the main thread; the
// handle cancels it.
using RealTimeDelay = std::function<std::shared_ptr<Core::IStoppable>(double seconds, std::function<void()> action)>;

class ConfigTimeoutHandler {
    QF_TYPE(ConfigTimeoutHandler);
    ConfigTimeoutHandler() = default;

    Core::Event<>& TimeoutReached() { return _timeoutReached; }
    [[nodiscard]] bool IsFinished() const { return _isFinished; }

    void Start(double seconds);
    // Finishes without raising TimeoutReached; cancels the pending step.
    void Stop();

    // The scheduler of real-time delays: by default the process-wide routine
    // host (RoutineManager, real time); tests set their own.
    static void SetRealTimeDelay(RealTimeDelay delay);
    static RealTimeDelay GetRealTimeDelay();

private:
    void OnTimeoutFinished();

    std::atomic<bool> _isFinished{false};
    std::mutex _mutex;
    std::shared_ptr<Core::IStoppable> _pending;
    Core::Event<> _timeoutReached;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Native
