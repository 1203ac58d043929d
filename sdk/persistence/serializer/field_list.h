#pragma once
// The one field list of a record: per field its name (the JSON member), the
// member it fills and, for a field a binary stream holds, its stream index
// (never changed once written); in declaration order. The JSON readers
// (json_record_reader.h) and the binary declarations made from a list
// (listed_record_declaration.h) read the same list, so a field is named once.
//
//   struct Fade { float Duration = 0.3f; Engine::Anim::Ease Ease = Engine::Anim::Ease::Linear; };
//   QUILL_RECORD_FIELDS(Fade, QUILL_RECORD_FIELD(Duration), QUILL_RECORD_FIELD_NAMED("Curve", Ease));
//
//   struct LevelData { std::int32_t LevelId = 0; std::int32_t WinrateDraw1 = 0; };
//   QUILL_RECORD_FIELDS(LevelData, QUILL_RECORD_FIELD_AT(0, LevelId), QUILL_RECORD_FIELD_AT(1, WinrateDraw1));
//
// The macro must appear in the namespace of the record type (it defines a
// function found by argument-dependent lookup).

#include <tuple>
#include <utility>

namespace Quillfern::Serializer {

// The index of a field no binary stream holds.
inline constexpr int NotStreamed = -1;

template <int Index, typename Owner, typename V>
struct ListedField {
    static_assert(Index >= NotStreamed && Index <= 255, "a field index is stored as one byte");
    static constexpr int FieldIndex = Index;
    static constexpr bool Streamed = Index != NotStreamed;
    using OwnerType = Owner;
    using ValueType = V;
    const char* Name;
    V Owner::*Member;
};

template <int Index, typename Owner, typename V>
constexpr ListedField<Index, Owner, V> ListField(const char* name, V Owner::*member) {
    return {name, member};
}

// Ordinary lookup finds this deleted overload; argument-dependent lookup finds
// the lists made by QUILL_RECORD_FIELDS.
void QuillRecordFields() = delete;

template <typename T>
concept FieldListed = requires {
    QuillRecordFields(static_cast<const T*>(nullptr));
};

// The field list of a record: a tuple of ListedField.
template <FieldListed T>
inline constexpr auto FieldsOf = QuillRecordFields(static_cast<const T*>(nullptr));

// Calls `visit(field)` for every field, in declaration order.
template <FieldListed T, typename Visit>
constexpr void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, FieldsOf<T>);
}

}  // namespace Quillfern::Serializer

// A field named after its member, held by no binary stream.
#define QUILL_RECORD_FIELD(member) \
    ::Quillfern::Serializer::ListField<::Quillfern::Serializer::NotStreamed>(#member, &Self::member)
// A field whose name is not its member's, held by no binary stream.
#define QUILL_RECORD_FIELD_NAMED(name, member) \
    ::Quillfern::Serializer::ListField<::Quillfern::Serializer::NotStreamed>(name, &Self::member)
// A field named after its member, held at `index` of a binary stream.
#define QUILL_RECORD_FIELD_AT(index, member) ::Quillfern::Serializer::ListField<index>(#member, &Self::member)

#define QUILL_RECORD_FIELDS(Type, ...)                               \
    [[maybe_unused]] constexpr auto QuillRecordFields(const Type*) { \
        using Self [[maybe_unused]] = Type;                          \
        return std::make_tuple(__VA_ARGS__);                         \
    }
