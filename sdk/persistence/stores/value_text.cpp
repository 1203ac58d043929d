#include "sdk/persistence/stores/value_text.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Quillfern::DataManagement::ValueText {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void ThrowFormat(std::string_view text, const char* what) {
    throw FormatException(fmt::format("The input string '{0}' was not in a correct format for {1}.", text, what));
}

// Shortest round-trip digits, with the exponent and special values written as
// the invariant culture writes them ("1E+20", "NaN", "Infinity").
template <typename F>
std::string FormatFloating(F value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::string text = fmt::format("{}", value);
    for (auto& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

}  // namespace

std::string Format(bool value) {
    return value ? "True" : "False";
}
std::string Format(char value) {
    return std::string(1, value);
}
std::string FormatSigned(int64_t value) {
    return std::to_string(value);
}
std::string FormatUnsigned(uint64_t value) {
    return std::to_string(value);
}
std::string Format(double value) {
    return FormatFloating(value);
}
std::string Format(float value) {
    return FormatFloating(value);
}

bool ParseBool(std::string_view text) {
    const auto t = Trim(text);
    if (EqualsIgnoreCase(t, "True")) {
        return true;
    }
    if (EqualsIgnoreCase(t, "False")) {
        return false;
    }
    throw FormatException(fmt::format("String '{0}' was not recognized as a valid Boolean.", text));
}

int64_t ParseSigned(std::string_view text, int64_t min, int64_t max) {
    auto t = Trim(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw OverflowException(fmt::format("Value '{0}' was either too large or too small.", text));
    }
    if (error != std::errc() || end != t.data() + t.size() || t.empty()) {
        ThrowFormat(text, "an integer");
    }
    if (value < min || value > max) {
        throw OverflowException(fmt::format("Value '{0}' was either too large or too small.", text));
    }
    return value;
}

uint64_t ParseUnsigned(std::string_view text, uint64_t max) {
    auto t = Trim(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    if (!t.empty() && t.front() == '-') {
        // "-0" is zero; any other negative number is out of range.
        if (t.find_first_not_of('0', 1) == std::string_view::npos && t.size() > 1) {
            return 0;
        }
        throw OverflowException(fmt::format("Value '{0}' was either too large or too small.", text));
    }
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error == std::errc::result_out_of_range || (error == std::errc() && value > max)) {
        throw OverflowException(fmt::format("Value '{0}' was either too large or too small.", text));
    }
    if (error != std::errc() || end != t.data() + t.size() || t.empty()) {
        ThrowFormat(text, "an unsigned integer");
    }
    return value;
}

double ParseDouble(std::string_view text) {
    auto t = Trim(text);
    if (t == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (t == "Infinity" || t == "+Infinity") {
        return std::numeric_limits<double>::infinity();
    }
    if (t == "-Infinity") {
        return -std::numeric_limits<double>::infinity();
    }
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (error != std::errc() || end != t.data() + t.size() || t.empty()) {
        ThrowFormat(text, "a number");
    }
    return value;
}

char ParseChar(std::string_view text) {
    if (text.size() != 1) {
        throw FormatException(fmt::format("String '{0}' must be exactly one character long.", text));
    }
    return text.front();
}

}  // namespace Quillfern::DataManagement::ValueText
