// Writes that fail on disk: the free-space check, the out-of-space
// notification, the write-failure report and its limits.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/platform/storage_notice.h"
#include "engine/platform/testing/full_disk.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/persistence/storage/data_writer.h"
#include "sdk/persistence/storage/local_storage.h"
#include "sdk/persistence/storage/ring_cache.h"
#include "sdk/persistence/storage/task_extensions.h"
#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::LocalData {
namespace {

// A volume with a set number of free bytes; remembers the thread that asked.
class FixedDiskSpace : public IAvailableDiskSpace {
public:
    explicit FixedDiskSpace(int64_t bytes) : Bytes(bytes) {}
    int64_t GetAvailableDiskMemoryBytes() override {
        ++Asked;
        LastThread = std::this_thread::get_id();
        return Bytes;
    }
    std::atomic<int64_t> Bytes;
    std::atomic<int> Asked{0};
    std::thread::id LastThread;
};

class WriteFailureTest : public Testing::StorageFixture {
protected:
    // While one is held, a copy larger than `bytes` cannot be written, as on a full disk. (A
    // folder in the next copy's place is a damaged copy of its own, passed over by writes.)
    using FullDisk = Engine::Testing::FullDisk;
    std::vector<nlohmann::json> WriteFailureReports() {
        std::vector<nlohmann::json> out;
        for (auto& r : Reports()) {
            if (r["reason"] == "write_failure") out.push_back(r);
        }
        return out;
    }
};

TEST_F(WriteFailureTest, FreeSpaceDecidesBetweenUndefinedAndOutOfDiskSpace) {
    const std::vector<uint8_t> value(2048, 1);
    struct Case {
        const char* name;
        int64_t free;
        WriteFailureReason reason;
        bool notified;
    };
    for (const Case& c : {Case{"free equals size", 2048, WriteFailureReason::Undefined, false},
                          Case{"one byte short", 2047, WriteFailureReason::OutOfDiskSpace, true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Data);
        std::filesystem::create_directories(Data);
        WriteFile("save_back01", "older");
        auto space = std::make_shared<FixedDiskSpace>(c.free);
        auto storage = MakeStorage(1, space);
        int notified = 0;
        auto subscription = storage.IO().OutOfDiskSpace.Subscribe([&] { ++notified; });
        // The ring is known before a folder takes the next copy's name, so the write goes there
        // and its rename into place fails (and so does the clean-up of the failed copy).
        ASSERT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "older");
        std::filesystem::create_directories(Data / "save_back02" / "inside");
        const auto result = storage.IO().Write(Logical(), value);
        EXPECT_EQ(result.FailureReason, c.reason);
        EXPECT_EQ(result.Exception.has_value(), c.reason == WriteFailureReason::Undefined);
        EXPECT_EQ(notified, c.notified ? 1 : 0);
        // The ring is as it was: the older copy is still read.
        EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "older");
    }
}

TEST_F(WriteFailureTest, AFailedWriteKeepsTheCopiesThatWouldHaveMadeWayForIt) {
    // Two copies kept, ids 02 then 00: the next copy, 01, reads as newest only
    // once 02 is gone. When the new copy cannot be made, 02 must stay.
    WriteFile("save_back02", "older");
    WriteFile("save_back00", "newest");
    std::filesystem::create_directories(Data / "save_back01.tmp-staged" / "inside");
    auto storage = MakeStorage(1, std::make_shared<FixedDiskSpace>(0));
    EXPECT_EQ(storage.IO().Write(Logical(), BytesOf("new")).FailureReason, WriteFailureReason::OutOfDiskSpace);
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"save_back00", "save_back01.tmp-staged", "save_back02"}));

    std::filesystem::remove_all(Data / "save_back01.tmp-staged");
    ASSERT_TRUE(storage.IO().Write(Logical(), BytesOf("new")).IsSuccess);
    EXPECT_EQ(FilesInData(), (std::vector<std::string>{"save_back00", "save_back01"}));
    EXPECT_EQ(TextOf(storage.IO().Read(Logical()).Bytes), "new");
}

