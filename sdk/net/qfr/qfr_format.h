#pragma once
// The QFR resource package: a 13-byte header, a category table (6 bytes per
// record), a resource table (12 bytes per record) and the data region. All
// integers little-endian; resources and categories are named by HashValue.

#include <cstdint>
#include <string_view>

namespace Quillfern::QFR {

struct Constants {
    static constexpr std::uint16_t QfrResourceDefinition = 2020;
    static constexpr std::uint16_t QfrFormatVersion = 1000;
    static constexpr std::size_t HeaderSize = 13;
    static constexpr std::size_t CategoryHeaderSize = 6;
    static constexpr std::size_t ResourceHeaderSize = 12;
    // Resources larger than this are refused rather than allocated.
    static constexpr std::uint64_t MaxResourceLength = 256ull * 1024 * 1024;
};

enum class QFRDataType : std::uint8_t { TYPE_UNCOMPRESSED = 1, TYPE_COMPRESSED = 2 };

struct QFRFileHeader {
    std::uint16_t resource_definition = 0;
    std::uint16_t format_verison = 0;
    std::uint8_t data_type = 0;
    std::uint32_t categories_count = 0;
    std::uint32_t resources_count = 0;
};

struct QFRHeaderBase {
    std::uint32_t hash_name = 0;
};

struct QFRCategoryHeader : QFRHeaderBase {
    std::uint16_t count = 0;
};

struct QFRResourceHeader : QFRHeaderBase {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

struct HashValue {
    // Jenkins lookup2 (initval 0) over the UTF-16 code units of the text.
    static std::uint32_t Hash(std::u16string_view text);
    // The same over a UTF-8 text (decoded to UTF-16 first).
    static std::uint32_t Hash(std::string_view utf8);
    static void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c);
};

// Little-endian field readers over a byte buffer.
inline std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
QFRFileHeader ParseFileHeader(const std::uint8_t* p);
QFRCategoryHeader ParseCategoryHeader(const std::uint8_t* p);
QFRResourceHeader ParseResourceHeader(const std::uint8_t* p);

}  // namespace Quillfern::QFR
