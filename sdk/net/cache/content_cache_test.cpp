/*
 * Exercises the cache on real files in a temporary folder named after the running test. Files are
 * placed either through Store or with Write, which goes around the cache to set up states such as
 * a folder in a file's place or a leftover temporary. Results are then checked through the cache
 * or directly on the disk. The key table needs no files and runs without the fixture.
 */
#include "sdk/net/cache/content_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::Net {
namespace {

namespace fs = std::filesystem;
using Bytes = ContentCache::Bytes;

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ContentCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root = fs::temp_directory_path() /
               ("content_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left, so each test starts with an
        // empty Root.
        fs::remove_all(Root);
        fs::create_directories(Root);
    }
    void TearDown() override { fs::remove_all(Root); }
    // Makes missing parents first, as an ofstream does not. The stream is a temporary that closes
    // at the end of its statement, so the text is in the file when Write returns.
    void Write(const fs::path& relative, std::string_view text) {
        fs::create_directories((Root / relative).parent_path());
        std::ofstream(Root / relative, std::ios::binary) << text;
    }

    // A cache over the folder "cache" of the test's folder, not made yet.
    [[nodiscard]] ContentCache Make() const { return ContentCache((Root / "cache").string()); }

    fs::path Root;
};

TEST(ContentCacheKeys, OnlyPlainRelativePathsAreKeys) {
    // The last key is built with an explicit length of 3 to keep its NUL. Without the length the
    // string would end at "a", which is a valid key.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"pack", true},
        {"LevelsPack/512.qfr", true},
        {"a/b/c", true},
        {".hidden", true},
        {"", false},
        {"/etc/passwd", false},
        {"../up", false},
        {"a/../../up", false},
        {"a//b", false},
        {"a/", false},
        {"./a", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [key, expected] : cases) {
        // Adds the key to a failure's message, since the cases share one expectation.
        SCOPED_TRACE(key);
        EXPECT_EQ(ContentCache::IsKey(key), expected);
    }
}

TEST_F(ContentCacheTest, StoredFilesAreReadBackUnderTheirKeysWithTheirFoldersMade) {
    const ContentCache cache = Make();
    EXPECT_EQ(cache.PathOf("a/b.bin"), (Root / "cache" / "a/b.bin").string());
    EXPECT_FALSE(cache.Contains("a/b.bin"));
    ASSERT_TRUE(cache.Store("a/b.bin", ToBytes("one")).Ok());
    // The second store finds the folder already there and must replace the first file, not fail or
    // append.
    ASSERT_TRUE(cache.Store("a/b.bin", ToBytes("two")).Ok());
    EXPECT_TRUE(cache.Contains("a/b.bin"));
    EXPECT_EQ(cache.Read("a/b.bin"), ToBytes("two"));
    EXPECT_EQ(cache.Crc("a/b.bin"), Crc::CrcCalculator::GetCrc(ToBytes("two")));
    // A folder is not a file, and a missing file has no bytes or CRC.
    EXPECT_FALSE(cache.Contains("a"));
    EXPECT_EQ(cache.Read("missing"), std::nullopt);
    EXPECT_EQ(cache.Crc("missing"), std::nullopt);
}

TEST_F(ContentCacheTest, ReadsStopAtTheirBound) {
    const ContentCache cache = Make();
    ASSERT_TRUE(cache.Store("big", Bytes(100, 7)).Ok());
    // The limit is inclusive: a file of 100 bytes is refused whole at 99, with no partial bytes,
    // and given back at 100.
    EXPECT_EQ(cache.Read("big", 99), std::nullopt);
    EXPECT_EQ(cache.Read("big", 100), Bytes(100, 7));
}

TEST_F(ContentCacheTest, BytesThatMissTheirCrcAreNotWrittenAndKeepTheFileThereWas) {
    const ContentCache cache = Make();
    ASSERT_TRUE(cache.Store("p", ToBytes("old")).Ok());
    // Flipping the lowest bit gives a value sure to differ from the real CRC, whatever that is.
    const auto stored = cache.Store("p", ToBytes("new"), Crc::CrcCalculator::GetCrc(ToBytes("new")) ^ 1U);
    EXPECT_EQ(stored.Status, StoreStatus::CrcMismatch);
    EXPECT_EQ(stored.Error, cache.PathOf("p"));
    // The refused bytes left the held file alone; the same bytes with their true CRC then go
    // through.
    EXPECT_EQ(cache.Read("p"), ToBytes("old"));
    EXPECT_TRUE(cache.Store("p", ToBytes("new"), Crc::CrcCalculator::GetCrc(ToBytes("new"))).Ok());
    EXPECT_EQ(cache.Read("p"), ToBytes("new"));
}

