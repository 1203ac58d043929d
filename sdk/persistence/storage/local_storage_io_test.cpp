/*
 * Runs reads, writes, deletions and a migration against real files in the fixture's Data folder
 * and checks the results returned, the files left on disk and the reports sent. A logical file
 * such as save lives as numbered copies, save_back00, save_back01 and so on; MakeStorage(1) keeps
 * two of them, MakeStorage(2) three. Damage is staged by placing copies with WriteFile, and a
 * second MakeStorage on the same folder plays a new start that knows just what the disk holds.
 * Where operations must pile up in the queue, a PoolHold keeps them waiting until it is released.
 */
#include "sdk/persistence/storage/local_storage_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "sdk/persistence/storage/testing/pool_hold.h"
#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::LocalData {
namespace {

class LocalStorageIOTest : public Testing::StorageFixture {};

TEST_F(LocalStorageIOTest, FirstWriteCreatesTheFolderAndCopyZero) {
    auto storage = MakeStorage(1);
    const std::string path = (Data / "deep" / "er" / "save").string();
    const auto result = storage.IO().Write(path, BytesOf("one"));
    ASSERT_TRUE(result.IsSuccess);
    // The ring in the result is the one found before the write, so a first write returns an empty
    // ring although copy 00 now exists.
    EXPECT_TRUE(result.BackupsRing.IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(Data / "deep" / "er" / "save_back00"));
    EXPECT_TRUE(storage.IO().IsExists(path));
    const auto read = storage.IO().Read(path);
    ASSERT_TRUE(read.IsSuccess);
    EXPECT_EQ(TextOf(read.Bytes), "one");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LocalStorageIOTest, SuccessiveWritesKeepTheNewestCopies) {
    auto storage = MakeStorage(1);
    for (const char* value : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf(value)).IsSuccess);
    }
    // With two copies kept the ids cycle through three names: a goes to 00, b to 01, c to 02 (00
    // is dropped), d to 00 again (01 is dropped). So 00 is newer than 02 here, and the newest copy
    // can't be found by taking the highest number.
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"save_back00", "save_back02"}));  // ids 00 01 02 00
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "d");
}

// A newest copy that is empty, or far larger than any record (damage from outside; sparse
// here: refused by its size instead of being read into memory), falls back to the older one.
TEST_F(LocalStorageIOTest, AnEmptyOrHugeNewestCopyFallsBackToTheOlderOne) {
    const struct {
        const char* name;
        // The huge case is 2^36 bytes, 64 GiB, against the limit of 67108864 bytes, 64 MiB, that
        // the message names below.
        std::uintmax_t size;
        const char* failure;  // the read failure's message starts so
        const char* restore;
    } cases[] = {
        {"empty", 0, "failure: FileIsEmpty | backups: 2 | ", "main failure: FileIsEmpty  | "},
        {"huge", std::uintmax_t{1} << 36, "failure: Undefined | backups: 2 | ", "main failure: Undefined  | "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Data);
        std::filesystem::create_directories(Data);
        // Reports pile up over the cases of one test, so each case counts from where the last one
        // ended.
        const auto before = Reports().size();
        auto storage = MakeStorage(1);
        WriteFile("save_back00", "good");
        WriteFile("save_back01", "");
        // Resizing sets the length without writing content, so the huge file costs almost no disk
        // space where the file system supports sparse files.
        std::filesystem::resize_file(Data / "save_back01", c.size);
        const auto read = storage.IO().Read(Logical());
        ASSERT_TRUE(read.IsSuccess);
        EXPECT_EQ(TextOf(read.Bytes), "good");
        const auto reports = Reports();
        // Two reports, in this order: the newest copy failed, then an older one took its place.
        // The read as a whole still succeeds.
        ASSERT_EQ(reports.size(), before + 2);
        const auto& failure = reports[before];
        EXPECT_EQ(failure["reason"], "read_failure");
        EXPECT_EQ(failure["source"], "save");
        const std::string message = failure["message"];
        EXPECT_EQ(message.rfind(c.failure, 0), 0u) << message;
        // An empty copy has no error text to add, so the message ends right after the prefix; the
        // size refusal appends its reason.
        if (c.size == 0) EXPECT_EQ(message, c.failure);
        if (c.size > 0) EXPECT_NE(message.find("larger than 67108864 bytes"), std::string::npos) << message;
        EXPECT_EQ(reports[before + 1]["reason"], "restore_backup_success");
        EXPECT_EQ(reports[before + 1]["message"].get<std::string>().rfind(c.restore, 0), 0u);
    }
}

