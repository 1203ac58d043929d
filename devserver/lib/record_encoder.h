#pragma once
// The stand-in services' own writer of the binary record format: little-endian
// numbers, texts with a 16-bit byte count, and the container frame (version
// byte, header, descriptions, the root's marker, content). Written from the
// published byte layouts, independently of the client's serializer; and its
// reader of request bodies.

#include <zlib.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace Harrowdeck::DevServer::RecordEncoder {

inline void U8(std::string& out, std::uint8_t v) {
    out.push_back(static_cast<char>(v));
}
inline void U16(std::string& out, std::uint16_t v) {
    U8(out, static_cast<std::uint8_t>(v & 0xFF));
    U8(out, static_cast<std::uint8_t>(v >> 8));
}
inline void U32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(out, static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void U64(std::string& out, std::uint64_t v) {
    U32(out, static_cast<std::uint32_t>(v));
    U32(out, static_cast<std::uint32_t>(v >> 32));
}
inline void Str(std::string& out, const std::string& s) {
    U16(out, static_cast<std::uint16_t>(s.size()));
    out += s;
}
// An array of texts: the count, then each text.
inline void Texts(std::string& out, const std::vector<std::string>& texts) {
    U16(out, static_cast<std::uint16_t>(texts.size()));
    for (const auto& t : texts) Str(out, t);
}

// Type codes of the class records.
constexpr int Bool = 200;
constexpr int Byte = 201;
constexpr int Short = 202;
constexpr int UShort = 203;
constexpr int Int = 204;
constexpr int UInt = 205;
constexpr int Long = 206;
constexpr int ULong = 207;
constexpr int Text = 208;
constexpr int Array = 209;
constexpr int List = 210;
constexpr int Map = 211;

inline std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) U8(out, static_cast<std::uint8_t>(v));
    return out;
}

// Bytes as lower-case hexadecimal pairs separated by spaces (for tests).
inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// CRC-32 (reflected, polynomial 0xEDB88320) of the bytes.
inline std::uint32_t Crc32(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Version byte 1, header (container id, payload version 1, description at
// 19, its length, content place and length), descriptions, marker, content.
inline std::string Container(std::uint16_t containerId, const std::string& description, std::uint8_t marker,
                             const std::string& content) {
    std::string out;
    U8(out, 1);
    U16(out, containerId);
    U16(out, 1);
    U32(out, 19);
    U16(out, static_cast<std::uint16_t>(description.size()));
    U32(out, static_cast<std::uint32_t>(19 + description.size()));
    U32(out, static_cast<std::uint32_t>(content.size()));
    out += description;
    U8(out, marker);
    out += content;
    return out;
}

// Reads the content of a container written in the layout's field order;
// throws std::runtime_error past the end or on a wrong frame.
class Reader {
public:
    // Checks the version byte and the root's marker, and stands on the content.
    Reader(const std::string& bytes, std::uint8_t marker) : _bytes(bytes) {
        if (U8() != 1) throw std::runtime_error("version");
        _at = 9;
        const std::uint16_t descriptionLength = U16();
        _at = 19 + static_cast<std::size_t>(descriptionLength);
        if (U8() != marker) throw std::runtime_error("marker");
    }
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(_bytes[_at++]);
    }
    std::uint16_t U16() {
        const std::uint16_t low = U8();
        return static_cast<std::uint16_t>(low | (U8() << 8));
    }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        return low | (static_cast<std::uint32_t>(U16()) << 16);
    }
    std::uint64_t U64() {
        const std::uint64_t low = U32();
        return low | (static_cast<std::uint64_t>(U32()) << 32);
    }
    std::string Str() {
        const std::size_t size = U16();
        Need(size);
        std::string out = _bytes.substr(_at, size);
        _at += size;
        return out;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out(U16());
        for (auto& t : out) t = Str();
        return out;
    }

private:
    void Need(std::size_t size) const {
        if (_at > _bytes.size() || _bytes.size() - _at < size) throw std::runtime_error("truncated");
    }
    const std::string& _bytes;
    std::size_t _at = 0;
};

}  // namespace Harrowdeck::DevServer::RecordEncoder
