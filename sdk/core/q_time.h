#pragma once
// QTime: the application clock that modules read instead of the system clock.

#include "engine/core/date_time.h"

namespace Quillfern::Core {

class IDataProvider;

class QTime {
public:
    // The device's local date and time (local kind), read at each call.
    static Engine::DateTime Now() { return Engine::DateTime::Now(); }
    // The current UTC date and time (UTC kind), read at each call.
    static Engine::DateTime UtcNow() { return Engine::DateTime::UtcNow(); }
    // Kept for callers that hand the clock a store; it has no effect.
    static void Initialize(IDataProvider* /*store*/) {}
};

}  // namespace Quillfern::Core
