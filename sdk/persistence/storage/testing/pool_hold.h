#pragma once
// PoolHold: for one scope every worker of the shared pool waits, so queued
// background operations stay queued (not started) until Release.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/thread_pool.h"

namespace Quillfern::LocalData::Testing {

class PoolHold {
public:
    PoolHold() {
        auto& pool = Engine::ThreadPool::Shared();
        for (unsigned i = 0; i < pool.WorkerCount(); ++i) {
            pool.Enqueue([this] {
                std::unique_lock lock(_mutex);
                ++_waiting;
                _changed.notify_all();
                _changed.wait(lock, [this] { return _released; });
                --_waiting;
                _changed.notify_all();
            });
        }
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting == Engine::ThreadPool::Shared().WorkerCount(); });
    }
    // Returns once every held worker has let go of this object.
    ~PoolHold() {
        Release();
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting == 0; });
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    // Releases the pool from another thread after `ms` milliseconds.
    std::jthread ReleaseLater(int ms) {
        return std::jthread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            Release();
        });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    unsigned _waiting = 0;
    bool _released = false;
};

}  // namespace Quillfern::LocalData::Testing
