/*
 * Drives PathFilesUtils, and CommonEventBinaryFilesProvider on top of it, against real files in
 * the temporary folder that PackagesFixture sets up. The tests mostly build their state with the
 * save calls, act, then check both the answer and what lies on disk. The two roots share relative
 * paths here, so several checks look for the same path under the other root to show that they stay
 * apart. Several error texts are compared literally, so rewording one breaks a test.
 */
#include "sdk/events/core/packages/path_files_utils.h"

#include <gtest/gtest.h>

#include <functional>

#include "sdk/events/core/packages/common_event_binary_files_provider.h"
#include "sdk/events/core/packages/testing/packages_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using Testing::PackagesFixture;
using Bytes = std::vector<std::uint8_t>;

class PathFilesUtilsTest : public PackagesFixture {};

TEST_F(PathFilesUtilsTest, RootsAreTheFrameworkFolderOfTheOpsFolders) {
    // The downloadable root is expected absolute and normalized; the syncable one is compared with
    // the configured folder as it was given. Comparing as paths rather than strings keeps the
    // separator style out of the result.
    const auto data = std::filesystem::absolute(Folder / "data").lexically_normal();
    EXPECT_EQ(std::filesystem::path(PathFilesUtils::GetRootDirectoryDownloadable()),
              data / "QuillfernData/resources/ops/com.quillfern.events.core");
    EXPECT_EQ(std::filesystem::path(PathFilesUtils::GetRootDirectorySyncable()),
              std::filesystem::path(Folder / "data" / "save/ops/com.quillfern.events.core"));
    EXPECT_EQ(std::filesystem::path(PathFilesUtils::GetRootDirectorySyncable("com.x")),
              std::filesystem::path(Folder / "data" / "save/ops/com.x"));
}

// Every operation checks the module directory first, then the path.
TEST_F(PathFilesUtilsTest, EmptyModuleDirectoryOrPathFailsBeforeAnyFileWork) {
    // The save cases capture this by reference, so it must be declared before the table and
    // outlive it.
    const Bytes bytes{1};
    // `op` takes the module directory, the path and the error text, and answers true for an
    // unwanted result.
    struct Case {
        const char* name;
        std::function<bool(const std::string&, const std::string&, std::string&)> op;
    };
    const std::vector<Case> cases = {
        {"read syncable",
         [](auto& m, auto& p, auto& e) {
             // Starts with a byte in it, so a read that leaves the output untouched is noticed.
             Bytes out{9};
             const bool ok = PathFilesUtils::TryGetFileBytesSyncable(m, p, out, e);
             // Folds two checks into one answer: a read that fails but leaves {9} in place gives
             // false || true, which the loop below rejects just like a successful read.
             return ok || !out.empty();
         }},
        {"read downloadable",
         [](auto& m, auto& p, auto& e) {
             Bytes out{9};
             const bool ok = PathFilesUtils::TryGetFileBytesDownloadable(m, p, out, e);
             return ok || !out.empty();
         }},
        {"save syncable",
         [&](auto& m, auto& p, auto& e) { return PathFilesUtils::TrySaveFileSyncable(m, p, bytes, e); }},
        {"save downloadable",
         [&](auto& m, auto& p, auto& e) { return PathFilesUtils::TrySaveFileDownloadable(m, p, bytes, e); }},
        {"remove syncable", [](auto& m, auto& p, auto& e) { return PathFilesUtils::TryRemoveFileSyncable(m, p, e); }},
        {"remove downloadable",
         [](auto& m, auto& p, auto& e) { return PathFilesUtils::TryRemoveFileDownloadable(m, p, e); }},
    };
    struct Paths {
        std::string module, path, error;
    };
    // The first row leaves both values empty and expects the module text, which pins the order of
    // the two checks.
    const std::vector<Paths> paths = {
        {"", "", "Submodule path is null"},
        {"", "a.bin", "Submodule path is null"},
        {"com.x", "", "File path is null"},
    };
    // Six operations times three rows gives 18 combinations; the trace names the one that failed.
    for (const auto& c : cases) {
        for (const auto& p : paths) {
            SCOPED_TRACE(std::string(c.name) + " '" + p.module + "' '" + p.path + "'");
            // Fresh for every combination, so a text left by an earlier one cannot satisfy the
            // comparison.
            std::string error;
            EXPECT_FALSE(c.op(p.module, p.path, error));
            EXPECT_EQ(error, p.error);
        }
    }
    EXPECT_FALSE(PathFilesUtils::IsFileExistsSyncable("", "a.bin"));
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable(""));
    // SetUp creates no save folder, so its absence shows that the rejected syncable saves touched
    // nothing on disk.
    EXPECT_FALSE(std::filesystem::exists(Folder / "data" / "save"));
}

