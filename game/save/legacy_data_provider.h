#pragma once
// LegacyDataProvider: typed values over the preference store, the way older
// versions kept every value. Numbers, bools and strings are stored as
// invariant text ("True"/"False" for bools); enumerations as their number;
// every other type as JSON text through its nlohmann to_json/from_json.
//
// A stored text that does not convert to the asked type is reported
// ("saved_data", converting_exception, the key) and read as the default, so
// a damaged preference cannot stop the app from starting.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/save/lazy_reporter.h"
#include "game/save/legacy_preferences.h"

namespace Harrowdeck::Core::Data {

namespace internal {

template <typename T>
std::string ToLegacyText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
        return buf;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        return nlohmann::json(value).dump();
    }
}

// Throws on a text that does not convert.
template <typename T>
T FromLegacyText(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        std::string lower;
        for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") return true;
        if (lower == "false") return false;
        throw std::invalid_argument("String '" + text + "' was not recognized as a valid Boolean.");
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(FromLegacyText<std::underlying_type_t<T>>(text));
    } else if constexpr (std::is_integral_v<T>) {
        T value{};
        const char* first = text.data();
        const char* last = first + text.size();
        if (first != last && *first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr != last || first == last) {
            throw std::invalid_argument("Input string '" + text + "' was not in a correct format.");
        }
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used != text.size()) throw std::invalid_argument("Input string was not in a correct format.");
        return static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        return nlohmann::json::parse(text).template get<T>();
    }
}

}  // namespace internal

// Types the legacy store can hold: numbers, bools, strings, enumerations and
// every type with a JSON form.
template <typename T>
concept LegacyStorable = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_same_v<T, std::string> ||
                         requires(const nlohmann::json& j, T& v) { from_json(j, v); };

class LegacyDataProvider {
public:
    LegacyDataProvider(ILegacyPreferences& preferences, LazyReporter reporter = {})
        : _preferences(preferences), _eventManager(std::move(reporter)) {}

    template <typename T>
    void SetValue(const std::string& key, const T& value) {
        _preferences.SetString(key, internal::ToLegacyText(value));
    }

    // The default when the key is missing, its text is empty, or the text
    // does not convert (reported).
    template <typename T>
    [[nodiscard]] T GetValue(const std::string& key, T defaultValue) {
        auto value = TryGetValue<T>(key);
        return value ? std::move(*value) : std::move(defaultValue);
    }

    // The stored value, or nothing when the key is missing, its text is
    // empty or (for a JSON-kept type) null, or it does not convert (reported).
    template <typename T>
    [[nodiscard]] std::optional<T> TryGetValue(const std::string& key) {
        auto text = _preferences.GetString(key);
        if (!text || text->empty()) return std::nullopt;
        if constexpr (!std::is_same_v<T, std::string> && !std::is_arithmetic_v<T> &&
                      !std::is_enum_v<T>) {
            if (*text == "null") return std::nullopt;
        }
        try {
            return internal::FromLegacyText<T>(*text);
        } catch (const std::exception& e) {
            _eventManager.Send("saved_data", ExceptionReason::converting_exception, key, e.what());
            return std::nullopt;
        }
    }

    [[nodiscard]] bool HasKey(const std::string& key) { return _preferences.HasKey(key); }
    void Delete(const std::string& key) { _preferences.DeleteKey(key); }
    void DeleteAll() { _preferences.DeleteAll(); }
    void ForceSave() { _preferences.Save(); }

    [[nodiscard]] ILegacyPreferences& Preferences() { return _preferences; }

private:
    ILegacyPreferences& _preferences;
    LazyReporter _eventManager;
};

}  // namespace Harrowdeck::Core::Data
