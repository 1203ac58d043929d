#pragma once
// Numbers from outside JSON taken into a typed field only when they fit:
// nlohmann's own get<int>() of a float out of the int's range is undefined
// behaviour, and of 1e20 or 2.5 gives nonsense.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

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

// Reads a JSON value into a field the way value.get_to(field) does, except
// that a number that does not fit an arithmetic or enum field (or an element
// of a list of them) throws nlohmann's out_of_range error instead of being
// cast: readers that treat the library's errors as a damaged record then
// refuse it.
template <typename T>
void JsonGetTo(const nlohmann::json& value, T& field);

namespace Detail {
template <typename T>
constexpr bool IsCheckedNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <typename T>
struct IsNumberList : std::false_type {};
template <typename U, typename A>
struct IsNumberList<std::vector<U, A>> : std::bool_constant<IsCheckedNumber<U>> {};
}  // namespace Detail

template <typename T>
void JsonGetTo(const nlohmann::json& value, T& field) {
    if constexpr (Detail::IsCheckedNumber<T>) {
        if (!value.is_number()) {
            value.get_to(field);  // the library's type error
            return;
        }
        using Number =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        const std::optional<Number> number = JsonNumberAs<Number>(value);
        if (!number) throw nlohmann::json::out_of_range::create(406, "number does not fit its field", &value);
        field = static_cast<T>(*number);
    } else if constexpr (Detail::IsNumberList<T>::value) {
        if (!value.is_array()) {
            value.get_to(field);  // the library's type error
            return;
        }
        T items;
        items.reserve(value.size());
        for (const auto& item : value) {
            typename T::value_type element{};
            JsonGetTo(item, element);
            items.push_back(element);
        }
        field = std::move(items);
    } else {
        value.get_to(field);
    }
}

}  // namespace Engine
