#pragma once
// Reads records declared with QUILL_RECORD_FIELDS (field_list.h) from JSON
// objects. Per declared field: a member that is absent keeps the
// record's default; a present one is read by its kind; one of the wrong kind
// keeps what the field held and is noted as "<prefix><path>: <what>", the
// path naming the field from the top ("Scroll.Players.UserSize",
// "Lines[2].Capacity").
//
// How a value of each kind is taken, and what a problem says, come from the
// kinds type the reader is made with:
//
//   struct SettingsKinds : JsonCommonKinds {
//       using JsonCommonKinds::Decode;
//       static constexpr bool NullIsAbsent = true;        // else null is read as a value
//       static constexpr bool StopAtFirstProblem = true;  // else every problem is noted
//       static constexpr const char* NotAnObject = "an object is expected";
//       static constexpr const char* NotAListOfObjects = "an array of objects is expected";
//       bool Decode(const nlohmann::json& value, Engine::Color& out) const;  // false: the wrong kind
//       static const char* Expected(std::type_identity<float>) { return "a number is expected"; }
//       ...
//   };
//
// Decode leaves `out` as it was when it returns false. A field of a declared
// record type is read as a nested object. A std::vector of records reads each
// item as an object; a std::vector of values decodes each item and names the
// list's own Expected text for a bad one. Either list is replaced only when
// every item reads; the first bad item ends it. A std::optional<V> reads V
// and is emptied by null (when null is not taken as absent). A
// std::shared_ptr of a record is made afresh from an object and replaces the
// field only when it reads; in a list of them a null item is a null entry.
//
// A kinds type that sets `static constexpr bool ProblemNamesQuotedKey = true`
// gets problems naming only the field's quoted key, with no path and no
// colon: "<prefix>\"_id\" <what>", and for an item of a list that is no
// object "<prefix>an entry of \"_items\" <NotAnObject>".

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/vector.h"
#include "sdk/persistence/serializer/field_list.h"

namespace Quillfern::Serializer {

// The N numbers of an array of exactly N numbers.
template <std::size_t N>
std::optional<std::array<float, N>> JsonFloats(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != N) return std::nullopt;
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return std::nullopt;
        numbers[i] = value[i].get<float>();
    }
    return numbers;
}

// An enum written as its name: a text that `parse(name, value)` accepts.
template <typename E, typename Parse>
bool DecodeJsonEnumByName(const nlohmann::json& value, E& out, Parse parse) {
    static_assert(std::is_enum_v<E>);
    if (!value.is_string()) return false;
    E parsed{};
    if (!parse(value.get<std::string>(), parsed)) return false;
    out = parsed;
    return true;
}

// An enum written as its integer, from 0 to `last`.
template <typename E>
bool DecodeJsonEnumAsInteger(const nlohmann::json& value, E& out, E last) {
    static_assert(std::is_enum_v<E>);
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > static_cast<std::uint64_t>(last)) return false;
    out = static_cast<E>(value.get<std::uint64_t>());
    return true;
}

// The value kinds every kinds type shares.
struct JsonCommonKinds {
    // Any number.
    static bool Decode(const nlohmann::json& value, float& out) {
        if (!value.is_number()) return false;
        out = value.get<float>();
        return true;
    }
    static bool Decode(const nlohmann::json& value, bool& out) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
        return true;
    }
    // A whole number (a float is refused).
    static bool Decode(const nlohmann::json& value, int& out) {
        if (!value.is_number_integer()) return false;
        out = value.get<int>();
        return true;
    }
    // A whole number from 0 to 2^32 - 1.
    static bool Decode(const nlohmann::json& value, std::uint32_t& out) {
        if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
            return false;
        }
        out = value.get<std::uint32_t>();
        return true;
    }
    // [x, y] and [x, y, z].
    static bool Decode(const nlohmann::json& value, Engine::Vector2& out) {
        const auto xy = JsonFloats<2>(value);
        if (!xy) return false;
        out = {(*xy)[0], (*xy)[1]};
        return true;
    }
    static bool Decode(const nlohmann::json& value, Engine::Vector3& out) {
        const auto xyz = JsonFloats<3>(value);
        if (!xyz) return false;
        out = {(*xyz)[0], (*xyz)[1], (*xyz)[2]};
        return true;
    }
    // An array of exactly N numbers.
    template <std::size_t N>
    static bool Decode(const nlohmann::json& value, std::array<float, N>& out) {
        const auto numbers = JsonFloats<N>(value);
        if (!numbers) return false;
        out = *numbers;
        return true;
    }
};

namespace Internal {
template <typename V>
struct IsJsonList : std::false_type {};
template <typename V, typename A>
struct IsJsonList<std::vector<V, A>> : std::true_type {};

template <typename V>
struct IsJsonOptional : std::false_type {};
template <typename V>
struct IsJsonOptional<std::optional<V>> : std::true_type {};

template <typename V>
struct IsJsonSharedRecord : std::false_type {};
template <FieldListed T>
struct IsJsonSharedRecord<std::shared_ptr<T>> : std::true_type {};

template <typename Kinds>
concept NamesQuotedKey = requires {
    requires Kinds::ProblemNamesQuotedKey;
};
}  // namespace Internal

