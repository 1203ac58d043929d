#pragma once
// Reading the scene settings assets' JSON: each reader leaves the value as it
// is for a missing or null key and fails, naming the key, for a value of the
// wrong type.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace Quillfern::Event::Preparation::SettingsJson {

using json = nlohmann::json;

// The bytes as a JSON object, or none with the reason.
std::optional<json> ParseObject(const std::vector<std::uint8_t>& bytes, std::string_view asset, std::string& error);

bool Read(const json& object, const char* key, std::string& value, std::string& error);
bool Read(const json& object, const char* key, int& value, std::string& error);
// [x, y].
bool Read(const json& object, const char* key, Engine::Vector2& value, std::string& error);
// [r, g, b, a], each 0..1.
bool Read(const json& object, const char* key, Engine::Color& value, std::string& error);
// A list of texts; a missing key leaves it none.
bool Read(const json& object, const char* key, std::optional<std::vector<std::string>>& value, std::string& error);
// An enumeration stored as an integer 0..maxValue.
bool ReadEnum(const json& object, const char* key, int maxValue, int& value, std::string& error);
// The array under `key` (none when missing or null); fails when it is not an array.
bool Array(const json& object, const char* key, const json*& array, std::string& error);

// The records of the array under `key`, each object through `read`(value, record, error); null entries
// stay null, a missing array leaves the list none.
template <typename T, typename Reader>
bool ReadList(const json& object, const char* key, std::optional<std::vector<std::shared_ptr<T>>>& list, Reader read,
              std::string& error) {
    const json* array = nullptr;
    if (!Array(object, key, array, error)) return false;
    if (array == nullptr) {
        list.reset();
        return true;
    }
    list.emplace();
    for (const auto& value : *array) {
        std::shared_ptr<T> entry;
        if (!value.is_null()) {
            if (!value.is_object()) {
                error = std::string("an entry of \"") + key + "\" is not an object";
                return false;
            }
            entry = std::make_shared<T>();
            if (!read(value, *entry, error)) return false;
        }
        list->push_back(std::move(entry));
    }
    return true;
}

// Appends a problem code and its comma.
inline void AppendCode(std::string& error, const std::string& code) {
    error += code;
    error += ',';
}

}  // namespace Quillfern::Event::Preparation::SettingsJson
