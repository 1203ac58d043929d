/*
 * Computes the 32-bit hashes that name resources and categories, and decodes the package's header
 * and table records. UTF-8 text is first turned into UTF-16 units, so that both Hash overloads
 * share one algorithm. A change to the hashing would stop names from matching the hashes stored in
 * existing packages. The Parse functions check no lengths: the caller must supply a full record.
 */
#include "sdk/net/qfr/qfr_format.h"

#include <string>

namespace Quillfern::QFR {

// Each step uses the values left by the one before, so the order is part of the hash; unsigned
// wraparound is relied on.
void HashValue::Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
    a -= b;
    a -= c;
    a ^= c >> 13;
    b -= c;
    b -= a;
    b ^= a << 8;
    c -= a;
    c -= b;
    c ^= b >> 13;
    a -= b;
    a -= c;
    a ^= c >> 12;
    b -= c;
    b -= a;
    b ^= a << 16;
    c -= a;
    c -= b;
    c ^= b >> 5;
    a -= b;
    a -= c;
    a ^= c >> 3;
    b -= c;
    b -= a;
    b ^= a << 10;
    c -= a;
    c -= b;
    c ^= b >> 15;
}

std::uint32_t HashValue::Hash(std::u16string_view k) {
    std::uint32_t a = 0x9E3779B9u, b = 0x9E3779B9u, c = 0;
    std::size_t len = k.size();
    std::size_t i = 0;
    auto u = [&](std::size_t j) { return static_cast<std::uint32_t>(k[i + j]); };
    while (len >= 12) {
        // Units are added without masking to a byte, so one above 0xFF spills into its neighbour's
        // bits.
        a += u(0) + (u(1) << 8) + (u(2) << 16) + (u(3) << 24);
        b += u(4) + (u(5) << 8) + (u(6) << 16) + (u(7) << 24);
        c += u(8) + (u(9) << 8) + (u(10) << 16) + (u(11) << 24);
        Mix(a, b, c);
        i += 12;
        len -= 12;
    }
    // The length takes the low end of c, so leftover units 8 to 10 start at bit 8. A 14-unit text
    // runs one block, adds 14 to c and puts its last two units in a.
    c += static_cast<std::uint32_t>(k.size());
    if (len > 10) c += u(10) << 24;
    if (len > 9) c += u(9) << 16;
    if (len > 8) c += u(8) << 8;
    if (len > 7) b += u(7) << 24;
    if (len > 6) b += u(6) << 16;
    if (len > 5) b += u(5) << 8;
    if (len > 4) b += u(4);
    if (len > 3) a += u(3) << 24;
    if (len > 2) a += u(2) << 16;
    if (len > 1) a += u(1) << 8;
    if (len > 0) a += u(0);
    Mix(a, b, c);
    return c;
}

std::uint32_t HashValue::Hash(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c0 = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = c0;
        std::size_t n = 1;
        // When too few bytes are left, a lead byte is tried as a shorter form and at last stands
        // as a unit of its own.
        if (c0 >= 0xF0 && i + 3 < utf8.size() + 0) {
            cp = ((c0 & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) |
                 (utf8[i + 3] & 0x3Fu);
            n = 4;
        } else if (c0 >= 0xE0 && i + 2 < utf8.size()) {
            cp = ((c0 & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
            n = 3;
        } else if (c0 >= 0xC0 && i + 1 < utf8.size()) {
            cp = ((c0 & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
            n = 2;
        }
        // U+1F600 leaves 0xF600, which gives the pair 0xD83D 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return Hash(std::u16string_view(units));
}

// The one-byte data_type puts both counts at odd offsets, 5 and 9, which the bytewise readers
// handle without aligned access.
QFRFileHeader ParseFileHeader(const std::uint8_t* p) {
    QFRFileHeader h;
    h.resource_definition = ReadU16(p);
    h.format_verison = ReadU16(p + 2);
    h.data_type = p[4];
    h.categories_count = ReadU32(p + 5);
    h.resources_count = ReadU32(p + 9);
    return h;
}

QFRCategoryHeader ParseCategoryHeader(const std::uint8_t* p) {
    QFRCategoryHeader h;
    h.hash_name = ReadU32(p);
    h.count = ReadU16(p + 4);
    return h;
}

QFRResourceHeader ParseResourceHeader(const std::uint8_t* p) {
    QFRResourceHeader h;
    h.hash_name = ReadU32(p);
    h.offset = ReadU32(p + 4);
    h.length = ReadU32(p + 8);
    return h;
}

}  // namespace Quillfern::QFR
