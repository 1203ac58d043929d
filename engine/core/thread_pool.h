#pragma once
// ThreadPool: a fixed set of worker threads running queued jobs in FIFO
// order. Jobs must not touch scene objects (main thread only); they hand
// results back through the main-thread dispatcher or a Task.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class ThreadPool {
public:
    // `workers` 0 picks the hardware concurrency, clamped to 2..8.
    explicit ThreadPool(unsigned workers = 0);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    // Runs the jobs still queued, then joins the workers.
    ~ThreadPool();

    // Queues a job. An exception escaping a job is written to stderr and the
    // worker goes on. Throws std::logic_error once the pool is shutting down.
    void Enqueue(std::function<void()> job);
    [[nodiscard]] unsigned WorkerCount() const { return static_cast<unsigned>(_workers.size()); }
    // True on one of this pool's worker threads.
    [[nodiscard]] bool IsWorkerThread() const;

    // The process-wide pool used by Task::Run by default. Its workers stop (after running what
    // is queued) when the process's statics made before its first use go, at the point where a
    // static pool would be destroyed; the pool itself stays, so a job, continuation or write
    // that reaches it later is refused (std::logic_error) by a live object.
    static ThreadPool& Shared();
    // Stops the shared pool now, when it was made: runs what is queued, joins the workers and
    // refuses later jobs, as at the end of the statics. For a process ending without them.
    static void StopShared();
    // Runs a job, writing an exception that escapes it to stderr as
    // "<owner>: a job threw: ...".
    static void RunJob(const std::function<void()>& job, const char* owner);

private:
    // Refuses new jobs, runs the queued ones and joins the workers; a second call does nothing.
    void Stop();
    void WorkerLoop();
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _workers;
    bool _stopping = false;
};

}  // namespace Engine
