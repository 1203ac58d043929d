#pragma once
// Named counters kept by the native metrics module, and their JSON form.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/native/analytics/json_text.h"

namespace Quillfern::Native {

enum class MetricType : std::uint8_t { Session = 0, SessionNs = 1, Lifetime = 2 };
// The value's type, as far as the JSON form and the type name need it.
enum class MetricValueType : std::uint8_t { Int, Float, String };

struct Metric {
    std::string Key;
    std::string Value;
    MetricValueType ValueType = MetricValueType::String;
    MetricType Type = MetricType::Lifetime;

    // A boolean becomes an integer record (1 or 0); other values keep their
    // plain text and type.
    template <typename T>
    static Metric Create(std::string key, const T& value, MetricType metricType) {
        return Metric{std::move(key), PlainText(value), ValueTypeOf<T>(), metricType};
    }

    template <typename T>
    static std::string PlainText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "1" : "0";
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            std::string out;
            JsonText::AppendNumber(out, static_cast<double>(value));
            return out;
        } else {
            return std::string(value);
        }
    }
    template <typename T>
    static constexpr MetricValueType ValueTypeOf() {
        if constexpr (std::is_integral_v<T>)
            return MetricValueType::Int;  // booleans included
        else if constexpr (std::is_floating_point_v<T>)
            return MetricValueType::Float;
        else
            return MetricValueType::String;
    }
};

namespace MetricConversions {

// "session", "sessionNs", "lifetime"; any other value throws std::invalid_argument.
std::string GetMetricTtl(MetricType type);
std::string GetTypeName(MetricValueType type);
// {"key": "K","value": V,"ttl": "lifetime","type": "Int"}: one space after
// each colon, the value quoted only for text. Key and text are escaped so
// that the result stays JSON (plain keys and values are unchanged).
std::string ConvertMetricToJson(const Metric& metric);
// "[" records separated by "," "]"; "[]" when empty.
std::string ConvertMetricsToJson(const std::vector<Metric>& metrics);

}  // namespace MetricConversions

}  // namespace Quillfern::Native
