#pragma once
// Lenient conversion of remote-config values, as the config's typed lookups
// need it: numbers convert to text and numeric text to numbers, booleans to
// and from text and numbers, objects into records through their nlohmann
// from_json. Merging unites a record's defaults with a config object.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Quillfern::Native::JsonConversion {

// The value's text: strings as they are, numbers in the invariant form,
// booleans "True"/"False", other values as compact JSON.
std::string ToText(const nlohmann::json& value);

// Converts to T; throws std::invalid_argument with the reason on failure.
template <typename T>
T Convert(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_null()) return {};
        return ToText(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number()) return value.get<double>() != 0.0;
        if (value.is_string()) {
            std::string text = value.get<std::string>();
            for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto first = text.find_first_not_of(" \t");
            const auto last = text.find_last_not_of(" \t");
            text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
            if (text == "true") return true;
            if (text == "false") return false;
        }
        throw std::invalid_argument("Could not convert " + value.dump() + " to Boolean.");
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        double number = 0.0;
        if (value.is_number_integer() && std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                const auto u = value.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                    throw std::invalid_argument("Value " + value.dump() + " was either too large or too small.");
                }
                return static_cast<T>(u);
            }
            const auto i = value.get<std::int64_t>();
            if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
                throw std::invalid_argument("Value " + value.dump() + " was either too large or too small.");
            }
            return static_cast<T>(i);
        }
        if (value.is_number()) {
            number = value.get<double>();
        } else if (value.is_boolean()) {
            number = value.get<bool>() ? 1.0 : 0.0;
        } else if (value.is_string()) {
            const std::string text = value.get<std::string>();
            std::size_t used = 0;
            try {
                number = std::stod(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            while (used < text.size() && (text[used] == ' ' || text[used] == '\t')) ++used;
            if (used == 0 || used != text.size()) {
                throw std::invalid_argument("Could not convert string to number: " + text + ".");
            }
        } else {
            throw std::invalid_argument("Error converting value " + value.dump() + ".");
        }
        if constexpr (std::is_integral_v<T>) {
            number = std::nearbyint(number);
            if (!(number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  number <= static_cast<double>(std::numeric_limits<T>::max()))) {
                throw std::invalid_argument("Value " + value.dump() + " was either too large or too small.");
            }
        }
        return static_cast<T>(number);
    } else {
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw std::invalid_argument(e.what());
        }
    }
}

// Merges `overlay` into `target`: members replace, nested objects merge,
// arrays are united (an item is appended unless an equal one is there) and
// nulls in the overlay are ignored.
void Merge(nlohmann::json& target, const nlohmann::json& overlay);

}  // namespace Quillfern::Native::JsonConversion
