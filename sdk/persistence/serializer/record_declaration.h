#pragma once
// The compact declaration of a persisted record type: its class id, for a
// root type also its container id, container version and generation, and the
// list of (field index, member) pairs in declaration order. The declaration
// drives every generated operation (sizes, class records, writing, reading,
// skipping of unknown fields); nothing inspects types at run time.
//
//   struct LocalizationItem { std::string Key; std::string Value; };
//   QUILL_CLASS(LocalizationItem, 2, QUILL_FIELD(1, Key), QUILL_FIELD(2, Value));
//
//   struct LocalizationData { std::vector<LocalizationItem> LocalizationList; };
//   QUILL_CONTAINER(LocalizationData, 1, 1, Generation::LenientV1, QUILL_FIELD(1, LocalizationList));
//
// The macros must appear in the namespace of the record type (they define a
// function found by argument-dependent lookup). A class template cannot use
// them: write its QuillDescribe by hand with MakeClass / MakeContainer, as
// generated_class_test.cpp does.

#include <cstdint>
#include <string_view>
#include <tuple>

namespace Quillfern::Serializer {

// The three generations of generated code: same bytes, different handling of
// absent records and missing class records (see GeneratedClass).
enum class Generation : uint8_t { LenientV1, StrictV1, V2 };

template <int Index, typename Owner, typename V>
struct FieldDef {
    static_assert(Index >= 0 && Index <= 255, "a field index is stored as one byte");
    static constexpr uint8_t FieldIndex = static_cast<uint8_t>(Index);
    using OwnerType = Owner;
    using ValueType = V;
    V Owner::*Member;
};

template <int Index, typename Owner, typename V>
constexpr FieldDef<Index, Owner, V> Field(V Owner::*member) {
    return {member};
}

template <typename T, typename... Fields>
struct ClassDef {
    uint8_t ClassId;
    std::string_view Name;
    bool IsContainer;
    uint16_t ContainerId;
    uint16_t ContainerVersion;
    Generation Gen;
    std::tuple<Fields...> FieldList;
};

template <typename T, typename... Fields>
constexpr ClassDef<T, Fields...> MakeClass(uint8_t classId, std::string_view name, Fields... fields) {
    static_assert(sizeof...(Fields) <= 255, "at most 255 fields per class");
    return {classId, name, false, 0, 1, Generation::StrictV1, std::tuple<Fields...>(fields...)};
}

template <typename T, typename... Fields>
constexpr ClassDef<T, Fields...> MakeContainer(uint16_t containerId, uint8_t classId, Generation generation,
                                               std::string_view name, Fields... fields) {
    static_assert(sizeof...(Fields) <= 255, "at most 255 fields per class");
    return {classId, name, true, containerId, 1, generation, std::tuple<Fields...>(fields...)};
}

// Ordinary lookup finds this deleted overload; argument-dependent lookup finds
// the declarations made by the macros.
void QuillDescribe() = delete;

template <typename T>
concept Record = requires {
    QuillDescribe(static_cast<const T*>(nullptr));
};

template <typename T>
concept ContainerRecord = Record<T> && QuillDescribe(static_cast<const T*>(nullptr))
.IsContainer;

// The declaration of a record type.
template <Record T>
inline constexpr auto DefinitionOf = QuillDescribe(static_cast<const T*>(nullptr));

}  // namespace Quillfern::Serializer

#define QUILL_FIELD(index, member) ::Quillfern::Serializer::Field<index>(&Self::member)

// A nested record class with its class id (1-255) and fields.
#define QUILL_CLASS(Type, classId, ...)                                                             \
    [[maybe_unused]] constexpr auto QuillDescribe(const Type*) {                                    \
        using Self [[maybe_unused]] = Type;                                                         \
        return ::Quillfern::Serializer::MakeClass<Type>(classId, #Type __VA_OPT__(, ) __VA_ARGS__); \
    }

// A root type with its container id, the class id of its root record, the
// generation of its code and its fields. The container version is 1.
#define QUILL_CONTAINER(Type, containerId, classId, generation, ...)                           \
    [[maybe_unused]] constexpr auto QuillDescribe(const Type*) {                               \
        using Self [[maybe_unused]] = Type;                                                    \
        using ::Quillfern::Serializer::Generation;                                             \
        return ::Quillfern::Serializer::MakeContainer<Type>(containerId, classId, generation,  \
                                                            #Type __VA_OPT__(, ) __VA_ARGS__); \
    }