// A newest copy that is no file (damage from outside) is a damaged copy like an unreadable one:
// its read failure is reported, naming what it is, and the older copy answers. A link is not
// followed, and a FIFO is never opened (the read would wait for a writer for ever).
TEST_F(LocalStorageIOTest, ANewestCopyThatIsNoFileIsReportedAsDamaged) {
    namespace fs = std::filesystem;
    // Each case makes something other than a regular file under the name of the newest copy. The
    // link to the older copy matters most: following it would give the right bytes and hide the
    // damage.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* kind;
    } cases[] = {
        {"a folder", [](const fs::path& copy) { fs::create_directories(copy / "inner"); }, "is a folder, not a file"},
        {"a FIFO", [](const fs::path& copy) { ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0); }, "is a FIFO, not a file"},
        {"a link to the older copy", [](const fs::path& copy) { fs::create_symlink("save_back00", copy); },
         "is a symbolic link, not a file"},
        {"a link to nothing", [](const fs::path& copy) { fs::create_symlink("missing", copy); },
         "is a symbolic link, not a file"},
        {"a loop of links", [](const fs::path& copy) { fs::create_symlink(copy.filename(), copy); },
         "is a symbolic link, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Data);
        fs::create_directories(Data);
        const auto before = Reports().size();
        auto storage = MakeStorage(1);
        WriteFile("save_back00", "good");
        // Id 01 follows 00, so whatever is made here counts as the newest copy and is tried first.
        c.make(Data / "save_back01");
        const auto read = storage.IO().Read(Logical());
        ASSERT_TRUE(read.IsSuccess);
        EXPECT_EQ(TextOf(read.Bytes), "good");
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), before + 2);
        EXPECT_EQ(reports[before]["reason"], "read_failure");
        const std::string message = reports[before]["message"];
        // The count of 2 shows that the odd entry is taken as a copy and not skipped when the
        // folder is listed; skipping it would return the older value without a report.
        EXPECT_EQ(message.rfind("failure: Undefined | backups: 2 | ", 0), 0u) << message;
        EXPECT_NE(message.find("save_back01: " + std::string(c.kind)), std::string::npos) << message;
        EXPECT_EQ(reports[before + 1]["reason"], "restore_backup_success");
    }
}

TEST_F(LocalStorageIOTest, AllCopiesUnreadableGivesTheLastFailure) {
    // Three copies are kept, so ids 00 to 02 form one full ring with 02 the newest.
    auto storage = MakeStorage(2);
    WriteFile("save_back00", "");
    std::filesystem::create_directory(Data / "save_back01");  // a damaged copy too
    WriteFile("save_back02", "");
    const auto read = storage.IO().Read(Logical());
    EXPECT_FALSE(read.IsSuccess);
    // The reason comes from 00, the last copy tried. The folder at 01 would have given Undefined,
    // as in the test above.
    EXPECT_EQ(read.FailureReason, ReadFailureReason::FileIsEmpty);
    // The newest copy gives read_failure, the two older ones a restore_backup_failure each, and
    // the last entry closes the search.
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"read_failure", "restore_backup_failure",
                                                         "restore_backup_failure", "all_backups_restore_failure"}));
}

