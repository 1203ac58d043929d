/*
 * Drives LazyDataWrapper through a small ProfileWrapper: new records, fallback to older copies,
 * deletion, refused names and failed writes. Data() reads the disk on first use and then keeps the
 * record, so copies are planted with WriteFile before that call, and a second wrapper is used to
 * see what was written. The tests then compare the record, the wrapper's two counters and the
 * order of the reports. An asynchronous write that returns a failed result ends its task only in a
 * main-thread drain, while one that throws ends it without a drain.
 */
#include "sdk/persistence/storage/data_wrapper.h"

#include <gtest/gtest.h>

#include "engine/platform/testing/full_disk.h"
#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::LocalData {
namespace {

struct Profile {
    // The default of 10 marks a newly created record; the copies planted by the tests hold other
    // values.
    int Coins = 10;
};

// Stores "P<coins>"; anything else does not deserialize. A negative coin
// count is repaired on read.
class ProfileWrapper : public LazyDataWrapper<Profile> {
public:
    // Empty bytes make a write fail with DataIsEmpty without touching the disk setup. Being
    // negative does not matter, since the repair runs on reads only.
    static constexpr int EmptyForm = -999;  // serializes to no bytes
    // Counts records that came from disk; one made by Create does not pass through
    // ValidateDataAfterRead.
    int Validated = 0;
    int WriteFailures = 0;

protected:
    Profile Create() override { return {}; }
    bool TryDeserialize(const std::vector<uint8_t>& bytes, Profile& out) override {
        // Emptiness is tested first because bytes[0] needs at least one byte.
        if (bytes.empty() || bytes[0] != 'P') {
            return false;
        }
        out.Coins = std::stoi(std::string(bytes.begin() + 1, bytes.end()));
        return true;
    }
    std::vector<uint8_t> Serialize(const Profile& p) override {
        if (p.Coins == EmptyForm) {
            return {};
        }
        const std::string text = "P" + std::to_string(p.Coins);
        return {text.begin(), text.end()};
    }
    void ValidateDataAfterRead(Profile& p) override {
        ++Validated;
        // Runs after the bytes deserialized, so a negative count is repaired in place and does not
        // cause a fallback to an older copy.
        p.Coins = std::max(p.Coins, 0);
    }
    void OnWriteFailed(const WriteResult&) override { ++WriteFailures; }
};

class DataWrapperTest : public Testing::StorageFixture {};

TEST_F(DataWrapperTest, NoCopyGivesANewRecordWithoutReports) {
    auto storage = MakeStorage(1);
    auto wrapper = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "profile");
    EXPECT_EQ(wrapper->Data().Coins, 10);
    // Without a copy on disk, the wrapper calls Create directly: nothing is read, validated or
    // reported.
    EXPECT_EQ(wrapper->Validated, 0);
    EXPECT_FALSE(wrapper->IsExistsOnDisk());
    EXPECT_TRUE(Reports().empty());
    wrapper->Data().Coins = 33;
    ASSERT_TRUE(wrapper->Write().IsSuccess);
    // The first wrapper would answer from its kept record; a new one has to read "P33" back from
    // disk.
    auto again = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "profile");
    EXPECT_EQ(again->Data().Coins, 33);
    EXPECT_EQ(again->Validated, 1);
}

TEST_F(DataWrapperTest, UndeserializableNewestCopyFallsBackToAnOlderRecord) {
    auto storage = MakeStorage(1);
    WriteFile("profile_back00", "P-5");
    WriteFile("profile_back01", "garbage");
    auto wrapper = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "profile");
    EXPECT_EQ(wrapper->Data().Coins, 0);  // read -5, repaired
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"deserialization_failure", "restore_backup_success"}));
    // The main failure is None because the newest copy was read without error; only its content
    // did not deserialize.
    EXPECT_EQ(Reports()[1]["message"], "main failure: None  | ");
}

TEST_F(DataWrapperTest, ThreeCopiesEachFailingDifferently) {
    // All three copies must be in reach with this setting, as the expected 7 comes from the
    // oldest, 00.
    auto storage = MakeStorage(2);
    WriteFile("profile_back00", "P7");
    WriteFile("profile_back01", "garbage");
    WriteFile("profile_back02", "");
    auto wrapper = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "profile");
    EXPECT_EQ(wrapper->Data().Coins, 7);
    // Two fallbacks in a row. Copy 02 is empty, so the read itself falls back to 01, giving the
    // first two reports. The bytes of 01 are "garbage", so the wrapper goes on to 00, giving the
    // other two.
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"read_failure", "restore_backup_success",
                                                         "deserialization_failure", "restore_backup_success"}));
}

TEST_F(DataWrapperTest, NoCopyDeserializesSoOnReadFailedDecides) {
    auto storage = MakeStorage(1);
    WriteFile("profile_back00", "bad");
    WriteFile("profile_back01", "worse");
    auto wrapper = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "profile");
    // The default OnReadFailed calls Create, so the value is that of a new record although two
    // files exist.
    EXPECT_EQ(wrapper->Data().Coins, 10);
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"deserialization_failure", "restore_backup_failure",
                                                         "all_backups_restore_failure"}));
}

