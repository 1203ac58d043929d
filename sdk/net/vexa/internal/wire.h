#pragma once
// The container wire format the VEXA records travel in: version byte 1, the
// 18-byte header, the description block, the marker byte, the content.
// Little-endian; strings are a u16 byte count and UTF-8 (count 0 = none);
// arrays a u16 count and the elements; dictionaries a u16 count and the
// key/value pairs. Reading follows the stored description: known field
// indices are read with the record's own type, unknown ones are skipped by
// their stored type.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillfern::VEXA::Wire {

struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum TypeCode : std::uint8_t {
    Bool = 200, Byte = 201, Short = 202, UShort = 203, Int = 204, UInt = 205, Long = 206, ULong = 207,
    String = 208, Array = 209, List = 210, Dictionary = 211, Char = 212, Float = 213, Double = 214,
};

struct TypeDesc {
    std::uint8_t code = 0;
    std::vector<TypeDesc> args;
};

struct FieldDesc {
    std::uint8_t index = 0;
    TypeDesc type;
};

using Description = std::map<std::uint8_t, std::vector<FieldDesc>>;

class Writer {
public:
    void U8(std::uint8_t v) { _bytes.push_back(v); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Str(const std::optional<std::string>& text);
    void Count(std::size_t count);
    void Raw(const std::vector<std::uint8_t>& bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
    [[nodiscard]] std::vector<std::uint8_t>& Bytes() { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

class Reader {
public:
    Reader(const std::vector<std::uint8_t>& bytes, std::size_t position) : _bytes(bytes), _position(position) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    bool Boolean() { return U8() == 1; }
    std::optional<std::string> Str();
    void Skip(std::size_t count);
    [[nodiscard]] std::size_t Position() const { return _position; }

    // Skips one stored value of that type.
    void SkipValue(const TypeDesc& type, const Description& description, int depth = 0);

private:
    const std::vector<std::uint8_t>& _bytes;
    std::size_t _position;
};

// Writes a whole container around already written content.
std::vector<std::uint8_t> Container(std::uint16_t containerId, const std::vector<std::uint8_t>& description,
                                    std::uint8_t classId, const std::vector<std::uint8_t>& content);

// Checks the version byte, the header and the marker; parses the
// description. Leaves the reader at the start of the root content.
struct OpenedContainer {
    Description description;
    std::size_t contentStart = 0;
};
OpenedContainer Open(const std::vector<std::uint8_t>& bytes, std::uint8_t classId, const std::string& containerName);

// The fields of a class, or a WireError naming the record type.
const std::vector<FieldDesc>& ClassFields(const Description& description, std::uint8_t classId,
                                          const std::string& typeName);

}  // namespace Quillfern::VEXA::Wire