TEST_F(LocalStorageIOTest, MissingFileAndUnusablePaths) {
    auto storage = MakeStorage(1);
    const auto missing = storage.IO().Read(Logical());
    EXPECT_EQ(missing.FailureReason, ReadFailureReason::FileNotFound);
    EXPECT_FALSE(storage.IO().IsExists(Logical()));
    EXPECT_FALSE(storage.IO().IsExists((Data / "nope" / "save").string()));
    EXPECT_EQ(storage.IO().Read("").FailureReason, ReadFailureReason::IncorrectPath);
    // The trailing slash leaves no file name to write to, so the path is refused before anything
    // is made on disk.
    EXPECT_EQ(storage.IO().Write((Data / "dir/").string(), BytesOf("x")).FailureReason,
              WriteFailureReason::IncorrectPath);
    storage.IO().DeleteFileWithBackups("");
    // The two read failures belong to the missing file and the empty path. IsExists and the
    // deletion of an empty path leave no report.
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"read_failure", "read_failure", "write_failure"}));
}

TEST_F(LocalStorageIOTest, EmptyDataIsRefusedAndNothingIsWritten) {
    auto storage = MakeStorage(1);
    const auto result = storage.IO().Write(Logical(), {});
    // Empty bytes are refused up front because an empty copy reads back as damaged: it would
    // become the newest copy and fail at the next read.
    EXPECT_EQ(result.FailureReason, WriteFailureReason::DataIsEmpty);
    EXPECT_TRUE(FilesInData().empty());
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The refused size is still part of the message, here 0 bytes.
    EXPECT_NE(reports[0]["message"].get<std::string>().find("file size: 0.00 KB"), std::string::npos);
}

TEST_F(LocalStorageIOTest, QueuedWritesOfOnePathRunInOrder) {
    auto storage = MakeStorage(1);
    // The tasks are kept so that the test can wait for the writes before it looks at the folder.
    std::vector<Engine::Task<WriteResult>> tasks;
    for (const char* value : {"1", "2", "3"}) {
        tasks.push_back(storage.IO().WriteAsync(Logical(), BytesOf(value)));
    }
    for (auto& t : tasks) {
        EXPECT_TRUE(t.Result().IsSuccess);
    }
    // The writes took 00, 01 and 02 in turn, and the third dropped 00. Any other order of the
    // values would show in the read below.
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"save_back01", "save_back02"}));
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "3");
    // A synchronous write waits for the queue, so it follows the queued ones.
    auto queued = storage.IO().WriteAsync(Logical(), BytesOf("4"));
    ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf("5")).IsSuccess);
    // Nothing waits for the queued task here: it has to be complete already because the
    // synchronous write came after it.
    EXPECT_TRUE(queued.IsCompleted());
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "5");
}

