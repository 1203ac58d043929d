#pragma once
// QuillSerializer: the stateless runtime library of the binary container
// format. Writers work in place on a caller-allocated buffer of the exact size
// found by a size pass; readers advance a position through the input. Every
// byte access is bounds-checked and throws SerializerException (OutOfRange)
// instead of touching memory outside the buffer. All multi-byte values are
// little-endian.

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/persistence/serializer/serialization_description.h"
#include "sdk/persistence/serializer/serializer_error.h"

namespace Quillfern::Serializer {

using WriteBuffer = std::span<uint8_t>;
using ReadBuffer = std::span<const uint8_t>;

// A fixed-size array field (type id 209). Plain std::vector is a list (210).
template <typename T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
};
// A byte array field: descriptor 209 201, count and raw bytes.
using ByteArray = Array<uint8_t>;

class QuillSerializer {
public:
    static constexpr int32_t MaxCount = 65535;

    // ---- bounds --------------------------------------------------------
    [[noreturn]] static void ThrowOutOfRange(int32_t position, int32_t count, size_t size);

    template <typename Buffer>
    static void Require(const Buffer& buffer, int32_t position, int32_t count) {
        if (position < 0 || count < 0 || static_cast<size_t>(position) + static_cast<size_t>(count) > buffer.size()) {
            ThrowOutOfRange(position, count, buffer.size());
        }
    }

    // ---- fixed-width values --------------------------------------------
    template <typename T>
    static void WriteRaw(WriteBuffer buffer, int32_t& position, T value) {
        Require(buffer, position, sizeof(T));
        std::memcpy(buffer.data() + position, &value, sizeof(T));  // hosts are little-endian
        position += static_cast<int32_t>(sizeof(T));
    }
    template <typename T>
    static T ReadRaw(ReadBuffer buffer, int32_t& position) {
        Require(buffer, position, sizeof(T));
        T value;
        std::memcpy(&value, buffer.data() + position, sizeof(T));
        position += static_cast<int32_t>(sizeof(T));
        return value;
    }

    static void Serialize(WriteBuffer b, int32_t& p, bool v) { WriteRaw<uint8_t>(b, p, v ? 1 : 0); }
    static void Serialize(WriteBuffer b, int32_t& p, uint8_t v) { WriteRaw(b, p, v); }
    static void Serialize(WriteBuffer b, int32_t& p, int16_t v) { WriteRaw(b, p, v); }
    static void Serialize(WriteBuffer b, int32_t& p, uint16_t v) { WriteRaw(b, p, v); }
    static void Serialize(WriteBuffer b, int32_t& p, int32_t v) { WriteRaw(b, p, v); }
    static void Serialize(WriteBuffer b, int32_t& p, uint32_t v) { WriteRaw(b, p, v); }
    static void Serialize(WriteBuffer b, int32_t& p, int64_t v) { WriteRaw(b, p, v); }
    static void Serialize(WriteBuffer b, int32_t& p, uint64_t v) { WriteRaw(b, p, v); }
    static void Serialize(WriteBuffer b, int32_t& p, float v) { WriteRaw(b, p, v); }
    // Text: uint16 UTF-8 byte count then the bytes; empty writes count 0.
    // Fails over 65535 bytes.
    static void Serialize(WriteBuffer b, int32_t& p, std::string_view text);
    static void Serialize(WriteBuffer b, int32_t& p, const std::string& text) {
        Serialize(b, p, std::string_view(text));
    }
    static void Serialize(WriteBuffer b, int32_t& p, const char* text) {
        Serialize(b, p, std::string_view(text ? text : ""));
    }
    // Byte array: uint16 count then the raw bytes. Fails over 65535 bytes.
    static void Serialize(WriteBuffer b, int32_t& p, std::span<const uint8_t> bytes);
    static void Serialize(WriteBuffer b, int32_t& p, const ByteArray& bytes) {
        Serialize(b, p, std::span<const uint8_t>(bytes.data(), bytes.size()));
    }

