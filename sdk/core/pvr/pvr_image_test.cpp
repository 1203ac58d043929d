/*
 * Builds small PVR containers in memory and checks how PVRImage parses them and how
 * PVREngineExtensions maps their formats and uploads them. Container lays out header, metadata and
 * data, and PutU32 can then overwrite a header field to make the container inconsistent. Errors
 * surface in two ways: PVRImage reports through results tested with Ok(), while the extensions
 * throw std::invalid_argument. RecordingTexture keeps what an upload did so that it can be
 * inspected afterwards.
 */
#include "sdk/core/pvr/pvr_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "sdk/core/pvr/pvr_engine_extensions.h"

namespace Puzzles {
namespace {

// Writes the lowest byte first, whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
// The four bytes from `at` must already exist, since operator[] neither grows the vector nor
// checks the index.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The two fill patterns make a wrong offset visible: metadata is 0xAA throughout, while a data
// byte holds its own index (modulo 256), so data read from the right place starts 0, 1, 2.
std::vector<std::uint8_t> Container(std::uint32_t version, std::uint32_t formatLow, std::uint32_t formatHigh,
                                    std::uint32_t metaSize, std::size_t dataSize) {
    std::vector<std::uint8_t> bytes(PVRImage::HeaderSize + metaSize + dataSize, 0);
    PutU32(bytes, 0, version);
    PutU32(bytes, 8, formatLow);
    PutU32(bytes, 12, formatHigh);
    PutU32(bytes, 24, 4);  // height
    PutU32(bytes, 28, 8);  // width
    PutU32(bytes, 44, 1);  // mip maps
    PutU32(bytes, 48, metaSize);
    for (std::size_t i = 0; i < metaSize; ++i) bytes[PVRImage::HeaderSize + i] = 0xAA;
    for (std::size_t i = 0; i < dataSize; ++i)
        bytes[PVRImage::HeaderSize + metaSize + i] = static_cast<std::uint8_t>(i);
    return bytes;
}

struct RecordingTexture final : ITexture2D {
    void LoadRawTextureData(std::span<const std::uint8_t> data) override { loaded.assign(data.begin(), data.end()); }
    void SetFilterMode(FilterMode mode) override { filter = mode; }
    void Apply() override { applied = true; }
    std::vector<std::uint8_t> loaded;
    // Starts as Point so that finding Bilinear later proves SetFilterMode was called.
    FilterMode filter = FilterMode::Point;
    bool applied = false;
};

TEST(PVRImageTest, HeaderFieldsAndDataOffsets) {
    auto image = PVRImage::Create(Container(PVRImage::HeaderVersion, 7, 0xDEADBEEF, 0, 16));
    ASSERT_TRUE(image.Ok());
    EXPECT_TRUE(image->IsValid());
    EXPECT_TRUE(image->EndianMatch());
    EXPECT_EQ(image->pixelFormat(), PixelFormat::DXT1);  // the high half is not looked at
    EXPECT_EQ(image->Width(), 8U);
    EXPECT_EQ(image->Height(), 4U);
    EXPECT_TRUE(image->isLinear());
    EXPECT_EQ(image->TextureDataOffset(), 52U);
    EXPECT_EQ(image->GetTextureData()->size(), 16U);

    // The swapped version mark still counts as valid and only EndianMatch tells it apart. With 4
    // metadata bytes, a first data byte of 0 rather than 0xAA shows that the metadata was skipped.
    auto other = PVRImage::Create(Container(PVRImage::BadEndianess, 7, 0, 4, 8));
    ASSERT_TRUE(other.Ok());
    EXPECT_TRUE(other->IsValid());
    EXPECT_FALSE(other->EndianMatch());
    EXPECT_EQ(other->GetMetaData().Value(), std::vector<std::uint8_t>(4, 0xAA));
    EXPECT_EQ(other->GetTextureData()->front(), 0);

    // 51 bytes is one short of the header, so creation itself fails; a container with an unknown
    // version is still created and only IsValid turns false.
    EXPECT_FALSE(PVRImage::Create(std::vector<std::uint8_t>(51)).Ok());
    EXPECT_FALSE(PVRImage::Create(Container(0x12345678, 7, 0, 0, 0))->IsValid());
}

TEST(PVRImageTest, MetadataPastTheEndIsAnErrorNotARead) {
    auto bytes = Container(PVRImage::HeaderVersion, 7, 0, 0, 4);
    // The buffer holds 52 + 4 = 56 bytes, yet the header now claims 1000 of metadata, which would
    // put the data at 1052. Creation accepts this, so the accessors have to catch it.
    PutU32(bytes, 48, 1000);
    auto image = PVRImage::Create(bytes);
    ASSERT_TRUE(image.Ok());
    EXPECT_FALSE(image->GetTextureData().Ok());
    EXPECT_FALSE(image->GetMetaData().Ok());
    EXPECT_TRUE(image->TextureDataView().empty());
    RecordingTexture texture;
    EXPECT_THROW(PVREngineExtensions::LoadIntoTexture(*image, texture), std::invalid_argument);
    EXPECT_THROW(PVREngineExtensions::LoadIntoTextureUsingPointer(*image, texture), std::invalid_argument);
}

TEST(PVRImageTest, RGBDataFillsAsMuchOfTheGivenBufferAsBothHold) {
    auto image = PVRImage::Create(Container(PVRImage::HeaderVersion, 7, 0, 4, 6));
    ASSERT_TRUE(image.Ok());
    struct Case {
        std::size_t outSize;
        std::size_t copied;
    };
    // Empty, smaller, exact and larger buffers: with 6 data bytes, a 9-byte buffer gets 6 and its
    // last 3 keep 0xEE.
    for (const Case test : {Case{0, 0}, Case{4, 4}, Case{6, 6}, Case{9, 6}}) {
        SCOPED_TRACE(test.outSize);
        std::vector<std::uint8_t> out(test.outSize, 0xEE);
        auto copied = image->GetRGBData(out);
        ASSERT_TRUE(copied.Ok());
        EXPECT_EQ(copied.Value(), test.copied);
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(out[i], i < test.copied ? static_cast<std::uint8_t>(i) : 0xEE) << "byte " << i;
    }

    auto bytes = Container(PVRImage::HeaderVersion, 7, 0, 0, 4);
    PutU32(bytes, 48, 1000);
    auto broken = PVRImage::Create(bytes);
    ASSERT_TRUE(broken.Ok());
    std::vector<std::uint8_t> out(8, 0xEE);
    EXPECT_FALSE(broken->GetRGBData(out).Ok());
    EXPECT_EQ(out, std::vector<std::uint8_t>(8, 0xEE));
}

TEST(PVREngineExtensionsTest, FormatsMapOrAreRefusedByName) {
    struct Case {
        std::uint32_t format;
        bool supported;
        const char* error;
    };
    // The last case has no format name, so its error carries the number in decimal: 0x61626772 is
    // 1633838962.
    const std::vector<Case> cases = {
        {0, true, ""},
        {6, true, ""},
        {11, true, ""},
        {17, true, ""},
        {24, true, ""},
        {40, true, ""},
        {4, false, "Unsupported PixelFormat! PVRTCII_2bpp"},
        {9, false, "Unsupported PixelFormat! DXT3"},
        {28, false, "Unsupported PixelFormat! ASTC_5x4"},
        {50, false, "Unsupported PixelFormat! ASTC_6x6x6"},
        {0x61626772, false, "Unsupported PixelFormat! 1633838962"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        auto image = PVRImage::Create(Container(PVRImage::HeaderVersion, c.format, 0, 0, 8));
        ASSERT_TRUE(image.Ok());
        EXPECT_EQ(PVREngineExtensions::IsValidTextureFormat(*image), c.supported);
        if (c.supported) continue;
        try {
            (void)PVREngineExtensions::GetTextureFormat(*image);
            FAIL() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(PVREngineExtensionsTest, LoadMakesAFilteredUploadedTexture) {
    // Three metadata bytes put the data at offset 55; a loaded size of 16 shows they weren't
    // uploaded with it.
    auto image = PVRImage::Create(Container(PVRImage::HeaderVersion, 11, 0, 3, 16));
    ASSERT_TRUE(image.Ok());
    TextureFormat madeFormat{};
    std::uint32_t madeWidth = 0;
    auto texture = std::make_shared<RecordingTexture>();
    auto made = PVREngineExtensions::LoadIntoTexture(
        *image, [&](std::uint32_t w, std::uint32_t, TextureFormat f, std::uint32_t, bool) {
            madeWidth = w;
            madeFormat = f;
            return texture;
        });
    EXPECT_EQ(made, texture);
    EXPECT_EQ(madeFormat, TextureFormat::DXT5);
    EXPECT_EQ(madeWidth, 8U);
    EXPECT_EQ(texture->loaded.size(), 16U);
    EXPECT_EQ(texture->filter, FilterMode::Bilinear);
    EXPECT_TRUE(texture->applied);
}

}  // namespace
}  // namespace Puzzles
