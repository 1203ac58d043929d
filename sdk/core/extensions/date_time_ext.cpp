/*
 * Converts date-times to and from three forms: file-time text, decimal numbers with two digits per
 * field after the year, and seconds since 1970. Both text readers go through FromFileText and
 * differ only in a final conversion to local time. Bad text or a bad packed number gives the
 * caller's default, while FromUnixTimestamp64 throws when out of range.
 */
#include "sdk/core/extensions/date_time_ext.h"

#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>

#include "sdk/core/q_debug.h"

namespace Quillfern::Extensions {
namespace {

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12a" parses as 12 with the end
    // short of the text; comparing the end refuses it.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Engine::DateTime FromFileText(std::string_view text, const Engine::DateTime& defaultValue, bool local) {
    if (text.empty()) return defaultValue;
    // Text that is no whole number answers the default rather than the
    // origin of file times.
    const std::optional<std::int64_t> fileTime = ParseInt64(text);
    if (!fileTime) return defaultValue;
    // A number can parse and still lie outside the range of dates, which shows only when it is
    // converted.
    try {
        Engine::DateTime utc = Engine::DateTime::FromFileTimeUtc(*fileTime);
        return local ? utc.ToLocalTime() : utc;
    } catch (const std::exception& e) {
        Core::QDebug::LogError("DateTime parsing error! Value: " + std::string(text) + " Error: " + e.what());
        return defaultValue;
    }
}

}  // namespace

std::string SystemDateTimeExt::ToFileTimeUtcString(const Engine::DateTime& dateTime) {
    // An unspecified kind keeps its clock value and is just marked as UTC; ToFileTimeString
    // instead treats it as local time and shifts it.
    const Engine::DateTime utc = dateTime.Kind() == Engine::DateTimeKind::Local
                                     ? dateTime.ToUniversalTime()
                                     : Engine::DateTime::SpecifyKind(dateTime, Engine::DateTimeKind::Utc);
    return std::to_string(utc.ToFileTimeUtc());
}

std::string SystemDateTimeExt::ToFileTimeString(const Engine::DateTime& dateTime) {
    return std::to_string(dateTime.ToUniversalTime().ToFileTimeUtc());
}

Engine::DateTime SystemDateTimeExt::GetDateTimeFromFileUtc(std::string_view text,
                                                           const Engine::DateTime& defaultValue) {
    return FromFileText(text, defaultValue, false);
}

Engine::DateTime SystemDateTimeExt::FromFileTimeString(std::string_view text, const Engine::DateTime& defaultValue) {
    return FromFileText(text, defaultValue, true);
}

Engine::DateTime SystemDateTimeExt::FromSecondsPrecision(std::int64_t id, const Engine::DateTime& defaultTime) {
    // Each field is the number cut after that field, less the part before it. For 20240315093005
    // the month is 202403 - 202400 = 3, the day 20240315 - 20240300 = 15 and the second the
    // remainder 5.
    const std::int64_t year = id / 10000000000LL;
    const std::int64_t month = id / 100000000LL - year * 100;
    const std::int64_t day = id / 1000000LL - (id / 100000000LL) * 100;
    const std::int64_t hour = id / 10000LL - (id / 1000000LL) * 100;
    const std::int64_t minute = id / 100 - (id / 10000LL) * 100;
    const std::int64_t second = id % 100;
    try {
        if (year < 1 || year > 9999 || id < 0)
            throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
        return Engine::DateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                                static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
    } catch (const std::exception& e) {
        Core::QDebug::Log("[GE] Can't create DateTime from " + std::to_string(id) + ": " + e.what());
        return defaultTime;
    }
}

std::int64_t SystemDateTimeExt::ToSecondsPrecision(const Engine::DateTime& dateTime) {
    // The LL factors force 64-bit arithmetic, since the year's part alone is far beyond 32 bits.
    // Fractions of a second are lost.
    return dateTime.Year() * 10000000000LL + dateTime.Month() * 100000000LL + dateTime.Day() * 1000000LL +
           dateTime.Hour() * 10000LL + dateTime.Minute() * 100LL + dateTime.Second();
}

std::uint32_t SystemDateTimeUnixExt::ToUnixTimestamp(const Engine::DateTime& dateTime) {
    // The cast wraps: one second before 1970 becomes 4294967295.
    return static_cast<std::uint32_t>(ToUnixTimestamp64(dateTime));
}

Engine::DateTime SystemDateTimeUnixExt::FromUnixTimestamp(std::uint32_t seconds) {
    // No range check is needed, as the largest 32-bit value only reaches the year 2106.
    return Engine::DateTime(UnixEpochTicks + static_cast<std::int64_t>(seconds) * TicksPerSecond);
}

std::int64_t SystemDateTimeUnixExt::ToUnixTimestamp64(const Engine::DateTime& dateTime) {
    // Half a second before 1970 gives 0, and one and a half seconds before gives -1.
    return (dateTime.Ticks() - UnixEpochTicks) / TicksPerSecond;
}

Engine::DateTime SystemDateTimeUnixExt::FromUnixTimestamp64(std::int64_t seconds) {
    // The limits are compared in seconds, before multiplying, because the product could overflow
    // 64 bits. The lowest value allowed lands exactly on tick 0.
    const std::int64_t limit = (Engine::DateTime::MaxTicks - UnixEpochTicks) / TicksPerSecond;
    if (seconds > limit || seconds < -UnixEpochTicks / TicksPerSecond) {
        throw std::out_of_range("seconds is outside the range of DateTime");
    }
    return Engine::DateTime(UnixEpochTicks + seconds * TicksPerSecond);
}

}  // namespace Quillfern::Extensions
