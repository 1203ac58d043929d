#pragma once
// Date-time helpers: file-time text, packed decimal seconds
// (yyyyMMddHHmmss) and Unix time stamps. Parsing never throws: it answers
// the given default.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Quillfern::Extensions {

struct SystemDateTimeExt {
    // The file time of the value taken as UTC (local values converted first,
    // unspecified ones count as UTC). Throws std::out_of_range before 1601.
    static std::string ToFileTimeUtcString(const Engine::DateTime& dateTime);
    // The file time after converting from local time (UTC values as they are).
    static std::string ToFileTimeString(const Engine::DateTime& dateTime);
    // Empty text: the default. Otherwise the text as a file time, in UTC (a
    // value out of range logs and answers the default; text that is no whole
    // number answers the default too).
    static Engine::DateTime GetDateTimeFromFileUtc(std::string_view text,
                                                   const Engine::DateTime& defaultValue = Engine::DateTime());
    // The same, converted to local time.
    static Engine::DateTime FromFileTimeString(std::string_view text, const Engine::DateTime& defaultValue);
    // Unpacks yyyyMMddHHmmss (unspecified kind); an invalid date logs and
    // answers defaultTime.
    static Engine::DateTime FromSecondsPrecision(std::int64_t id, const Engine::DateTime& defaultTime);
    // Packs the clock fields; the kind is ignored.
    static std::int64_t ToSecondsPrecision(const Engine::DateTime& dateTime);
};

struct SystemDateTimeUnixExt {
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000LL;
    static constexpr std::int64_t TicksPerSecond = 10000000LL;

    // Seconds since 1970 of the clock value as it stands, modulo 2^32.
    static std::uint32_t ToUnixTimestamp(const Engine::DateTime& dateTime);
    static Engine::DateTime FromUnixTimestamp(std::uint32_t seconds);
    // Truncating toward zero.
    static std::int64_t ToUnixTimestamp64(const Engine::DateTime& dateTime);
    // Throws std::out_of_range outside the calendar.
    static Engine::DateTime FromUnixTimestamp64(std::int64_t seconds);
};

}  // namespace Quillfern::Extensions