TEST_F(WriteFailureTest, OnlyTheFirstOutOfSpaceFailureOfTheProcessIsReported) {
    auto space = std::make_shared<FixedDiskSpace>(1024);
    auto storage = MakeStorage(1, space);
    const std::vector<uint8_t> value(2048, 1);
    const auto write = [&] {
        const FullDisk full(1024);
        return storage.IO().Write(Logical(), value).FailureReason;
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(write(), WriteFailureReason::OutOfDiskSpace);
    }
    (void)Reports();  // sent now: the free space is asked when a report goes out
    space->Bytes = 1 << 20;
    EXPECT_EQ(write(), WriteFailureReason::Undefined);
    EXPECT_EQ(write(), WriteFailureReason::Undefined);
    const auto reports = WriteFailureReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0]["source"], "save");
    EXPECT_EQ(reports[0]["message"], "failure: OutOfDiskSpace | available: 1.00 KB | file size: 2.00 KB | ");
    EXPECT_EQ(reports[1]["message"].get<std::string>().rfind("failure: Undefined | available: 1024.00 KB", 0), 0u);
    EXPECT_EQ(reports[2]["message"].get<std::string>().rfind("failure: Undefined", 0), 0u);
}

TEST_F(WriteFailureTest, AFailedQueuedWriteNeverWaitsForTheMainThread) {
    // The main thread waits for the queue (a synchronous write of the path)
    // while the queued write fails and checks the free space.
    auto space = std::make_shared<FixedDiskSpace>(0);
    auto storage = MakeStorage(1, space);
    const FullDisk full(0);
    auto queued = storage.IO().WriteAsync(Logical(), BytesOf("queued"));
    const auto direct = storage.IO().Write(Logical(), BytesOf("direct"));
    ASSERT_TRUE(queued.WaitFor(std::chrono::seconds(5)));
    EXPECT_EQ(queued.Result().FailureReason, WriteFailureReason::OutOfDiskSpace);
    EXPECT_EQ(direct.FailureReason, WriteFailureReason::OutOfDiskSpace);
}

TEST_F(WriteFailureTest, TheReportAsksTheFreeSpaceOnTheMainThread) {
    auto space = std::make_shared<FixedDiskSpace>(512);
    LocalStorageServices services{space, nullptr, Data.string()};
    auto analytic = std::make_shared<AnalyticEvents>(services);
    const auto failure =
        WriteResult::FromFailure(WriteFailureReason::Undefined, Logical(), StorageError{"boom", "at x"});
    auto task = analytic->SendWriteFailureAsync(failure, Logical(), std::nullopt);
    EXPECT_FALSE(task.WaitFor(std::chrono::milliseconds(20)));  // waits for the main thread
    EXPECT_EQ(space->Asked, 0);
    const auto reports = Reports();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(space->LastThread, std::this_thread::get_id());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["message"], "failure: Undefined | available: 0.50 KB | file size: undefined | boom | at x");

    // Cancelled writes are not reported; the task is done at once.
    const auto cancelled = WriteResult::FromFailure(WriteFailureReason::OperationCanceled, Logical(), std::nullopt);
    EXPECT_TRUE(analytic->SendWriteFailureAsync(cancelled, Logical(), 3).IsCompleted());
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(WriteFailureTest, TheAsynchronousFreeSpaceCheckAsksOnTheMainThread) {
    WriteFile("save_back00", "older");
    auto space = std::make_shared<FixedDiskSpace>(100);
    auto analytic = std::make_shared<AnalyticEvents>(LocalStorageServices{space, nullptr, Data.string()});
    RingCache rings(1, analytic.get());
    int notified = 0;
    DataWriter writer({1, analytic.get(), DataRemover(analytic.get()), Disk(space), [&] { ++notified; }, &rings});
    const auto path = PathData::Create(Logical());
    struct Case {
        const char* name;
        size_t size;
        bool hasSpace;
    };
    for (const Case& c : {Case{"free equals size", 100, true}, Case{"one byte short", 101, false}}) {
        SCOPED_TRACE(c.name);
        auto check = writer.HasFreeSpace(path, c.size);
        EXPECT_FALSE(check.WaitFor(std::chrono::milliseconds(20)));  // waits for the main thread
        EXPECT_EQ(notified, 0);
        Core::MainThreadDispatcher::DrainQueue();
        ASSERT_TRUE(check.WaitFor(std::chrono::seconds(5)));
        EXPECT_EQ(space->LastThread, std::this_thread::get_id());
        EXPECT_EQ(check.Result().HasFreeSpace, c.hasSpace);
        if (!c.hasSpace) {
            EXPECT_EQ(check.Result().FailedResult.FailureReason, WriteFailureReason::OutOfDiskSpace);
            EXPECT_EQ(check.Result().FailedResult.BackupsRing.GetLatest(), (Data / "save_back00").string());
        }
    }
    EXPECT_EQ(notified, 1);

    // A main-thread queue cleared before it ran ends the question as
    // cancelled instead of never.
    auto dropped = Disk(space).GetAvailableBytesAsync();
    Core::MainThreadDispatcher::Clear();
    ASSERT_TRUE(dropped.WaitFor(std::chrono::seconds(5)));
    EXPECT_TRUE(dropped.IsCanceled());
}