template <typename Kinds>
class JsonRecordReader {
public:
    // Problems are appended to `problems`, each starting with `prefix`.
    JsonRecordReader(const Kinds& kinds, std::string prefix, std::vector<std::string>& problems)
        : _kinds(kinds), _prefix(std::move(prefix)), _problems(problems), _first(problems.size()) {}

    // Reads the declared fields `object` carries into `record`; a value that
    // is no object carries none.
    template <FieldListed T>
    void Read(const nlohmann::json& object, T& record) {
        ReadFields(object, record, std::string());
    }

    // Whether this reader noted a problem.
    [[nodiscard]] bool Failed() const { return _problems.size() > _first; }

private:
    [[nodiscard]] bool Stopped() const { return Kinds::StopAtFirstProblem && Failed(); }

    // `entry`: the item at `path` of the list under `key` is meant.
    void Problem(const std::string& path, const char* key, const char* what, bool entry = false) {
        if constexpr (Internal::NamesQuotedKey<Kinds>) {
            const std::string quoted = std::string("\"") + key + "\"";
            _problems.push_back(_prefix + (entry ? "an entry of " + quoted : quoted) + " " + what);
        } else {
            _problems.push_back(_prefix + path + ": " + what);
        }
    }

    template <FieldListed T>
    void ReadFields(const nlohmann::json& object, T& record, const std::string& path) {
        if (!object.is_object()) return;
        std::apply([&](const auto&... field) { (ReadField(object, field, record, path), ...); }, FieldsOf<T>);
    }

    template <typename Field, typename T>
    void ReadField(const nlohmann::json& object, const Field& field, T& record, const std::string& path) {
        if (Stopped()) return;
        const auto it = object.find(field.Name);
        if (it == object.end() || (Kinds::NullIsAbsent && it->is_null())) return;
        ReadValue(*it, record.*field.Member, path.empty() ? std::string(field.Name) : path + "." + field.Name,
                  field.Name);
    }

    template <typename V>
    void ReadValue(const nlohmann::json& value, V& out, const std::string& path, const char* key) {
        if constexpr (FieldListed<V>) {
            if (!value.is_object()) return Problem(path, key, _kinds.NotAnObject);
            ReadFields(value, out, path);
        } else if constexpr (Internal::IsJsonSharedRecord<V>::value) {
            if (!value.is_object()) return Problem(path, key, _kinds.NotAnObject);
            ReadShared(value, out, path);
        } else if constexpr (Internal::IsJsonList<V>::value) {
            using Item = typename V::value_type;
            if constexpr (FieldListed<Item> || Internal::IsJsonSharedRecord<Item>::value) {
                ReadRecordList(value, out, path, key);
            } else {
                ReadValueList(value, out, path, key);
            }
        } else if constexpr (Internal::IsJsonOptional<V>::value) {
            if (value.is_null()) {
                out.reset();
                return;
            }
            typename V::value_type item{};
            const std::size_t before = _problems.size();
            ReadValue(value, item, path, key);
            if (_problems.size() == before) out = std::move(item);
        } else {
            if (!_kinds.Decode(value, out)) Problem(path, key, _kinds.Expected(std::type_identity<V>{}));
        }
    }

    // Whether the object read into a new record held by `out`.
    template <typename T>
    bool ReadShared(const nlohmann::json& object, std::shared_ptr<T>& out, const std::string& path) {
        auto record = std::make_shared<T>();
        const std::size_t before = _problems.size();
        ReadFields(object, *record, path);
        if (_problems.size() != before) return false;
        out = std::move(record);
        return true;
    }

    template <typename V>
    void ReadRecordList(const nlohmann::json& value, V& out, const std::string& path, const char* key) {
        using Item = typename V::value_type;
        if (!value.is_array()) return Problem(path, key, _kinds.NotAListOfObjects);
        V items;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string itemPath = path + "[" + std::to_string(i) + "]";
            Item item{};
            if constexpr (Internal::IsJsonSharedRecord<Item>::value) {
                if (value[i].is_null()) {
                    items.push_back(nullptr);
                    continue;
                }
            }
            if (!value[i].is_object()) return Problem(itemPath, key, _kinds.NotAnObject, true);
            if constexpr (Internal::IsJsonSharedRecord<Item>::value) {
                if (!ReadShared(value[i], item, itemPath)) return;
            } else {
                const std::size_t before = _problems.size();
                ReadFields(value[i], item, itemPath);
                if (_problems.size() != before) return;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }

    template <typename V>
    void ReadValueList(const nlohmann::json& value, V& out, const std::string& path, const char* key) {
        const char* expected = _kinds.Expected(std::type_identity<V>{});
        if (!value.is_array()) return Problem(path, key, expected);
        V items;
        for (const auto& entry : value) {
            typename V::value_type item{};
            if (!_kinds.Decode(entry, item)) return Problem(path, key, expected);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }

    const Kinds& _kinds;
    std::string _prefix;
    std::vector<std::string>& _problems;
    std::size_t _first;
};

}  // namespace Quillfern::Serializer