TEST_F(PathFilesUtilsTest, SaveCreatesFoldersReplacesAndReadsBack) {
    std::string error;
    ASSERT_TRUE(PathFilesUtils::TrySaveFileSyncable("deep/er/file", Bytes{1, 2, 3}, error)) << error;
    // Shorter than the first save on purpose: overwriting in place would read back as {4, 2, 3},
    // and appending as {1, 2, 3, 4}.
    ASSERT_TRUE(PathFilesUtils::TrySaveFileSyncable("deep/er/file", Bytes{4}, error)) << error;
    EXPECT_TRUE(PathFilesUtils::IsFileExistsSyncable("deep/er/file"));
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable("deep/er/file"));
    Bytes read;
    ASSERT_TRUE(PathFilesUtils::TryGetFileBytesSyncable("deep/er/file", read, error));
    EXPECT_EQ(read, Bytes{4});
    // The atomic write leaves no temporary file beside it.
    const auto folder = std::filesystem::path(PathFilesUtils::GetRootDirectorySyncable()) / "deep/er";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(PathFilesUtilsTest, ReadOfAMissingFileFailsAndRemoveOfOneSucceeds) {
    // Holds a byte beforehand so that the emptying on failure can be seen.
    Bytes read{7};
    std::string error;
    EXPECT_FALSE(PathFilesUtils::TryGetFileBytesDownloadable("none", read, error));
    EXPECT_EQ(error, "File not exists");
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(PathFilesUtils::TryRemoveFileDownloadable("none", error));
    // `error` still held "File not exists" from the read above, so the empty text shows that a
    // successful removal clears it.
    EXPECT_EQ(error, "");
}

TEST_F(PathFilesUtilsTest, AFolderWhereTheFileShouldBeFailsWithTheSystemsMessage) {
    std::string error;
    // The inner folder keeps "taken" from being empty. An empty folder could be deleted by a plain
    // removal call, and the failure expected below would not be certain.
    std::filesystem::create_directories(Downloadable() / "taken" / "inner");
    Bytes read;
    EXPECT_FALSE(PathFilesUtils::TrySaveFileDownloadable("taken", Bytes{1}, error));
    // The wording belongs to the system, so the check looks for the path in it and not for a full
    // text.
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    EXPECT_FALSE(PathFilesUtils::TryRemoveFileDownloadable("taken", error));
    EXPECT_NE(error, "");
    EXPECT_TRUE(std::filesystem::exists(Downloadable() / "taken" / "inner"));
}

