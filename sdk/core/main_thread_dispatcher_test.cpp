/*
 * Tests the dispatcher queue directly, without a scene host, by calling DrainQueue on the test's
 * own thread. Real producer threads check ordering and locking, and the last test checks how
 * enqueuing interacts with the frame loop's rest. The queue outlives each test, so the fixture
 * clears it before and after.
 */
#include "sdk/core/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/frame_wake.h"

namespace Quillfern::Core {
namespace {

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::Clear(); }
    void TearDown() override { MainThreadDispatcher::Clear(); }
};

TEST_F(DispatcherTest, ActionsFromSeveralThreadsRunOnTheDrainingThreadInEachProducersOrder) {
    constexpr int Producers = 4;
    constexpr int PerProducer = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<int, int>> ran;  // touched on the main thread only
    std::atomic<int> wrongThread{0};
    // Turns false only after every producer has been joined, so the drain loop below cannot end
    // while actions are still being added.
    std::atomic<bool> producing{true};
    std::vector<std::thread> threads;
    for (int p = 0; p < Producers; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < PerProducer; ++i) {
                // p and i are captured by value because the action may run after the producer's
                // loop has moved on or ended.
                MainThreadDispatcher::EnqueueStatic([&, p, i] {
                    if (std::this_thread::get_id() != mainThread) ++wrongThread;
                    ran.emplace_back(p, i);
                });
            }
        });
    }
    // Drain while the producers are still writing, like frames do.
    std::thread joiner([&] {
        for (auto& t : threads) t.join();
        producing = false;
    });
    while (producing) MainThreadDispatcher::DrainQueue();
    joiner.join();
    // Picks up actions that arrived after the loop's last drain found the queue empty but before
    // it saw the flag change.
    MainThreadDispatcher::DrainQueue();

    EXPECT_EQ(wrongThread, 0);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(Producers * PerProducer));
    // A missing key starts at 0, so each producer's numbers must come as 0, 1, 2 up to 499.
    // Producers may interleave freely; with the total of 2000, this rules out lost, repeated or
    // reordered actions.
    std::map<int, int> nextOf;
    for (const auto& [p, i] : ran) {
        EXPECT_EQ(i, nextOf[p]) << "producer " << p;
        nextOf[p] = i + 1;
    }
}

TEST_F(DispatcherTest, ActionQueuedDuringTheDrainRunsInTheSameDrainAfterTheOthers) {
    std::vector<int> order;
    MainThreadDispatcher::EnqueueStatic([&] {
        order.push_back(1);
        // Queued while 1 is running, when 2 is already waiting, so it lands behind 2 and the order
        // is 1, 2, 3.
        MainThreadDispatcher::EnqueueStatic([&] { order.push_back(3); });
    });
    MainThreadDispatcher::EnqueueStatic([&] { order.push_back(2); });
    // The empty action is ignored; if it were stored, calling it would throw
    // std::bad_function_call and end the drain.
    MainThreadDispatcher::EnqueueStatic(nullptr);
    MainThreadDispatcher::DrainQueue();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0U);
}

TEST_F(DispatcherTest, ThrowingActionEndsTheDrainAndTheRestRunNextTime) {
    std::vector<int> order;
    MainThreadDispatcher::EnqueueStatic([&] { order.push_back(1); });
    MainThreadDispatcher::EnqueueStatic([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::EnqueueStatic([&] { order.push_back(2); });
    EXPECT_THROW(MainThreadDispatcher::DrainQueue(), std::runtime_error);
    EXPECT_EQ(order, std::vector<int>{1});
    // Of three actions, the first ran and the throwing one was removed before its call, which
    // leaves one.
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1U);
    MainThreadDispatcher::DrainQueue();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(DispatcherTest, ProducerIsNotBlockedByARunningAction) {
    std::atomic<bool> enqueued{false};
    MainThreadDispatcher::EnqueueStatic([&] {
        // The producer is started and joined from inside a running action, so the drain cannot go
        // on until the enqueue has returned.
        std::thread producer([&] {
            MainThreadDispatcher::EnqueueStatic([] {});
            enqueued = true;
        });
        producer.join();  // would deadlock if the lock were held here
    });
    MainThreadDispatcher::DrainQueue();
    EXPECT_TRUE(enqueued);
}

TEST_F(DispatcherTest, AnActionQueuedFromAnotherThreadEndsAFrameLoopsRest) {
    std::atomic<int> interrupts{0};
    // The callback stands for whatever interrupts a sleeping frame loop; here it only counts the
    // wakes.
    Engine::FrameWake::Install([&] { ++interrupts; });
    ASSERT_TRUE(Engine::FrameWake::BeginWait()) << "nothing queued yet: the loop waits";
    std::thread producer([] { MainThreadDispatcher::EnqueueStatic([] {}); });
    producer.join();
    EXPECT_EQ(interrupts.load(), 1) << "the waiting loop is woken";
    Engine::FrameWake::EndWait();
    // With no wait in progress the wake is remembered, so the following BeginWait returns false
    // and the loop runs a frame instead of resting.
    MainThreadDispatcher::EnqueueStatic([] {});  // queued between two waits
    EXPECT_FALSE(Engine::FrameWake::BeginWait()) << "the next wait does not begin";
    // The callback refers to the local counter, so it has to be removed before the test returns.
    Engine::FrameWake::Uninstall();
    MainThreadDispatcher::DrainQueue();
}

}  // namespace
}  // namespace Quillfern::Core
