/*
 * Checks that queued saves look to the game as if written at once, and that they really reach the
 * disk. The cases change data through one storage, then look at the folder through a second one,
 * which has none of the first one's queued bytes to answer from. Storage, files and provider are
 * declared in that order, so the destructor that waits for the queue still has its storage.
 */
#include "game/save/queued_save_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/save/testing/save_folder_fixture.h"
#include "sdk/persistence/storage/local_storage.h"
#include "sdk/persistence/storage/testing/pool_hold.h"

namespace Harrowdeck::Core::Data {
namespace {

namespace fs = std::filesystem;

// The game's data provider over queued writes on the real backed-up storage in a fresh folder.
class QueuedSavesTest : public Testing::SaveFolderTest {
protected:
    QueuedSavesTest() : SaveFolderTest("hd_save_queued") {}
    // The value under `key` as a new run reads it from the disk.
    std::int32_t ReadInNewRun(const std::string& key) {
        auto storage = MakeStorage();
        LocalStorageSaveFiles files(storage->IO());
        DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
        // -1 stands for a missing key; the tests store no negative number.
        return provider.GetValue<std::int32_t>(key, -1);
    }
};

TEST_F(QueuedSavesTest, ReadsSeeTheNewestSaveAtOnceAndEverySaveLandsByForceSaveOrTheEndOfTheRun) {
    auto storage = MakeStorage();
    {
        QueuedSaveFiles files(storage->IO(), reporter.Lazy());
        DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
        // Nothing in this loop waits for the disk, so a read may be answered from the queue or
        // from a file that has landed; both must give `v`.
        for (int v = 1; v <= 20; ++v) {
            provider.SetValue<std::int32_t>("coins", v);
            ASSERT_EQ(provider.GetValue<std::int32_t>("coins", 0), v) << "a read never sees an older save";
            ASSERT_TRUE(provider.HasKey("coins"));
        }
        provider.ForceSave();
        EXPECT_EQ(files.PendingWrites(), 0u);
        EXPECT_EQ(ReadInNewRun("coins"), 20);
        EXPECT_EQ(Copies("coins").size(), 2u) << "the ring keeps two whole copies";
        // A save right before the run ends, without ForceSave, still lands.
        provider.SetValue<std::int32_t>("coins", 21);
        provider.SetValue<std::int32_t>("gems", 5);
    }
    // The block's end has destroyed `files`, whose destructor waited for 21 and 5. The storage
    // goes after it because `files` refers to its `IO()`.
    storage.reset();
    EXPECT_EQ(ReadInNewRun("coins"), 21);
    EXPECT_EQ(ReadInNewRun("gems"), 5);
    // A deletion waits for the key's queued writes: nothing comes back after it.
    storage = MakeStorage();
    QueuedSaveFiles files(storage->IO(), reporter.Lazy());
    DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
    // The disk holds 21 and 22 is queued next, so the -1 below shows that the deletion took the
    // old value too and ran after the queued write.
    provider.SetValue<std::int32_t>("coins", 22);
    provider.Delete("coins");
    EXPECT_FALSE(provider.HasKey("coins"));
    files.Flush();
    EXPECT_EQ(ReadInNewRun("coins"), -1);
    EXPECT_TRUE(reporter.Reports.empty());
}

// A deletion returns without waiting for the disk; until it lands the path reads as missing,
// a write after it reads as written, and both land in that order by Flush or the end of the run.
TEST_F(QueuedSavesTest, ADeletionIsQueuedAndReadsAnswerItUntilItLands) {
    auto storage = MakeStorage();
    const std::string path = (SaveDir() / "record").string();
    const auto onDisk = [&] {  // as a new run reads it
        auto fresh = MakeStorage();
        return LocalStorageSaveFiles(fresh->IO()).Read(path);
    };
    {
        QueuedSaveFiles files(storage->IO(), reporter.Lazy());
        // Written through before the hold, so the disk has {1} while the checks below expect a
        // missing file.
        ASSERT_TRUE(files.WriteDurably(path, {1}).IsSuccess);
        {
            Quillfern::LocalData::Testing::PoolHold hold;
            files.DeleteFileWithBackups(path);
            EXPECT_EQ(files.PendingDeletions(), 1u);
            EXPECT_FALSE(files.IsExists(path));
            EXPECT_EQ(files.Read(path).FailureReason, SaveReadFailure::FileNotFound);
            EXPECT_TRUE(files.ReadOlderCopies(path).empty());
            // Queued behind the held deletion. `Write` takes the path out of `_deleting`, so it
            // exists again and reads as {2} before either step has landed.
            ASSERT_TRUE(files.Write(path, {2}).IsSuccess);
            EXPECT_TRUE(files.IsExists(path));
            EXPECT_EQ(files.Read(path).Bytes, std::vector<std::uint8_t>{2});
        }
        // Called after the hold's block, since waiting for tasks that are still held would not
        // end.
        files.Flush();
        EXPECT_EQ(files.PendingDeletions(), 0u);
        EXPECT_EQ(onDisk().Bytes, std::vector<std::uint8_t>{2});
        EXPECT_EQ(Copies("record").size(), 1u) << "the copies before the deletion are gone";
        Quillfern::LocalData::Testing::PoolHold hold;
        // No `Flush` follows: the destructor at the end of the block has to wait for this
        // deletion.
        files.DeleteFileWithBackups(path);
        hold.Release();
    }
    EXPECT_EQ(onDisk().FailureReason, SaveReadFailure::FileNotFound);
    EXPECT_TRUE(reporter.Reports.empty());
}

TEST_F(QueuedSavesTest, AWriteThatFailsOnTheWorkerIsReportedAndTheKeyReadsTheDiskAgain) {
    auto storage = MakeStorage();
    QueuedSaveFiles files(storage->IO(), reporter.Lazy());
    DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
    provider.SetValue<std::string>("note", "kept");
    files.Flush();

    {
        // No file may grow past 16 bytes: the queued copy fails to write.
        Testing::FileSizeLimit full(16);
        ASSERT_TRUE(full.Set());
        provider.SetValue<std::string>("note", std::string(500, 'x'));
        // Flushed while the limit still applies to the worker's write; 500 characters cannot fit
        // in 16 bytes.
        files.Flush();
    }

    ASSERT_FALSE(reporter.Reports.empty());
    bool reported = false;
    // `Collect` adds the prefix "exception: " when a task completes with an unsuccessful result,
    // so a match also shows which way the write failed.
    for (const auto& r : reporter.Reports) {
        reported = reported || (r.Reason == ExceptionReason::write_exception &&
                                r.Object == "SerializedDataProvider.SetValueByFullPath" &&
                                r.Source == (SaveDir() / "note").string() && r.Message.rfind("exception: ", 0) == 0);
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(provider.GetValue<std::string>("note", ""), "kept") << "the disk's value, as with a refused write";
}

TEST_F(QueuedSavesTest, AGroupOfChangesIsOnTheDiskWhenItsCommitReturns) {
    auto storage = MakeStorage();
    QueuedSaveFiles files(storage->IO(), reporter.Lazy());
    DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
    // Not flushed, so the group may start while these two writes are still queued; its commit has
    // to leave coins at 2 and no ribbons all the same.
    provider.SetValue<std::int32_t>("coins", 1);
    provider.SetValue<std::int32_t>("ribbons", 4);
    provider.BeginAllOrNothing();
    provider.SetValue<std::int32_t>("coins", 2);
    provider.SetValue<std::int32_t>("gems", 3);
    provider.Delete("ribbons");
    ASSERT_TRUE(provider.EndAllOrNothing());
    EXPECT_EQ(files.PendingWrites(), 0u) << "the group's files and journal are written through";
    EXPECT_EQ(files.PendingDeletions(), 0u) << "the group's deletions and the journal's end too";
    EXPECT_EQ(ReadInNewRun("coins"), 2);
    EXPECT_EQ(ReadInNewRun("gems"), 3);
    EXPECT_EQ(ReadInNewRun("ribbons"), -1);
    EXPECT_FALSE(fs::exists(SaveDir() / "%journal_back00"));
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
