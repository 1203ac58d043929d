/*
 * Exercises the synchronous file functions against real files in a temporary folder, and the
 * notice raised when a folder takes no writes. The tests check failures as closely as successes:
 * what the message names, what the output or the old file still holds, and that no temporary stays
 * behind. StorageNotice is reached through static calls and its state outlasts a test, so the
 * tests that count or listen reset it before and after, and remove their listener before the
 * vector it captures is destroyed.
 */
#include "engine/platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/storage_notice.h"
#include "engine/platform/testing/full_disk.h"
#include "engine/platform/testing/temp_dir.h"

namespace Engine {
namespace {

// Each test gets its own folder with a/b already in it. P turns a relative name into a path below
// that folder. root is initialised from temp, so temp must stay declared before it.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FileSystem::CreateDirectories(P("a/b")).Ok()); }
    std::string P(const std::string& rel) const { return temp / rel; }
    Testing::TempDir temp{"hd_fs"};
    std::string root = temp.Str();
};

TEST_F(FileSystemTest, WholeFileRoundTripsAndAtomicWriteLeavesNoTemporaries) {
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(FileSystem::WriteAllBytes(P("a/f.bin"), bytes).Ok());
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(FileSystem::ReadAllBytes(P("a/f.bin"), read).Ok());
    EXPECT_EQ(read, bytes);

    // One byte replaces four, so a write that merely overwrote the start would leave a tail and
    // fail the comparison.
    ASSERT_TRUE(FileSystem::WriteAtomic(P("a/f.bin"), std::vector<std::uint8_t>{9}).Ok());
    ASSERT_TRUE(FileSystem::ReadAllBytes(P("a/f.bin"), read).Ok());
    EXPECT_EQ(read, std::vector<std::uint8_t>{9});
    // The folder a/b is there too, but the listing holds files only; a leftover temporary would
    // show as a second entry.
    EXPECT_EQ(FileSystem::ListFiles(P("a")), std::vector<std::string>{P("a/f.bin")});

    const Result<void> missing = FileSystem::ReadAllBytes(P("nope"), read);
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find(P("nope")), std::string::npos);
    // The atomic write does not create missing parent folders; callers make them first.
    EXPECT_FALSE(FileSystem::WriteAtomic(P("no/such/dir/f"), read).Ok());
    // A regular file stands where a parent folder is needed.
    EXPECT_FALSE(FileSystem::CreateDirectories(P("a/f.bin/x")).Ok());

    EXPECT_TRUE(FileSystem::SyncDirectory(P("a")).Ok());
    // Syncing a regular file as a folder has to fail, and the message must name the path.
    const Result<void> noFolder = FileSystem::SyncDirectory(P("a/f.bin"));
    EXPECT_NE(noFolder.ErrorMessage().find(P("a/f.bin")), std::string::npos) << noFolder.ErrorMessage();
}

TEST_F(FileSystemTest, BoundedReadsRefuseWhatIsLargerThanTheBoundOrNoRegularFile) {
    ASSERT_TRUE(FileSystem::WriteAllText(P("a/four"), "1234").Ok());
    struct Case {
        const char* name;
        std::string path;
        std::size_t bound;
        const char* error;  // a part of the message; empty: the read succeeds
    };
    // The bound is inclusive: four bytes pass with a bound of 4 and fail with 3. The table holds
    // only paths, so the huge file and the FIFO can be made after it.
    const Case cases[] = {
        {"exactly the bound", P("a/four"), 4, ""},
        {"one byte over", P("a/four"), 3, "larger than 3 bytes"},
        {"an endless device", "/dev/zero", 1 << 20, "not a regular file"},
        {"a FIFO with no writer", P("a/fifo"), 1 << 20, "not a regular file"},
        {"a folder", P("a/b"), 1 << 20, "Is a directory"},
        // Sparse: refused by its size, before a byte is read.
        {"a huge file at the data-file bound", P("a/huge"), FileSystem::DataFileReadLimit,
         "larger than 67108864 bytes"},
    };
    ASSERT_TRUE(FileSystem::WriteAllText(P("a/huge"), "").Ok());
    // 1 << 36 bytes is 64 GiB, 1024 times the 67108864-byte limit, yet extending the file this way
    // needs no such space on the disk.
    std::filesystem::resize_file(P("a/huge"), std::uintmax_t{1} << 36);
    // Opening a FIFO to read waits for a writer: the read must not.
    ASSERT_EQ(::mkfifo(P("a/fifo").c_str(), 0600), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that no file here contains, so a failed read that cleared or partly filled the
        // output would be noticed.
        std::string text = "kept";
        const Result<void> status = FileSystem::ReadAllText(c.path, text, c.bound);
        if (*c.error == '\0') {
            ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
            EXPECT_EQ(text, "1234");
            continue;
        }
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.ErrorMessage().find(c.error), std::string::npos) << status.ErrorMessage();
        EXPECT_NE(status.ErrorMessage().find(c.path), std::string::npos) << status.ErrorMessage();
        EXPECT_EQ(text, "kept") << "a failed read leaves the output alone";
    }
}

