/*
 * Tests the preference store against real files in a temporary folder. The fixture points the
 * process-wide map at a path there, and calling UseFile again on that path stands for a restart:
 * it drops what was not written and reads the disk. Tests set values, let a flush, a quit or the
 * worker pool write them, then reload and compare. Failure cases put a damaged, unreadable or odd
 * file in place first and check both the report and what stays on disk.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/frame_pump.h"
#include "engine/platform/file_system.h"
#include "engine/platform/storage_notice.h"
#include "engine/platform/testing/temp_dir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The map outlives each test, so without the UseFile call unsaved values of the previous test
    // would still be in it.
    void SetUp() override {
        fs::remove_all(dir);  // the store makes its folder itself
        PreferenceStore::UseFile(file);
    }
    Testing::TempDir temp{"hd_prefs"};
    fs::path dir = temp.Path() / "data";
    std::string file = (dir / PreferenceStore::FileName).string();
};

TEST_F(PreferenceStoreTest, InstancesShareOneMapThatSurvivesAReload) {
    PreferenceStore a;
    PreferenceStore b;
    EXPECT_EQ(a.GetString("ThemeManager.Data"), std::nullopt);
    a.SetString("ThemeManager.Data", R"({"theme":"dark"})");
    a.SetString("empty", "");
    a.SetString("unicode", "Ünïcödé ☃");
    EXPECT_EQ(b.GetString("ThemeManager.Data"), R"({"theme":"dark"})");
    EXPECT_TRUE(b.HasKey("empty")) << "an empty value is still a key";
    EXPECT_EQ(b.GetString("empty"), "");
    b.SetString("gone", "x");
    b.DeleteKey("gone");
    b.DeleteKey("never there");
    EXPECT_FALSE(a.HasKey("gone"));

    ASSERT_TRUE(a.Flush().Ok());
    EXPECT_TRUE(FileSystem::FileExists(file)) << "the folder is made on demand";
    // Set after the flush and never written, so the reload must lose it while the earlier keys
    // come back.
    a.SetString("unsaved", "1");
    PreferenceStore::UseFile(file);  // reload from disk, as at the next start
    PreferenceStore c;
    EXPECT_EQ(c.GetString("ThemeManager.Data"), R"({"theme":"dark"})");
    EXPECT_EQ(c.GetString("unicode"), "Ünïcödé ☃");
    EXPECT_TRUE(c.HasKey("empty"));
    EXPECT_FALSE(c.HasKey("unsaved"));

    c.DeleteAll();
    EXPECT_FALSE(a.HasKey("unicode"));
    // The empty map has to be written too, or the reload would bring the old keys back from the
    // file.
    ASSERT_TRUE(c.Flush().Ok());
    PreferenceStore::UseFile(file);
    EXPECT_FALSE(PreferenceStore().HasKey("ThemeManager.Data"));
}

TEST_F(PreferenceStoreTest, QuitFlushesAndADamagedFileIsKeptAside) {
    {
        // No Flush is called in this block: the value reaches the disk through NotifyQuit on the
        // pump's world.
        FramePump pump;
        PreferenceStore::FlushOnQuit();
        PreferenceStore().SetString("k", "v");
        pump.GetWorld().NotifyQuit();
    }
    PreferenceStore::UseFile(file);
    EXPECT_EQ(PreferenceStore().GetString("k"), "v");
    EXPECT_EQ(PreferenceStore::LoadProblem(), std::nullopt) << "a clean load has nothing to report";

    // Each damaged load keeps its own copy; none overwrites an earlier one.
    const struct {
        const char* name;
        const char* text;
        // Depends on the row's place in the table: the first damaged file takes .bad, the second
        // finds that name taken and gets .bad.1, the third .bad.2.
        const char* kept;
    } damaged[] = {{"not json", "{\"k\": ", ".bad"},
                   {"not an object", "[1,2]", ".bad.1"},
                   {"not strings", "{\"k\": 5}", ".bad.2"}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(FileSystem::WriteAllText(file, d.text).Ok());
        PreferenceStore::UseFile(file);
        // In the third row k exists but holds a number. One value that is not a string makes the
        // whole file count as damaged.
        EXPECT_FALSE(PreferenceStore().HasKey("k"));
        EXPECT_FALSE(FileSystem::Exists(file));
        const auto problem = PreferenceStore::LoadProblem();
        ASSERT_TRUE(problem.has_value()) << "the damage is there for the app to report";
        EXPECT_NE(problem->find(file + d.kept), std::string::npos) << *problem;
        EXPECT_TRUE(PreferenceStore().Flush().Ok());
    }
    PreferenceStore::UseFile(file);
    EXPECT_EQ(PreferenceStore::LoadProblem(), std::nullopt) << "the file written after the damage loads cleanly";
    // Checked after all three loads, so a later copy written over an earlier one would show here
    // as the wrong text.
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        std::string kept;
        ASSERT_TRUE(FileSystem::ReadAllText(file + d.kept, kept).Ok());
        EXPECT_EQ(kept, d.text);
    }
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    fs::create_directories(dir);
    {
        PreferenceStore().SetString("coins", "500");
        ASSERT_TRUE(PreferenceStore().Flush().Ok());
    }
    std::string before;
    ASSERT_TRUE(FileSystem::ReadAllText(file, before).Ok());
    // The reader runs in a child without the right to read the file (root
    // reads everything, so the child gives that up first).
    fs::permissions(file, fs::perms::none);
    // A child that gave up root is another user and must still get through both folders. Full
    // rights on dir also mean that a rename over the file would succeed, so it is the store's own
    // refusal that is tested.
    fs::permissions(temp.Path(), fs::perms::all);
    fs::permissions(dir, fs::perms::all);
    // The child reports through its exit code, since a failed expectation there would not reach
    // the parent's result. It leaves by _exit so that exit handlers and output buffers copied from
    // the parent do not run a second time.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Group first: once the user is no longer root, the process may not change its group.
        // Without root this is skipped, as the cleared mode already stops the file's owner.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
        PreferenceStore::UseFile(file);
        PreferenceStore store;
        if (store.HasKey("coins")) ::_exit(11);
        // Flush writes when something changed, so without this there would be nothing to refuse.
        store.SetString("volume", "3");
        const Result<void> status = store.Flush();
        if (status.Ok()) ::_exit(12);
        if (status.ErrorMessage().find(file) == std::string::npos) ::_exit(13);
        ::_exit(0);
    }
    int wait = 0;
    ASSERT_EQ(::waitpid(child, &wait, 0), child);
    EXPECT_TRUE(WIFEXITED(wait));
    EXPECT_EQ(WEXITSTATUS(wait), 0)
        << "10 setuid, 11 read anyway, 12 flushed over the file, 13 message without the path";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    std::string after;
    ASSERT_TRUE(FileSystem::ReadAllText(file, after).Ok());
    EXPECT_EQ(after, before);
}

// An endless device or a FIFO in the file's place is refused unread (a FIFO
// would block the start until a writer came), and never written over.
TEST_F(PreferenceStoreTest, ADeviceOrFIFOInTheFilesPlaceIsUnreadableNotReadForever) {
    for (const char* kind : {"device", "fifo"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (std::string(kind) == "device") {
            fs::create_symlink("/dev/zero", file);
        } else {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        PreferenceStore::UseFile(file);
        EXPECT_FALSE(PreferenceStore().HasKey("coins"));
        const auto problem = PreferenceStore::LoadProblem();
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find("not a regular file"), std::string::npos) << *problem;
        PreferenceStore().SetString("volume", "3");
        EXPECT_FALSE(PreferenceStore().Flush().Ok()) << "never written over";
        // symlink_status looks at the link itself, where status would follow it to the device. A
        // file renamed over the path would show as a regular one.
        EXPECT_EQ(fs::symlink_status(file).type(),
                  std::string(kind) == "device" ? fs::file_type::symlink : fs::file_type::fifo);
    }
}

TEST_F(PreferenceStoreTest, TemporaryFilesOfKilledFlushesAreSweptAtLoad) {
    fs::create_directories(dir);
    for (const char* name : {"preferences.json.tmp-1-2-3", "preferences.json.tmp-99-1-5"}) {
        ASSERT_TRUE(FileSystem::WriteAllText((dir / name).string(), "{\"half").Ok());
    }
    // Belongs to another file, so the sweep must match the preferences file's name and not just
    // the .tmp- part.
    ASSERT_TRUE(FileSystem::WriteAllText((dir / "other.json.tmp-1-2-3").string(), "x").Ok());
    PreferenceStore::UseFile(file);
    EXPECT_EQ(FileSystem::ListFiles(dir.string()), std::vector<std::string>{(dir / "other.json.tmp-1-2-3").string()});
}

// The file's values as they stand on disk (empty while it is missing or half-written).
std::map<std::string, std::string> OnDisk(const std::string& file) {
    std::string text;
    if (!FileSystem::ReadAllText(file, text).Ok()) return {};
    // With exceptions off, half-written text gives a discarded value, for which is_object is
    // false, so it ends as an empty map like a missing file.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return {};
    return json.get<std::map<std::string, std::string>>();
}

TEST_F(PreferenceStoreTest, WrittenOnChangeEachChangeReachesTheFileWithoutAFlush) {
    PreferenceStore::WriteOnChange();
    PreferenceStore store;
    store.SetString("DrawMode", "3");
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    // Changes made while a write runs go out with the next one, the last value last.
    for (int i = 0; i <= 200; ++i) store.SetString("counter", std::to_string(i));
    // Comparing whole maps makes the loop below wait past intermediate writes, such as one that
    // still holds counter 57.
    const std::map<std::string, std::string> expected{{"DrawMode", "3"}, {"counter", "200"}};
    // Writes land on a pool thread at no fixed moment, hence the polling. This one deadline covers
    // both waits.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (OnDisk(file) != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(OnDisk(file), expected) << "a process killed now would keep every change";

    store.DeleteAll();
    while (!OnDisk(file).empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(OnDisk(file).empty()) << "deleting every key is a change too";
    // Waits for a running write, so none can pick up the value set next.
    PreferenceStore::StopWritingOnChange();

    store.SetString("after", "1");
    PreferenceStore::UseFile(file);
    EXPECT_FALSE(PreferenceStore().HasKey("after")) << "once stopped, only a flush writes";
}

// A folder so deep that the file's name fits but its temporary copy's does not: every write on
// change fails, and the failure is said on standard error once, not at every change nor again by
// the quit's flush.
TEST_F(PreferenceStoreTest, WritesOnChangeThatKeepFailingAreSaidOnce) {
    fs::path deep = dir;
    while (deep.native().size() < 3850) deep /= std::string(200, 'd');
    // Brings deep to exactly 4070 characters. The loop leaves 3850 to 4050, so this last name has
    // 219 to 19 characters, within the usual 255 for one name. Adding /preferences.json gives
    // 4087, which fits Linux's path limit of 4096 including the terminating zero; a temporary
    // suffix such as .tmp-1-2-3 makes it 4097, which does not.
    deep /= std::string(4070 - deep.native().size() - 1, 'd');
    fs::create_directories(deep);
    PreferenceStore::UseFile((deep / PreferenceStore::FileName).string());
    PreferenceStore::WriteOnChange();
    ::testing::internal::CaptureStderr();
    PreferenceStore store;
    {
        FramePump pump;
        PreferenceStore::FlushOnQuit();
        for (int i = 0; i < 4; ++i) {
            store.SetString("counter", std::to_string(i));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // each change meets its own write
        }
        // Stopped before the quit, so the flush made by NotifyQuit is the one write attempt still
        // to come.
        PreferenceStore::StopWritingOnChange();
        pump.GetWorld().NotifyQuit();  // what failed to be written is still to write
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    for (std::size_t at = said.find("preferences: "); at != std::string::npos; at = said.find("preferences: ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << said;
    EXPECT_EQ(store.GetString("counter"), "3") << "the value stays in memory";
    // The refusal state is process-wide as well; clearing it lets later tests meet a first refusal
    // again.
    StorageNotice::Reset();
}

TEST_F(PreferenceStoreTest, UnwritableFolderIsReported) {
    fs::create_directories(dir);
    const std::string blocked = (dir / "blocker").string();
    ASSERT_TRUE(FileSystem::WriteAllText(blocked, "file, not folder").Ok());
    // Uses a regular file as a folder. That fails for root too, which taking away write permission
    // would not ensure.
    PreferenceStore::UseFile(blocked + "/preferences.json");
    PreferenceStore store;
    store.SetString("k", "v");
    const Result<void> status = store.Flush();
    EXPECT_FALSE(status.Ok());
    EXPECT_NE(status.ErrorMessage().find("blocker"), std::string::npos) << status.ErrorMessage();
    EXPECT_EQ(store.GetString("k"), "v") << "the value stays in memory";
}

}  // namespace
}  // namespace Engine
