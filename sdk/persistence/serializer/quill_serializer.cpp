/*
 * Reads and writes the low-level parts of a binary format: length-prefixed texts and byte arrays,
 * the header, type descriptions, and the skipping of content that is not wanted. The functions
 * share a position p that moves forward through the buffer, so calls must follow the order of the
 * bytes. A description has to be read before content can be skipped, because it tells the skipper
 * which fields a class id stands for. Both generations run through the same templates. The last
 * functions report problems to analytics.
 */
#include "sdk/persistence/serializer/quill_serializer.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "sdk/persistence/serializer/null_ref_stack_trace.h"
#include "sdk/persistence/serializer/serializer_analytics.h"

namespace Quillfern::Serializer {

namespace {

// Descriptor nesting is bounded by the input size, but a hostile input of
// nested collection ids could still recurse deeply; no record type of the
// system nests anywhere near this.
constexpr int MaxDescriptorDepth = 64;

// Reads one type id and, for a collection, the descriptors of its elements right after it, so a
// parent comes before its children. A List of Dictionary from Int to String takes four bytes:
// List, Dictionary, Int, String.
template <typename Field>
void ReadDescriptor(Field& field, ReadBuffer b, int32_t& p, int depth) {
    // The outermost type has depth 0, so depth 64 is still accepted and 65 throws.
    if (depth > MaxDescriptorDepth) {
        throw SerializerException(
            SerializerErrorKind::General,
            fmt::format("[Serializer] Type description nested deeper than {0} levels", MaxDescriptorDepth));
    }
    field.Id = QuillSerializer::DeserializeByte(b, p);
    const size_t subfields = field.Id == TypeIds::Array || field.Id == TypeIds::List ? 1
                             : field.Id == TypeIds::Dictionary                       ? 2
                                                                                     : 0;
    field.Subfields.resize(subfields);
    for (auto& sub : field.Subfields) {
        ReadDescriptor(sub, b, p, depth + 1);
    }
}

// A class is its id, its field count, and per field an index followed by a type descriptor. With
// one Int field it takes four bytes. The one-byte count limits a class to 255 fields.
template <typename ClassRecord>
ClassRecord ReadClass(ReadBuffer b, int32_t& p) {
    ClassRecord record;
    record.Id = QuillSerializer::DeserializeByte(b, p);
    record.FieldCount = QuillSerializer::DeserializeByte(b, p);
    record.Fields.resize(record.FieldCount);
    for (auto& field : record.Fields) {
        field.Index = QuillSerializer::DeserializeByte(b, p);
        ReadDescriptor(field, b, p, 0);
    }
    return record;
}

// Reads classes back to back. No number of classes is stored, so the length alone decides when to
// stop, and it is compared only between classes.
template <typename Description>
Description ReadDescription(ReadBuffer b, int32_t& p, int32_t length) {
    Description description;
    // Without this, the loop below would read one class even from an empty description.
    if (length <= 0) {
        return description;
    }
    // Added in 64 bits because p + length could overflow an int32_t.
    const int64_t end = static_cast<int64_t>(p) + length;
    do {
        description.Add(ReadClass<typename Description::ClassRecord>(b, p));
    } while (p < end);
    return description;
}

// One skipping routine serves both generations; only the error text names
// the generation's operation.
template <typename Field, typename Description>
struct Skipper {
    const char* customName;
    int depth = 0;

    // Every skipped value costs one unit of the read's budget: a description
    // that fans out (a class of 255 fields of a class of 255 fields ...)
    // would otherwise walk far more values than the input could hold.
    static void Charge(const Description& d) {
        // The budget belongs to the description, not to the skipper, so separate skips with the
        // same description draw on one count. A budget of 3 allows three values and the fourth
        // throws.
        if (--d.Limits.ElementBudget < 0) {
            throw SerializerException(SerializerErrorKind::General,
                                      "[Serializer] Skipping the content takes more steps than the read allows");
        }
    }

    // Sends a value on by its type id: collections first, then ids below FirstValueType, which are
    // class ids, then plain values. Collection and Custom call back here for what they contain, so
    // nested values are charged too.
    void Data(ReadBuffer b, int32_t& p, const Field& field, const Description& d) {
        Charge(d);
        if (field.IsCollection()) {
            Collection(b, p, field, d);
        } else if (field.Id < TypeIds::FirstValueType) {
            Custom(b, p, field.Id, d);
        } else {
            QuillSerializer::SkipDefaultTypeItem(b, p, field.Id);
        }
    }

