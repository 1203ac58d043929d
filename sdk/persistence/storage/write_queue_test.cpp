/*
 * Checks that ProcessingFiles runs one path's operations in order, leaves other paths free
 * meanwhile, and releases a path even when its operation fails. Some tests use a promise as a
 * gate, which holds the first operation on its worker while more are queued behind it. Operations
 * append their names to a list in the fixture, which is then compared with the queueing order.
 */
#include "sdk/persistence/storage/write_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quillfern::LocalData {
namespace {

using namespace std::chrono_literals;

// Only a guard against a hang: a correct queue answers at once.
constexpr auto Deadlock = 30s;

class WriteQueueTest : public ::testing::Test {
protected:
    // An operation that records its name once `gate` is open.
    std::function<int()> Recorded(const std::string& name, int value, std::shared_future<void> gate = {}) {
        return [this, name, value, gate] {
            // The wait comes before the lock, so an operation held at its gate does not keep
            // others from recording or Ran from reading. A default shared_future has no state and
            // must not be waited on, hence the valid() test.
            if (gate.valid()) gate.wait();
            std::lock_guard guard(_lock);
            _ran.push_back(name);
            return value;
        };
    }
    std::vector<std::string> Ran() {
        std::lock_guard guard(_lock);
        return _ran;
    }

    ProcessingFiles Queue;

private:
    std::mutex _lock;
    std::vector<std::string> _ran;
};

TEST_F(WriteQueueTest, OnePathRunsInQueueOrderWhileOtherPathsGoOn) {
    std::promise<void> open;
    const auto gate = open.get_future().share();
    auto a1 = Queue.RunInQueueAsync<int>("a", Recorded("a1", 1, gate));
    auto a2 = Queue.RunInQueueAsync<int>("a", Recorded("a2", 2));
    auto a3 = Queue.RunInQueueAsync<int>("a", Recorded("a3", 3));
    auto b1 = Queue.RunInQueueAsync<int>("b", Recorded("b1", 4));

    ASSERT_TRUE(b1.WaitFor(Deadlock)) << "a write of another file waited for a blocked one";
    EXPECT_EQ(b1.Result(), 4);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"b1"}));
    EXPECT_TRUE(Queue.HasPending("a"));
    // RunInQueueAsync removes the entry before it sets the result, so b has no entry left once b1
    // can be read.
    EXPECT_FALSE(Queue.HasPending("b"));
    EXPECT_EQ(Queue.PendingPaths(), 1u) << "one entry per path, whatever the number of queued writes";

    open.set_value();
    // a2 starts only after a1 has set its result, and a3 only after a2, so waiting for a3 covers
    // all three.
    EXPECT_EQ(a3.Result(), 3);
    EXPECT_EQ(a1.Result(), 1);
    EXPECT_EQ(a2.Result(), 2);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"b1", "a1", "a2", "a3"}));
    EXPECT_EQ(Queue.PendingPaths(), 0u) << "an ended path keeps no entry";
}

TEST_F(WriteQueueTest, WaitQueueSyncWaitsForEveryWriteQueuedSoFar) {
    std::promise<void> open;
    auto first = Queue.RunInQueueAsync<int>("a", Recorded("a1", 1, open.get_future().share()));
    auto second = Queue.RunInQueueAsync<int>("a", Recorded("a2", 2));
    std::vector<std::string> seenByWaiter;
    std::thread waiter([&] {
        // The thread may get here before or after the gate opens. Early, it waits for the signal
        // of a2, the last one queued; late, the entry is gone and both names are already recorded.
        Queue.WaitQueueSync("a");
        seenByWaiter = Ran();
    });
    open.set_value();
    waiter.join();
    EXPECT_EQ(seenByWaiter, (std::vector<std::string>{"a1", "a2"}));
    Queue.WaitQueueSync("never queued");  // returns at once
}

TEST_F(WriteQueueTest, AFailedWritePassesItsErrorOnAndReleasesThePath) {
    struct Case {
        const char* name;
        std::function<int()> operation;
        Engine::TaskStatus status;
    };
    const std::vector<Case> cases = {
        {"error", []() -> int { throw std::runtime_error("disk"); }, Engine::TaskStatus::Faulted},
        {"cancelled", []() -> int { throw Engine::TaskCanceledError(); }, Engine::TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto failed = Queue.RunInQueueAsync<int>("a", c.operation);
        auto next = Queue.RunInQueueAsync<int>("a", Recorded(c.name, 7));
        ASSERT_TRUE(next.WaitFor(Deadlock)) << "the path stayed taken after a failed write";
        EXPECT_EQ(next.Result(), 7);
        failed.Wait();  // its path is released before its task completes
        EXPECT_EQ(failed.Status(), c.status);
        EXPECT_EQ(Queue.PendingPaths(), 0u);
    }
}

TEST_F(WriteQueueTest, AWriteThatWaitsForItsOwnPathDoesNotHang) {
    auto task = Queue.RunInQueueAsync<int>("a", [this] {
        // The entry found here is the signal of this very operation, which fires only after the
        // operation returns. Waiting for it would never end, so the call must recognise its own
        // path and return.
        Queue.WaitQueueSync("a");
        return 1;
    });
    ASSERT_TRUE(task.WaitFor(Deadlock));
    EXPECT_EQ(task.Result(), 1);
}

}  // namespace
}  // namespace Quillfern::LocalData
