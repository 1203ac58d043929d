#pragma once
// SerialQueue: background jobs that run one at a time, in the order queued,
// on a thread pool's workers (one worker at a time, none while the queue is
// empty). The one background queue of the storage and the content caches.
//
//   Engine::SerialQueue queue;
//   const auto ticket = queue.Enqueue([] { WriteFile(); });
//   queue.WaitFor(ticket);   // blocks until that job (and every earlier one) ended
//
// An exception escaping a job is written to stderr and the queue goes on.
// Thread-safe. The destructor waits for every queued job.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/task.h"
#include "engine/core/thread_pool.h"

namespace Engine {

class SerialQueue {
public:
    explicit SerialQueue(ThreadPool& pool = ThreadPool::Shared()) : _pool(pool) {}
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;
    ~SerialQueue();

    // Queues the job; answers its ticket (1, 2, 3 ... in queuing order).
    std::uint64_t Enqueue(std::function<void()> job);
    // The task of the work's result (or its error), run after the jobs
    // already queued; `ticket`, when given, receives the job's ticket.
    template <typename R>
    Task<R> Run(std::function<R()> work, std::uint64_t* ticket = nullptr) {
        TaskSource<R> source;
        auto task = source.GetTask();
        const std::uint64_t queued =
            Enqueue([work = std::move(work), source]() mutable { Internal::RunInto(source, work); });
        if (ticket != nullptr) *ticket = queued;
        return task;
    }

    // True once the job of the ticket and every earlier one have ended.
    [[nodiscard]] bool IsDone(std::uint64_t ticket) const;
    // Blocks until IsDone(ticket). Called from a job of this queue it
    // returns at once: the earlier jobs have ended, later ones cannot run
    // before the caller's job ends.
    void WaitFor(std::uint64_t ticket);
    // Blocks until every job queued so far has ended.
    void WaitIdle();

private:
    void Drain();

    ThreadPool& _pool;
    mutable std::mutex _mutex;
    std::condition_variable _progress;
    std::deque<std::function<void()>> _jobs;
    std::uint64_t _queued = 0;
    std::uint64_t _done = 0;
    bool _draining = false;
    std::thread::id _drainThread;
};

}  // namespace Engine
