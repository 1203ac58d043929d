#include "engine/platform/file_system_async.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/platform/file_system.h"
#include "engine/platform/testing/temp_dir.h"

namespace Engine {
namespace {

class FileSystemAsyncTest : public ::testing::Test {
protected:
    Testing::TempDir temp{"hd_fsa"};
    std::string dir = temp.Str();
    ThreadPool pool{2};
};

TEST_F(FileSystemAsyncTest, WritesAndReadsLargeFilesInChunks) {
    std::vector<std::uint8_t> bytes(FileSystemAsync::ReadChunkBytes * 2 + 17);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
    const std::string path = dir + "/big";
    FileSystemAsync::WriteAllBytesAsync(path, bytes, {}, pool).Result();
    EXPECT_EQ(FileSystemAsync::ReadAllBytesAsync(path, {}, pool).Result(), bytes);
}

TEST_F(FileSystemAsyncTest, FailuresCarryTheCause) {
    auto missing = FileSystemAsync::ReadAllBytesAsync(dir + "/none", {}, pool);
    missing.Wait();
    ASSERT_TRUE(missing.IsFaulted());
    try {
        std::rethrow_exception(missing.Exception());
    } catch (const FileSystemError& e) {
        EXPECT_EQ(e.Errno(), ENOENT);
    }
    auto noFolder = FileSystemAsync::WriteAllBytesAsync(dir + "/no/such/file", {1, 2}, {}, pool);
    noFolder.Wait();
    EXPECT_TRUE(noFolder.IsFaulted());
}

// A link or a FIFO planted at the file's or the staged file's name: the write neither goes
// through the link nor waits on the FIFO, and a FIFO read is refused unread.
TEST_F(FileSystemAsyncTest, PlantedLinksAndFIFOsAreNeitherWrittenThroughNorWaitedOn) {
    const std::string outside = dir + "/outside";
    ASSERT_TRUE(FileSystem::WriteAllText(outside, "outside").Ok());
    std::filesystem::create_symlink(outside, dir + "/linked.part");
    std::filesystem::create_symlink(outside, dir + "/linked");
    FileSystemAsync::WriteAllBytesAsync(dir + "/linked", {'n', 'e', 'w'}, {}, pool).Result();
    std::string text;
    ASSERT_TRUE(FileSystem::ReadAllText(outside, text).Ok());
    EXPECT_EQ(text, "outside");
    EXPECT_EQ(std::filesystem::symlink_status(dir + "/linked").type(), std::filesystem::file_type::regular);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir + "/linked.part")));

    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    auto read = FileSystemAsync::ReadAllBytesAsync(dir + "/fifo", {}, pool);
    read.Wait();
    ASSERT_TRUE(read.IsFaulted());
    try {
        std::rethrow_exception(read.Exception());
    } catch (const FileSystemError& e) {
        EXPECT_EQ(e.Errno(), EINVAL);
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
}

TEST_F(FileSystemAsyncTest, CancelledWriteCreatesNoFileAndKeepsTheOldOne) {
    CancellationTokenSource cts;
    cts.Cancel();
    const std::string path = dir + "/cancelled";
    ASSERT_TRUE(FileSystem::WriteAllText(path, "old").Ok());
    // Cancelled before it starts: the task is cancelled and the file untouched.
    auto early = FileSystemAsync::WriteAllBytesAsync(path, {1}, cts.Token(), pool);
    EXPECT_TRUE(early.IsCanceled());
    EXPECT_TRUE(FileSystem::FileExists(path));

    // Cancelled after queuing, before the worker picks the write up: no file
    // is created.
    CancellationTokenSource during;
    std::vector<std::uint8_t> big(FileSystemAsync::WriteChunkBytes * 64);
    ThreadPool single(1);
    single.Enqueue([&] { during.Cancel(); });  // runs before the write job on this one worker
    auto late = FileSystemAsync::WriteAllBytesAsync(dir + "/partial", std::move(big), during.Token(), single);
    late.Wait();
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_FALSE(FileSystem::Exists(dir + "/partial"));
}

}  // namespace
}  // namespace Engine
