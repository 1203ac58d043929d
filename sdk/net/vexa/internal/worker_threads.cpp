/*
 * Runs each job on its own thread and keeps the thread in a list until it can be joined. One mutex
 * guards the list, the stop flag and the change of a job's done flag, and one condition variable
 * wakes both the timed waits and WaitIdle. Stopping is final: Start then refuses new jobs.
 */
#include "sdk/net/vexa/internal/worker_threads.h"

#include <vector>

namespace Quillfern::VEXA::Internal {

bool WorkerThreads::Start(std::function<void()> job) {
    std::lock_guard lock(_mutex);
    if (_stopping) {
        return false;
    }
    JoinFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    try {
        std::thread thread([this, job = std::move(job), done] {
            job();
            {
                std::lock_guard finished(_mutex);
                done->store(true);
            }
            _signal.notify_all();
        });
        _workers.push_back({std::move(thread), done});
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void WorkerThreads::Notify() {
    { std::lock_guard lock(_mutex); }
    _signal.notify_all();
}

void WorkerThreads::JoinFinished() {
    for (auto it = _workers.begin(); it != _workers.end();) {
        if (it->done->load()) {
            // Cannot deadlock under _mutex: done is set inside the thread's last locked block, so
            // only the notify is left to run.
            it->thread.join();
            it = _workers.erase(it);
        } else {
            ++it;
        }
    }
}

bool WorkerThreads::WaitFor(std::chrono::milliseconds duration, const std::function<bool()>& wake) {
    // wake() runs with _mutex held, so it must not call back into this object.
    std::unique_lock lock(_mutex);
    return _signal.wait_for(lock, duration, [&] { return _stopping || wake(); }) && wake();
}

void WorkerThreads::WaitIdle() {
    std::unique_lock lock(_mutex);
    _signal.wait(lock, [this] {
        for (const auto& worker : _workers) {
            if (!worker.done->load()) {
                return false;
            }
        }
        return true;
    });
    JoinFinished();
}

void WorkerThreads::StopAndJoin() {
    std::list<Worker> workers;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        workers.swap(_workers);
    }
    _signal.notify_all();
    // Joined without the lock, because ending jobs need _mutex to set done.
    for (auto& worker : workers) {
        worker.thread.join();
    }
}

}  // namespace Quillfern::VEXA::Internal
