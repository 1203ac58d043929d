#pragma once
// The one field list of a stored record: per field its stream index (what
// the binary container records, never changed), its name (the JSON member)
// and its member pointer, in declaration order. The save codec
// (game/save/records/record_codecs.h) and the JSON form (record_json.h) are
// both made from this list, so a field is named once.
//
//   struct LevelData { std::int32_t LevelId = 0; std::int32_t WinrateDraw1 = 0; };
//   HD_RECORD_FIELDS(LevelData, HD_RECORD_FIELD(0, LevelId), HD_RECORD_FIELD(1, WinrateDraw1));
//
// The macro must stand in the namespace of the record type (it defines a
// function found by argument-dependent lookup).

#include <tuple>
#include <utility>

namespace Harrowdeck::Records {

template <int Index, typename Owner, typename V>
struct RecordField {
    static_assert(Index >= 0 && Index <= 255, "a field index is stored as one byte");
    static constexpr int FieldIndex = Index;
    using OwnerType = Owner;
    using ValueType = V;
    const char* Name;
    V Owner::*Member;
};

template <int Index, typename Owner, typename V>
constexpr RecordField<Index, Owner, V> Field(const char* name, V Owner::*member) {
    return {name, member};
}

// Ordinary lookup finds this deleted overload; argument-dependent lookup
// finds the lists made by HD_RECORD_FIELDS.
void RecordFieldsOf() = delete;

template <typename T>
concept DeclaredRecord = requires {
    RecordFieldsOf(static_cast<const T*>(nullptr));
};

// The field list of a record: a tuple of RecordField.
template <DeclaredRecord T>
inline constexpr auto FieldsOf = RecordFieldsOf(static_cast<const T*>(nullptr));

// Calls `visit(field)` for every field, in declaration order.
template <DeclaredRecord T, typename Visit>
constexpr void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, FieldsOf<T>);
}

}  // namespace Harrowdeck::Records

#define HD_RECORD_FIELD(index, member) ::Harrowdeck::Records::Field<index>(#member, &Self::member)

#define HD_RECORD_FIELDS(Type, ...)                               \
    [[maybe_unused]] constexpr auto RecordFieldsOf(const Type*) { \
        using Self [[maybe_unused]] = Type;                       \
        return std::make_tuple(__VA_ARGS__);                      \
    }
