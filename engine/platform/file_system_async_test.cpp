#include "engine/platform/file_system_async.h"

#include <gtest/gtest.h>

#include <cerrno>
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
