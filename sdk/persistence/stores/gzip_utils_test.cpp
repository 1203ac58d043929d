/*
 * Checks that GZipUtils gives back what it packed, tells absent input from bad input, and stops at
 * the output limit.
 */
#include "sdk/persistence/stores/gzip_utils.h"

#include <gtest/gtest.h>

namespace Quillfern::DataManagement {
namespace {

TEST(GZipUtils, RoundTripsArraysOfEverySize) {
    // 1024 and 1025 lie on either side of the decompressor's piece size, so the second needs more
    // than one pass.
    for (size_t size : {size_t{0}, size_t{1}, size_t{1024}, size_t{1025}, size_t{100000}}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> data(size);
        for (size_t i = 0; i < size; ++i) {
            data[i] = static_cast<uint8_t>((i * 7) ^ (i >> 3));
        }
        const auto packed = GZipUtils::Compress(data);
        ASSERT_TRUE(packed);
        EXPECT_FALSE(packed->empty());
        EXPECT_EQ(packed->at(0), 0x1F);  // gzip magic
        EXPECT_EQ(packed->at(1), 0x8B);
        const auto back = GZipUtils::DecompressFile(packed);
        // The fallback {9} equals none of the arrays, so a missing result fails even for size 0,
        // where an empty array must come back.
        EXPECT_EQ(back.value_or(std::vector<uint8_t>{9}), data);
        EXPECT_EQ(GZipUtils::DecompressWeb(packed), back);
    }
}

TEST(GZipUtils, NothingAndBadInput) {
    EXPECT_FALSE(GZipUtils::Compress(std::nullopt));
    EXPECT_FALSE(GZipUtils::DecompressFile(std::nullopt));
    EXPECT_FALSE(GZipUtils::DecompressFile(std::vector<uint8_t>{}));
    EXPECT_THROW(GZipUtils::DecompressFile(std::vector<uint8_t>{1, 2, 3, 4}), GZipException);
    auto cut = *GZipUtils::Compress(std::vector<uint8_t>(5000, 7));
    // Half the stream lacks the end marker, so inflate can never report Z_STREAM_END.
    cut.resize(cut.size() / 2);
    EXPECT_THROW(GZipUtils::DecompressFile(cut), GZipException);
}

TEST(GZipUtils, InflationBeyondTheLimitIsRefused) {
    const auto bomb = GZipUtils::Compress(std::vector<uint8_t>(1 << 20, 0));  // 1 MiB of zeros packs to ~1 KiB
    EXPECT_LT(bomb->size(), 4096u);
    // 64 pieces of 1024 bytes fill the limit of 65536; the next one is refused.
    EXPECT_THROW(GZipUtils::DecompressFile(bomb, 64 * 1024), GZipException);
    EXPECT_EQ(GZipUtils::DecompressFile(bomb, 1 << 20)->size(), size_t{1} << 20);
}

}  // namespace
}  // namespace Quillfern::DataManagement
