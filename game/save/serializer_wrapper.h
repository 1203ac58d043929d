#pragma once
// SerializerWrapper: turns a value of one of the 29 supported types into the
// bytes of one serializer container and back. Records use their own
// container; plain values (int, long, bool, string, string list, string
// dictionary) travel in their box record, so a plain value and its box give
// the same bytes. Failures are reported ("serialization" or
// "deserialization", converting_exception) and never thrown.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/save/lazy_reporter.h"
#include "game/save/records/record_codecs.h"
#include "game/save/records/record_types.h"

namespace Harrowdeck::Core::Data {

class SerializerWrapper {
public:
    SerializerWrapper() = default;
    explicit SerializerWrapper(LazyReporter reporter) : _eventsManager(std::move(reporter)) {}

    // True for exactly the 29 supported types (no derived types, no enums).
    template <typename T>
    [[nodiscard]] static constexpr bool IsDataTypeSupported() {
        return IsSupportedDataType<std::remove_cvref_t<T>>;
    }

    // The container bytes, or nothing on failure (reported).
    template <typename T>
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Serialize(const T& data) const;

    // The value read, or nothing when the bytes do not decode as T
    // (reported).
    template <typename T>
    [[nodiscard]] std::optional<T> TryDeserialize(std::span<const std::uint8_t> bytes) const;

    // The value read, or `defaultValue` on failure (reported).
    template <typename T>
    [[nodiscard]] T Deserialize(std::span<const std::uint8_t> bytes, T defaultValue) const {
        auto value = TryDeserialize<T>(bytes);
        return value ? std::move(*value) : std::move(defaultValue);
    }

private:
    LazyReporter _eventsManager;
};

namespace internal {

// The first record type of the dispatch table that T is or derives from.
template <typename T, typename List>
struct FirstBaseRecord {
    using Type = void;
};
template <typename T, typename Head, typename... Tail>
struct FirstBaseRecord<T, TypeList<Head, Tail...>> {
    using Type = std::conditional_t<std::is_base_of_v<Head, T> || std::is_same_v<Head, T>, Head,
                                    typename FirstBaseRecord<T, TypeList<Tail...>>::Type>;
};

// The first plain row that T is (exact for the value types, or derived for
// the two collections, which are tested last).
template <typename T>
using PlainRowOf = std::conditional_t<
    std::is_same_v<T, std::int32_t>, std::int32_t,
    std::conditional_t<
        std::is_same_v<T, std::int64_t>, std::int64_t,
        std::conditional_t<
            std::is_same_v<T, bool>, bool,
            std::conditional_t<
                std::is_same_v<T, std::string>, std::string,
                std::conditional_t<std::is_base_of_v<StringDictionary, T>, StringDictionary,
                                   std::conditional_t<std::is_base_of_v<StringList, T>, StringList, void>>>>>>;

}  // namespace internal

template <typename T>
std::optional<std::vector<std::uint8_t>> SerializerWrapper::Serialize(const T& data) const {
    using Value = std::remove_cvref_t<T>;
    using Record = typename internal::FirstBaseRecord<Value, SupportedRecordTypes>::Type;
    using Plain = internal::PlainRowOf<Value>;
    using Quillfern::Serializer::GeneratedContainer;
    std::vector<std::uint8_t> bytes;
    Quillfern::Serializer::SerializerError error;
    bool ok = false;
    if constexpr (!std::is_void_v<Record>) {
        ok = GeneratedContainer<Record>::SerializeContainerSafe(static_cast<const Record&>(data), bytes, error);
    } else if constexpr (!std::is_void_v<Plain>) {
        using Box = typename BoxOf<Plain>::Type;
        const Box box(static_cast<const Plain&>(data));
        ok = GeneratedContainer<Box>::SerializeContainerSafe(box, bytes, error);
    }
    if (ok) return bytes;
    _eventsManager.Send("serialization", ExceptionReason::converting_exception, std::string(TypeNameOf<Value>::Value),
                        error.Message.empty() ? "empty" : error.Message);
    return std::nullopt;
}

// GCC 12 at -O3 reads the reset of a fresh empty record on a failed read as a
// read of an uninitialised flag (-Wmaybe-uninitialized, a false positive).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <typename T>
std::optional<T> SerializerWrapper::TryDeserialize(std::span<const std::uint8_t> bytes) const {
    using Quillfern::Serializer::GeneratedContainer;
    Quillfern::Serializer::SerializerError error;
    if constexpr (IsRecordType<T>) {
        std::optional<T> record;
        if (GeneratedContainer<T>::DeserializeContainerSafe(bytes, record, error) && record) {
            return record;
        }
    } else if constexpr (PlainBoxedType<T>) {
        using Box = typename BoxOf<T>::Type;
        std::optional<Box> box;
        if (GeneratedContainer<Box>::DeserializeContainerSafe(bytes, box, error) && box) {
            if constexpr (requires { box->Values; }) {
                return T(std::move(box->Values));
            } else {
                return T(std::move(box->Value));
            }
        }
    }
    _eventsManager.Send("deserialization", ExceptionReason::converting_exception, std::string(TypeNameOf<T>::Value),
                        error.Message.empty() ? "empty" : error.Message);
    return std::nullopt;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace Harrowdeck::Core::Data
