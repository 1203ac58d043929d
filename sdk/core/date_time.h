#pragma once
// DateTime: a count of 100-nanosecond ticks since 0001-01-01 00:00:00 with a
// kind (UTC, local time of the device, or unspecified), and TimeSpan, a
// signed tick count. Local conversions use the process's time zone.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Quillfern::Core {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return TimeSpan{static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan{ms * TicksPerMillisecond}; }
    [[nodiscard]] constexpr double TotalSeconds() const {
        return static_cast<double>(Ticks) / static_cast<double>(TicksPerSecond);
    }
    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(Ticks) / static_cast<double>(TicksPerMillisecond);
    }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan{a.Ticks + b.Ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan{a.Ticks - b.Ticks}; }
};

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    // 1970-01-01 00:00:00
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
    // 1601-01-01 00:00:00, the origin of file times.
    static constexpr std::int64_t FileTimeOffsetTicks = 504'911'232'000'000'000LL;

    constexpr DateTime() = default;
    // Ticks outside [MinTicks, MaxTicks] are clamped; use TryFromTicks to check.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}

    // The date-time of the given fields, or nothing when they form no valid
    // date and time (year 1 to 9999, month 1 to 12, day within the month,
    // hour < 24, minute and second < 60, millisecond < 1000).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryFromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    // The system clock, read at each call.
    static DateTime UtcNow();
    static DateTime Now();

    [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }
    [[nodiscard]] constexpr DateTimeKind Kind() const { return _kind; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const { return static_cast<int>((_ticks / TimeSpan::TicksPerHour) % 24); }
    [[nodiscard]] int Minute() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    [[nodiscard]] int Second() const { return static_cast<int>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    [[nodiscard]] int Millisecond() const {
        return static_cast<int>((_ticks / TimeSpan::TicksPerMillisecond) % 1000);
    }
    // Midnight of the same day, same kind.
    [[nodiscard]] DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }

    // A UTC value stays; local and unspecified ones are read as local time.
    [[nodiscard]] DateTime ToUniversalTime() const;
    // A local value stays; UTC and unspecified ones are read as UTC.
    [[nodiscard]] DateTime ToLocalTime() const;

    [[nodiscard]] DateTime Add(TimeSpan span) const { return DateTime(_ticks + span.Ticks, _kind); }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // "yyyy-MM-dd HH:mm:ss" (for logs and messages).
    [[nodiscard]] std::string ToString() const;

    // Comparison by ticks only, as the clock values stand.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a._ticks - b._ticks}; }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(TimeSpan{-b.Ticks}); }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Quillfern::Core