    void Collection(ReadBuffer b, int32_t& p, const Field& field, const Description& d) {
        const uint16_t count = QuillSerializer::DeserializeUShort(b, p);
        if (count == 0) {
            return;
        }
        // Guards the indexing of Subfields below. An empty collection has already returned, so it
        // passes even without an element type.
        if (field.Subfields.size() < (field.Id == TypeIds::Dictionary ? 2u : 1u)) {
            throw SerializerException(SerializerErrorKind::General,
                                      "[Serializer] Collection description without element type");
        }
        // An element that takes no bytes (a record without fields, an
        // unassigned type id) reads no data, so every later element of the
        // same descriptor takes none either: stop instead of looping.
        if (field.Id == TypeIds::Dictionary) {
            for (uint32_t i = 0; i < count; ++i) {
                const int32_t before = p;
                Data(b, p, field.Subfields[0], d);
                Data(b, p, field.Subfields[1], d);
                if (p == before) {
                    break;
                }
            }
            return;
        }
        const Field& element = field.Subfields[0];
        // An Array of Byte is passed over in one step, while a List of Byte goes through the loop
        // below and is charged for each element.
        if (field.Id == TypeIds::Array && element.Id == TypeIds::Byte) {
            p += count;  // a skip reads nothing; the next read catches overruns
            return;
        }
        for (uint32_t i = 0; i < count; ++i) {
            const int32_t before = p;
            Data(b, p, element, d);
            if (p == before) {
                break;
            }
        }
    }

    // Walks the fields that the description lists for the class. The content carries no size for a
    // record, so one whose class is not described cannot be passed over and throws.
    void Custom(ReadBuffer b, int32_t& p, uint8_t classId, const Description& d) {
        const auto* record = d.Find(classId);
        if (record == nullptr) {
            throw SerializerException(
                SerializerErrorKind::General,
                fmt::format("{0}.{1} Try skip unknown type with id: '{2}'", "QuillSerializer", customName, classId));
        }
        // A class whose fields contain itself would never end; the input
        // bounds the useful depth long before this does.
        if (++depth > MaxDescriptorDepth * 4) {
            throw SerializerException(SerializerErrorKind::General, "[Serializer] Skipped records nested too deeply");
        }
        for (const auto& f : record->Fields) {
            Data(b, p, f, d);
            if (p > static_cast<int32_t>(b.size())) {
                // Positions past the end can only come from skipped byte
                // arrays and texts; stop walking instead of spinning.
                QuillSerializer::ThrowOutOfRange(p, 0, b.size());
            }
        }
        --depth;
    }
};

using SkipperV1 = Skipper<SerializationDescriptionClassField, SerializationDescription>;
using SkipperV2 = Skipper<SerializationDescriptionClassFieldV2, SerializationDescriptionV2>;

}  // namespace

// Uses the OutOfRange kind, where the other throws here use General, so a caller can tell an
// overrun from other errors.
void QuillSerializer::ThrowOutOfRange(int32_t position, int32_t count, size_t size) {
    throw SerializerException(
        SerializerErrorKind::OutOfRange,
        fmt::format("[Serializer] Access of {0} bytes at position {1} is outside the buffer of {2} bytes", count,
                    position, size));
}

void QuillSerializer::ThrowTooLong(const char* what, size_t length) {
    throw SerializerException(
        SerializerErrorKind::General,
        fmt::format("Try serialize too long {0}. length: {1}. limit: {2}", what, length, MaxCount));
}

void QuillSerializer::ThrowRepeatedKey(int32_t position) {
    throw SerializerException(
        SerializerErrorKind::General,
        fmt::format("[Serializer] An item with the same key has already been added (ending at position {0})",
                    position));
}

// Writes the length in bytes as two bytes, then the text without a terminator. An empty text is
// the count 0 alone, which DeserializeString returns as nullopt, so empty and absent texts read
// back the same.
void QuillSerializer::Serialize(WriteBuffer b, int32_t& p, std::string_view text) {
    if (text.empty()) {
        Serialize(b, p, static_cast<uint16_t>(0));
        return;
    }
    if (text.size() > static_cast<size_t>(MaxCount)) {
        throw SerializerException(
            SerializerErrorKind::General,
            fmt::format("Try serialize too long string. length (bytes): {0}. limit: {1}", text.size(), MaxCount));
    }
    // Asks for the count and the text together before either is written: 7 bytes for a text of 5.
    Require(b, p, 2 + static_cast<int32_t>(text.size()));
    Serialize(b, p, static_cast<uint16_t>(text.size()));
    std::memcpy(b.data() + p, text.data(), text.size());
    p += static_cast<int32_t>(text.size());
}

void QuillSerializer::Serialize(WriteBuffer b, int32_t& p, std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(MaxCount)) {
        throw SerializerException(
            SerializerErrorKind::General,
            fmt::format("Try serialize too long byte[]. length: {0}. limit: {1}", bytes.size(), MaxCount));
    }
    Require(b, p, 2 + static_cast<int32_t>(bytes.size()));
    Serialize(b, p, static_cast<uint16_t>(bytes.size()));
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty()) {
        std::memcpy(b.data() + p, bytes.data(), bytes.size());
    }
    p += static_cast<int32_t>(bytes.size());
}