TEST_F(LocalStorageIOTest, QueuedWritesOfManyFilesInOneFolderKeepEachFilesOwnCopies) {
    auto storage = MakeStorage(1);
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f"};
    std::vector<Engine::Task<WriteResult>> tasks;
    // The rounds are interleaved, a1 b1 ... f1 a2 and so on, so writes of different files may run
    // side by side in the same folder while those of one file must stay in order.
    for (int round = 1; round <= 4; ++round) {
        for (const auto& name : names) {
            tasks.push_back(storage.IO().WriteAsync(Logical(name), BytesOf(name + std::to_string(round))));
        }
    }
    for (auto& t : tasks) {
        EXPECT_TRUE(t.Result().IsSuccess);
    }
    std::map<std::string, int> copies;
    for (const auto& file : FilesInData()) {
        // Cutting at _back gives the logical name: a_back00 and a_back02 both count for a. A
        // leftover temporary file such as a_back01.tmp-1 would raise the count as well.
        ++copies[file.substr(0, file.find("_back"))];
    }
    for (const auto& name : names) {
        EXPECT_EQ(TextOf(storage.IO().Read(Logical(name)).Bytes), name + "4");
        // Four writes each, two copies kept.
        EXPECT_EQ(copies[name], 2) << name;
    }
    EXPECT_EQ(copies.size(), names.size()) << "no stray files";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LocalStorageIOTest, CancelledWriteLeavesNothing) {
    auto storage = MakeStorage(1);
    Engine::CancellationTokenSource cancel;
    // Cancelled before the write is queued, so the outcome does not depend on timing.
    cancel.Cancel();
    const auto result = storage.IO().WriteAsync(Logical(), BytesOf("x"), cancel.Token()).Result();
    // Cancellation arrives as an ordinary result with a reason, not as a faulted task, and it is
    // not reported as a failure.
    EXPECT_EQ(result.FailureReason, WriteFailureReason::OperationCanceled);
    EXPECT_TRUE(FilesInData().empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LocalStorageIOTest, FolderThatCannotBeMadeFailsTheTaskAndReleasesThePath) {
    auto storage = MakeStorage(1);
    // A regular file stands where the path needs a folder, so creating the folder fails however
    // often it is tried.
    WriteFile("blocker", "a file where a folder should be");
    const std::string path = (Data / "blocker" / "save").string();
    auto failed = storage.IO().WriteAsync(path, BytesOf("x"));
    failed.Wait();
    // Unlike a refused path or empty data, this error comes as a fault of the task and not as a
    // WriteResult.
    EXPECT_TRUE(failed.IsFaulted());
    // The deletion queues behind the failed write on the same path; if the fault left the path
    // taken, this call would hang.
    storage.IO().DeleteFileWithBackups(path);  // must not wait forever
    // The synchronous form throws the same kind of failure straight at the caller.
    EXPECT_THROW(storage.IO().Write(path, BytesOf("x")), StorageException);
}

// Latest writes queued behind one another reach the disk once, with the newest bytes, and every
// caller gets that write's result; one queued after another kind of operation does not jump it.
TEST_F(LocalStorageIOTest, LatestWritesInARowLandOnceAndNeverOvertakeOtherOperations) {
    auto storage = MakeStorage(1);
    std::vector<Engine::Task<WriteResult>> writes;
    {
        // The hold must cover all three calls: if the first write ran before the second was
        // queued, there would be nothing to merge and more than one copy would appear.
        Testing::PoolHold hold;
        for (const char* value : {"a", "b", "c"})
            writes.push_back(storage.IO().WriteLatestAsync(Logical(), BytesOf(value)));
    }
    for (auto& write : writes) EXPECT_TRUE(write.Result().IsSuccess);
    // Three separate writes would have left 01 and 02, as in the test of queued writes above.
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"save_back00"}));  // one write, copy 00
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "c");

    {
        Testing::PoolHold hold;
        (void)storage.IO().WriteLatestAsync(Logical(), BytesOf("d"));
        (void)storage.IO().WriteAsync(Logical(), BytesOf("e"));
        // f must not be merged into the waiting d: e would then land last and the read below would
        // give e.
        writes = {storage.IO().WriteLatestAsync(Logical(), BytesOf("f"))};
    }
    EXPECT_TRUE(writes[0].Result().IsSuccess);
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "f");

    {
        Testing::PoolHold hold;
        (void)storage.IO().WriteLatestAsync(Logical(), BytesOf("g"));
        (void)storage.IO().DeleteFileWithBackupsAsync(Logical());
        // The same rule with a deletion between: merged into g, the value h would be deleted along
        // with it.
        writes = {storage.IO().WriteLatestAsync(Logical(), BytesOf("h"))};
    }
    writes[0].Wait();
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "h");
    EXPECT_TRUE(Reports().empty());
}

// Read and IsExists answer what the queued operations leave, never the disk before them.
TEST_F(LocalStorageIOTest, ReadsAfterQueuedOperationsSeeTheirOutcome) {
    auto storage = MakeStorage(1);
    ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf("old")).IsSuccess);
    {
        Testing::PoolHold hold;
        (void)storage.IO().WriteLatestAsync(Logical(), BytesOf("new"));
        // The read below blocks this thread until the queued write is done, so something else has
        // to lift the hold. The delay makes it likely that the read is already waiting by then.
        auto release = hold.ReleaseLater(50);
        EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "new");
    }
    {
        Testing::PoolHold hold;
        (void)storage.IO().DeleteFileWithBackupsAsync(Logical());
        auto release = hold.ReleaseLater(50);
        // The file is still on disk when IsExists is called; a plain look at the folder would
        // answer true.
        EXPECT_FALSE(storage.IO().IsExists(Logical()));
    }
    EXPECT_EQ(storage.IO().Read(Logical()).FailureReason, ReadFailureReason::FileNotFound);
    EXPECT_TRUE(FilesInData().empty());
}

