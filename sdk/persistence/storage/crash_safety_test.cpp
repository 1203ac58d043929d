// A writer process is killed (SIGKILL) at random moments of many writes;
// every read afterwards must give a complete value that was written, never
// garbage and never nothing, since a good copy always existed, and never one
// older than the last write the writer saw succeed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::LocalData {
namespace {

// A value of `size` bytes: its sequence number, then a pattern derived from it.
std::vector<uint8_t> Value(uint32_t seq, size_t size) {
    std::vector<uint8_t> bytes(size);
    std::memcpy(bytes.data(), &seq, sizeof(seq));
    for (size_t i = sizeof(seq); i < size; ++i) {
        bytes[i] = static_cast<uint8_t>((seq * 31 + i) % 251);
    }
    return bytes;
}

bool IsWholeValue(const std::vector<uint8_t>& bytes, size_t size, uint32_t& seq) {
    if (bytes.size() != size) {
        return false;
    }
    std::memcpy(&seq, bytes.data(), sizeof(seq));
    return bytes == Value(seq, size);
}

class CrashSafety : public Testing::StorageFixture {};

TEST_F(CrashSafety, KilledWritersNeverLeaveAnUnreadableFile) {
    constexpr size_t Size = 256 * 1024;
    std::mt19937 random(12345);
    uint32_t lastSeen = 0;
    {
        auto storage = MakeStorage(1);
        ASSERT_TRUE(storage.IO().Write(Logical(), Value(0, Size)).IsSuccess);
    }
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const uint32_t start = (round + 1) * 100000;
        // The writer sends the sequence number of every write that returned
        // success (0 for a failed one); the first message starts the
        // parent's clock, so a slow start on a loaded machine still gets
        // killed in the middle of its writes.
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            auto storage = MakeStorage(1);
            for (uint32_t seq = start;; ++seq) {
                const uint32_t ack = storage.IO().Write(Logical(), Value(seq, Size)).IsSuccess ? seq : 0;
                (void)!write(acks[1], &ack, sizeof(ack));
            }
        }
        close(acks[1]);
        uint32_t acked = 0;
        const bool started = read(acks[0], &acked, sizeof(acked)) == static_cast<ssize_t>(sizeof(acked));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (uint32_t next = 0; read(acks[0], &next, sizeof(next)) == static_cast<ssize_t>(sizeof(next));) {
            acked = std::max(acked, next);
        }
        close(acks[0]);
        ASSERT_TRUE(started);

        auto storage = MakeStorage(1);
        const auto read = storage.IO().Read(Logical());
        ASSERT_TRUE(read.IsSuccess) << static_cast<int>(read.FailureReason);
        uint32_t seq = 0;
        ASSERT_TRUE(IsWholeValue(read.Bytes, Size, seq));
        EXPECT_GE(seq, acked);     // never older than a write that succeeded
        EXPECT_GE(seq, lastSeen);  // never an older value than one already read
        lastSeen = seq;
        for (auto older = read.GetBackups(); auto copy = older();) {
            uint32_t olderSeq = 0;
            EXPECT_TRUE(IsWholeValue(copy->Bytes, Size, olderSeq));
            EXPECT_LE(olderSeq, seq);
        }
        Core::MainThreadDispatcher::Clear();
    }
    EXPECT_GT(lastSeen, 0u);  // the writers did get to write
}

}  // namespace
}  // namespace Quillfern::LocalData
