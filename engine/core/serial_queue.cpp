#include "engine/core/serial_queue.h"

namespace Engine {

SerialQueue::~SerialQueue() {
    std::unique_lock lock(_mutex);
    // Not just the jobs queued so far: the drain must have let go of this
    // object before it goes.
    _progress.wait(lock, [this] { return !_draining; });
}

std::uint64_t SerialQueue::Enqueue(std::function<void()> job) {
    bool start = false;
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(job ? std::move(job) : [] {});
        ticket = ++_queued;
        start = !_draining;
        _draining = true;
    }
    if (start) {
        try {
            _pool.Enqueue([this] { Drain(); });
        } catch (...) {
            // The pool is shutting down: run the queue here instead.
            Drain();
        }
    }
    return ticket;
}

void SerialQueue::Drain() {
    std::unique_lock lock(_mutex);
    _drainThread = std::this_thread::get_id();
    while (!_jobs.empty()) {
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        ThreadPool::RunJob(job, "serial queue");
        job = nullptr;  // its captures go before the job counts as ended
        lock.lock();
        ++_done;
        _progress.notify_all();
    }
    _draining = false;
    _drainThread = {};
    _progress.notify_all();
}

bool SerialQueue::IsDone(std::uint64_t ticket) const {
    std::lock_guard lock(_mutex);
    return _done >= ticket;
}

void SerialQueue::WaitFor(std::uint64_t ticket) {
    std::unique_lock lock(_mutex);
    if (_draining && _drainThread == std::this_thread::get_id()) return;
    _progress.wait(lock, [&] { return _done >= ticket; });
}

void SerialQueue::WaitIdle() {
    std::uint64_t last = 0;
    {
        std::lock_guard lock(_mutex);
        last = _queued;
    }
    WaitFor(last);
}

}  // namespace Engine