// For a count of 0 the result is nullopt, with p already past the two count bytes and ready for
// the next value.
std::optional<std::string> QuillSerializer::DeserializeString(ReadBuffer b, int32_t& p) {
    const uint16_t count = DeserializeUShort(b, p);
    if (count == 0) {
        return std::nullopt;
    }
    Require(b, p, count);
    std::string text(reinterpret_cast<const char*>(b.data() + p),
                     count);  // bytes kept as stored, even if not valid UTF-8
    p += count;
    return text;
}

std::optional<ByteArray> QuillSerializer::DeserializeByteArray(ReadBuffer b, int32_t& p) {
    const uint16_t count = DeserializeUShort(b, p);
    if (count == 0) {
        return std::nullopt;
    }
    Require(b, p, count);
    ByteArray bytes(b.data() + p, b.data() + p + count);
    p += count;
    return bytes;
}

// The order here must match DeserializeHeader. Each overload is picked by the member's type, so
// changing the type of a member can change the bytes written.
void QuillSerializer::SerializeHeader(WriteBuffer b, int32_t& p, const SerializationHeader& h) {
    Serialize(b, p, h.PayloadType);
    Serialize(b, p, h.PayloadVersion);
    Serialize(b, p, h.DescriptionPointer);
    Serialize(b, p, h.DescriptionLength);
    Serialize(b, p, h.ContentPointer);
    Serialize(b, p, h.ContentLength);
}

// Takes 18 bytes: 2 + 2 + 4 + 2 + 4 + 4. The description length has only two bytes, so it cannot
// exceed 65535.
SerializationHeader QuillSerializer::DeserializeHeader(ReadBuffer b, int32_t& p) {
    SerializationHeader h;
    h.PayloadType = DeserializeUShort(b, p);
    h.PayloadVersion = DeserializeUShort(b, p);
    h.DescriptionPointer = DeserializeUInt(b, p);
    h.DescriptionLength = DeserializeUShort(b, p);
    h.ContentPointer = DeserializeUInt(b, p);
    h.ContentLength = DeserializeUInt(b, p);
    return h;
}

SerializationHeaderV2 QuillSerializer::DeserializeHeaderV2(ReadBuffer b, int32_t& p) {
    SerializationHeaderV2 h;
    // Fills the base part through a base reference, so this header is read from the same bytes as
    // the first generation's.
    static_cast<SerializationHeader&>(h) = DeserializeHeader(b, p);
    return h;
}

SerializationDescription QuillSerializer::DeserializeDescription(ReadBuffer b, int32_t& p, int32_t length) {
    return ReadDescription<SerializationDescription>(b, p, length);
}
SerializationDescriptionClass QuillSerializer::DeserializeDescriptionClass(ReadBuffer b, int32_t& p) {
    return ReadClass<SerializationDescriptionClass>(b, p);
}
void QuillSerializer::DeserializeDescriptionClassField(SerializationDescriptionClassField& field, ReadBuffer b,
                                                       int32_t& p) {
    ReadDescriptor(field, b, p, 0);
}
SerializationDescriptionV2 QuillSerializer::DeserializeDescriptionV2(ReadBuffer b, int32_t& p, int32_t length) {
    return ReadDescription<SerializationDescriptionV2>(b, p, length);
}
SerializationDescriptionClassV2 QuillSerializer::DeserializeDescriptionClassV2(ReadBuffer b, int32_t& p) {
    return ReadClass<SerializationDescriptionClassV2>(b, p);
}
void QuillSerializer::DeserializeDescriptionClassFieldV2(SerializationDescriptionClassFieldV2& field, ReadBuffer b,
                                                         int32_t& p) {
    ReadDescriptor(field, b, p, 0);
}

// Moves p by the width of a plain value without reading it, except for a text, whose count has to
// be read first: a text of 5 bytes moves p by 7.
void QuillSerializer::SkipDefaultTypeItem(ReadBuffer b, int32_t& p, uint8_t typeId) {
    switch (typeId) {
        case TypeIds::Bool:
        case TypeIds::Byte:
            p += 1;
            break;
        case TypeIds::Short:
        case TypeIds::UShort:
        case TypeIds::Reserved2:
            p += 2;
            break;
        case TypeIds::Int:
        case TypeIds::UInt:
        case TypeIds::Float:
            p += 4;
            break;
        case TypeIds::Long:
        case TypeIds::ULong:
        case TypeIds::Reserved8:
            p += 8;
            break;
        case TypeIds::String: {
            const uint16_t count = DeserializeUShort(b, p);
            p += count;
            break;
        }
        default:
            break;  // unassigned ids carry no bytes
    }
}

