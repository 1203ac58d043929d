#include "engine/core/task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(TaskTest, RunGivesTheValueTheErrorOrTheCancellation) {
    ThreadPool pool(2);
    auto ok = Task<int>::Run([] { return 42; }, {}, pool);
    EXPECT_EQ(ok.Result(), 42);
    EXPECT_EQ(ok.Status(), TaskStatus::RanToCompletion);

    auto failed = Task<int>::Run([]() -> int { throw std::runtime_error("disk full"); }, {}, pool);
    failed.Wait();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW((void)failed.Result(), std::runtime_error);
    EXPECT_NE(failed.Exception(), nullptr);

    CancellationTokenSource cts;
    cts.Cancel();
    auto cancelled = Task<void>::Run([] { ADD_FAILURE() << "must not run"; }, cts.Token(), pool);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_THROW(cancelled.Result(), TaskCanceledError);

    auto selfCancelled = Task<void>::Run([] { throw TaskCanceledError(); }, {}, pool);
    selfCancelled.Wait();
    EXPECT_TRUE(selfCancelled.IsCanceled());
}

TEST(TaskTest, ContinuationsRunOnWorkersAfterCompletionWhateverTheOutcome) {
    ThreadPool pool(2);
    TaskSource<std::string> source;
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> onWorker{false};
    auto next = source.GetTask().ContinueWith(
        [&](const Task<std::string>& t) {
            onWorker = std::this_thread::get_id() != mainThread && pool.IsWorkerThread();
            return t.Result().size();
        },
        pool);
    EXPECT_FALSE(next.WaitFor(20ms)) << "waits for the source";
    EXPECT_TRUE(source.TrySetResult("four"));
    EXPECT_FALSE(source.TrySetResult("again")) << "completes once";
    EXPECT_EQ(next.Result(), 4u);
    EXPECT_TRUE(onWorker);

    auto afterFault = Task<int>::Run([]() -> int { throw std::runtime_error("x"); }, {}, pool)
                          .ContinueWith([](const Task<int>& t) { return t.IsFaulted(); }, pool);
    EXPECT_TRUE(afterFault.Result());
    auto afterDone = Task<int>::FromResult(1).ContinueWith([](const Task<int>& t) { return t.Result() + 1; }, pool);
    EXPECT_EQ(afterDone.Result(), 2) << "a continuation on a completed task still runs";
    auto rethrown =
        Task<void>::Completed().ContinueWith([](const Task<void>&) -> int { throw std::logic_error("y"); }, pool);
    rethrown.Wait();
    EXPECT_TRUE(rethrown.IsFaulted());
}

// A task completed while its continuation's pool shuts down (a job still running as the process
// quits): the continuation runs on the completing thread and its task completes.
TEST(TaskTest, AContinuationScheduledWhileItsPoolShutsDownRunsWhereTheTaskCompleted) {
    TaskSource<int> source;
    std::optional<Task<int>> next;
    std::atomic<bool> started{false};
    {
        ThreadPool pool(1);
        next = source.GetTask().ContinueWith([](const Task<int>& t) { return t.Result() + 1; }, pool);
        pool.Enqueue([&] {
            started = true;
            // The pool's destructor has begun meanwhile: it refuses new jobs.
            std::this_thread::sleep_for(200ms);
            source.TrySetResult(1);
        });
        while (!started) std::this_thread::yield();
    }
    ASSERT_TRUE(next->WaitFor(1s)) << "the continuation was lost";
    EXPECT_EQ(next->Result(), 2);
}

TEST(TaskTest, CancellationCallbacksRunOnceAndLateOnesRunAtOnce) {
    CancellationTokenSource cts;
    int calls = 0;
    const auto id = cts.Token().Register([&] { ++calls; });
    const auto removed = cts.Token().Register([&] { calls += 100; });
    cts.Token().Unregister(removed);
    EXPECT_NE(id, 0u);
    cts.Cancel();
    cts.Cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cts.Token().Register([&] { ++calls; }), 0u);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
    EXPECT_FALSE(CancellationToken().CanBeCancelled());
}

TEST(ThreadPoolTest, RunsJobsInParallelAndDrainsOnShutdown) {
    std::atomic<int> done{0};
    // Outlives the pool, whose shutdown drains the jobs reading it.
    std::atomic<int> arrived{0};
    {
        ThreadPool pool(2);
        EXPECT_EQ(pool.WorkerCount(), 2u);
        // Two jobs that each wait for the other: only parallel workers finish them.
        for (int i = 0; i < 2; ++i) {
            pool.Enqueue([&] {
                ++arrived;
                const auto until = std::chrono::steady_clock::now() + 5s;
                while (arrived < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
                if (arrived == 2) ++done;
            });
        }
        for (int i = 0; i < 50; ++i) pool.Enqueue([&] { ++done; });
        pool.Enqueue([] { throw std::runtime_error("a failing job does not stop the worker"); });
    }
    EXPECT_EQ(done, 52);
}

// At the process's exit the shared pool's workers stop where a static pool would go; a static made
// before the pool's first use goes after that and may still reach it (a write or a continuation
// from its destructor): it finds a live pool that refuses jobs, knows its threads and hands the
// continuation back to run in place.
TEST(ThreadPoolDeathTest, TheSharedPoolOutlivesTheStaticsThatGoAfterIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the pool is made in it
    EXPECT_EXIT(
        {
            struct LateUser {
                ~LateUser() {
                    auto& pool = ThreadPool::Shared();
                    bool refused = false;
                    try {
                        pool.Enqueue([] {});
                    } catch (const std::logic_error&) {
                        refused = true;
                    }
                    TaskSource<int> source;
                    const auto next = source.GetTask().ContinueWith([](const Task<int>& t) { return t.Result() + 1; });
                    source.TrySetResult(1);
                    const bool ok = refused && !pool.IsWorkerThread() && next.IsCompleted() && next.Result() == 2;
                    std::fputs(ok ? "late user: served\n" : "late user: not served\n", stderr);
                    if (!ok) std::_Exit(3);
                }
            };
            static LateUser late;
            EXPECT_EQ(Task<int>::Run([] { return 1; }).Result(), 1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "late user: served");
}

}  // namespace
}  // namespace Engine
