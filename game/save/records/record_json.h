#pragma once
// JSON forms of the records (members named after the fields), as older
// versions kept them in the preference store and as the debug export writes
// them.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/records/record_json.h"
#include "game/save/records/record_types.h"
#include "sdk/persistence/serializer/field_list.h"

// The lenient reading of a record with a field list, as older versions'
// saved games are read: each member that is present and not null is taken,
// and one of the wrong type throws nlohmann::json::exception; a record is
// read only from an object and a list of records only from an array, the
// field keeping what it held otherwise (an item of such a list that is no
// object reads as the record's defaults); an enumeration is read as its
// 32-bit value. A value that is no object carries no member. Written, a
// record takes the form of game/records/record_json.h.
namespace Harrowdeck::Core::Data::Json {

template <::Quillfern::Serializer::FieldListed T>
void GetFields(const nlohmann::json& j, T& record);

namespace Internal {
template <typename V>
struct IsOptionalRecord : std::false_type {};
template <::Quillfern::Serializer::FieldListed T>
struct IsOptionalRecord<std::optional<T>> : std::true_type {};

template <typename V>
void GetValue(const nlohmann::json& value, V& out) {
    if constexpr (IsOptionalRecord<V>::value) {
        if (!value.is_object()) return;
        typename V::value_type record{};
        GetFields(value, record);
        out = std::move(record);
    } else if constexpr (::Harrowdeck::Records::Internal::IsRecordList<V>::value) {
        if (!value.is_array()) return;
        V records;
        for (const auto& item : value) GetFields(item, records.emplace_back());
        out = std::move(records);
    } else if constexpr (std::is_enum_v<V>) {
        if (value.is_null()) return;
        auto raw = static_cast<std::int32_t>(out);
        value.get_to(raw);
        out = static_cast<V>(raw);
    } else if (!value.is_null()) {
        value.get_to(out);
    }
}
}  // namespace Internal

// Reads the member `name` into `out` when it is present.
template <typename V>
void Get(const nlohmann::json& j, std::string_view name, V& out) {
    if (const auto it = j.find(name); it != j.end()) Internal::GetValue(*it, out);
}

template <::Quillfern::Serializer::FieldListed T>
void GetFields(const nlohmann::json& j, T& record) {
    ::Quillfern::Serializer::ForEachField<T>([&](const auto& field) { Get(j, field.Name, record.*field.Member); });
}

// The record `j` carries, over the record's defaults.
template <::Quillfern::Serializer::FieldListed T>
T FromJson(const nlohmann::json& j) {
    T record{};
    GetFields(j, record);
    return record;
}

template <::Quillfern::Serializer::FieldListed T>
nlohmann::json ToJson(const T& record) {
    nlohmann::json j = nlohmann::json::object();
    ::Harrowdeck::Records::WriteJson(j, record);
    return j;
}

}  // namespace Harrowdeck::Core::Data::Json

// The JSON forms of every record, as the preference store keeps values that
// have no file (members named after the fields; missing members keep the
// record's defaults), made from the records' field lists: the saved game, its
// moves and its counters read leniently as above, every other record in the
// strict form of game/records/record_json.h.
namespace Harrowdeck::Core {
void to_json(nlohmann::json& j, const GameStats& stats);
void from_json(const nlohmann::json& j, GameStats& stats);
void to_json(nlohmann::json& j, const LiveOpsStatsSave& save);
void from_json(const nlohmann::json& j, LiveOpsStatsSave& save);
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core::Data {
void to_json(nlohmann::json& j, const SerializedMove& move);
void from_json(const nlohmann::json& j, SerializedMove& move);
void to_json(nlohmann::json& j, const GameSave& save);
void from_json(const nlohmann::json& j, GameSave& save);
}  // namespace Harrowdeck::Core::Data