// A folder that refuses writes (here: full) is said once, whoever writes; the old content
// stays, and an error of one name (a folder in the way) is not taken for it.
TEST_F(FileSystemTest, AFullDiskIsSaidOnceAndKeepsWhatWasWritten) {
    // Refusals left by an earlier test would change the count and could use up the single message.
    StorageNotice::Reset();
    std::vector<std::string> said;
    StorageNotice::SetListener([&said](const std::string& line) { said.push_back(line); });
    ASSERT_TRUE(FileSystem::WriteAtomic(P("a/kept"), std::vector<std::uint8_t>{1, 2}).Ok());
    // The subfolder x makes in_the_way a non-empty folder, which a file cannot replace. That
    // failure concerns one name, so the refusal count must stay at 0.
    ASSERT_TRUE(FileSystem::CreateDirectories(P("a/in_the_way/x")).Ok());
    EXPECT_FALSE(FileSystem::WriteAtomic(P("a/in_the_way"), std::vector<std::uint8_t>{1}).Ok());
    EXPECT_EQ(StorageNotice::RefusedCount(), 0);
    {
        // The limit holds for this block only; each 4096-byte write exceeds its 1024 bytes, while
        // the reads and listing below run without it.
        const Testing::FullDisk full(1024);
        for (int i = 0; i < 3; ++i) {
            const Result<void> status = FileSystem::WriteAtomic(P("a/kept"), std::vector<std::uint8_t>(4096, 7));
            ASSERT_FALSE(status.Ok());
            EXPECT_NE(status.ErrorMessage().find("too large"), std::string::npos) << status.ErrorMessage();
        }
    }
    StorageNotice::SetListener({});
    // Every refusal is counted, but only the first is said: three failed writes give a count of 3
    // and one line.
    EXPECT_EQ(StorageNotice::RefusedCount(), 3);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("the data folder " + P("a") + " does not take writes"), std::string::npos) << said[0];
    std::vector<std::uint8_t> kept;
    ASSERT_TRUE(FileSystem::ReadAllBytes(P("a/kept"), kept).Ok());
    EXPECT_EQ(kept, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(FileSystem::ListFiles(P("a")), std::vector<std::string>{P("a/kept")}) << "no temporary is left";
    StorageNotice::Reset();
}

// A refusal inside the data folder names the data folder, however deep the refused file lies
// (a full disk meets the first write in a subfolder); one outside it names its own folder.
TEST_F(FileSystemTest, ARefusalInsideTheDataFolderNamesTheDataFolder) {
    struct Case {
        std::string dataFolder;
        std::string refused;
        std::string named;
    };
    // Being inside is decided by whole path components: "database" begins with "data" but is
    // another folder, so its own subfolder is named. A trailing slash on the data folder must not
    // appear in the message, and the data folder counts as inside itself.
    const Case cases[] = {
        {P("data"), P("data/save/deep/game.json"), P("data")},
        {P("data") + "/", P("data/save/"), P("data")},
        {P("data"), P("data"), P("data")},
        {P("data"), P("database/save/game.json"), P("database/save")},
        {"", P("data/save/game.json"), P("data/save")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        // Needed for each case, since a refusal is said once; without it the second case would
        // hear nothing.
        StorageNotice::Reset();
        StorageNotice::SetDataFolder(c.dataFolder);
        std::vector<std::string> said;
        StorageNotice::SetListener([&said](const std::string& line) { said.push_back(line); });
        // Reported directly, so none of the paths in the table has to exist.
        StorageNotice::WriteRefused(c.refused, ENOSPC);
        StorageNotice::SetListener({});
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("the data folder " + c.named + " does not take writes"), std::string::npos) << said[0];
    }
    // The last case's data folder must not carry over into later tests.
    StorageNotice::SetDataFolder("");
    StorageNotice::Reset();
}

