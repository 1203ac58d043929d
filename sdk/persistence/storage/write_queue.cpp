#include "sdk/persistence/storage/write_queue.h"

#include "engine/core/thread_pool.h"

namespace Quillfern::LocalData {

ProcessingFiles::~ProcessingFiles() {
    std::unique_lock lock(_lock);
    _idle.wait(lock, [this] { return _queues.empty(); });
}

void ProcessingFiles::Enqueue(const std::string& path, std::function<void()> job) {
    bool start = false;
    {
        std::lock_guard guard(_lock);
        auto [it, inserted] = _queues.try_emplace(path);
        it->second.Jobs.push_back(std::move(job));
        start = inserted;  // a present entry already has a drain running
    }
    if (start) {
        Engine::ThreadPool::Shared().Enqueue([this, path] { Drain(path); });
    }
}

void ProcessingFiles::Drain(const std::string& path) {
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard guard(_lock);
            auto it = _queues.find(path);
            if (it->second.Jobs.empty()) {
                _queues.erase(it);
                _idle.notify_all();
                return;
            }
            job = std::move(it->second.Jobs.front());
            it->second.Jobs.pop_front();
        }
        job();  // never throws: RunInQueueAsync catches into the task
    }
}

void ProcessingFiles::WaitQueueSync(const std::string& path) {
    std::unique_lock lock(_lock);
    _idle.wait(lock, [&] { return !_queues.contains(path); });
}

bool ProcessingFiles::HasPending(const std::string& path) {
    std::lock_guard guard(_lock);
    return _queues.contains(path);
}

}  // namespace Quillfern::LocalData
