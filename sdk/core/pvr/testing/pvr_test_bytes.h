#pragma once
// Version-3 PVR containers for tests: a width x height image of uncompressed
// 8-bit RGBA pixels, as a loader receives it.

#include <cstdint>
#include <vector>

#include "sdk/core/pvr/pvr_image.h"

namespace Puzzles::Testing {

inline void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The header (format halves `low` and `high`, channel type, size) followed by `data`.
inline std::vector<std::uint8_t> PvrContainer(std::uint32_t width, std::uint32_t height, std::uint32_t low,
                                              std::uint32_t high, std::uint32_t channelType,
                                              const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes(PVRImage::HeaderSize, 0);
    PutU32(bytes, 0, PVRImage::HeaderVersion);
    PutU32(bytes, 8, low);
    PutU32(bytes, 12, high);
    PutU32(bytes, 20, channelType);
    PutU32(bytes, 24, height);
    PutU32(bytes, 28, width);
    PutU32(bytes, 44, 1);  // mip maps
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// Channels r, g, b, a of 8 bits each, in that order.
inline constexpr std::uint32_t RgbaNames = 'r' | 'g' << 8 | 'b' << 16 | 'a' << 24;
inline constexpr std::uint32_t EightBitChannels = 0x08080808;

inline std::vector<std::uint8_t> RgbaPvr(std::uint32_t width, std::uint32_t height,
                                         const std::vector<std::uint8_t>& rgba) {
    return PvrContainer(width, height, RgbaNames, EightBitChannels, 0, rgba);
}

}  // namespace Puzzles::Testing
