/*
 * Reads and waits on the steady clock in whole microseconds, and converts seconds to that unit.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace Engine {

std::int64_t SteadyClock::NowUs() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::SleepUntil(std::int64_t untilUs) {
    const std::int64_t now = NowUs();
    // A time already reached returns without sleeping.
    if (untilUs > now) std::this_thread::sleep_for(std::chrono::microseconds(untilUs - now));
}

void ManualClock::AdvanceSeconds(double seconds) {
    AdvanceUs(SecondsToUs(seconds));
}

std::int64_t SecondsToUs(double seconds) {
    // NaN fails the comparison and gives 0, as minus infinity does; plus infinity leaves headroom
    // for adding a current time.
    if (!std::isfinite(seconds)) return seconds > 0 ? INT64_MAX / 4 : 0;
    return std::llround(seconds * 1e6);
}

}  // namespace Engine
