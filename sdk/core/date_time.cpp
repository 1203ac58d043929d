#include "sdk/core/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Quillfern::Core {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysSince1970 + DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    std::int64_t z = days - DateTime::UnixEpochTicks / TimeSpan::TicksPerDay + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : Days[month - 1];
}

// Offset of local time from UTC at the given UTC instant, in seconds.
std::int64_t LocalOffsetAtUtc(std::int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::TryFromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset at the local clock value read as UTC, corrected once for
    // instants near a change of offset.
    const std::int64_t asUtcSeconds = (_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::int64_t offset = LocalOffsetAtUtc(asUtcSeconds);
    offset = LocalOffsetAtUtc(asUtcSeconds - offset);
    return DateTime(_ticks - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const std::int64_t unixSeconds = (_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    return DateTime(_ticks + LocalOffsetAtUtc(unixSeconds) * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return text;
}

}  // namespace Quillfern::Core
