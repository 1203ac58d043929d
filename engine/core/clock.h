#pragma once
// Clocks of the frame loop, in whole microseconds of a monotonic time line.
// SteadyClock is the real one; ManualClock moves only when told, so tests
// choose every frame's delta and nothing sleeps.

#include <cstdint>

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic time in microseconds; the origin is the clock's own.
    [[nodiscard]] virtual std::int64_t NowUs() const = 0;
    // Blocks until NowUs() >= untilUs (ManualClock jumps there instead).
    virtual void SleepUntil(std::int64_t untilUs) = 0;
};

class SteadyClock final : public IClock {
public:
    [[nodiscard]] std::int64_t NowUs() const override;
    void SleepUntil(std::int64_t untilUs) override;
};

class ManualClock final : public IClock {
public:
    [[nodiscard]] std::int64_t NowUs() const override { return _nowUs; }
    void SleepUntil(std::int64_t untilUs) override {
        if (untilUs > _nowUs) _nowUs = untilUs;
    }
    // Moves the clock forward; negative amounts are ignored.
    void AdvanceUs(std::int64_t us) {
        if (us > 0) _nowUs += us;
    }
    void AdvanceSeconds(double seconds);

private:
    std::int64_t _nowUs = 0;
};

// Seconds to whole microseconds, rounded to nearest (so 0.1f is 100000 us and
// ten frames of 0.1 s make exactly one second).
[[nodiscard]] std::int64_t SecondsToUs(double seconds);

}  // namespace Engine
