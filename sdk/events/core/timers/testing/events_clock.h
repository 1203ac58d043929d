#pragma once
// Test helper: the application clock (QTime::Now) runs from a chosen local
// date-time along with the frame pump's real time, and can jump on its own,
// as the device clock does when it is set or while the app sleeps.

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/core/frame_pump.h"
#include "sdk/core/q_time.h"

namespace Quillfern::Events::Core::Testing {

class EventsClock {
public:
    EventsClock(Engine::FramePump& pump, const Engine::DateTime& start)
        : _pump(pump), _start(start), _pumpStartUs(pump.Clock().NowUs()) {
        Quillfern::Core::QTime::SetClock([this] { return Now(); });
    }
    ~EventsClock() { Quillfern::Core::QTime::SetClock(nullptr); }
    EventsClock(const EventsClock&) = delete;
    EventsClock& operator=(const EventsClock&) = delete;

    [[nodiscard]] Engine::DateTime Now() const {
        return _start.AddTicks((_pump.Clock().NowUs() - _pumpStartUs) * 10 + _jumpTicks);
    }
    // Moves the clock without real time passing.
    void Jump(double seconds) { _jumpTicks += static_cast<std::int64_t>(seconds * Engine::DateTime::TicksPerSecond); }

private:
    Engine::FramePump& _pump;
    Engine::DateTime _start;
    std::int64_t _pumpStartUs;
    std::int64_t _jumpTicks = 0;
};

}  // namespace Quillfern::Events::Core::Testing