// What is queued when the storage goes is on the disk after it.
TEST_F(LocalStorageIOTest, QueuedWritesAndDeletionsLandBeforeTheStorageGoes) {
    // Placed before the storage exists, so its first listing finds this copy.
    WriteFile("gone_back00", "x");
    {
        auto storage = MakeStorage(1);
        // Declared after the storage, so the hold goes first when the scope ends; the storage is
        // not torn down while its queue is still held.
        Testing::PoolHold hold;
        (void)storage.IO().WriteLatestAsync(Logical(), BytesOf("kept"));
        (void)storage.IO().DeleteFileWithBackupsAsync(Logical("gone"));
        // Nothing waits for the two tasks: finishing them is left to the destruction of the
        // storage.
        hold.Release();
    }
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"save_back00"}));
    // A fresh storage has no remembered ring, so this value comes from the disk alone.
    EXPECT_EQ(TextOf(MakeStorage(1).IO().Read(Logical()).Bytes), "kept");
}

TEST_F(LocalStorageIOTest, DeleteRemovesEveryCopyAndStrayNames) {
    auto storage = MakeStorage(1);
    WriteFile("save_back00", "a");
    WriteFile("save_back01", "b");
    // XY is no copy number, yet the name fits the pattern of a copy and goes with the rest; a
    // different file name in front of _back keeps a file out of it.
    WriteFile("save_backXY", "c");
    WriteFile("other_back00", "keep");
    storage.IO().DeleteFileWithBackups(Logical());
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"other_back00"}));
}

TEST_F(LocalStorageIOTest, ADeleteKilledBetweenTwoCopiesNeverBringsBackAnOlderValue) {
    // Copies kept: 3. Five writes wrap the ring: ids 01 02 03 hold 2 3 4 ...
    for (int writes : {3, 4, 5, 6}) {
        SCOPED_TRACE(writes);
        std::filesystem::remove_all(Data);
        std::filesystem::create_directories(Data);
        {
            auto storage = MakeStorage(2);
            for (int v = 1; v <= writes; ++v) {
                ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf(std::to_string(v))).IsSuccess);
            }
        }
        PathData path;
        ASSERT_TRUE(PathProcessor::TryCreatePathData(Logical(), path));
        // Taken from a listing of the folder, as a deletion after a new start would do it.
        const auto order = Backups::DeletionOrder(Backups::FindBackups(path));
        ASSERT_EQ(order.size(), 3u);
        // Killed after each deletion: what a new start reads is the last value or nothing.
        for (const auto& copy : order) {
            // Deletions add up over the loop. The newest copy has to go last: removed earlier, it
            // would leave an older value to be read as the current one.
            std::filesystem::remove(copy);
            // A new storage for each step, since a kept ring would not show what a restarted
            // process finds.
            const auto read = MakeStorage(2).IO().Read(Logical());
            if (read.IsSuccess) {
                EXPECT_EQ(TextOf(read.Bytes), std::to_string(writes));
            }
        }
    }
    Core::MainThreadDispatcher::Clear();
}

