#pragma once
// Numbers from outside JSON taken into a typed field only when they fit:
// nlohmann's own get<int>() of a float out of the int's range is undefined
// behaviour, and of 1e20 or 2.5 gives nonsense.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Engine {

// The value as T when it is a number that T holds exactly (integers) or
// within T's range (floating point); empty otherwise.
template <typename T>
std::optional<T> JsonNumberAs(const nlohmann::json& value) {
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

}  // namespace Engine
