#pragma once
// The JSON form of every record declared with QUILL_RECORD_FIELDS: an object
// with one member per field, named after it. Reading gives a member that is
// missing the record's default and throws nlohmann::json::exception on a
// member of the wrong type or a text that is no object, as the preference
// store expects of its records.

#include <nlohmann/json.hpp>

#include "sdk/persistence/serializer/field_list.h"

namespace Harrowdeck::Records {

template <::Quillfern::Serializer::FieldListed T>
void WriteJson(nlohmann::json& j, const T& record) {
    ::Quillfern::Serializer::ForEachField<T>([&](const auto& field) { j[field.Name] = record.*field.Member; });
}

template <::Quillfern::Serializer::FieldListed T>
void ReadJson(const nlohmann::json& j, T& record) {
    const T defaults{};
    ::Quillfern::Serializer::ForEachField<T>(
        [&](const auto& field) { record.*field.Member = j.value(field.Name, defaults.*field.Member); });
}

}  // namespace Harrowdeck::Records

// Found by nlohmann-json through argument-dependent lookup: the records live
// in this namespace.
namespace Harrowdeck::Core::Data {

template <::Quillfern::Serializer::FieldListed T>
void to_json(nlohmann::json& j, const T& record) {
    ::Harrowdeck::Records::WriteJson(j, record);
}

template <::Quillfern::Serializer::FieldListed T>
void from_json(const nlohmann::json& j, T& record) {
    ::Harrowdeck::Records::ReadJson(j, record);
}

}  // namespace Harrowdeck::Core::Data
