#pragma once
// ProcessingFiles: the storage's write queue. Operations run one after the
// other on the storage's serial background queue, in the order they were
// queued; WaitQueueSync blocks until every operation queued for the path so
// far has ended.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/serial_queue.h"
#include "engine/core/task.h"

namespace Quillfern::LocalData {

class ProcessingFiles {
public:
    ProcessingFiles() = default;
    ProcessingFiles(const ProcessingFiles&) = delete;
    ProcessingFiles& operator=(const ProcessingFiles&) = delete;
    // Waits for every queued operation to end (the queue's destructor).
    ~ProcessingFiles() = default;

    // The task of `operation`'s result (or its error), run after the
    // operations already queued.
    template <typename R>
    Engine::Task<R> RunInQueueAsync(const std::string& path, std::function<R()> operation) {
        std::lock_guard guard(_lock);
        return _queue.Run<R>(std::move(operation), &_lastOfPath[path]);
    }

    void WaitQueueSync(const std::string& path);
    [[nodiscard]] bool HasPending(const std::string& path);

private:
    std::uint64_t LastTicket(const std::string& path);

    std::mutex _lock;
    std::unordered_map<std::string, std::uint64_t> _lastOfPath;  // the last ticket queued for each path
    Engine::SerialQueue _queue;                                  // last member: waits for its jobs before the map goes
};

}  // namespace Quillfern::LocalData
