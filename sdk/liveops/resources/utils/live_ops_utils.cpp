/*
 * Reads time stamps by a fixed pattern and compares them, and makes stamps fit for file names.
 * ParseExact walks pattern and text side by side, with Digits taking the numbers;
 * TimeVersionCompare settles empty stamps first, then parses both and turns an unreadable one into
 * an exception.
 */
#include "sdk/liveops/resources/utils/live_ops_utils.h"

#include <cctype>

#include "sdk/core/exceptions.h"

namespace LiveOps {

namespace {

// Reads exactly `width` digits at `at`.
bool Digits(std::string_view text, std::size_t& at, std::size_t width, int& out) {
    // The subtraction cannot wrap, because `at` moves only past characters that were found to
    // exist. On failure `at` stays put, while `out` may hold a partial number that the caller
    // throws away.
    if (text.size() - at < width) return false;
    out = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    at += width;
    return true;
}

}  // namespace

std::optional<Engine::DateTime> LiveOpsUtils::ParseExact(std::string_view text, std::string_view format) {
    // Fields that the format does not name keep these defaults, so "yyyy-MM" reads as midnight on
    // the first of the month.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::size_t at = 0;
    std::size_t f = 0;
    while (f < format.size()) {
        const std::string_view rest = format.substr(f);
        struct Token {
            std::string_view name;
            int* field;
        };
        // Matching is case-sensitive, which is what tells "MM" (month) from "mm" (minute).
        const Token tokens[] = {{"yyyy", &year}, {"MM", &month},  {"dd", &day},
                                {"HH", &hour},   {"mm", &minute}, {"ss", &second}};
        bool matched = false;
        for (const Token& t : tokens) {
            if (rest.starts_with(t.name)) {
                if (!Digits(text, at, t.name.size(), *t.field)) return std::nullopt;
                f += t.name.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        // Anything that is no token must appear in the text unchanged. A "Z" is therefore just a
        // character to match, and no time zone conversion takes place.
        if (at >= text.size() || text[at] != format[f]) return std::nullopt;
        ++at;
        ++f;
    }
    // Text left over after the pattern is refused, so a stamp with an extra suffix does not pass.
    if (at != text.size()) return std::nullopt;
    // Digits yields no negative numbers, so the time fields need only an upper limit.
    if (year < 1 || !Engine::DateTime::IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return Engine::DateTime(year, month, day, hour, minute, second);
}

int LiveOpsUtils::TimeVersionCompare(const std::optional<std::string>& versionOld,
                                     const std::optional<std::string>& versionNew, std::string_view format) {
    const bool oldEmpty = !versionOld || versionOld->empty();
    const bool newEmpty = !versionNew || versionNew->empty();
    // Empty stamps are settled before any parsing, so an unreadable stamp opposite an empty one
    // gives 1 or -1 and does not throw.
    if (oldEmpty) return newEmpty ? 0 : 1;
    if (newEmpty) return -1;
    const auto oldDate = ParseExact(*versionOld, format);
    const auto newDate = ParseExact(*versionNew, format);
    // When both stamps are unreadable, the exception names the old one.
    if (!oldDate) {
        throw Quillfern::Core::ArgumentException("versionOld (" + *versionOld + ") can't be parsed by format " +
                                                 std::string(format));
    }
    if (!newDate) {
        throw Quillfern::Core::ArgumentException("versionNew (" + *versionNew + ") can't be parsed by format " +
                                                 std::string(format));
    }
    if (*newDate > *oldDate) return 1;
    if (*newDate < *oldDate) return -1;
    return 0;
}

std::string LiveOpsUtils::ToDateTimeStringNormalized(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == ':') c = '_';
    }
    return out;
}

}  // namespace LiveOps