TEST_F(LocalStorageIOTest, TheRingIsReadFromTheFolderOnceAndThenKept) {
    auto storage = MakeStorage(1);
    ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf("a")).IsSuccess);
    // A copy placed behind the storage's back, where a listing would take
    // it for the newest, is not looked for again.
    WriteFile("save_back01", "stray");
    // The kept ring ends at 00, so 01 is not looked at; the new storage below lists the folder and
    // takes 01 as the newest.
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "a");
    EXPECT_EQ(TextOf(MakeStorage(1).IO().Read(Logical()).Bytes), "stray");
    // Removed so that the comparison with a new listing starts from a folder holding the storage's
    // own copies and nothing else.
    std::filesystem::remove(Data / "save_back01");
    // Four writes go to 01, 02, 00 and 01, so the kept ring is compared with the disk across a
    // wrap.
    for (const char* value : {"b", "c", "d", "e"}) {
        ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf(value)).IsSuccess);
        // What the storage keeps is what a new listing finds.
        EXPECT_EQ(TextOf(MakeStorage(1).IO().Read(Logical()).Bytes), value);
        EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), value);
    }
    // The deletion must also empty the kept ring: the next write starts over at 00.
    storage.IO().DeleteFileWithBackups(Logical());
    EXPECT_FALSE(storage.IO().IsExists(Logical()));
    ASSERT_TRUE(storage.IO().WriteAsync(Logical(), BytesOf("f")).Result().IsSuccess);
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "f");
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"save_back00"}));

    // A copy that vanished makes the storage look at the folder again.
    ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf("g")).IsSuccess);
    std::filesystem::remove(Data / "save_back01");
    // g was in 01, which is gone; the read falls back to f in 00.
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "f");
    WriteFile("save_back01", "h");
    // Unlike the stray copy at the start, h is found: once a copy was missing, the old ring is no
    // longer relied on.
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "h");
    Core::MainThreadDispatcher::Clear();
}

TEST_F(LocalStorageIOTest, StaleTemporaryFilesAreNotCopiesAndAreCleaned) {
    auto storage = MakeStorage(1);
    WriteFile("save_back00", "good");
    // The name starts like copy 01 and is what an interrupted write leaves behind; taken for a
    // copy, it would be the newest.
    WriteFile("save_back01.tmp-123456", "half");
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "good");
    ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf("new")).IsSuccess);
    // The new value took 01, and the temporary file is gone.
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"save_back00", "save_back01"}));
}

TEST_F(LocalStorageIOTest, OlderCopiesAfterASuccessfulRead) {
    auto storage = MakeStorage(2);
    WriteFile("save_back00", "oldest");
    WriteFile("save_back01", "");
    WriteFile("save_back02", "newest");
    const auto read = storage.IO().Read(Logical());
    ASSERT_TRUE(read.IsSuccess);
    // Gives a function that returns the next older readable copy at each call and an empty value
    // at the end. A caller uses it when the newest bytes were read but could not be used.
    auto older = read.GetBackups();
    const auto first = older();
    ASSERT_TRUE(first);
    EXPECT_EQ(TextOf(first->Bytes), "oldest");  // the empty copy is skipped
    EXPECT_FALSE(older());
    // Asking for older copies reports the newest as deserialization_failure. Then 01 fails because
    // it is empty, and 00 counts as failed too once the caller comes back for more.
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"deserialization_failure", "restore_backup_failure",
                                                         "restore_backup_failure", "all_backups_restore_failure"}));
}

TEST_F(LocalStorageIOTest, ReadResultsAreEqualOnlyAsCopiesOfOneRead) {
    WriteFile("save_back00", "value");
    auto storage = MakeStorage();
    const ReadResult first = storage.IO().Read(Logical());
    const ReadResult copy = first;
    const ReadResult second = storage.IO().Read(Logical());
    ASSERT_TRUE(first.IsSuccess);
    EXPECT_EQ(first, copy);
    // Equal results must hash alike, or unordered containers would miss them.
    EXPECT_EQ(std::hash<ReadResult>{}(first), std::hash<ReadResult>{}(copy));
    // Same bytes, but another read: its way to older copies is its own.
    EXPECT_NE(first, second);
    // The copy shares its origin with first, so the extra byte alone makes the difference.
    ReadResult changed = first;
    changed.Bytes.push_back('!');
    EXPECT_NE(first, changed);

    const Backups ring = Backups::CreateEmpty(Logical());
    const auto missing = ReadResult::FromFailure(ReadFailureReason::FileNotFound, ring, std::nullopt);
    // Failures built apart are equal when reason, ring and error agree; the checks below change
    // one of these at a time.
    EXPECT_EQ(missing, ReadResult::FromFailure(ReadFailureReason::FileNotFound, ring, std::nullopt));
    EXPECT_EQ(std::hash<ReadResult>{}(missing),
              std::hash<ReadResult>{}(ReadResult::FromFailure(ReadFailureReason::FileNotFound, ring, std::nullopt)));
    EXPECT_NE(missing, ReadResult::FromFailure(ReadFailureReason::FileIsEmpty, ring, std::nullopt));
    EXPECT_NE(missing, ReadResult::FromFailure(ReadFailureReason::FileNotFound, ring, StorageError{"x", ""}));
    EXPECT_NE(missing, ReadResult::FromFailure(ReadFailureReason::FileNotFound, Backups::CreateEmpty(Logical("other")),
                                               std::nullopt));
}

