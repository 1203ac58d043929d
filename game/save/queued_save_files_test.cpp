#include "game/save/queued_save_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/save/recording_reporter.h"
#include "game/save/testing/preferences_sandbox.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Harrowdeck::Core::Data {
namespace {

namespace fs = std::filesystem;

// The game's data provider over queued writes on the real backed-up storage in a fresh folder.
class QueuedSavesTest : public ::testing::Test {
protected:
    QueuedSavesTest()
        : root(fs::temp_directory_path() / ("hd_save_queued_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(root);
    }
    ~QueuedSavesTest() override {
        Quillfern::Core::MainThreadDispatcher::Clear();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::unique_ptr<Quillfern::LocalData::LocalStorage> Storage() const {
        Quillfern::LocalData::LocalStorageServices services;
        services.PersistentDataPath = root.string();
        return std::make_unique<Quillfern::LocalData::LocalStorage>(Quillfern::LocalData::LocalStorageConfig::Create(1),
                                                                    services);
    }
    fs::path SaveDir() const { return root / "save"; }
    std::size_t CopiesOf(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& entry : fs::directory_iterator(SaveDir()))
            n += entry.path().filename().string().rfind(key + "_back", 0) == 0 ? 1 : 0;
        return n;
    }
    // The value under `key` as a new run reads it from the disk.
    std::int32_t ReadInNewRun(const std::string& key) {
        auto storage = Storage();
        LocalStorageSaveFiles files(storage->IO());
        DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
        return provider.GetValue<std::int32_t>(key, -1);
    }

    fs::path root;
    Testing::PreferencesSandbox prefs;
    RecordingReporter reporter;
};

TEST_F(QueuedSavesTest, ReadsSeeTheNewestSaveAtOnceAndEverySaveLandsByForceSaveOrTheEndOfTheRun) {
    auto storage = Storage();
    {
        QueuedSaveFiles files(storage->IO(), reporter.Lazy());
        DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
        for (int v = 1; v <= 20; ++v) {
            provider.SetValue<std::int32_t>("coins", v);
            ASSERT_EQ(provider.GetValue<std::int32_t>("coins", 0), v) << "a read never sees an older save";
            ASSERT_TRUE(provider.HasKey("coins"));
        }
        provider.ForceSave();
        EXPECT_EQ(files.PendingWrites(), 0u);
        EXPECT_EQ(ReadInNewRun("coins"), 20);
        EXPECT_EQ(CopiesOf("coins"), 2u) << "the ring keeps two whole copies";
        // A save right before the run ends, without ForceSave, still lands.
        provider.SetValue<std::int32_t>("coins", 21);
        provider.SetValue<std::int32_t>("gems", 5);
    }
    storage.reset();
    EXPECT_EQ(ReadInNewRun("coins"), 21);
    EXPECT_EQ(ReadInNewRun("gems"), 5);
    // A deletion waits for the key's queued writes: nothing comes back after it.
    storage = Storage();
    QueuedSaveFiles files(storage->IO(), reporter.Lazy());
    DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
    provider.SetValue<std::int32_t>("coins", 22);
    provider.Delete("coins");
    EXPECT_FALSE(provider.HasKey("coins"));
    files.Flush();
    EXPECT_EQ(ReadInNewRun("coins"), -1);
    EXPECT_TRUE(reporter.Reports.empty());
}

TEST_F(QueuedSavesTest, AWriteThatFailsOnTheWorkerIsReportedAndTheKeyReadsTheDiskAgain) {
    auto storage = Storage();
    QueuedSaveFiles files(storage->IO(), reporter.Lazy());
    DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
    provider.SetValue<std::string>("note", "kept");
    files.Flush();

    // No file may grow past 16 bytes: the queued copy fails to write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    provider.SetValue<std::string>("note", std::string(500, 'x'));
    files.Flush();
    ::setrlimit(RLIMIT_FSIZE, &old);

    ASSERT_FALSE(reporter.Reports.empty());
    bool reported = false;
    for (const auto& r : reporter.Reports) {
        reported = reported || (r.Reason == ExceptionReason::write_exception &&
                                r.Object == "SerializedDataProvider.SetValueByFullPath" &&
                                r.Source == (SaveDir() / "note").string() && r.Message.rfind("exception: ", 0) == 0);
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(provider.GetValue<std::string>("note", ""), "kept") << "the disk's value, as with a refused write";
}

TEST_F(QueuedSavesTest, AGroupOfChangesIsOnTheDiskWhenItsCommitReturns) {
    auto storage = Storage();
    QueuedSaveFiles files(storage->IO(), reporter.Lazy());
    DataProviderWrapper provider(files, SaveDir().string(), reporter.Lazy());
    provider.SetValue<std::int32_t>("coins", 1);
    provider.BeginAllOrNothing();
    provider.SetValue<std::int32_t>("coins", 2);
    provider.SetValue<std::int32_t>("gems", 3);
    ASSERT_TRUE(provider.EndAllOrNothing());
    EXPECT_EQ(files.PendingWrites(), 0u) << "the group's files and journal are written through";
    EXPECT_EQ(ReadInNewRun("coins"), 2);
    EXPECT_EQ(ReadInNewRun("gems"), 3);
    EXPECT_FALSE(fs::exists(SaveDir() / "%journal_back00"));
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
