#pragma once
// ProcessingFiles: the per-path write queue. Operations queued for one path
// run one after the other on the worker pool, in the order they were queued;
// different paths run independently. WaitQueueSync blocks until every
// operation queued for the path so far has ended.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/task.h"

namespace Quillfern::LocalData {

class ProcessingFiles {
public:
    ProcessingFiles() = default;
    ProcessingFiles(const ProcessingFiles&) = delete;
    ProcessingFiles& operator=(const ProcessingFiles&) = delete;
    // Waits for every queued operation to end.
    ~ProcessingFiles();

    // The task of `operation`'s result (or its error), run after the
    // operations already queued for `path`.
    template <typename R>
    Engine::Task<R> RunInQueueAsync(const std::string& path, std::function<R()> operation) {
        Engine::TaskSource<R> source;
        auto task = source.GetTask();
        Enqueue(path, [operation = std::move(operation), source]() mutable {
            try {
                source.TrySetResult(operation());
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
        });
        return task;
    }

    void WaitQueueSync(const std::string& path);
    [[nodiscard]] bool HasPending(const std::string& path);

private:
    struct PathQueue {
        std::deque<std::function<void()>> Jobs;
    };
    void Enqueue(const std::string& path, std::function<void()> job);
    void Drain(const std::string& path);

    std::mutex _lock;
    std::condition_variable _idle;
    std::unordered_map<std::string, PathQueue> _queues;  // a path is present while it has work
};

}  // namespace Quillfern::LocalData
