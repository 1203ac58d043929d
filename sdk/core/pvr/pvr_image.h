#pragma once
// PVRImage: one PVR version 3 texture container (the public PowerVR format):
// a 52-byte little-endian header, MetaDataSize bytes of metadata, then the
// texture data to the end. Only the header is interpreted; a container of
// the other byte order is recognised but not swapped.

#include <cstdint>
#include <span>
#include <vector>

#include "sdk/core/result.h"

namespace Puzzles {

enum class TextureFlags : std::uint32_t { No_Flag = 0, Pre_Multiplied = 2 };

enum class ChannelType : std::uint32_t {
    UByte_Norm = 0,
    SByte_Norm = 1,
    UByte = 2,
    SByte = 3,
    UShort_Norm = 4,
    Short_Norm = 5,
    UShort = 6,
    Short = 7,
    UInt_Norm = 8,
    Int_Norm = 9,
    UInt = 10,
    Int = 11,
    Float = 12,
};

enum class PixelFormat : std::uint32_t {
    PVRTC_2bpp_RGB = 0,
    PVRTC_2bpp_RGBA = 1,
    PVRTC_4bpp_RGB = 2,
    PVRTC_4bpp_RGBA = 3,
    PVRTCII_2bpp = 4,
    PVRTCII_4bpp = 5,
    ETC1 = 6,
    DXT1 = 7,
    BC1 = 7,
    DXT2 = 8,
    DXT3 = 9,
    BC2 = 9,
    DXT4 = 10,
    DXT5 = 11,
    BC3 = 11,
    BC4 = 12,
    BC5 = 13,
    BC6 = 14,
    BC7 = 15,
    UYVY = 16,
    YUY2 = 17,
    BW1bpp = 18,
    R9G9B9E5_Shared_Exponent = 19,
    RGBG8888 = 20,
    GRGB8888 = 21,
    ETC2_RGB = 22,
    ETC2_RGBA = 23,
    ETC2_RGB_A1 = 24,
    EAC_R11 = 25,
    EAC_RG11 = 26,
    ASTC_4x4 = 27,
    ASTC_5x4 = 28,
    ASTC_5x5 = 29,
    ASTC_6x5 = 30,
    ASTC_6x6 = 31,
    ASTC_8x5 = 32,
    ASTC_8x6 = 33,
    ASTC_8x8 = 34,
    ASTC_10x5 = 35,
    ASTC_10x6 = 36,
    ASTC_10x8 = 37,
    ASTC_10x10 = 38,
    ASTC_12x10 = 39,
    ASTC_12x12 = 40,
    ASTC_3x3x3 = 41,
    ASTC_4x3x3 = 42,
    ASTC_4x4x3 = 43,
    ASTC_4x4x4 = 44,
    ASTC_5x4x4 = 45,
    ASTC_5x5x4 = 46,
    ASTC_5x5x5 = 47,
    ASTC_6x5x5 = 48,
    ASTC_6x6x5 = 49,
    ASTC_6x6x6 = 50,
};

struct PVRHeader {
    std::uint32_t Version = 0;
    std::uint32_t Flags = 0;
    std::uint64_t PixelFormat = 0;
    std::uint32_t ColorSpace = 0;
    std::uint32_t ChannelType = 0;
    std::uint32_t Height = 0;
    std::uint32_t Width = 0;
    std::uint32_t Depth = 0;
    std::uint32_t NumSurfaces = 0;
    std::uint32_t NumFaces = 0;
    std::uint32_t MipMapCount = 0;
    std::uint32_t MetaDataSize = 0;
};

class PVRImage {
public:
    static constexpr std::uint32_t HeaderVersion = 0x03525650;
    static constexpr std::uint32_t BadEndianess = 0x50565203;
    static constexpr std::size_t HeaderSize = 52;

    // Keeps the bytes and reads the header; fails for fewer than 52 bytes.
    static Quillfern::Core::Result<PVRImage> Create(std::vector<std::uint8_t> bytes);

    [[nodiscard]] bool IsValid() const { return _header.Version == HeaderVersion || _header.Version == BadEndianess; }
    [[nodiscard]] bool EndianMatch() const { return _header.Version == HeaderVersion; }
    [[nodiscard]] TextureFlags Flags() const { return static_cast<TextureFlags>(_header.Flags); }
    // The low 32 bits of the pixel-format field.
    [[nodiscard]] PixelFormat pixelFormat() const {
        return static_cast<PixelFormat>(_header.PixelFormat & 0xFFFFFFFFu);
    }
    [[nodiscard]] bool isLinear() const { return _header.ColorSpace == 0; }
    [[nodiscard]] ChannelType channelType() const { return static_cast<ChannelType>(_header.ChannelType); }
    [[nodiscard]] std::uint32_t Height() const { return _header.Height; }
    [[nodiscard]] std::uint32_t Width() const { return _header.Width; }
    [[nodiscard]] std::uint32_t NumSurfaces() const { return _header.NumSurfaces; }
    [[nodiscard]] std::uint32_t NumFaces() const { return _header.NumFaces; }
    [[nodiscard]] std::uint32_t MipMapCount() const { return _header.MipMapCount; }
    [[nodiscard]] std::uint32_t MetaDataSize() const { return _header.MetaDataSize; }
    [[nodiscard]] const PVRHeader& RawHeaderData() const { return _header; }
    // Bytes of the whole container.
    [[nodiscard]] std::size_t Size() const { return _rawData.size(); }

    [[nodiscard]] static constexpr std::size_t MetaDataOffset() { return HeaderSize; }
    [[nodiscard]] std::uint64_t TextureDataOffset() const { return HeaderSize + std::uint64_t{_header.MetaDataSize}; }

    // The metadata bytes; fails when they reach past the end of the file.
    [[nodiscard]] Quillfern::Core::Result<std::vector<std::uint8_t>> GetMetaData() const;
    // The texture data; fails when the metadata reaches past the end.
    [[nodiscard]] Quillfern::Core::Result<std::vector<std::uint8_t>> GetTextureData() const;
    // Copies the texture data into `out`, as many bytes as both hold, and
    // gives that count; fails as GetTextureData does.
    [[nodiscard]] Quillfern::Core::Result<std::size_t> GetRGBData(std::span<std::uint8_t> out) const;
    // The texture data in place (no copy), or an empty span when the
    // metadata reaches past the end. Valid while this image lives.
    [[nodiscard]] std::span<const std::uint8_t> TextureDataView() const;

private:
    explicit PVRImage(std::vector<std::uint8_t> bytes);
    std::vector<std::uint8_t> _rawData;
    PVRHeader _header;
};

}  // namespace Puzzles
