/*
 * Checks ReadHexBytes against small text files written to the temporary directory, covering
 * accepted spacing and case, refused words and a file that cannot be opened.
 */
#include "sdk/persistence/serializer/testing/hex_bytes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quillfern::Serializer::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Must run inside a test, as current_test_info() is null elsewhere. Calls from one test share a
// path, so each file is read before the next call overwrites it.
std::string Written(const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("hex_bytes_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".hex");
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // path is returned.
    std::ofstream(path) << text;
    return path.string();
}

TEST(ReadHexBytes, PairsOfAnyCaseAcrossLinesAreTheBytes) {
    const std::string path = Written("01 ff A0\n\t7f 0\n");
    EXPECT_EQ(ReadHexBytes(path), (Bytes{0x01, 0xFF, 0xA0, 0x7F, 0x00}));
    std::filesystem::remove(path);
}

// A damaged data file fails the test rather than cutting the body short
// unseen; what came before the bad word is still returned.
TEST(ReadHexBytes, AWordThatIsNoByteOrAMissingFileFailsTheTest) {
    // "0x1" and "-1" are forms that strtol accepts in base 16, so they need refusing explicitly.
    const struct {
        const char* Text;
        Bytes Before;
    } cases[] = {{"01 1ff 02", {0x01}}, {"01 zz", {0x01}}, {"0x1", {}}, {"-1", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::string path = Written(c.Text);
        Bytes read;
        EXPECT_NONFATAL_FAILURE(read = ReadHexBytes(path), "is no hexadecimal byte");
        EXPECT_EQ(read, c.Before);
        std::filesystem::remove(path);
    }
    // Starts non-empty so that the final check proves an empty result was assigned.
    Bytes read{1};
    EXPECT_NONFATAL_FAILURE(read = ReadHexBytes("testdata/no_such_body.hex"), "cannot be opened");
    EXPECT_TRUE(read.empty());
}

}  // namespace
}  // namespace Quillfern::Serializer::Testing
