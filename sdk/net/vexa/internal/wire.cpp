/*
 * Encodes and decodes records that carry a description of their own fields. Writer and Reader
 * handle single values; Container lays out header, description, class id and content in one
 * buffer. Open checks such a buffer and turns its description into a map, after which a reader
 * placed at contentStart can follow ClassFields and pass over unknown fields with SkipValue. Reads
 * check the remaining bytes before they move, and data that ends early raises a WireError.
 */
#include "sdk/net/vexa/internal/wire.h"

#include <fmt/format.h>

namespace Quillfern::VEXA::Wire {

namespace {
// Bounds recursion driven by the input: depths 0 to 32 pass, 33 throws. In SkipValue it also stops
// a class whose description contains itself.
constexpr int MaxNesting = 32;

TypeDesc ReadType(Reader& reader, int depth) {
    if (depth > MaxNesting) {
        throw WireError("[Serializer] Type description nested too deeply");
    }
    TypeDesc type;
    // Types are stored outermost first: 211, 208, 209, 204 is a dictionary from string to an array
    // of int. Codes other than array, list and dictionary take no arguments.
    type.code = reader.U8();
    if (type.code == Array || type.code == List) {
        type.args.push_back(ReadType(reader, depth + 1));
    } else if (type.code == Dictionary) {
        type.args.push_back(ReadType(reader, depth + 1));
        type.args.push_back(ReadType(reader, depth + 1));
    }
    return type;
}
}  // namespace

void Writer::U16(std::uint16_t v) {
    _bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    _bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Writer::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        _bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
    }
}

void Writer::Str(const std::optional<std::string>& text) {
    // Empty and absent text are both stored as count 0, so Reader::Str gives nullopt for either.
    if (!text || text->empty()) {
        U16(0);
        return;
    }
    if (text->size() > 65535) {
        throw WireError(fmt::format("Try serialize too long string. length (bytes): {0}. limit: {1}", text->size(), 65535));
    }
    U16(static_cast<std::uint16_t>(text->size()));
    _bytes.insert(_bytes.end(), text->begin(), text->end());
}

void Writer::Count(std::size_t count) {
    // Checked before the cast, which would turn 65536 into 0.
    if (count > 65535) {
        throw WireError(fmt::format("Try serialize too long collection. count: {0}. limit: {1}", count, 65535));
    }
    U16(static_cast<std::uint16_t>(count));
}

std::uint8_t Reader::U8() {
    if (_position + 1 > _bytes.size()) {
        throw WireError("[Serializer] Data ends early at offset " + std::to_string(_position));
    }
    return _bytes[_position++];
}

std::uint16_t Reader::U16() {
    // Two statements fix the order of the reads; inside one expression the operands could be
    // evaluated in either order.
    const std::uint16_t lo = U8();
    const std::uint16_t hi = U8();
    return static_cast<std::uint16_t>(lo | (hi << 8));
}

std::uint32_t Reader::U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        // Widened before the shift, since a plain byte becomes an int and a shift by 24 could
        // reach its sign bit.
        v |= static_cast<std::uint32_t>(U8()) << (8 * i);
    }
    return v;
}

std::optional<std::string> Reader::Str() {
    const std::uint16_t length = U16();
    if (length == 0) {
        return std::nullopt;
    }
    if (_position + length > _bytes.size()) {
        throw WireError("[Serializer] Data ends early at offset " + std::to_string(_position));
    }
    std::string text(_bytes.begin() + static_cast<long>(_position), _bytes.begin() + static_cast<long>(_position + length));
    _position += length;
    return text;
}

void Reader::Skip(std::size_t count) {
    if (_position + count > _bytes.size()) {
        throw WireError("[Serializer] Data ends early at offset " + std::to_string(_position));
    }
    _position += count;
}