TEST_F(WriteFailureTest, FailedBackgroundTasksAreReportedAndPassedOn) {
    auto analytic = std::make_shared<AnalyticEvents>(LocalStorageServices{nullptr, nullptr, Data.string()});
    Engine::TaskSource<int> failing;
    Engine::TaskSource<int> fine;
    Engine::TaskSource<int> cancelled;
    auto failed = CatchAndLogFaulted(failing.GetTask(), analytic);
    auto succeeded = CatchAndLogFaulted(fine.GetTask(), analytic);
    auto stopped = CatchAndLogFaulted(cancelled.GetTask(), analytic);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("disk gone")));
    fine.TrySetResult(4);
    cancelled.TrySetCanceled();
    failed.Wait();
    succeeded.Wait();
    stopped.Wait();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(succeeded.Result(), 4);
    EXPECT_TRUE(stopped.IsCanceled());
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["reason"], "unexpected_task_exception");
    EXPECT_EQ(reports[0]["message"].get<std::string>().rfind("disk gone | ", 0), 0u);
    EXPECT_FALSE(reports[0].contains("source"));
}

// A record's folder lies deeper than the system's names reach (ENAMETOOLONG): the data folder
// refuses writes as a whole, so the write fails as on a full disk (reported, told by the storage
// notice) instead of throwing out of the caller; the queued write's task ends with the failure.
// A file in a folder's place still throws (FolderThatCannotBeMadeFailsTheTaskAndReleasesThePath).
TEST_F(WriteFailureTest, AFolderTooDeepForItsNamesFailsTheWriteLikeAFullDisk) {
    Engine::StorageNotice::Reset();
    auto storage = MakeStorage(1);
    std::filesystem::path deep = Data;
    while (deep.native().size() < 4200) deep /= std::string(200, 'd');
    const std::string path = (deep / "save").string();

    WriteResult written;
    ASSERT_NO_THROW(written = storage.IO().Write(path, BytesOf("x")));
    EXPECT_FALSE(written.IsSuccess);
    EXPECT_EQ(written.FailureReason, WriteFailureReason::Undefined);
    auto queued = storage.IO().WriteAsync(path, BytesOf("y"));
    queued.Wait();
    ASSERT_FALSE(queued.IsFaulted());
    EXPECT_FALSE(queued.Result().IsSuccess);
    EXPECT_EQ(WriteFailureReports().size(), 2u);
    EXPECT_GE(Engine::StorageNotice::RefusedCount(), 2);

    EXPECT_TRUE(storage.IO().Write(Logical(), BytesOf("z")).IsSuccess) << "a record that fits is still written";
    Engine::StorageNotice::Reset();
}

}  // namespace
}  // namespace Quillfern::LocalData
