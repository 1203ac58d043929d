#pragma once
// PVREngineExtensions: turns a PVRImage into a texture of the rendering
// layer, choosing the texture format from the container's pixel format.
// The rendering layer is reached through ITexture2D and a factory, so any
// graphics layer that takes compressed texture data serves.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "sdk/core/pvr/pvr_image.h"

namespace Puzzles {

enum class TextureFormat {
    PVRTC_RGB2,
    PVRTC_RGBA2,
    PVRTC_RGB4,
    PVRTC_RGBA4,
    ETC_RGB4,
    DXT1,
    DXT5,
    BC4,
    BC5,
    BC7,
    YUY2,
    ETC2_RGB,
    ETC2_RGBA8,
    ETC2_RGBA1,
    ASTC_4x4,
    ASTC_5x5,
    ASTC_6x6,
    ASTC_8x8,
    ASTC_10x10,
    ASTC_12x12,
};

enum class FilterMode { Point, Bilinear, Trilinear };

// What the loader needs of a texture.
class ITexture2D {
public:
    virtual ~ITexture2D() = default;
    // Takes the raw texture data; the layer rejects data of the wrong length.
    virtual void LoadRawTextureData(std::span<const std::uint8_t> data) = 0;
    virtual void SetFilterMode(FilterMode mode) = 0;
    virtual void Apply() = 0;
};

// Makes a texture: width, height, format, mip count, linear colour space.
using TextureFactory =
    std::function<std::shared_ptr<ITexture2D>(std::uint32_t, std::uint32_t, TextureFormat, std::uint32_t, bool)>;

struct PVREngineExtensions {
    [[nodiscard]] static bool IsValidTextureFormat(const PVRImage& image);
    // Throws std::invalid_argument "Unsupported PixelFormat! <name>" for the
    // formats without a texture format.
    [[nodiscard]] static TextureFormat GetTextureFormat(const PVRImage& image);
    // A texture of the image's size, format, mip count and colour space with
    // its data loaded, bilinear filtering, uploaded. Throws as above, and
    // std::invalid_argument when the metadata reaches past the end.
    static std::shared_ptr<ITexture2D> LoadIntoTexture(const PVRImage& image, const TextureFactory& factory);
    // Loads a copy of the texture data into `texture`.
    static void LoadIntoTexture(const PVRImage& image, ITexture2D& texture);
    // The same without copying.
    static void LoadIntoTextureUsingPointer(const PVRImage& image, ITexture2D& texture);
    static std::string PixelFormatName(std::uint32_t format);
};

}  // namespace Puzzles