void Reader::SkipValue(const TypeDesc& type, const Description& description, int depth) {
    if (depth > MaxNesting) {
        throw WireError("[Serializer] Data nested too deeply");
    }
    switch (type.code) {
        case Bool: case Byte: Skip(1); return;
        case Short: case UShort: case Char: Skip(2); return;
        case Int: case UInt: case Float: Skip(4); return;
        case Long: case ULong: case Double: Skip(8); return;
        // U16 moves past the count first, then Skip past the text: a count of 5 moves 7 bytes in
        // all.
        case String: Skip(U16()); return;
        case Array: case List: {
            const std::uint16_t count = U16();
            for (std::uint16_t i = 0; i < count; ++i) {
                SkipValue(type.args.at(0), description, depth + 1);
            }
            return;
        }
        case Dictionary: {
            const std::uint16_t count = U16();
            for (std::uint16_t i = 0; i < count; ++i) {
                SkipValue(type.args.at(0), description, depth + 1);
                SkipValue(type.args.at(1), description, depth + 1);
            }
            return;
        }
        default:
            break;
    }
    // Codes below 200 are class ids. Such a value stores no length, so its size follows only from
    // the fields in the description, and an id not listed there cannot be skipped.
    if (type.code < 200) {
        auto it = description.find(type.code);
        if (it == description.end()) {
            throw WireError(fmt::format("QuillSerializer.SkipCustomTypeItem Try skip unknown type with id: '{0}'", type.code));
        }
        for (const auto& field : it->second) {
            SkipValue(field.type, description, depth + 1);
        }
    }
    // Any other code has no stored bytes.
}

std::vector<std::uint8_t> Container(std::uint16_t containerId, const std::vector<std::uint8_t>& description,
                                    std::uint8_t classId, const std::vector<std::uint8_t>& content) {
    Writer w;
    w.U8(1);
    w.U16(containerId);
    w.U16(1);
    // The fixed part is 1 + 2 + 2 + 4 + 2 + 4 + 4 = 19 bytes, and the description starts right
    // after it. The content pointer names the class id byte: a description of 10 bytes puts it at
    // 29 and the content at 30. The content length leaves that byte out.
    w.U32(19);
    w.U16(static_cast<std::uint16_t>(description.size()));
    w.U32(static_cast<std::uint32_t>(19 + description.size()));
    w.U32(static_cast<std::uint32_t>(content.size()));
    w.Raw(description);
    w.U8(classId);
    w.Raw(content);
    return std::move(w.Bytes());
}

OpenedContainer Open(const std::vector<std::uint8_t>& bytes, std::uint8_t classId, const std::string& containerName) {
    Reader header(bytes, 0);
    const std::uint8_t version = header.U8();
    if (version != 1) {
        throw WireError(fmt::format("[Serializer] Required version not equal to supported. required {0}", version));
    }
    // Unused values are still read, as each read moves the position to the next header field.
    header.U16();  // payload type
    header.U16();  // payload version
    const std::uint32_t descriptionPointer = header.U32();
    const std::uint16_t descriptionLength = header.U16();
    const std::uint32_t contentPointer = header.U32();
    header.U32();  // content length
    if (descriptionPointer > bytes.size() || descriptionPointer + static_cast<std::size_t>(descriptionLength) > bytes.size()) {
        throw WireError("[Serializer] Description lies outside the data");
    }
    OpenedContainer opened;
    Reader d(bytes, descriptionPointer);
    const std::size_t end = descriptionPointer + static_cast<std::size_t>(descriptionLength);
    while (d.Position() < end) {
        const std::uint8_t id = d.U8();
        const std::uint8_t count = d.U8();
        std::vector<FieldDesc> fields;
        for (std::uint8_t i = 0; i < count; ++i) {
            FieldDesc field;
            field.index = d.U8();
            field.type = ReadType(d, 0);
            fields.push_back(std::move(field));
        }
        opened.description[id] = std::move(fields);
    }
    // The reader is bounded by the whole buffer, not by this block, so the last entry could run on
    // into the content; this test catches it.
    if (d.Position() != end) {
        throw WireError("[Serializer] Description block overruns its length");
    }
    // The content pointer needs no test of its own: U8 throws when it lies at or past the end.
    Reader content(bytes, contentPointer);
    const std::uint8_t marker = content.U8();
    if (marker != classId) {
        throw WireError(fmt::format("{0}. DeserializeContent. wrong marker. has: {1}, wait: {2}", containerName, marker, classId));
    }
    opened.contentStart = content.Position();
    return opened;
}

// The result refers into description, which must outlive its use.
const std::vector<FieldDesc>& ClassFields(const Description& description, std::uint8_t classId, const std::string& typeName) {
    auto it = description.find(classId);
    if (it == description.end()) {
        throw WireError("[Serializer] Can't find deserialization description for type '" + typeName + "'");
    }
    return it->second;
}

}  // namespace Quillfern::VEXA::Wire
