#include "sdk/events/types/preparation/assets/internal/settings_json.h"

namespace Quillfern::Event::Preparation::SettingsJson {

namespace {

// The value under the key, or null when it is missing or null.
const json* Find(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

bool Fail(const char* key, const char* what, std::string& error) {
    error = std::string("\"") + key + "\" is not " + what;
    return false;
}

// Fills `out` with `count` numbers of the array.
bool Numbers(const json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

std::optional<json> ParseObject(const std::vector<std::uint8_t>& bytes, std::string_view asset, std::string& error) {
    json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(asset) + " is not a JSON object";
        return std::nullopt;
    }
    return root;
}

bool Read(const json& object, const char* key, std::string& value, std::string& error) {
    const auto* found = Find(object, key);
    if (found == nullptr) return true;
    if (!found->is_string()) return Fail(key, "a text", error);
    value = found->get<std::string>();
    return true;
}

bool Read(const json& object, const char* key, int& value, std::string& error) {
    const auto* found = Find(object, key);
    if (found == nullptr) return true;
    if (!found->is_number_integer() || found->get<std::int64_t>() < INT32_MIN ||
        found->get<std::int64_t>() > INT32_MAX) {
        return Fail(key, "a whole number", error);
    }
    value = found->get<int>();
    return true;
}

bool Read(const json& object, const char* key, Engine::Vector2& value, std::string& error) {
    const auto* found = Find(object, key);
    if (found == nullptr) return true;
    float xy[2];
    if (!Numbers(*found, 2, xy)) return Fail(key, "two numbers", error);
    value = {xy[0], xy[1]};
    return true;
}

bool Read(const json& object, const char* key, Engine::Color& value, std::string& error) {
    const auto* found = Find(object, key);
    if (found == nullptr) return true;
    float rgba[4];
    if (!Numbers(*found, 4, rgba)) return Fail(key, "four numbers", error);
    value = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

bool Read(const json& object, const char* key, std::optional<std::vector<std::string>>& value, std::string& error) {
    const auto* found = Find(object, key);
    if (found == nullptr) return true;
    if (!found->is_array()) return Fail(key, "a list of texts", error);
    std::vector<std::string> texts;
    for (const auto& text : *found) {
        if (!text.is_string()) return Fail(key, "a list of texts", error);
        texts.push_back(text.get<std::string>());
    }
    value = std::move(texts);
    return true;
}

bool ReadEnum(const json& object, const char* key, int maxValue, int& value, std::string& error) {
    const auto* found = Find(object, key);
    if (found == nullptr) return true;
    if (!found->is_number_unsigned() || found->get<std::uint64_t>() > static_cast<std::uint64_t>(maxValue)) {
        return Fail(key, ("0.." + std::to_string(maxValue)).c_str(), error);
    }
    value = found->get<int>();
    return true;
}

bool Array(const json& object, const char* key, const json*& array, std::string& error) {
    array = Find(object, key);
    if (array != nullptr && !array->is_array()) return Fail(key, "an array", error);
    return true;
}

}  // namespace Quillfern::Event::Preparation::SettingsJson
