/*
 * Worker threads share one queue guarded by one mutex. Enqueue pushes under the mutex and wakes a
 * single worker; the worker pops under it and runs the job with it released, so jobs run in
 * parallel and may enqueue more. Stop raises a flag under the same mutex, after which Enqueue
 * throws and workers leave once the queue is empty.
 */
#include "engine/core/thread_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace Engine {

namespace {

// The shared pool once made (StopShared makes none).
std::atomic<ThreadPool*> sharedPool{nullptr};

}  // namespace

ThreadPool::ThreadPool(unsigned workers) {
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 2;
    // 16 becomes 8.
    if (workers == 0) workers = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    _workers.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) _workers.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    Stop();
}

void ThreadPool::Stop() {
    {
        // Without the lock, a worker that has just found the condition false could miss the notify
        // and sleep forever.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& worker : _workers) {
        // A joined thread is no longer joinable, so a second Stop passes over it.
        if (worker.joinable()) worker.join();
    }
}

void ThreadPool::Enqueue(std::function<void()> job) {
    if (!job) return;
    {
        std::lock_guard lock(_mutex);
        if (_stopping) throw std::logic_error("the thread pool is shutting down");
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

bool ThreadPool::IsWorkerThread() const {
    const auto self = std::this_thread::get_id();
    return std::any_of(_workers.begin(), _workers.end(), [self](const std::thread& t) { return t.get_id() == self; });
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Tests the queue rather than _stopping, so jobs queued before the stop still run.
            if (_jobs.empty()) return;  // stopping and drained
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        RunJob(job, "thread pool");
    }
}

void ThreadPool::RunJob(const std::function<void()>& job, const char* owner) {
    try {
        job();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: a job threw: %s\n", owner, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: a job threw\n", owner);
    }
}

ThreadPool& ThreadPool::Shared() {
    static ThreadPool* const pool = [] {
        // Never deleted: only the threads end at exit, and the mutex and queue stay usable for
        // later callers.
        auto* made = new ThreadPool;
        sharedPool.store(made);
        return made;
    }();
    // Made right after the pool, so it goes where a static pool would.
    static const struct Stopper {
        ~Stopper() { pool->Stop(); }
    } stopper;
    return *pool;
}

void ThreadPool::StopShared() {
    if (ThreadPool* pool = sharedPool.load()) pool->Stop();
}

}  // namespace Engine
