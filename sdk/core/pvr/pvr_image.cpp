/*
 * Decodes the fixed header of a PVR container once, at construction, and serves the metadata and
 * texture bytes from the buffer it keeps. Create is the only way in from outside and guarantees a
 * full header; the accessors then check the metadata length against the buffer on each call, since
 * the header value is taken as read.
 */
#include "sdk/core/pvr/pvr_image.h"

#include <algorithm>
#include <string>

namespace Puzzles {
namespace {

constexpr const char* kMetadataPastTheEnd = "PVR metadata reaches past the end of the data";

// Assembles the value lowest byte first, whatever the machine's byte order: 50 56 52 03 (hex)
// gives 0x03525650, the HeaderVersion. The caller must ensure that four bytes exist at the offset.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace

Quillfern::Core::Result<PVRImage> PVRImage::Create(std::vector<std::uint8_t> bytes) {
    // The constructor reads up to byte 51 without checks, so this test has to come first. The
    // version is not examined here; IsValid does that.
    if (bytes.size() < HeaderSize) {
        return Quillfern::Core::Result<PVRImage>::Fail("PVR data of " + std::to_string(bytes.size()) +
                                                       " bytes is shorter than its 52-byte header");
    }
    return PVRImage(std::move(bytes));
}

PVRImage::PVRImage(std::vector<std::uint8_t> bytes) : _rawData(std::move(bytes)) {
    _header.Version = ReadU32(_rawData, 0);
    _header.Flags = ReadU32(_rawData, 4);
    // Two words form one 64-bit field, low word first; the high one is widened before the shift,
    // which would otherwise exceed its 32 bits.
    _header.PixelFormat = ReadU32(_rawData, 8) | (static_cast<std::uint64_t>(ReadU32(_rawData, 12)) << 32);
    _header.ColorSpace = ReadU32(_rawData, 16);
    _header.ChannelType = ReadU32(_rawData, 20);
    _header.Height = ReadU32(_rawData, 24);
    _header.Width = ReadU32(_rawData, 28);
    _header.Depth = ReadU32(_rawData, 32);
    _header.NumSurfaces = ReadU32(_rawData, 36);
    _header.NumFaces = ReadU32(_rawData, 40);
    _header.MipMapCount = ReadU32(_rawData, 44);
    _header.MetaDataSize = ReadU32(_rawData, 48);
}

Quillfern::Core::Result<std::vector<std::uint8_t>> PVRImage::GetMetaData() const {
    // The offset is computed in 64 bits, so a MetaDataSize of 0xFFFFFFFF gives 4294967347 and
    // fails here instead of wrapping round.
    if (TextureDataOffset() > _rawData.size()) {
        return Quillfern::Core::Result<std::vector<std::uint8_t>>::Fail(kMetadataPastTheEnd);
    }
    return std::vector<std::uint8_t>(_rawData.begin() + HeaderSize,
                                     _rawData.begin() + static_cast<std::ptrdiff_t>(TextureDataOffset()));
}

Quillfern::Core::Result<std::vector<std::uint8_t>> PVRImage::GetTextureData() const {
    if (TextureDataOffset() > _rawData.size()) {
        return Quillfern::Core::Result<std::vector<std::uint8_t>>::Fail(kMetadataPastTheEnd);
    }
    std::span<const std::uint8_t> view = TextureDataView();
    return std::vector<std::uint8_t>(view.begin(), view.end());
}

Quillfern::Core::Result<std::size_t> PVRImage::GetRGBData(std::span<std::uint8_t> out) const {
    if (TextureDataOffset() > _rawData.size()) {
        return Quillfern::Core::Result<std::size_t>::Fail(kMetadataPastTheEnd);
    }
    std::span<const std::uint8_t> view = TextureDataView();
    // With 16 bytes of room and 10 of data, 10 are copied and the rest of out is left as it was.
    const std::size_t count = std::min(out.size(), view.size());
    std::copy_n(view.begin(), count, out.begin());
    return count;
}

std::span<const std::uint8_t> PVRImage::TextureDataView() const {
    // An image with no bytes after its metadata also gives an empty span, so callers that must
    // tell the two apart compare the offset themselves.
    if (TextureDataOffset() > _rawData.size()) return {};
    return std::span<const std::uint8_t>(_rawData).subspan(static_cast<std::size_t>(TextureDataOffset()));
}

}  // namespace Puzzles