TEST_F(DataWrapperTest, DeleteForgetsTheRecordAndTheCopies) {
    auto storage = MakeStorage(1);
    auto wrapper = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "profile");
    wrapper->Data().Coins = 50;
    // A successful write ends its task without the main thread, so waiting here works. A failed
    // one would need DrainQueue first.
    ASSERT_TRUE(wrapper->WriteAsync().Result().IsSuccess);
    wrapper->Delete();
    EXPECT_FALSE(wrapper->IsExistsOnDisk());
    // Delete dropped the kept record of 50 and the copies, so Data() starts again with Create.
    EXPECT_EQ(wrapper->Data().Coins, 10);
}

TEST_F(DataWrapperTest, EmptyNamesAreRefusedAndReported) {
    auto storage = MakeStorage(1);
    try {
        (void)storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "");
        FAIL();
    } catch (const Core::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "directory or file name is null or empty. Dir: " + Data.string() + ", file: ");
    }
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["reason"], "incorrect_path_on_data_wrapper_creation");
}

TEST_F(DataWrapperTest, FileNamesThatLeaveTheDirectoryAreRefused) {
    auto storage = MakeStorage(1);
    // The third name goes down one folder and up two, so it leaves the directory. The last is
    // given its length of 8 because a plain literal would end at the NUL and become the valid name
    // "pro".
    const std::vector<std::string> refused = {"/tmp/profile", "../profile", "a/../../profile", "..",
                                              std::string("pro\0file", 8)};
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)storage.CreateDataWrapper<ProfileWrapper>(Data.string(), name), Core::ArgumentException);
    }
    // One report for each refused name, so none is refused silently.
    EXPECT_EQ(Reports().size(), refused.size());
    // A name in a subfolder of the directory, or with dots inside, is fine.
    for (const std::string name : {"sub/profile", "..profile", "a..b/c"}) {
        auto wrapper = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), name);
        // No test code makes the folders "sub" or "a..b", so the write has to create them.
        ASSERT_TRUE(wrapper->Write().IsSuccess);
        EXPECT_EQ(wrapper->FullPath(), (Data / name).string());
    }
}

TEST_F(DataWrapperTest, FailedWritesRunOnWriteFailedAsyncOnesOnTheMainThread) {
    auto storage = MakeStorage(1);
    auto wrapper = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "profile");
    wrapper->Data().Coins = ProfileWrapper::EmptyForm;
    // A synchronous write calls OnWriteFailed before it returns, so the count is 1 without a
    // drain.
    EXPECT_EQ(wrapper->Write().FailureReason, WriteFailureReason::DataIsEmpty);
    EXPECT_EQ(wrapper->WriteFailures, 1);

    auto task = wrapper->WriteAsync();
    // The task ends only after OnWriteFailed ran in a main-thread drain.
    EXPECT_FALSE(task.WaitFor(std::chrono::milliseconds(50)));
    EXPECT_EQ(wrapper->WriteFailures, 1);
    // Must come before Result(): this thread is the one that runs the queued step ending the task,
    // so waiting first would never finish.
    Core::MainThreadDispatcher::DrainQueue();
    EXPECT_EQ(task.Result().FailureReason, WriteFailureReason::DataIsEmpty);
    EXPECT_EQ(wrapper->WriteFailures, 2);
}

// A latest write refused on the worker is the write's failure: reported, OnWriteFailed run on the
// main thread before its task ends, the record kept in memory.
TEST_F(DataWrapperTest, ALatestWriteRefusedByTheDiskIsReportedOnTheMainThread) {
    auto storage = MakeStorage(1);
    auto wrapper = storage.CreateDataWrapper<ProfileWrapper>(Data.string(), "profile");
    wrapper->Data().Coins = 1234567;
    // Declared outside the block because the task is examined after the full disk is gone.
    std::optional<Engine::Task<WriteResult>> task;
    {
        // Has to stay alive until the worker has tried the write. The IsExistsOnDisk call inside
        // the block holds the scope open until then.
        Engine::Testing::FullDisk full(4);
        task = wrapper->WriteLatestAsync();
        EXPECT_FALSE(wrapper->IsExistsOnDisk());  // waits for the queued write
    }
    EXPECT_FALSE(task->WaitFor(std::chrono::milliseconds(20)));
    EXPECT_EQ(wrapper->WriteFailures, 0);
    Core::MainThreadDispatcher::DrainQueue();
    EXPECT_FALSE(task->Result().IsSuccess);
    EXPECT_EQ(wrapper->WriteFailures, 1);
    // A failed write leaves the kept record alone, so the same value can be written again later.
    EXPECT_EQ(wrapper->Data().Coins, 1234567);
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"write_failure"}));
}

TEST_F(DataWrapperTest, AsyncWriteWhoseFolderCannotBeMadeFailsItsTask) {
    auto storage = MakeStorage(1);
    WriteFile("blocker", "x");
    // The directory given is a regular file, so no folder can be made at that path.
    auto wrapper = storage.CreateDataWrapper<ProfileWrapper>((Data / "blocker").string(), "profile");
    auto task = wrapper->WriteAsync();
    // No drain is needed: an exception is passed straight to the task, and OnWriteFailed is not
    // called, as there is no WriteResult to give it.
    task.Wait();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"unexpected_task_exception"}));
}

}  // namespace
}  // namespace Quillfern::LocalData
