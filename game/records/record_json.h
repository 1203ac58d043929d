#pragma once
// The JSON form of every record declared with QUILL_RECORD_FIELDS: an object
// with one member per field, named after it (a nested record an object, a
// list of records an array of objects, an absent optional value null, an
// enumeration its 32-bit value). Reading gives a member that is missing the
// record's default and throws nlohmann::json::exception on a member of the
// wrong type or a text that is no object, as the preference store expects of
// its records.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/persistence/serializer/field_list.h"

namespace Harrowdeck::Records {

template <::Quillfern::Serializer::FieldListed T>
void WriteJson(nlohmann::json& j, const T& record);

namespace Internal {
template <typename V>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <typename V>
struct IsRecordList : std::false_type {};
template <::Quillfern::Serializer::FieldListed T, typename A>
struct IsRecordList<std::vector<T, A>> : std::true_type {};

template <typename V>
nlohmann::json JsonValue(const V& value) {
    if constexpr (::Quillfern::Serializer::FieldListed<V>) {
        nlohmann::json object = nlohmann::json::object();
        WriteJson(object, value);
        return object;
    } else if constexpr (IsRecordList<V>::value) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& item : value) items.push_back(JsonValue(item));
        return items;
    } else if constexpr (IsOptional<V>::value) {
        return value ? JsonValue(*value) : nlohmann::json(nullptr);
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<std::int32_t>(value);
    } else {
        return value;
    }
}
}  // namespace Internal

template <::Quillfern::Serializer::FieldListed T>
void WriteJson(nlohmann::json& j, const T& record) {
    ::Quillfern::Serializer::ForEachField<T>(
        [&](const auto& field) { j[field.Name] = Internal::JsonValue(record.*field.Member); });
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
