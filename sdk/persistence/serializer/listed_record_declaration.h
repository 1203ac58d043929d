#pragma once
// The binary declaration of a record that has a field list (field_list.h):
// QUILL_CLASS and QUILL_CONTAINER (record_declaration.h) whose fields are the
// list's streamed ones, in list order, so a field is named once.
//
//   QUILL_RECORD_FIELDS(LevelData, QUILL_RECORD_FIELD_AT(0, LevelId), QUILL_RECORD_FIELD_AT(1, WinrateDraw1));
//   QUILL_CLASS_OF_FIELDS(LevelData, 202);

#include <cstdint>
#include <string_view>
#include <tuple>

#include "sdk/persistence/serializer/field_list.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Serializer {

namespace Internal {
template <typename Listed>
constexpr auto StreamedField(const Listed& field) {
    if constexpr (Listed::Streamed) {
        return std::make_tuple(Field<Listed::FieldIndex>(field.Member));
    } else {
        return std::tuple<>();
    }
}

// The fields of a list that a stream holds, as FieldDefs in list order.
template <FieldListed T>
constexpr auto StreamedFieldsOf() {
    return std::apply([](const auto&... field) { return std::tuple_cat(StreamedField(field)...); }, FieldsOf<T>);
}
}  // namespace Internal

template <FieldListed T>
constexpr auto ClassOfFields(uint8_t classId, std::string_view name) {
    return std::apply([&](auto... fields) { return MakeClass<T>(classId, name, fields...); },
                      Internal::StreamedFieldsOf<T>());
}

template <FieldListed T>
constexpr auto ContainerOfFields(uint16_t containerId, uint8_t classId, Generation generation, std::string_view name) {
    return std::apply(
        [&](auto... fields) { return MakeContainer<T>(containerId, classId, generation, name, fields...); },
        Internal::StreamedFieldsOf<T>());
}

}  // namespace Quillfern::Serializer

// QUILL_CLASS and QUILL_CONTAINER of a record with a field list: the fields
// are the list's streamed ones.
#define QUILL_CLASS_OF_FIELDS(Type, classId)                                 \
    [[maybe_unused]] constexpr auto QuillDescribe(const Type*) {             \
        return ::Quillfern::Serializer::ClassOfFields<Type>(classId, #Type); \
    }
#define QUILL_CONTAINER_OF_FIELDS(Type, containerId, classId, generation)                                 \
    [[maybe_unused]] constexpr auto QuillDescribe(const Type*) {                                          \
        using ::Quillfern::Serializer::Generation;                                                        \
        return ::Quillfern::Serializer::ContainerOfFields<Type>(containerId, classId, generation, #Type); \
    }
