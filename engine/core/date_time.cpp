/*
 * Keeps a date as a single tick count and derives the rest from it: calendar fields split off the
 * whole days and pass them to CivilFromDays, while the field constructor goes the other way
 * through DaysFromCivil. A tick count from outside is checked against 0..MaxTicks before it is
 * stored, so the getters can divide without caring about negative values. Zone conversions rely on
 * the C library's idea of the local zone and clamp at the ends of the calendar, whereas the Add
 * methods throw there.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Engine {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (month 1..12).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is taken to start in March, so January and February belong to the year before and
    // the leap day comes last, where it shifts no other month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months run from 0 for March to 11 for February, and (153 * month + 2) / 5 is the number of
    // days before that month: 31 for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. The two constants move the origin from 0000-03-01 to
    // 1970-01-01 and then to 0001-01-01, which itself has doe 306: 306 - 719468 + 719162 = 0.
    const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysSince1970 + 719162;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t daysSince0001) {
    const std::int64_t z = daysSince0001 - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days so that dividing by 365 gives the year; the last term keeps day
    // 146096, the era's closing 29 February, in year 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Rounds towards minus infinity where C++ division rounds towards zero, so instants before 1970
// fall in the earlier unit: -1 / 10000 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// A coarse guard in floating point, where MaxTicks itself is rounded. It refuses NaN, infinity and
// values far too large before integer arithmetic could overflow; the callers ignore the result and
// leave the exact limit to the integer path.
std::int64_t CheckedTicks(double ticks) {
    if (!std::isfinite(ticks) || ticks < 0 || ticks > static_cast<double>(DateTime::MaxTicks)) {
        throw std::out_of_range("the date leaves the calendar");
    }
    return static_cast<std::int64_t>(ticks);
}

// The device zone's offset from UTC in seconds at the UTC instant `unixSeconds`.
long OffsetAtUtc(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // Positive east of Greenwich, so the caller adds it to UTC.
    return local.tm_gmtoff;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("ticks outside the calendar");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // Has to come before the casts to unsigned below, which would turn a negative month or day
    // into a huge number.
    if (!IsValidDate(year, month, day)) throw std::out_of_range("the date does not exist");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("the time of day does not exist");
    }
    // 60LL makes the whole sum 64-bit. 13:45:30.250 gives 49530 seconds, so 495,300,000,000 ticks
    // plus 2,500,000 for the milliseconds.
    _ticks = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * TicksPerDay +
             ((hour * 60LL + minute) * 60 + second) * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 ns, hence the division.
    return DateTime(UnixEpochTicks + since / 100, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // DaysInMonth is 0 for a year or month out of range, so no day can meet both bounds; year 0
    // and month 13 are refused this way.
    return day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::Year() const {
    return CivilFromDays(_ticks / TicksPerDay).year;
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(_ticks / TicksPerDay).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(_ticks / TicksPerDay).day);
}
int DateTime::Hour() const {
    return static_cast<int>(_ticks / (TicksPerSecond * 3600) % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(_ticks / (TicksPerSecond * 60) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(_ticks / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(_ticks / TicksPerMillisecond % 1000);
}
int DateTime::DayOfWeek() const {
    // The 1 makes day 0 a Monday with Sunday as 0. 1970-01-01 is day 719162, and 719163 % 7 = 4, a
    // Thursday.
    return static_cast<int>((_ticks / TicksPerDay + 1) % 7);
}  // 0001-01-01 was a Monday
int DateTime::DayOfYear() const {
    const Civil c = CivilFromDays(_ticks / TicksPerDay);
    return static_cast<int>(_ticks / TicksPerDay - DaysFromCivil(c.year, 1, 1)) + 1;
}
DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TicksPerDay, _kind);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    // Must round down: half a second before the epoch belongs to second -1, not 0.
    const std::int64_t unixSeconds = FloorDiv(_ticks - UnixEpochTicks, TicksPerSecond);
    const std::int64_t local = _ticks + static_cast<std::int64_t>(OffsetAtUtc(unixSeconds)) * TicksPerSecond;
    // Within an offset of either end of the calendar the local reading would fall outside it, so
    // it is pinned to the end instead of making the constructor throw.
    return DateTime(std::clamp<std::int64_t>(local, 0, MaxTicks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // Find the UTC instant whose local reading is this value: mktime takes
    // the broken-down local time and chooses DST itself.
    std::tm tm{};
    tm.tm_year = Year() - 1900;
    tm.tm_mon = Month() - 1;
    tm.tm_mday = Day();
    tm.tm_hour = Hour();
    tm.tm_min = Minute();
    tm.tm_sec = Second();
    // Negative means "not known", so the zone rules decide; 0 would have a summer time read as
    // standard time.
    tm.tm_isdst = -1;
    const std::time_t t = mktime(&tm);
    std::int64_t utc;
    if (t == static_cast<std::time_t>(-1) && tm.tm_year != 69) {
        utc = _ticks;  // outside what the zone data covers: no offset
    } else {
        // mktime knows whole seconds only, so the fraction is carried over from the original
        // ticks.
        utc = UnixEpochTicks + static_cast<std::int64_t>(t) * TicksPerSecond + _ticks % TicksPerSecond;
    }
    return DateTime(std::clamp<std::int64_t>(utc, 0, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    // The epoch is subtracted from the limit so that no sum can overflow before it has been
    // checked.
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeEpochTicks)
        throw std::out_of_range("Not a valid Win32 FileTime.");
    return DateTime(fileTime + FileTimeEpochTicks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToFileTimeUtc() const {
    const std::int64_t ticks = ToUniversalTime()._ticks - FileTimeEpochTicks;
    // Only the lower end needs a test, as the converted value is already at most MaxTicks.
    if (ticks < 0) throw std::out_of_range("Not a valid Win32 FileTime.");
    return ticks;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TicksPerMillisecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    const double ticks = static_cast<double>(UnixEpochTicks) + static_cast<double>(milliseconds) * TicksPerMillisecond;
    // The product below could overflow for a large argument, so its size is first tried in double;
    // the result itself is then computed exactly in integers.
    CheckedTicks(ticks);
    return DateTime(UnixEpochTicks + milliseconds * TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares with MaxTicks - ticks because _ticks + ticks might overflow.
    if ((ticks > 0 && _ticks > MaxTicks - ticks) || (ticks < 0 && _ticks < -ticks)) {
        throw std::out_of_range("the date leaves the calendar");
    }
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // Whole milliseconds, as the platform rounds them.
    const double whole = std::round(milliseconds);
    // Must precede the cast, which is undefined for NaN or a value that does not fit. AddTicks
    // then applies the exact limits.
    CheckedTicks(static_cast<double>(_ticks) + whole * TicksPerMillisecond);
    return AddTicks(static_cast<std::int64_t>(whole) * TicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Shares the rounding to whole milliseconds: 1.0004 seconds becomes 1000.4 and adds 1000 ms.
    return AddMilliseconds(seconds * 1000.0);
}
DateTime DateTime::AddDays(double days) const {
    return AddMilliseconds(days * 86'400'000.0);
}

std::string DateTime::ToInvariantString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(),
                  Second());
    return text;
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text, DateTimeKind kind) {
    std::size_t at = 0;
    // Reads `minDigits`..`maxDigits` digits, then the separator (none at the end).
    const auto field = [&](int minDigits, int maxDigits, char separator, int& out) {
        out = 0;
        int digits = 0;
        // Stopping at maxDigits leaves any extra digit to fail the separator test, and keeps out
        // far from overflow.
        while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
            out = out * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits < minDigits) return false;
        if (separator == '\0') return at == text.size();
        return at < text.size() && text[at++] == separator;
    };
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The fields share the position `at`, so they must be read in text order; || stops at the
    // first that fails.
    if (!field(1, 2, '/', month) || !field(1, 2, '/', day) || !field(4, 4, ' ', year) || !field(1, 2, ':', hour) ||
        !field(2, 2, ':', minute) || !field(2, 2, '\0', second)) {
        return std::nullopt;
    }
    // Checked here because the constructor would throw where this returns nullopt. No lower bounds
    // are needed for the time, since a minus sign is never read as a digit.
    if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, kind);
}

}  // namespace Engine
