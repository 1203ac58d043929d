#include "engine/platform/data_folder_lock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/testing/temp_dir.h"

namespace Engine {
namespace {

// A child process that takes the lock of `folder`, says so through a pipe
// and then waits to be killed.
pid_t HoldInChild(const std::string& folder) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const char answer = DataFolderLock::Acquire(folder) ? 'y' : 'n';
        (void)::write(ready[1], &answer, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    const bool took = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
    if (!took && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

TEST(DataFolderLockTest, ASecondProcessIsRefusedUntilTheHolderDies) {
    Testing::TempDir dir("data_folder_lock");
    const std::string folder = (dir.Path() / "data").string();  // made by the holder
    const pid_t holder = HoldInChild(folder);
    ASSERT_GT(holder, 0);
    EXPECT_TRUE(DataFolderLock::IsHeldElsewhere(folder));

    const auto refused = DataFolderLock::Acquire(folder);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.ErrorMessage(), "the data folder " + folder +
                                          " is in use by another copy of the game; quit that copy first, or start "
                                          "this one with --data-dir and another folder");

    // Killed, it cannot unlock: the kernel does.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_FALSE(DataFolderLock::IsHeldElsewhere(folder));
    ASSERT_TRUE(DataFolderLock::Acquire(folder).Ok());
    EXPECT_TRUE(DataFolderLock::Acquire(folder).Ok()) << "taken again by its holder";
}

TEST(DataFolderLockTest, ALinkInTheLockFilesPlaceIsRefused) {
    Testing::TempDir dir("data_folder_lock");
    const auto target = dir.Path() / "outside";
    std::filesystem::create_symlink(target, dir.Path() / DataFolderLock::FileName);
    const auto refused = DataFolderLock::Acquire(dir.Str());
    ASSERT_FALSE(refused.Ok());
    EXPECT_NE(refused.ErrorMessage().find(DataFolderLock::FileName), std::string::npos) << refused.ErrorMessage();
    EXPECT_FALSE(std::filesystem::exists(target));
}

// A folder that takes no writes cannot be written over by a second copy: too deep for its
// names, it cannot even be made, and the game still starts on it (the notice says the rest).
TEST(DataFolderLockTest, AFolderThatTakesNoWritesIsUsedUnlocked) {
    Testing::TempDir dir("data_folder_lock");
    std::string deep = dir.Str();
    while (deep.size() < 5000) deep += "/" + std::string(200, 'd');
    EXPECT_TRUE(DataFolderLock::Acquire(deep).Ok());
    EXPECT_FALSE(DataFolderLock::IsHeldElsewhere(deep));
}

}  // namespace
}  // namespace Engine