// A refusal met before anyone listened (a write before the app set its listener) reaches the
// first listener set, at once and once; a listener set later, or a later refusal, hears nothing.
TEST_F(FileSystemTest, ARefusalBeforeAnyListenerReachesTheFirstListenerOnce) {
    StorageNotice::Reset();
    // No listener is set yet, so the notice has to hold this refusal until one is.
    StorageNotice::WriteRefused(P("a/early"), ENOSPC);
    std::vector<std::string> first, second;
    StorageNotice::SetListener([&first](const std::string& line) { first.push_back(line); });
    // The held line is delivered within SetListener itself, so it can be checked without waiting.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].find("the data folder " + P("a") + " does not take writes"), std::string::npos) << first[0];
    StorageNotice::WriteRefused(P("a/later"), ENOSPC);
    StorageNotice::SetListener([&second](const std::string& line) { second.push_back(line); });
    StorageNotice::SetListener({});
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty());
    // The later refusal is silent but still counted.
    EXPECT_EQ(StorageNotice::RefusedCount(), 2);
    StorageNotice::Reset();
}

// A plain write never goes through a link planted in the file's place, nor waits on a FIFO
// there for a reader: both are refused, and the file a link names keeps its bytes.
TEST_F(FileSystemTest, PlainWritesRefuseLinksAndFIFOsInTheFilesPlace) {
    ASSERT_TRUE(FileSystem::WriteAllText(P("outside"), "outside").Ok());
    std::filesystem::create_symlink(P("outside"), P("a/link"));
    // The target does not exist: a write that followed the link would create it, which the last
    // check of this test would catch.
    std::filesystem::create_symlink(P("nowhere"), P("a/dangling"));
    // Nobody reads from this FIFO, so a write that opened it in blocking mode would hang the test
    // rather than fail it.
    ASSERT_EQ(::mkfifo(P("a/fifo").c_str(), 0600), 0);
    for (const char* name : {"a/link", "a/dangling", "a/fifo"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileSystem::WriteAllText(P(name), "new").Ok());
    }
    std::string text;
    ASSERT_TRUE(FileSystem::ReadAllText(P("outside"), text).Ok());
    EXPECT_EQ(text, "outside");
    EXPECT_FALSE(std::filesystem::exists(P("nowhere")));
}