    // True only for the stored byte 1.
    static bool DeserializeBool(ReadBuffer b, int32_t& p) { return ReadRaw<uint8_t>(b, p) == 1; }
    static uint8_t DeserializeByte(ReadBuffer b, int32_t& p) { return ReadRaw<uint8_t>(b, p); }
    static int16_t DeserializeShort(ReadBuffer b, int32_t& p) { return ReadRaw<int16_t>(b, p); }
    static uint16_t DeserializeUShort(ReadBuffer b, int32_t& p) { return ReadRaw<uint16_t>(b, p); }
    static int32_t DeserializeInt(ReadBuffer b, int32_t& p) { return ReadRaw<int32_t>(b, p); }
    static uint32_t DeserializeUInt(ReadBuffer b, int32_t& p) { return ReadRaw<uint32_t>(b, p); }
    static int64_t DeserializeLong(ReadBuffer b, int32_t& p) { return ReadRaw<int64_t>(b, p); }
    static uint64_t DeserializeULong(ReadBuffer b, int32_t& p) { return ReadRaw<uint64_t>(b, p); }
    static float DeserializeFloat(ReadBuffer b, int32_t& p) { return ReadRaw<float>(b, p); }
    // Count 0 reads as the absent text.
    static std::optional<std::string> DeserializeString(ReadBuffer b, int32_t& p);
    // Count 0 reads as the absent array.
    static std::optional<ByteArray> DeserializeByteArray(ReadBuffer b, int32_t& p);

    // ---- sizes of single values ----------------------------------------
    static void GetSize(int64_t& size, std::string_view text) { size += 2 + static_cast<int64_t>(text.size()); }
    static void GetSize(int64_t& size, const std::optional<std::string>& text) {
        size += 2 + (text ? static_cast<int64_t>(text->size()) : 0);
    }
    static void GetSize(int64_t& size, std::span<const uint8_t> bytes) {
        size += 2 + static_cast<int64_t>(bytes.size());
    }

    // ---- header ----------------------------------------------------------
    static void SerializeHeader(WriteBuffer b, int32_t& p, const SerializationHeader& header);
    static void SerializeHeaderV2(WriteBuffer b, int32_t& p, const SerializationHeaderV2& header) {
        SerializeHeader(b, p, header);
    }
    static SerializationHeader DeserializeHeader(ReadBuffer b, int32_t& p);
    static SerializationHeaderV2 DeserializeHeaderV2(ReadBuffer b, int32_t& p);

    // ---- description -----------------------------------------------------
    static SerializationDescription DeserializeDescription(ReadBuffer b, int32_t& p, int32_t length);
    static SerializationDescriptionClass DeserializeDescriptionClass(ReadBuffer b, int32_t& p);
    static void DeserializeDescriptionClassField(SerializationDescriptionClassField& field, ReadBuffer b, int32_t& p);
    static SerializationDescriptionV2 DeserializeDescriptionV2(ReadBuffer b, int32_t& p, int32_t length);
    static SerializationDescriptionClassV2 DeserializeDescriptionClassV2(ReadBuffer b, int32_t& p);
    static void DeserializeDescriptionClassFieldV2(SerializationDescriptionClassFieldV2& field, ReadBuffer b,
                                                   int32_t& p);

    // ---- skipping --------------------------------------------------------
    static void SkipData(ReadBuffer b, int32_t& p, const SerializationDescriptionClassField& field,
                         const SerializationDescription& d);
    static void SkipData(ReadBuffer b, int32_t& p, const std::vector<SerializationDescriptionClassField>& fields,
                         size_t startIndex, const SerializationDescription& d);
    static void SkipCollection(ReadBuffer b, int32_t& p, const SerializationDescriptionClassField& field,
                               const SerializationDescription& d);
    static void SkipCustomTypeItem(ReadBuffer b, int32_t& p, uint8_t classId, const SerializationDescription& d);
    static void SkipDefaultTypeItem(ReadBuffer b, int32_t& p, uint8_t typeId);

    static void SkipDataV2(ReadBuffer b, int32_t& p, const SerializationDescriptionClassFieldV2& field,
                           const SerializationDescriptionV2& d);
    static void SkipDataV2(ReadBuffer b, int32_t& p, const std::vector<SerializationDescriptionClassFieldV2>& fields,
                           size_t startIndex, const SerializationDescriptionV2& d);
    static void SkipCollectionV2(ReadBuffer b, int32_t& p, const SerializationDescriptionClassFieldV2& field,
                                 const SerializationDescriptionV2& d);
    static void SkipCustomTypeItemV2(ReadBuffer b, int32_t& p, uint8_t classId, const SerializationDescriptionV2& d);
    static void SkipDefaultTypeItemV2(ReadBuffer b, int32_t& p, uint8_t typeId) { SkipDefaultTypeItem(b, p, typeId); }

