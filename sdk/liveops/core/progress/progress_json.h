#pragma once
// The JSON reading rules of the progress records: a record is an object
// (anything else throws the JSON library's type error), absent keys keep
// the record's values, and a value of the wrong type (or a number that does
// not fit its field) throws.

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"
#include "sdk/persistence/stores/json_provider.h"

namespace LiveOps::ProgressJson {

// The object's members; throws nlohmann::json::type_error for any other value.
inline const nlohmann::json::object_t& Object(const nlohmann::json& j) {
    return j.get_ref<const nlohmann::json::object_t&>();
}

template <typename T>
void Read(const nlohmann::json::object_t& object, const char* key, T& field) {
    if (const auto it = object.find(key); it != object.end()) Engine::JsonGetTo(it->second, field);
}

}  // namespace LiveOps::ProgressJson
