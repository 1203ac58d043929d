/*
 * Checks a queue's order, error handling and waiting on pools with several workers, where jobs
 * could overlap if the queue let them. Inner scopes destroy the queue before the final checks, so
 * its destructor has waited for the jobs.
 */
#include "engine/core/serial_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

TEST(SerialQueue, JobsRunOneAtATimeInOrderAndAThrowingJobDoesNotStopTheRest) {
    ThreadPool pool(4);
    std::vector<int> order;  // written by the jobs only: one at a time, so no lock
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::uint64_t last = 0;
    {
        SerialQueue queue(pool);
        for (int i = 0; i < 200; ++i) {
            last = queue.Enqueue([&, i] {
                // fetch_add gives the count before the increment; anything but 0 means another job
                // is inside.
                if (running.fetch_add(1) != 0) overlapped = true;
                order.push_back(i);
                running.fetch_sub(1);
                // Thrown after the decrement, so the failure doesn't look like an overlap to job
                // 51.
                if (i == 50) throw std::runtime_error("job 50 fails");
            });
        }
        EXPECT_EQ(last, 200u);
        queue.WaitFor(last);
        EXPECT_TRUE(queue.IsDone(last));
        EXPECT_EQ(queue.Run<int>([] { return 7; }).Result(), 7);
        EXPECT_THROW(queue.Run<int>([]() -> int { throw std::runtime_error("no"); }).Result(), std::runtime_error);
    }
    EXPECT_FALSE(overlapped);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST(SerialQueue, AJobWaitingOnItsOwnQueueDoesNotDeadlockAndTheDestructorWaits) {
    ThreadPool pool(2);
    std::atomic<int> ran{0};
    {
        // Outlives the queue, whose destructor waits for the job reading it.
        std::atomic<std::uint64_t> later{0};
        SerialQueue queue(pool);
        const auto first = queue.Enqueue([&] {
            // `later` may still read 0, which counts as done, or 2, a job that can't start until
            // this one ends.
            queue.WaitFor(later.load());  // may name a job behind this one
            queue.WaitIdle();
            ++ran;
        });
        later = queue.Enqueue([&] { ++ran; });
        EXPECT_EQ(first + 1, later.load());
        for (int i = 0; i < 50; ++i) queue.Enqueue([&] { ++ran; });
    }
    // The first job, the one behind it and the 50 from the loop.
    EXPECT_EQ(ran.load(), 52);
}

}  // namespace
}  // namespace Engine