TEST_F(PathFilesUtilsTest, MoveReplacesTheTargetAndRemovesTheSource) {
    std::string error;
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("a/from", Bytes{1}, error));
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("b/to", Bytes{2, 2}, error));
    ASSERT_TRUE(PathFilesUtils::TryMoveDownloadable("a/from", "b/to", error)) << error;
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable("a/from"));
    // The old target had two bytes; a single byte 1 shows that the moved content replaced it
    // whole.
    EXPECT_EQ(Read(Downloadable() / "b/to"), std::string(1, '\1'));
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("a/from", Bytes{3}, error));
    // Neither "new" nor "new/folder" exists yet, so the move has to create the target's folders
    // itself.
    ASSERT_TRUE(PathFilesUtils::TryMoveDownloadable("a/from", "new/folder/to", error)) << error;
    EXPECT_TRUE(PathFilesUtils::IsFileExistsDownloadable("new/folder/to"));

    // The previous move took "a/from" away, so the source is missing here. The existing target
    // must survive the failed move.
    EXPECT_FALSE(PathFilesUtils::TryMoveDownloadable("a/from", "b/to", error));
    EXPECT_EQ(error, "from file not exists. path: '" + (Downloadable() / "a/from").string() + "'");
    EXPECT_TRUE(PathFilesUtils::IsFileExistsDownloadable("b/to"));
}

TEST_F(PathFilesUtilsTest, RemoveDirectoryTakesEverythingAndEmptyMeansTheRoot) {
    std::string error;
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("dir/sub/x", Bytes{1}, error));
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("keep", Bytes{1}, error));
    EXPECT_TRUE(PathFilesUtils::TryRemoveDirectoryDownloadable("dir", error)) << error;
    EXPECT_FALSE(std::filesystem::exists(Downloadable() / "dir"));
    // The folder is already gone, so this repeats the removal on a missing one.
    EXPECT_TRUE(PathFilesUtils::TryRemoveDirectoryDownloadable("dir", error));
    EXPECT_TRUE(PathFilesUtils::IsFileExistsDownloadable("keep"));
    EXPECT_TRUE(PathFilesUtils::TryRemoveDirectoryDownloadable("", error));
    EXPECT_FALSE(std::filesystem::exists(Downloadable()));
}

TEST_F(PathFilesUtilsTest, CreateDirectoryNeedsAFolderPart) {
    std::string error;
    // A bare file name has no parent folder to create.
    EXPECT_FALSE(PathFilesUtils::CreateDirectory("file", error));
    EXPECT_EQ(error, "Directory is null or empty");
    // Takes a full path, not one relative to a root, and treats the last part as the file: "made"
    // becomes a folder.
    EXPECT_TRUE(PathFilesUtils::CreateDirectory((Folder / "made" / "file").string(), error));
    EXPECT_TRUE(std::filesystem::is_directory(Folder / "made"));
}

TEST_F(PathFilesUtilsTest, ProviderWorksInItsModuleFolderOnceInitialized) {
    CommonEventBinaryFilesProvider provider;
    std::string error;
    // Before Initialize the provider has no module directory, so the call ends in the same error
    // as an empty one.
    EXPECT_FALSE(provider.TrySaveFileSyncable("p", Bytes{1}, error));
    EXPECT_EQ(error, "Submodule path is null");
    provider.Initialize("com.quillfern.events.bramblerun");
    ASSERT_TRUE(provider.TrySaveFileSyncable("progresses/5", Bytes{5}, error)) << error;
    ASSERT_TRUE(provider.TrySaveFileDownloadable("cache", Bytes{6}, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(Folder / "data/save/ops/com.quillfern.events.bramblerun/progresses/5"));
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::path(PathFilesUtils::GetRootDirectoryDownloadable("com.quillfern.events.bramblerun")) /
        "cache"));
    EXPECT_TRUE(provider.IsFileExistsSyncable("progresses/5"));
    EXPECT_FALSE(provider.IsFileExistsDownloadable("progresses/5"));
    Bytes read;
    ASSERT_TRUE(provider.TryGetFileBytesDownloadable("cache", read, error));
    EXPECT_EQ(read, Bytes{6});
    EXPECT_TRUE(provider.TryRemoveFileSyncable("progresses/5", error));
    EXPECT_FALSE(provider.IsFileExistsSyncable("progresses/5"));
    // The one-argument form looks in the framework's own folder, where this test saved nothing.
    EXPECT_FALSE(PathFilesUtils::IsFileExistsSyncable("progresses/5"));
}

}  // namespace
}  // namespace Quillfern::Events::Core