TEST_F(ContentCacheTest, AWriteThatFailsNamesTheReason) {
    const ContentCache cache = Make();
    Write("cache/p/inner", "x");  // a folder in the file's place
    // The parent folder exists, so making it succeeds and the failure comes from the write itself,
    // which cannot rename a file over a folder.
    const auto stored = cache.Store("p", ToBytes("abc"));
    EXPECT_EQ(stored.Status, StoreStatus::WriteFailed);
    EXPECT_FALSE(stored.Error.empty());
}

TEST_F(ContentCacheTest, AStagedCopyReplacesTheHeldFileInOneMove) {
    const ContentCache cache = Make();
    Write("cache/held", "old");
    Write("cache/held_2", "new");
    ASSERT_TRUE(cache.Replace("held_2", "held"));
    EXPECT_EQ(ReadText(Root / "cache/held"), "new");
    EXPECT_FALSE(fs::exists(Root / "cache/held_2"));
    // Into a folder not made yet, too.
    Write("cache/update/1_2_3", "moved");
    ASSERT_TRUE(cache.Replace("update/1_2_3", "save/1_2"));
    EXPECT_EQ(ReadText(Root / "cache/save/1_2"), "moved");

    // The first move took held_2 away, so this one stops at the check for the source and never
    // reaches the held file.
    const auto missing = cache.Replace("held_2", "held");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.ErrorMessage(), "from file not exists. path: '" + cache.PathOf("held_2") + "'");
    EXPECT_EQ(ReadText(Root / "cache/held"), "new");
}

TEST_F(ContentCacheTest, StaleFilesAreDeletedAndTheirKeysAnswered) {
    const ContentCache cache = Make();
    for (const char* key : {"a", "b", "c"}) Write(fs::path("cache") / key, key);
    std::vector<std::string> failures;
    // Nothing was written for "gone", so it tests that deleting a missing file is no failure. "b"
    // is the one key the predicate keeps.
    const auto removed = cache.RemoveStale(
        {"a", "b", "c", "gone"}, [](const std::string& key) { return key != "b"; },
        [&](const std::string& path, const std::string&) { failures.push_back(path); });
    EXPECT_EQ(removed, (std::vector<std::string>{"a", "c", "gone"}));  // a missing file counts as deleted
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(cache.Contains("a"));
    EXPECT_TRUE(cache.Contains("b"));
    EXPECT_FALSE(cache.Contains("c"));

    // A key whose file cannot go is answered and passed on with its reason.
    Write("cache/d/inner", "x");
    // The key "d" names a folder with a file in it, which the delete refuses. The key must still
    // be answered, and the failure list, empty until now, gets its one entry.
    const auto stuck = cache.RemoveStale(
        {"d"}, [](const std::string&) { return true; },
        [&](const std::string& path, const std::string& reason) { failures.push_back(path + ": " + reason); });
    EXPECT_EQ(stuck, std::vector<std::string>{"d"});
    ASSERT_EQ(failures.size(), 1U);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with the path.
    EXPECT_EQ(failures[0].rfind(cache.PathOf("d") + ": ", 0), 0U) << failures[0];
}

TEST_F(ContentCacheTest, TemporariesOfCutWritesAreDeletedAndFilesKept) {
    const ContentCache cache = Make();
    Write("cache/packages", "registry");
    Write("cache/packages.tmp-a1b2c3", "half");
    Write("cache/other.tmp-a1b2c3", "half");
    // The pattern is matched against the name of the file being written, not the temporary's full
    // name: "packages" takes packages.tmp-a1b2c3 and leaves the other temporary. The finished file
    // of the same name stays.
    cache.RemoveStaleTemporaries("", "packages");
    EXPECT_TRUE(fs::exists(Root / "cache/packages"));
    EXPECT_FALSE(fs::exists(Root / "cache/packages.tmp-a1b2c3"));
    EXPECT_TRUE(fs::exists(Root / "cache/other.tmp-a1b2c3"));
    Write("cache/fonts/ar.tmp-1-2-3", "half");
    // The default pattern takes temporaries of any file, but the default depth stays in the
    // cache's own folder, so the one under fonts survives.
    cache.RemoveStaleTemporaries("");
    EXPECT_FALSE(fs::exists(Root / "cache/other.tmp-a1b2c3"));
    EXPECT_TRUE(fs::exists(Root / "cache/fonts/ar.tmp-1-2-3")) << "one folder only";
    // Only the depth differs from the call before, so the walk into subfolders is what removes the
    // last temporary.
    cache.RemoveStaleTemporaries("", "*", ContentCache::Depth::Tree);
    EXPECT_FALSE(fs::exists(Root / "cache/fonts/ar.tmp-1-2-3"));
}

}  // namespace
}  // namespace Quillfern::Net