TEST_F(LocalStorageIOTest, CopiesKeptByConfig) {
    // From 0 to 10 the result is the number kept plus the current copy, so 1 gives 2 and 10 gives
    // 11. Values outside, 11 and -1, fall back to 3 copies.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 2}, {10, 11}, {11, 3}, {-1, 3}};
    for (const auto& [keep, copies] : cases) {
        SCOPED_TRACE(keep);
        EXPECT_EQ(LocalStorage::ExtractAndValidateSaveFilesCount(LocalStorageConfig::Create(keep)), copies);
    }
}

TEST_F(LocalStorageIOTest, MessagesAreShortenedAndPathsHidden) {
    auto storage = MakeStorage(1);
    auto& analytic = storage.Analytic();
    EXPECT_EQ(analytic.ValidateMessage(std::string(128, 'x')).size(), 128u);
    // 128 characters is the longest message that passes whole; the 129th is cut off.
    EXPECT_EQ(analytic.ValidateMessage(std::string(129, 'x')).size(), 128u);
    // The folder appears twice because replacing just the first occurrence would leave a real path
    // in the message.
    const std::string twice = Data.string() + "/a " + Data.string() + "/b";
    EXPECT_EQ(analytic.ValidateMessage(twice), "_persistentDataPath/a _persistentDataPath/b");
}

TEST_F(LocalStorageIOTest, MigrationAdoptsTheLatestOldFiles) {
    auto storage = MakeStorage(1);
    WriteFile("old1", "1");
    WriteFile("old2", "2");
    WriteFile("old3", "3");
    MigrationInfo info{
        "save", (Data / "new").string(),
        std::vector<std::string>{(Data / "old1").string(), (Data / "old2").string(), (Data / "old3").string()}};
    EXPECT_FALSE(storage.IO().IsExists((Data / "new" / "save").string()));  // the empty ring is remembered
    // Two copies are kept, so old2 becomes 00 and old3 becomes 01, while old1 is deleted. The
    // migration must also make the storage drop its remembered empty ring, or the next read would
    // find no file.
    EXPECT_TRUE(storage.Migration().TryMigrate(info));
    EXPECT_EQ(TextOf(storage.IO().Read((Data / "new" / "save").string()).Bytes), "3");
    EXPECT_FALSE(std::filesystem::exists(Data / "old1"));
    EXPECT_TRUE(std::filesystem::exists(Data / "new" / "save_back00"));

    WriteFile("old4", "4");
    info.FullPathsFromEarlyToLate = std::vector<std::string>{(Data / "old4").string()};
    EXPECT_FALSE(storage.Migration().TryMigrate(info));  // copy 00 exists
    // The target has to be absolute, so this is refused as invalid before the disk is looked at.
    info.TargetDirectory = "relative";
    EXPECT_FALSE(storage.Migration().TryMigrate(info));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(
        reports[0]["message"].get<std::string>().rfind("failure: DataAlreadyExistsOnDisk | target file name: save", 0),
        0u);
    EXPECT_EQ(reports[1]["message"].get<std::string>().rfind("failure: InvalidMigrationInfo", 0), 0u);
}

}  // namespace
}  // namespace Quillfern::LocalData