// A data folder placed too deep for its names takes no write at all: that is said as a
// refusal too, while the errors of one name or of a damaged file are not.
TEST_F(FileSystemTest, AFolderTooDeepForItsNamesIsSaidAsARefusal) {
    // The errors marked true speak of a folder or disk that takes no writes; the others concern a
    // single path or damaged data and must not raise the notice.
    const struct {
        int error;
        bool refusal;
    } cases[] = {{ENOSPC, true},   {EROFS, true},   {EACCES, true}, {ENAMETOOLONG, true},
                 {ENOTDIR, false}, {EISDIR, false}, {EIO, false},   {ENOENT, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        EXPECT_EQ(StorageNotice::IsStorageRefusal(c.error), c.refusal);
    }
    StorageNotice::Reset();
    // Each round adds 201 characters. A 200-character name is within the usual limit of 255 for
    // one component, so it is the length of the whole path, at least 5000 against Linux's 4096,
    // that is refused.
    std::string deep = P("a");
    while (deep.size() < 5000) deep += "/" + std::string(200, 'd');
    EXPECT_FALSE(FileSystem::WriteAtomic(deep + "/f", std::vector<std::uint8_t>{1}).Ok());
    EXPECT_EQ(StorageNotice::RefusedCount(), 1);
    StorageNotice::Reset();
}

// Only names that match the pattern and also carry a temporary's suffix may go.
TEST_F(FileSystemTest, StaleTemporariesOfOneNameAreDeleted) {
    // The first two are temporaries of the wanted name, the third is a finished file, and the
    // fourth is a temporary of another name that an unescaped pattern would match.
    for (const char* name : {"s[1]_back00.tmp-1-2-3", "s[1]_back01.tmp-4-5-6", "s[1]_back01", "s1_back00.tmp-1-2-3"}) {
        ASSERT_TRUE(FileSystem::WriteAllText(P(std::string("a/") + name), "x").Ok());
    }
    FileSystem::DeleteStaleTemporaries(P("a"), FileSystem::EscapePattern("s[1]") + "_back??");
    // The comparison depends on order: '1' sorts before '['.
    EXPECT_EQ(FileSystem::ListFiles(P("a")),
              (std::vector<std::string>{P("a/s1_back00.tmp-1-2-3"), P("a/s[1]_back01")}));
}

TEST_F(FileSystemTest, DeleteMoveAndListing) {
    ASSERT_TRUE(FileSystem::WriteAllText(P("a/save_back00"), "0").Ok());
    ASSERT_TRUE(FileSystem::WriteAllText(P("a/save_back01"), "1").Ok());
    ASSERT_TRUE(FileSystem::WriteAllText(P("a/b/old.qfm"), "m").Ok());
    ASSERT_TRUE(FileSystem::WriteAllText(P("a/top.qfm"), "m").Ok());

    // The pattern applies to the file name, while the results are full paths in sorted order.
    EXPECT_EQ(FileSystem::ListFiles(P("a"), "save_back??"),
              (std::vector<std::string>{P("a/save_back00"), P("a/save_back01")}));
    EXPECT_EQ(FileSystem::ListFiles(P("a"), "*.qfm", ListMode::Recursive),
              (std::vector<std::string>{P("a/b/old.qfm"), P("a/top.qfm")}));
    // Without Recursive, old.qfm in the subfolder b is left out.
    EXPECT_EQ(FileSystem::ListFiles(P("a"), "*.qfm"), std::vector<std::string>{P("a/top.qfm")});
    // A missing folder lists as empty rather than as an error.
    EXPECT_TRUE(FileSystem::ListFiles(P("missing")).empty());

    // The two files hold different text, so reading "0" afterwards proves that the source's
    // content took the destination's name.
    ASSERT_TRUE(FileSystem::Move(P("a/save_back00"), P("a/save_back01")).Ok()) << "replaces the destination";
    std::string text;
    ASSERT_TRUE(FileSystem::ReadAllText(P("a/save_back01"), text).Ok());
    EXPECT_EQ(text, "0");
    EXPECT_FALSE(FileSystem::Exists(P("a/save_back00")));
    EXPECT_FALSE(FileSystem::Move(P("a/none"), P("a/x")).Ok());

    EXPECT_TRUE(FileSystem::Delete(P("a/none")).Ok()) << "a missing file is no error";
    // a/b still holds old.qfm; removing a folder with its content takes DeleteTree.
    EXPECT_FALSE(FileSystem::Delete(P("a/b")).Ok()) << "a folder with files is not deleted";
    EXPECT_TRUE(FileSystem::DeleteTree(P("a/b")).Ok());
    EXPECT_FALSE(FileSystem::DirectoryExists(P("a/b")));
}

TEST_F(FileSystemTest, TimesAndFreeSpace) {
    ASSERT_TRUE(FileSystem::WriteAllText(P("t1"), "x").Ok());
    // Access and modification time, in seconds and nanoseconds. The expected value adds 1234567
    // ticks for 123456700 ns, so a tick is 100 ns and this fraction converts without rounding.
    const struct timespec times[2] = {{1700000000, 123456700}, {1700000000, 123456700}};
    ASSERT_EQ(::utimensat(AT_FDCWD, P("t1").c_str(), times, 0), 0);
    const auto written = FileSystem::LastWriteTimeUtc(P("t1"));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->Ticks(), DateTime::UnixEpochTicks + 1700000000LL * DateTime::TicksPerSecond + 1234567)
        << "sub-second precision is kept";
    EXPECT_EQ(written->Kind(), DateTimeKind::Utc);
    EXPECT_FALSE(FileSystem::LastWriteTimeUtc(P("none")).has_value());
    // utimensat cannot set a creation time, so only its presence is checked.
    EXPECT_TRUE(FileSystem::CreationTimeUtc(P("t1")).has_value());
    const auto free = FileSystem::FreeBytes(root);
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0u);
    EXPECT_FALSE(FileSystem::FreeBytes(P("none")).has_value());
}

// No fixture is needed: these are made-up paths, and the test creates nothing on disk.
TEST(FileSystemPathTest, PathHelpers) {
    EXPECT_EQ(FileSystem::Combine("/data", "save"), "/data/save");
    // An existing trailing slash is reused, not doubled.
    EXPECT_EQ(FileSystem::Combine("/data/", "save/ops"), "/data/save/ops");
    EXPECT_EQ(FileSystem::Combine("/data", "/etc/x"), "/etc/x") << "a rooted second part wins";
    EXPECT_EQ(FileSystem::Combine("", "x"), "x");
    EXPECT_EQ(FileSystem::Combine("/d", ""), "/d");
    EXPECT_EQ(FileSystem::DirectoryName("/a/b/c.txt"), "/a/b");
    EXPECT_EQ(FileSystem::FileName("/a/b/c.txt"), "c.txt");
    EXPECT_TRUE(FileSystem::IsAbsolute("/a"));
    EXPECT_FALSE(FileSystem::IsAbsolute("a/b"));
    // The result has no leading slash, so combining it with the base gives the full path again.
    EXPECT_EQ(FileSystem::RelativePath("/x", "/x/a/b"), "a/b");
}

}  // namespace
}  // namespace Engine
