/*
 * Turns a parsed PVR container into a texture by mapping its pixel format to a texture format and
 * handing over the bytes that follow the metadata. The factory overload checks the format, creates
 * the texture, fills it through the copying overload, then sets the filter and applies. The
 * pointer variant passes a view into the image instead of a copy. Unsupported formats and metadata
 * that overruns the data both end in std::invalid_argument.
 */
#include "sdk/core/pvr/pvr_engine_extensions.h"

#include <optional>
#include <stdexcept>

namespace Puzzles {
namespace {

// Gives nullopt for a format with no counterpart, which IsValidTextureFormat reports as false and
// GetTextureFormat turns into an exception. Aliases share a value, so BC1 (7) takes the DXT1 case
// and BC3 (11) the DXT5 case, while BC2 (9) falls to the default with DXT3.
std::optional<TextureFormat> MapFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::PVRTC_2bpp_RGB:
            return TextureFormat::PVRTC_RGB2;
        case PixelFormat::PVRTC_2bpp_RGBA:
            return TextureFormat::PVRTC_RGBA2;
        case PixelFormat::PVRTC_4bpp_RGB:
            return TextureFormat::PVRTC_RGB4;
        case PixelFormat::PVRTC_4bpp_RGBA:
            return TextureFormat::PVRTC_RGBA4;
        case PixelFormat::ETC1:
            return TextureFormat::ETC_RGB4;
        case PixelFormat::DXT1:
            return TextureFormat::DXT1;
        case PixelFormat::DXT5:
            return TextureFormat::DXT5;
        case PixelFormat::BC4:
            return TextureFormat::BC4;
        case PixelFormat::BC5:
            return TextureFormat::BC5;
        case PixelFormat::BC7:
            return TextureFormat::BC7;
        case PixelFormat::YUY2:
            return TextureFormat::YUY2;
        case PixelFormat::ETC2_RGB:
            return TextureFormat::ETC2_RGB;
        case PixelFormat::ETC2_RGBA:
            return TextureFormat::ETC2_RGBA8;
        case PixelFormat::ETC2_RGB_A1:
            return TextureFormat::ETC2_RGBA1;
        case PixelFormat::ASTC_4x4:
            return TextureFormat::ASTC_4x4;
        case PixelFormat::ASTC_5x5:
            return TextureFormat::ASTC_5x5;
        case PixelFormat::ASTC_6x6:
            return TextureFormat::ASTC_6x6;
        case PixelFormat::ASTC_8x8:
            return TextureFormat::ASTC_8x8;
        case PixelFormat::ASTC_10x10:
            return TextureFormat::ASTC_10x10;
        case PixelFormat::ASTC_12x12:
            return TextureFormat::ASTC_12x12;
        default:
            return std::nullopt;
    }
}

// Indexed by the numeric PixelFormat value, so the order must follow the enum from 0 to 50 without
// gaps. An alias has no entry of its own: 7 reads DXT1 for BC1 too.
constexpr const char* Names[] = {
    "PVRTC_2bpp_RGB",
    "PVRTC_2bpp_RGBA",
    "PVRTC_4bpp_RGB",
    "PVRTC_4bpp_RGBA",
    "PVRTCII_2bpp",
    "PVRTCII_4bpp",
    "ETC1",
    "DXT1",
    "DXT2",
    "DXT3",
    "DXT4",
    "DXT5",
    "BC4",
    "BC5",
    "BC6",
    "BC7",
    "UYVY",
    "YUY2",
    "BW1bpp",
    "R9G9B9E5_Shared_Exponent",
    "RGBG8888",
    "GRGB8888",
    "ETC2_RGB",
    "ETC2_RGBA",
    "ETC2_RGB_A1",
    "EAC_R11",
    "EAC_RG11",
    "ASTC_4x4",
    "ASTC_5x4",
    "ASTC_5x5",
    "ASTC_6x5",
    "ASTC_6x6",
    "ASTC_8x5",
    "ASTC_8x6",
    "ASTC_8x8",
    "ASTC_10x5",
    "ASTC_10x6",
    "ASTC_10x8",
    "ASTC_10x10",
    "ASTC_12x10",
    "ASTC_12x12",
    "ASTC_3x3x3",
    "ASTC_4x3x3",
    "ASTC_4x4x3",
    "ASTC_4x4x4",
    "ASTC_5x4x4",
    "ASTC_5x5x4",
    "ASTC_5x5x5",
    "ASTC_6x5x5",
    "ASTC_6x6x5",
    "ASTC_6x6x6",
};

std::span<const std::uint8_t> CheckedData(const PVRImage& image) {
    // TextureDataView answers an overrun with an empty span, so the check here makes it an error.
    // An offset equal to the size passes and gives no bytes.
    if (image.TextureDataOffset() > image.Size()) {
        throw std::invalid_argument("PVR metadata reaches past the end of the data");
    }
    return image.TextureDataView();
}

}  // namespace

std::string PVREngineExtensions::PixelFormatName(std::uint32_t format) {
    // Values past the table are printed as numbers: 50 gives ASTC_6x6x6, 51 gives "51".
    return format < std::size(Names) ? Names[format] : std::to_string(format);
}

bool PVREngineExtensions::IsValidTextureFormat(const PVRImage& image) {
    return MapFormat(image.pixelFormat()).has_value();
}

TextureFormat PVREngineExtensions::GetTextureFormat(const PVRImage& image) {
    if (auto format = MapFormat(image.pixelFormat())) return *format;
    throw std::invalid_argument("Unsupported PixelFormat! " +
                                PixelFormatName(static_cast<std::uint32_t>(image.pixelFormat())));
}

std::shared_ptr<ITexture2D> PVREngineExtensions::LoadIntoTexture(const PVRImage& image, const TextureFactory& factory) {
    // Resolved first, so an unsupported image throws before the factory is called.
    const TextureFormat format = GetTextureFormat(image);
    auto texture = factory(image.Width(), image.Height(), format, image.MipMapCount(), image.isLinear());
    // The data goes in before Apply; if loading throws, the new texture is released with its
    // pointer.
    LoadIntoTexture(image, *texture);
    texture->SetFilterMode(FilterMode::Bilinear);
    texture->Apply();
    return texture;
}

void PVREngineExtensions::LoadIntoTexture(const PVRImage& image, ITexture2D& texture) {
    auto data = image.GetTextureData();
    if (!data.Ok()) throw std::invalid_argument(data.ErrorMessage());
    // The copy belongs to data and lives only until this function returns.
    texture.LoadRawTextureData(data.Value());
}

void PVREngineExtensions::LoadIntoTextureUsingPointer(const PVRImage& image, ITexture2D& texture) {
    // The span points into the image's own buffer, so the image must outlive the call.
    texture.LoadRawTextureData(CheckedData(image));
}

}  // namespace Puzzles
