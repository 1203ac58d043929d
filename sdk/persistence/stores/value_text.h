#pragma once
// The value text of a stored value: simple values (bool, integers, char,
// floating point, string) as their invariant-culture text, everything else
// (enumerations and records included) as JSON of the store's codec. The
// device's regional settings never change a stored text.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "sdk/persistence/stores/json_provider.h"

namespace Quillfern::DataManagement {

// A stored text that does not convert to the requested simple type.
class FormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
// A number out of the range of the requested type.
class OverflowException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <typename T>
constexpr bool IsSimpleType = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

// A value of a type with no JSON form (no nlohmann to_json/from_json) reached
// a store that keeps values as text. Stores that keep such types in a form
// of their own (binary files, say) handle them before the value text is made.
class NoTextFormException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <typename T>
concept JsonWritable = requires(nlohmann::json& j, const T& v) {
    j = v;
};
template <typename T>
concept JsonReadable = requires(const nlohmann::json& j, T& v) {
    j.get_to(v);
};

namespace ValueText {

std::string Format(bool value);
std::string Format(char value);
std::string FormatSigned(int64_t value);
std::string FormatUnsigned(uint64_t value);
std::string Format(double value);
std::string Format(float value);

bool ParseBool(std::string_view text);
int64_t ParseSigned(std::string_view text, int64_t min, int64_t max);
uint64_t ParseUnsigned(std::string_view text, uint64_t max);
double ParseDouble(std::string_view text);
char ParseChar(std::string_view text);

template <typename T>
std::string ToText(const T& value, const Json::IJsonProvider& json) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char> || std::is_floating_point_v<T>) {
        return Format(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return FormatSigned(value);
    } else if constexpr (std::is_integral_v<T>) {
        return FormatUnsigned(value);
    } else if constexpr (JsonWritable<T>) {
        return json.ToJson(value);
    } else {
        throw NoTextFormException(std::string("no JSON form for the stored type ") + typeid(T).name());
    }
}

template <typename T>
T FromText(std::string_view text, const Json::IJsonProvider& json) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::is_same_v<T, char>) {
        return ParseChar(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ParseDouble(text));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return static_cast<T>(ParseSigned(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(ParseUnsigned(text, std::numeric_limits<T>::max()));
    } else if constexpr (JsonReadable<T>) {
        return json.FromJson<T>(text);
    } else {
        throw NoTextFormException(std::string("no JSON form for the stored type ") + typeid(T).name());
    }
}

}  // namespace ValueText
}  // namespace Quillfern::DataManagement
