#pragma once
// QTime: the application clock that modules read instead of the system clock.

#include <functional>
#include <utility>

#include "engine/core/date_time.h"

namespace Quillfern::Core {

class IDataProvider;

class QTime {
public:
    // The device's local date and time (local kind), read at each call.
    static Engine::DateTime Now() {
        if (Clock()) return Engine::DateTime::SpecifyKind(Clock()(), Engine::DateTimeKind::Local);
        return Engine::DateTime::Now();
    }
    // The current UTC date and time (UTC kind), read at each call.
    static Engine::DateTime UtcNow() {
        if (Clock()) return Now().ToUniversalTime();
        return Engine::DateTime::UtcNow();
    }
    // Kept for callers that hand the clock a store; it has no effect.
    static void Initialize(IDataProvider* /*store*/) {}

    // Replaces the device clock with `localNow`, which gives local
    // date-times (UtcNow converts them by the device's zone), so that tests
    // can set and move the clock; an empty function restores the device
    // clock. Set it while no other thread reads the clock.
    static void SetClock(std::function<Engine::DateTime()> localNow) { Clock() = std::move(localNow); }

private:
    static std::function<Engine::DateTime()>& Clock() {
        static std::function<Engine::DateTime()> clock;
        return clock;
    }
};

}  // namespace Quillfern::Core
