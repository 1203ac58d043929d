/*
 * Writes metrics as JSON text by hand, one object for each record and an array around them, with
 * fixed spacing and key order.
 */
#include "sdk/native/metrics/metric.h"

#include <stdexcept>

namespace Quillfern::Native::MetricConversions {

std::string GetMetricTtl(MetricType type) {
    switch (type) {
        case MetricType::Session:
            return "session";
        case MetricType::SessionNs:
            return "sessionNs";
        case MetricType::Lifetime:
            return "lifetime";
    }
    // Reached only by a value outside the enum, such as a cast 3. The exception leaves through
    // both converters, so no partial JSON is returned.
    throw std::invalid_argument("metricType");
}

std::string GetTypeName(MetricValueType type) {
    switch (type) {
        case MetricValueType::Int:
            return "Int";
        case MetricValueType::Float:
            return "Float";
        case MetricValueType::String:
            return "String";
    }
    return "String";
}

std::string ConvertMetricToJson(const Metric& metric) {
    std::string out = "{\"key\": ";
    JsonText::AppendQuoted(out, metric.Key);
    out += ",\"value\": ";
    if (metric.ValueType == MetricValueType::String) {
        JsonText::AppendQuoted(out, metric.Value);
    } else {
        // Numbers go in unquoted and unescaped, so Value must already be number text, as
        // Metric::Create prepares it.
        out += metric.Value;
    }
    out += ",\"ttl\": \"" + GetMetricTtl(metric.Type) + "\",\"type\": \"" + GetTypeName(metric.ValueType) + "\"}";
    return out;
}

std::string ConvertMetricsToJson(const std::vector<Metric>& metrics) {
    std::string out = "[";
    for (std::size_t i = 0; i < metrics.size(); ++i) {
        if (i) out += ",";
        out += ConvertMetricToJson(metrics[i]);
    }
    return out + "]";
}

}  // namespace Quillfern::Native::MetricConversions
