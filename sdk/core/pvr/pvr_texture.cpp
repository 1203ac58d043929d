/*
 * Turns the bytes of an uncompressed PVR container into an RGBA8 engine texture. Load parses the
 * container, rejects a wrong version or byte order, has DecodeRgba8 reorder the pixels and then
 * copies the result into a new texture. DecodeRgba8 relies on ChannelOffsets to read the channel
 * layout out of the 64-bit format. Problems with the input come back as failed results carrying a
 * message.
 */
#include "sdk/core/pvr/pvr_texture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "sdk/core/pvr/pvr_engine_extensions.h"

namespace Puzzles {

namespace {

using Quillfern::Core::Result;

// Largest side a texture may have (Engine::Texture::Create's limit).
constexpr std::uint32_t MaxSide = 16384;

// Where each of r, g, b, a sits in a pixel of `channels` bytes (-1: absent); false when the layout
// is not 8-bit channels named from r, g, b and a.
bool ChannelOffsets(std::uint64_t format, std::array<int, 4>& offsets, int& channels) {
    offsets = {-1, -1, -1, -1};
    channels = 0;
    // The low 32 bits hold the channel names and the high 32 their bit counts, one byte per
    // channel. BGRA with 8 bits throughout gives offsets {2, 1, 0, 3}; RGB stops at i = 3 with 3
    // channels.
    for (int i = 0; i < 4; ++i) {
        const auto name = static_cast<char>((format >> (8 * i)) & 0xFF);
        const auto bits = static_cast<std::uint8_t>((format >> (32 + 8 * i)) & 0xFF);
        if (name == 0 && bits == 0) break;
        if (bits != 8) return false;
        const char* names = "rgba";
        // strchr would match a zero name against the string's terminator and give index 4, past
        // the end of offsets, so zero is ruled out first.
        const char* found = name != 0 ? std::strchr(names, name) : nullptr;
        if (found == nullptr) return false;
        int& slot = offsets[static_cast<std::size_t>(found - names)];
        // A repeated name, as in RRGB, is refused.
        if (slot >= 0) return false;
        slot = i;
        ++channels;
    }
    return channels > 0;
}

}  // namespace

Result<std::vector<std::uint8_t>> PvrTexture::DecodeRgba8(const PVRImage& image) {
    const std::uint64_t format = image.RawHeaderData().PixelFormat;
    std::array<int, 4> offsets{};
    int channels = 0;
    // A PVR pixel format with its high half empty is a compressed format's number.
    if ((format >> 32) == 0 || !ChannelOffsets(format, offsets, channels) ||
        image.channelType() != ChannelType::UByte_Norm) {
        const std::string name =
            (format >> 32) == 0 ? PVREngineExtensions::PixelFormatName(static_cast<std::uint32_t>(format & 0xFFFFFFFFu))
                                : "uncompressed layout not of 8-bit rgba channels";
        return Result<std::vector<std::uint8_t>>::Fail("PVR: unsupported pixel format " + name);
    }
    const std::uint32_t width = image.Width();
    const std::uint32_t height = image.Height();
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
        return Result<std::vector<std::uint8_t>>::Fail("PVR: size " + std::to_string(width) + "x" +
                                                       std::to_string(height) + " out of range");
    const auto data = image.TextureDataView();
    // Both sides are at most 16384 here, so pixels * 4 stays within 2^30.
    const std::size_t pixels = std::size_t{width} * height;
    if (image.TextureDataOffset() > image.Size() || data.size() < pixels * static_cast<std::size_t>(channels))
        return Result<std::vector<std::uint8_t>>::Fail("PVR: texture data shorter than its size");
    std::vector<std::uint8_t> rgba(pixels * 4);
    for (std::size_t p = 0; p < pixels; ++p) {
        const std::uint8_t* in = data.data() + p * static_cast<std::size_t>(channels);
        // For BGR the offsets are {2, 1, 0, -1}, so input 1, 2, 3 becomes 3, 2, 1, 255: an absent
        // alpha is opaque, an absent colour is 0.
        for (std::size_t c = 0; c < 4; ++c) rgba[p * 4 + c] = offsets[c] >= 0 ? in[offsets[c]] : (c == 3 ? 0xFF : 0x00);
    }
    return rgba;
}

Result<std::shared_ptr<Engine::Texture>> PvrTexture::Load(std::span<const std::uint8_t> bytes,
                                                          const std::string& name) {
    auto image = PVRImage::Create(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!image.Ok()) return Result<std::shared_ptr<Engine::Texture>>::Fail(image.ErrorMessage());
    // IsValid alone isn't enough, as it also accepts a container marked with the swapped byte
    // order.
    if (!image->IsValid() || !image->EndianMatch())
        return Result<std::shared_ptr<Engine::Texture>>::Fail("PVR: not a version 3 container in this byte order");
    auto rgba = DecodeRgba8(*image);
    if (!rgba.Ok()) return Result<std::shared_ptr<Engine::Texture>>::Fail(rgba.ErrorMessage());
    // The casts can't overflow: DecodeRgba8 has already refused sides above 16384.
    auto texture = Engine::Texture::Create(static_cast<int>(image->Width()), static_cast<int>(image->Height()), name);
    auto out = texture->MutablePixels();
    std::memcpy(out.data(), rgba->data(), std::min(out.size(), rgba->size()));
    texture->MarkChanged();
    return texture;
}

}  // namespace Puzzles