    // ---- collections -----------------------------------------------------
    // Writers: absent/empty writes count 0; more than 65535 elements fails.
    // The element writer is called as writer(buffer, position, element).
    template <typename T, typename Writer>
    static void Serialize(WriteBuffer b, int32_t& p, const std::vector<T>& list, Writer&& writer) {
        WriteElements(b, p, list, "list", writer);
    }
    template <typename T, typename Writer>
    static void Serialize(WriteBuffer b, int32_t& p, const Array<T>& array, Writer&& writer) {
        WriteElements(b, p, array, "array", writer);
    }
    template <typename K, typename V, typename KeyWriter, typename ValueWriter>
    static void Serialize(WriteBuffer b, int32_t& p, const std::map<K, V>& dictionary, KeyWriter&& keyWriter,
                          ValueWriter&& valueWriter) {
        WriteEntries(b, p, dictionary, keyWriter, valueWriter);
    }
    template <typename K, typename V, typename KeyWriter, typename ValueWriter>
    static void Serialize(WriteBuffer b, int32_t& p, const std::unordered_map<K, V>& dictionary, KeyWriter&& keyWriter,
                          ValueWriter&& valueWriter) {
        WriteEntries(b, p, dictionary, keyWriter, valueWriter);
    }

    // Readers: count 0 gives the absent (empty) collection; the reader is
    // called as reader(buffer, position, element&) and fills the element.
    template <typename Collection, typename Reader>
    static void DeserializeSequence(ReadBuffer b, int32_t& p, Collection& out, Reader&& reader) {
        out.clear();
        const uint16_t count = DeserializeUShort(b, p);
        if (count == 0) {
            return;
        }
        // Every element takes at least zero bytes, so the stored count alone
        // may not be trusted for a large reservation; 65535 is the cap anyway.
        out.resize(count);
        for (auto& element : out) {
            reader(b, p, element);
        }
    }
    template <typename T, typename Reader>
    static std::vector<T> DeserializeList(ReadBuffer b, int32_t& p, Reader&& reader) {
        std::vector<T> out;
        DeserializeSequence(b, p, out, ElementReader<T>(reader));
        return out;
    }
    template <typename T, typename Reader>
    static Array<T> DeserializeArray(ReadBuffer b, int32_t& p, Reader&& reader) {
        Array<T> out;
        DeserializeSequence(b, p, out, ElementReader<T>(reader));
        return out;
    }
    template <typename T, typename Reader>
    static std::vector<T> DeserializeListUnsafe(ReadBuffer b, int32_t& p, Reader&& reader) {
        return DeserializeList<T>(b, p, reader);
    }
    template <typename T, typename Reader>
    static Array<T> DeserializeArrayUnsafe(ReadBuffer b, int32_t& p, Reader&& reader) {
        return DeserializeArray<T>(b, p, reader);
    }

