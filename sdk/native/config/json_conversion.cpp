/*
 * Turns a JSON value into text and folds one JSON tree into another in place; Merge calls itself
 * for pairs of nested objects, so only target changes and overlay is left as it was.
 */
#include "sdk/native/config/json_conversion.h"

#include <algorithm>

#include "sdk/native/analytics/json_text.h"

namespace Quillfern::Native::JsonConversion {

std::string ToText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) {
        std::string out;
        JsonText::AppendNumber(out, value.get<double>());
        return out;
    }
    return value.dump();
}

void Merge(nlohmann::json& target, const nlohmann::json& overlay) {
    // A scalar or array overlay replaces target whole, while a null one leaves it alone.
    if (!overlay.is_object() || !target.is_object()) {
        if (!overlay.is_null()) target = overlay;
        return;
    }
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        const auto& value = it.value();
        if (value.is_null()) continue;
        auto found = target.find(it.key());
        if (found == target.end() || found->is_null()) {
            target[it.key()] = value;
        } else if (found->is_object() && value.is_object()) {
            Merge(*found, value);
        } else if (found->is_array() && value.is_array()) {
            // Whole items are compared, and an appended item counts for the next comparison: [a,b]
            // with [b,c,c] gives [a,b,c].
            for (const auto& item : value) {
                if (std::find(found->begin(), found->end(), item) == found->end()) found->push_back(item);
            }
        } else {
            *found = value;
        }
    }
}

}  // namespace Quillfern::Native::JsonConversion
