#pragma once
// The declaration of a record read from a JSON object: per field the member
// name in the JSON and the member it fills, in reading order. One declaration
// per record type drives JsonRecordReader (json_record_reader.h); fields of a
// declared record type are read as nested objects.
//
//   struct Fade { float Duration = 0.3f; Engine::Anim::Ease Ease = Engine::Anim::Ease::Linear; };
//   QUILL_JSON_RECORD(Fade, QUILL_JSON_FIELD(Duration), QUILL_JSON_FIELD(Ease));
//
// The macro must appear in the namespace of the record type (it defines a
// function found by argument-dependent lookup).

#include <tuple>

namespace Quillfern::Serializer {

template <typename Owner, typename V>
struct JsonFieldDef {
    using ValueType = V;
    const char* Name;
    V Owner::*Member;
};

template <typename Owner, typename V>
constexpr JsonFieldDef<Owner, V> JsonField(const char* name, V Owner::*member) {
    return {name, member};
}

// Ordinary lookup finds this deleted overload; argument-dependent lookup finds
// the declarations made by QUILL_JSON_RECORD.
void QuillJsonDescribe() = delete;

template <typename T>
concept JsonRecord = requires {
    QuillJsonDescribe(static_cast<const T*>(nullptr));
};

// The field list of a record: a tuple of JsonFieldDef.
template <JsonRecord T>
inline constexpr auto JsonFieldsOf = QuillJsonDescribe(static_cast<const T*>(nullptr));

}  // namespace Quillfern::Serializer

// A field whose JSON member is named after the member.
#define QUILL_JSON_FIELD(member) ::Quillfern::Serializer::JsonField(#member, &Self::member)
// A field whose JSON member has another name.
#define QUILL_JSON_FIELD_NAMED(name, member) ::Quillfern::Serializer::JsonField(name, &Self::member)

#define QUILL_JSON_RECORD(Type, ...)                                 \
    [[maybe_unused]] constexpr auto QuillJsonDescribe(const Type*) { \
        using Self [[maybe_unused]] = Type;                          \
        return std::make_tuple(__VA_ARGS__);                         \
    }