    // Dictionary: a repeated key fails the read.
    template <typename Dictionary, typename KeyReader, typename ValueReader>
    static void DeserializeEntries(ReadBuffer b, int32_t& p, Dictionary& out, KeyReader&& keyReader,
                                   ValueReader&& valueReader) {
        out.clear();
        const uint16_t count = DeserializeUShort(b, p);
        if constexpr (requires { out.reserve(count); }) {
            out.reserve(count);
        }
        for (uint16_t i = 0; i < count; ++i) {
            typename Dictionary::key_type key{};
            keyReader(b, p, key);
            typename Dictionary::mapped_type value{};
            valueReader(b, p, value);
            if (!out.emplace(std::move(key), std::move(value)).second) {
                ThrowRepeatedKey(p);
            }
        }
    }
    template <typename K, typename V, typename KeyReader, typename ValueReader>
    static std::map<K, V> DeserializeDictionary(ReadBuffer b, int32_t& p, KeyReader&& keyReader,
                                                ValueReader&& valueReader) {
        std::map<K, V> out;
        DeserializeEntries(b, p, out, ElementReader<K>(keyReader), ElementReader<V>(valueReader));
        return out;
    }
    template <typename K, typename V, typename KeyReader, typename ValueReader>
    static std::map<K, V> DeserializeDictionaryUnsafe(ReadBuffer b, int32_t& p, KeyReader&& keyReader,
                                                      ValueReader&& valueReader) {
        return DeserializeDictionary<K, V>(b, p, keyReader, valueReader);
    }
    // Reads a bare dictionary payload; false with an empty dictionary and
    // the failure on any error.
    template <typename K, typename V, typename KeyReader, typename ValueReader>
    static bool TryDeserializeDictionary(ReadBuffer b, int32_t& p, KeyReader&& keyReader, ValueReader&& valueReader,
                                         std::map<K, V>& out, SerializerError& error) {
        try {
            out = DeserializeDictionary<K, V>(b, p, keyReader, valueReader);
            error = {};
            return true;
        } catch (const SerializerException& e) {
            out.clear();
            error = e.ToError();
            return false;
        }
    }

    // Sizes of collections; the size functions do not check the limits.
    // Sizes are accumulated in 64 bits so that nested collections can never
    // overflow the accumulator; a container checks its total against the
    // 32-bit limit of the format.
    template <typename Collection>
    static void GetSize(int64_t& size, const Collection& c, int64_t fixedElementSize) {
        size += 2 + fixedElementSize * static_cast<int64_t>(c.size());
    }
    template <typename Collection, typename SizeOf>
    requires requires(SizeOf f, int64_t& s, const typename Collection::value_type& e) { f(s, e); }
    static void GetSize(int64_t& size, const Collection& c, SizeOf&& sizeOf) {
        size += 2;
        for (const auto& e : c) {
            sizeOf(size, e);
        }
    }

    // Operations kept with the library for completeness.
    static bool IsCollection(uint8_t typeId, int32_t& fieldCount) {
        fieldCount = typeId == TypeIds::Array || typeId == TypeIds::List ? 1 : typeId == TypeIds::Dictionary ? 2 : 0;
        return fieldCount != 0;
    }
    static bool NeedFixEndian() { return false; }
    static bool IsDefaultType(uint8_t typeId) { return typeId > 199; }

    // ---- reporting (see serializer_analytics.h) ------------------------
    // Reports that an absent record of the type was about to be written.
    static void LogNullRef(std::string_view typeShortName);
    // Reports a failure caught by a Safe container operation.
    static void LogException(const std::exception& exception);

    [[noreturn]] static void ThrowTooLong(const char* what, size_t length);
    [[noreturn]] static void ThrowRepeatedKey(int32_t position);

private:
    // Adapts a reader returning the element to the in-place form.
    template <typename T, typename Reader>
    static auto ElementReader(Reader& reader) {
        return [&reader](ReadBuffer b, int32_t& p, T& out) {
            if constexpr (std::is_invocable_v<Reader&, ReadBuffer, int32_t&, T&>) {
                reader(b, p, out);
            } else {
                out = reader(b, p);
            }
        };
    }

    template <typename Collection, typename Writer>
    static void WriteElements(WriteBuffer b, int32_t& p, const Collection& c, const char* what, Writer& writer) {
        if (c.size() > static_cast<size_t>(MaxCount)) {
            ThrowTooLong(what, c.size());
        }
        Serialize(b, p, static_cast<uint16_t>(c.size()));
        for (const auto& e : c) {
            writer(b, p, e);
        }
    }
    template <typename Dictionary, typename KeyWriter, typename ValueWriter>
    static void WriteEntries(WriteBuffer b, int32_t& p, const Dictionary& d, KeyWriter& keyWriter,
                             ValueWriter& valueWriter) {
        if (d.size() > static_cast<size_t>(MaxCount)) {
            ThrowTooLong("dictionary", d.size());
        }
        Serialize(b, p, static_cast<uint16_t>(d.size()));
        for (const auto& [k, v] : d) {
            keyWriter(b, p, k);
            valueWriter(b, p, v);
        }
    }
};

}  // namespace Quillfern::Serializer
