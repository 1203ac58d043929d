/*
 * Converts between DateTime and ISO 8601 text by hand. Format writes a UTC date with Z and other
 * kinds without a suffix, so the text does not keep those kinds. Parse moves a position through
 * the text and returns nothing unless the whole text is consumed.
 */
#include "game/save/migrations/iso_date_text.h"

#include <cctype>
#include <cstdio>

namespace Harrowdeck::Migration {

using Engine::DateTime;
using Engine::DateTimeKind;

std::string IsoDateText::Format(const DateTime& date) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", date.Year(), date.Month(), date.Day(), date.Hour(),
                  date.Minute(), date.Second());
    std::string text = buf;
    // The ticks left over within the second, padded to seven digits because leading zeros count:
    // 500 ticks become .0000500.
    const std::int64_t fraction = date.Ticks() % DateTime::TicksPerSecond;
    if (fraction != 0) {
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        text += buf;
    }
    if (date.Kind() == DateTimeKind::Utc) text += "Z";
    return text;
}

namespace {

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<DateTime> IsoDateText::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test stands before text[4] and text[7], which would otherwise read past the end
    // of a short text.
    if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day)) {
        return std::nullopt;
    }
    std::size_t at = 10;
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        if (!Digits(text, at + 1, 2, hour) || text.size() < at + 9 || text[at + 3] != ':' ||
            !Digits(text, at + 4, 2, minute) || text[at + 6] != ':' || !Digits(text, at + 7, 2, second)) {
            return std::nullopt;
        }
        at += 9;
    }
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        std::int64_t scale = DateTime::TicksPerSecond;
        ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // Each digit is worth a tenth of the one before: with ten million ticks per second,
            // .25 gives 2000000 + 500000. From the eighth digit on scale is 0, so further digits
            // are consumed but add nothing.
            scale /= 10;
            fraction += (text[at] - '0') * scale;
            ++at;
        }
    }
    if (!DateTime::IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    DateTime value = DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
    if (at == text.size()) return value;
    if (text[at] == 'Z' && at + 1 == text.size()) return DateTime::SpecifyKind(value, DateTimeKind::Utc);
    int offH = 0, offM = 0;
    if ((text[at] == '+' || text[at] == '-') && Digits(text, at + 1, 2, offH) && text.size() == at + 6 &&
        text[at + 3] == ':' && Digits(text, at + 4, 2, offM)) {
        const int sign = text[at] == '+' ? 1 : -1;
        // An offset says how far the written time is ahead of UTC, so it is subtracted:
        // 12:00:00+02:00 is 10:00:00 UTC.
        const DateTime utc =
            DateTime::SpecifyKind(value.AddSeconds(-sign * (offH * 3600.0 + offM * 60.0)), DateTimeKind::Utc);
        return utc.ToLocalTime();
    }
    return std::nullopt;
}

}  // namespace Harrowdeck::Migration