void QuillSerializer::SkipData(ReadBuffer b, int32_t& p, const SerializationDescriptionClassField& field,
                               const SerializationDescription& d) {
    SkipperV1{"SkipCustomTypeItem"}.Data(b, p, field, d);
}
// Skips the fields from startIndex to the last, one after the other as they lie in the content. A
// startIndex at or past the size skips nothing.
void QuillSerializer::SkipData(ReadBuffer b, int32_t& p, const std::vector<SerializationDescriptionClassField>& fields,
                               size_t startIndex, const SerializationDescription& d) {
    SkipperV1 skipper{"SkipCustomTypeItem"};
    for (size_t i = startIndex; i < fields.size(); ++i) {
        skipper.Data(b, p, fields[i], d);
    }
}
void QuillSerializer::SkipCollection(ReadBuffer b, int32_t& p, const SerializationDescriptionClassField& field,
                                     const SerializationDescription& d) {
    SkipperV1{"SkipCustomTypeItem"}.Collection(b, p, field, d);
}
void QuillSerializer::SkipCustomTypeItem(ReadBuffer b, int32_t& p, uint8_t classId, const SerializationDescription& d) {
    SkipperV1{"SkipCustomTypeItem"}.Custom(b, p, classId, d);
}
// The V2 forms differ only in the description types and in the operation named by the error text.
void QuillSerializer::SkipDataV2(ReadBuffer b, int32_t& p, const SerializationDescriptionClassFieldV2& field,
                                 const SerializationDescriptionV2& d) {
    SkipperV2{"SkipCustomTypeItemV2"}.Data(b, p, field, d);
}
void QuillSerializer::SkipDataV2(ReadBuffer b, int32_t& p,
                                 const std::vector<SerializationDescriptionClassFieldV2>& fields, size_t startIndex,
                                 const SerializationDescriptionV2& d) {
    SkipperV2 skipper{"SkipCustomTypeItemV2"};
    for (size_t i = startIndex; i < fields.size(); ++i) {
        skipper.Data(b, p, fields[i], d);
    }
}
void QuillSerializer::SkipCollectionV2(ReadBuffer b, int32_t& p, const SerializationDescriptionClassFieldV2& field,
                                       const SerializationDescriptionV2& d) {
    SkipperV2{"SkipCustomTypeItemV2"}.Collection(b, p, field, d);
}
void QuillSerializer::SkipCustomTypeItemV2(ReadBuffer b, int32_t& p, uint8_t classId,
                                           const SerializationDescriptionV2& d) {
    SkipperV2{"SkipCustomTypeItemV2"}.Custom(b, p, classId, d);
}

// Passes nullopt where LogException gives the exception's text. Reports past the stack limit are
// still sent, with a note in place of the stack.
void QuillSerializer::LogNullRef(std::string_view typeShortName) {
    Analytics::SendGameHandledException(fmt::format("[QuillSerializer] NullRef type: {0}", typeShortName),
                                        Analytics::GameHandledException::serialize_error, std::nullopt,
                                        NullRefStackTrace(typeShortName));
}

// Keeps one counter per type name for the life of the process. With a limit of 32, calls 1 to 32
// for a type get a stack and call 33 gets the note.
std::string NullRefStackTrace(std::string_view typeShortName) {
    static std::mutex mutex;
    // std::less<> lets find take the string_view directly, without building a std::string for each
    // report.
    static std::map<std::string, int, std::less<>> traced;
    {
        // Covers lookup, test and increment together, so two threads cannot both take the last
        // stack. The block ends before the stack is captured, so that slow step does not hold up
        // other threads.
        const std::lock_guard lock(mutex);
        auto it = traced.find(typeShortName);
        if (it == traced.end()) {
            it = traced.emplace(std::string(typeShortName), 0).first;
        }
        if (it->second >= MaxNullRefStackTraces) {
            return fmt::format("(call stack left out after {0} reports of this type)", MaxNullRefStackTraces);
        }
        ++it->second;
    }
    return Analytics::CurrentStackTrace();
}

// The message stays the same for all exceptions and what() is sent as a separate argument. Unlike
// LogNullRef, this captures a stack on each call.
void QuillSerializer::LogException(const std::exception& exception) {
    Analytics::SendGameHandledException(
        "[QuillSerializer] Exception:", Analytics::GameHandledException::serialize_error, std::string(exception.what()),
        Analytics::CurrentStackTrace());
}

}  // namespace Quillfern::Serializer
