/*
 * Runs small hand-made containers through PvrTexture::Load and compares the resulting texture or
 * error message. One test walks a table of layouts that convert and inputs that fail; the other
 * covers containers rejected before any pixel is decoded. The images are 2x1, since a second pixel
 * shows whether decoding steps by the right number of bytes.
 */
#include "sdk/core/pvr/pvr_texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/pvr/testing/pvr_test_bytes.h"

namespace Puzzles {
namespace {

using Testing::PutU32;

// The channel names of an uncompressed layout, first channel in the lowest byte.
constexpr std::uint32_t Names(char a, char b, char c, char d) {
    // Going through uint8_t first keeps a char with its top bit set from sign-extending into the
    // other channels' bytes where char is signed.
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(a)) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24;
}

// A 2x1 container.
std::vector<std::uint8_t> Container(std::uint32_t low, std::uint32_t high, std::uint32_t channelType,
                                    const std::vector<std::uint8_t>& data) {
    // Two pixels need 8 data bytes with four channels and 6 with three.
    return Testing::PvrContainer(2, 1, low, high, channelType, data);
}

TEST(PvrTextureTest, UncompressedLayoutsBecomeRgbaTexturesAndOthersFailNamingTheirFormat) {
    struct Case {
        const char* name;
        std::uint32_t low;
        std::uint32_t high;
        std::uint32_t channelType;
        std::vector<std::uint8_t> data;
        std::vector<std::uint8_t> rgba;  // empty: fails
        const char* error;
    };
    const std::uint32_t eights = 0x08080808;
    // In BGRA, 1 2 3 4 becomes 3 2 1 4; in ARGB the leading alpha moves to the end, giving 2 3 4
    // 1; RGB gains an alpha of 255. The failures reach different checks: DXT1 has an empty high
    // half, RGBA4444 has 4-bit channels, RRGB names r twice, the signed case has the first case's
    // layout but another channel type, and the last has 5 of its 8 bytes.
    const Case cases[] = {
        {"RGBA8888", Names('r', 'g', 'b', 'a'), eights, 0, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, ""},
        {"BGRA8888", Names('b', 'g', 'r', 'a'), eights, 0, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 2, 1, 4, 7, 6, 5, 8}, ""},
        {"ARGB8888", Names('a', 'r', 'g', 'b'), eights, 0, {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 1, 6, 7, 8, 5}, ""},
        {"RGB888", Names('r', 'g', 'b', 0), 0x00080808, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 255, 4, 5, 6, 255}, ""},
        {"DXT1", 7, 0, 0, std::vector<std::uint8_t>(8, 0), {}, "PVR: unsupported pixel format DXT1"},
        {"RGBA4444",
         Names('r', 'g', 'b', 'a'),
         0x04040404,
         0,
         std::vector<std::uint8_t>(4, 0),
         {},
         "PVR: unsupported pixel format uncompressed layout not of 8-bit rgba channels"},
        {"RRGB",
         Names('r', 'r', 'g', 'b'),
         eights,
         0,
         std::vector<std::uint8_t>(8, 0),
         {},
         "PVR: unsupported pixel format uncompressed layout not of 8-bit rgba channels"},
        {"signed bytes",
         Names('r', 'g', 'b', 'a'),
         eights,
         1,
         std::vector<std::uint8_t>(8, 0),
         {},
         "PVR: unsupported pixel format uncompressed layout not of 8-bit rgba channels"},
        {"cut short",
         Names('r', 'g', 'b', 'a'),
         eights,
         0,
         {1, 2, 3, 4, 5},
         {},
         "PVR: texture data shorter than its size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = PvrTexture::Load(Container(c.low, c.high, c.channelType, c.data), c.name);
        // An empty expectation marks a failing case; `continue` keeps the texture checks below
        // from touching a failed result.
        if (c.rgba.empty()) {
            ASSERT_FALSE(texture.Ok());
            EXPECT_EQ(texture.ErrorMessage(), c.error);
            continue;
        }
        ASSERT_TRUE(texture.Ok()) << texture.ErrorMessage();
        EXPECT_EQ((*texture)->Width(), 2);
        EXPECT_EQ((*texture)->Height(), 1);
        EXPECT_EQ((*texture)->Name(), c.name);
        const auto pixels = (*texture)->Pixels();
        EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.end()), c.rgba);
    }
}

TEST(PvrTextureTest, ContainersThatAreNotVersionThreeInThisByteOrderFail) {
    auto bytes = Container(Names('r', 'g', 'b', 'a'), 0x08080808, 0, std::vector<std::uint8_t>(8, 0));
    // Only the version field is overwritten, so the swapped mark is the sole cause of failure.
    PutU32(bytes, 0, PVRImage::BadEndianess);
    auto swapped = PvrTexture::Load(bytes, "swapped");
    ASSERT_FALSE(swapped.Ok());
    EXPECT_EQ(swapped.ErrorMessage(), "PVR: not a version 3 container in this byte order");
    // Ten bytes can't hold the header, so PVRImage::Create fails and Load passes its message on
    // unchanged.
    auto tiny = PvrTexture::Load(std::vector<std::uint8_t>(10, 0), "tiny");
    ASSERT_FALSE(tiny.Ok());
    EXPECT_EQ(tiny.ErrorMessage(), "PVR data of 10 bytes is shorter than its 52-byte header");
}

}  // namespace
}  // namespace Puzzles
