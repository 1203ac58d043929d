#pragma once
// What the rate prompt needs of the device.

#include <chrono>
#include <cstdint>

namespace Quillfern::RateUs::Interfaces {

// 100-nanosecond ticks, the unit of the platform's time spans.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

class INativeRateUsProvider {
public:
    virtual ~INativeRateUsProvider() = default;
    // Time since the last freeze (ANR) the native side recorded; zero when none.
    virtual TimeSpan GetLastAnrDateTime() = 0;
    // Time since the last crash; zero when none.
    virtual TimeSpan GetLastCrashDateTime() = 0;
    // Asks for the store's own review dialog after the delay.
    virtual void ShowRateDialog(std::int32_t delayMs) = 0;
    // Opens the app's page in the store.
    virtual bool OpenAppInPlayStore() = 0;
};

}  // namespace Quillfern::RateUs::Interfaces
