#pragma once
// Checked reads of JSON values that come from outside the stand-in (its
// settings file, the game's request texts): nesting is bounded before a text
// is parsed, and a number is taken only when it fits its field.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace NativeSdk {

// Deepest nesting of arrays and objects a text may have; deeper texts are
// refused before parsing (copying or printing a deeper value would recurse
// that deep).
inline constexpr std::size_t MaxJsonNesting = 64;

// True when the text's arrays and objects nest at most `limit` deep (brackets
// inside strings do not count).
bool NestingWithin(std::string_view text, std::size_t limit = MaxJsonNesting);

// Parses the text; null when it is not JSON, nests too deep, or holds a
// number JSON cannot represent (1e400).
std::optional<nlohmann::json> ParseBounded(std::string_view text, std::string* error = nullptr);

// The value as T when it is a number that T holds exactly (integers) or
// within T's range (floating point); empty otherwise.
template <typename T>
std::optional<T> NumberAs(const nlohmann::json& value) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        }
        return static_cast<T>(u);
    }
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return std::nullopt;
            if (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return std::nullopt;
            }
        }
        return static_cast<T>(i);
    }
    if (!value.is_number_float()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // Whole numbers only. The limits 2^(bits-1) (signed) and 2^bits
        // (unsigned) are exact as doubles; T's largest value may not be.
        if (d != std::trunc(d)) return std::nullopt;
        const double limit = std::is_signed_v<T> ? -static_cast<double>(std::numeric_limits<T>::min())
                                                 : 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
        const double lowest = std::is_signed_v<T> ? -limit : 0.0;
        if (d < lowest || d >= limit) return std::nullopt;
        return static_cast<T>(d);
    } else {
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(d);
    }
}

}  // namespace NativeSdk
