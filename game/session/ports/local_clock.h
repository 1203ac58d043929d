#pragma once
// The device clock as the session services need it: Unix seconds and the
// local calendar date. The app uses SystemLocalClock; tests a fixed clock.

#include <cstdint>

namespace Harrowdeck::Session {

struct LocalDate {
    int Year = 1970;
    int Month = 1;  // 1..12
    int Day = 1;    // 1..31
    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    [[nodiscard]] virtual std::int64_t UnixSeconds() const = 0;
    // Today's date on the device's local clock.
    [[nodiscard]] virtual LocalDate Today() const = 0;
};

// Reads the system clock and the device's time zone (POSIX localtime_r).
class SystemLocalClock final : public ILocalClock {
public:
    [[nodiscard]] std::int64_t UnixSeconds() const override;
    [[nodiscard]] LocalDate Today() const override;
};

}  // namespace Harrowdeck::Session
