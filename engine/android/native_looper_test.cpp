/*
 * Checks NativeLooper's task order, its thread, its recovery from exceptions and the dropping of
 * tasks on destruction. In the first two tests the tasks write to locals by reference. WaitIdle
 * takes the looper's mutex after the last task has run, which makes those writes visible to the
 * test thread.
 */
#include "engine/android/native_looper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace Engine::Android {
namespace {

using namespace std::chrono_literals;

TEST(NativeLooperTest, RunsTasksInOrderOnItsOwnThread) {
    NativeLooper looper;
    std::vector<int> order;
    std::atomic<bool> offMain{true};
    const auto mainThread = std::this_thread::get_id();
    // Posted first but due 30 ms later, so it must land after 0, 1 and 2: due time outranks
    // posting order.
    looper.PostDelayed(30ms, [&] { order.push_back(3); });
    for (int i = 0; i < 3; ++i) {
        looper.Post([&, i] {
            order.push_back(i);
            if (std::this_thread::get_id() == mainThread || !looper.IsLooperThread()) offMain = false;
        });
    }
    looper.WaitIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(offMain);
}

TEST(NativeLooperTest, AThrowingTaskIsReportedAndLaterTasksStillRun) {
    NativeLooper looper;
    std::vector<std::string> failures;
    bool ranAfter = false;
    looper.SetUncaughtHandler([&](const std::string& what) { failures.push_back(what); });
    looper.Post([] { throw std::runtime_error("listener failed"); });
    looper.Post([&] { ranAfter = true; });
    looper.WaitIdle();
    EXPECT_EQ(failures, (std::vector<std::string>{"listener failed"}));
    EXPECT_TRUE(ranAfter);
}

TEST(NativeLooperTest, DestroyingDropsPendingTasks) {
    std::atomic<int> ran{0};
    {
        NativeLooper looper;
        looper.PostDelayed(10s, [&] { ++ran; });
        // A delayed task counts as queued, so the looper is not idle when the 20 ms run out.
        EXPECT_FALSE(looper.WaitIdleFor(20ms));
    }
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace Engine::Android
