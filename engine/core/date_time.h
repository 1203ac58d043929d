#pragma once
// DateTime: a point on the calendar as 100-ns ticks since 0001-01-01 00:00
// (proleptic Gregorian) plus its kind — UTC, local (the device's time zone)
// or unspecified. Comparisons look at the ticks only, not the kind.
// Conversions between local and UTC use the device zone's rules (POSIX
// localtime/mktime), including daylight saving time at that date.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;      // 1970-01-01
    static constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01

    DateTime() = default;
    // Throws std::out_of_range when ticks is outside [0, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist
    // (month 13, 30 February, hour 24...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    [[nodiscard]] static DateTime UtcNow();
    [[nodiscard]] static DateTime Now();

    [[nodiscard]] static bool IsLeapYear(int year);
    // Days of a month of a year in 1..9999; 0 when year or month is out of range.
    [[nodiscard]] static int DaysInMonth(int year, int month);
    [[nodiscard]] static bool IsValidDate(int year, int month, int day);

    [[nodiscard]] std::int64_t Ticks() const { return _ticks; }
    [[nodiscard]] DateTimeKind Kind() const { return _kind; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] int Millisecond() const;
    // 0 = Sunday ... 6 = Saturday.
    [[nodiscard]] int DayOfWeek() const;
    [[nodiscard]] int DayOfYear() const;
    // Midnight of the same day, same kind.
    [[nodiscard]] DateTime Date() const;

    // Local -> UTC; unspecified values count as local; UTC stays.
    [[nodiscard]] DateTime ToUniversalTime() const;
    // UTC -> local; unspecified values count as UTC; local stays.
    [[nodiscard]] DateTime ToLocalTime() const;
    [[nodiscard]] static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value._ticks, kind);
    }

    // Windows file time: 100-ns intervals since 1601-01-01 UTC. FromFileTimeUtc
    // throws std::out_of_range for a negative or too large value;
    // ToFileTimeUtc (of the value converted to UTC) throws std::out_of_range
    // "Not a valid Win32 FileTime." before 1601.
    [[nodiscard]] static DateTime FromFileTimeUtc(std::int64_t fileTime);
    [[nodiscard]] std::int64_t ToFileTimeUtc() const;
    // Milliseconds since 1970-01-01 UTC (rounded down), and back (UTC).
    [[nodiscard]] std::int64_t ToUnixMilliseconds() const;
    [[nodiscard]] static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // The invariant general text form "MM/dd/yyyy HH:mm:ss" of the calendar
    // fields (no fraction, no zone), as stored in caches and reports.
    [[nodiscard]] std::string ToInvariantString() const;
    // Reads that form (one or two digits for month, day and time fields,
    // four for the year, nothing around it) as a value of `kind`; nullopt
    // for any other text and for a date or time that does not exist
    // (02/31, hour 24, minute 60 ...).
    [[nodiscard]] static std::optional<DateTime> ParseInvariant(std::string_view text,
                                                                DateTimeKind kind = DateTimeKind::Unspecified);

    // Each throws std::out_of_range when the result leaves the calendar.
    [[nodiscard]] DateTime AddTicks(std::int64_t ticks) const;
    [[nodiscard]] DateTime AddMilliseconds(double milliseconds) const;
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddDays(double days) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
