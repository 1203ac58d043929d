#pragma once
// Worker threads of the cache: one thread per job, all joined when the
// owner goes away (waits inside jobs end early then), finished ones joined
// as new ones start.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Quillfern::VEXA::Internal {

class WorkerThreads {
public:
    WorkerThreads() = default;
    ~WorkerThreads() { StopAndJoin(); }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs job on a new thread. False when the thread cannot be started
    // (or the owner is stopping).
    bool Start(std::function<void()> job);
    // Waits up to `duration` or until wake() answers true or the owner
    // stops; answers whether wake() became true.
    bool WaitFor(std::chrono::milliseconds duration, const std::function<bool()>& wake);
    // Wakes every WaitFor to re-check its condition.
    void Notify();
    // Blocks until every started job has ended.
    void WaitIdle();
    void StopAndJoin();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void JoinFinished();

    std::mutex _mutex;
    std::condition_variable _signal;
    std::list<Worker> _workers;
    bool _stopping = false;
};

}  // namespace Quillfern::VEXA::Internal
