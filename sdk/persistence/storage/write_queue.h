#pragma once
// ProcessingFiles: the storage's per-file write queue. Operations queued for
// one path run one after the other, in the order they were queued; those of
// different paths run independently on the worker pool. The queue holds one
// entry per path, the completion signal of the last operation queued for it,
// and only while that path has an operation pending or running.
// WaitQueueSync blocks until every operation queued for the path so far has
// ended (at once when called from one of that path's own operations).
// Thread-safe. The destructor waits for every queued operation.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/task.h"
#include "engine/core/thread_pool.h"

namespace Quillfern::LocalData {

namespace Internal {
// Fires once, when its operation has ended; the operation queued next for the
// path is chained to it and started then.
class CompletionSignal {
public:
    // Chains `job`; false (and nothing kept) when the signal has fired.
    bool Chain(std::function<void()> job);
    // Fires; answers the chained job, if any, for the caller to start.
    std::function<void()> Fire();
    void Wait();

private:
    std::mutex _lock;
    std::condition_variable _fired;
    bool _hasFired = false;
    std::function<void()> _next;
};
}  // namespace Internal

class ProcessingFiles {
public:
    // Compared by identity.
    using Signal = std::shared_ptr<Internal::CompletionSignal>;

    explicit ProcessingFiles(Engine::ThreadPool& pool = Engine::ThreadPool::Shared()) : _pool(pool) {}
    ProcessingFiles(const ProcessingFiles&) = delete;
    ProcessingFiles& operator=(const ProcessingFiles&) = delete;
    ~ProcessingFiles();

    // The task of `operation`'s result (or its error), run once the
    // operations already queued for `path` have ended.
    template <typename R>
    Engine::Task<R> RunInQueueAsync(const std::string& path, std::function<R()> operation);

    void WaitQueueSync(const std::string& path);
    // Removes the path's entry when it is still `signal` (a later operation
    // may already have replaced it).
    void OnProcessingEnded(const std::string& path, const Signal& signal);

    // Whether the path has an operation pending or running.
    [[nodiscard]] bool HasPending(const std::string& path);
    // The number of paths with an operation pending or running.
    [[nodiscard]] std::size_t PendingPaths();

private:
    // Makes `signal` the path's entry; answers the entry it replaced.
    std::optional<Signal> Replace(const std::string& path, const Signal& signal);
    // Runs `job` once `previous` (when any) has fired.
    void Start(const std::optional<Signal>& previous, std::function<void()> job);
    // Runs `job` on the pool (here when the pool is shutting down).
    void Launch(std::function<void()> job);
    void Ended();

    Engine::ThreadPool& _pool;
    std::mutex _lock;
    std::condition_variable _idle;
    std::unordered_map<std::string, Signal> _processingTaskByFile;
    std::size_t _running = 0;  // operations queued and not yet ended
};

namespace Internal {
// Marks the calling thread as running an operation of (queue, path).
class RunningOperation {
public:
    RunningOperation(const void* queue, const std::string& path);
    ~RunningOperation();
    RunningOperation(const RunningOperation&) = delete;
    RunningOperation& operator=(const RunningOperation&) = delete;
    [[nodiscard]] static bool Is(const void* queue, const std::string& path);
};
}  // namespace Internal

template <typename R>
Engine::Task<R> ProcessingFiles::RunInQueueAsync(const std::string& path, std::function<R()> operation) {
    auto signal = std::make_shared<Internal::CompletionSignal>();
    Engine::TaskSource<R> result;
    auto task = result.GetTask();
    const auto previous = Replace(path, signal);
    Start(previous, [this, path, signal, result, operation = std::move(operation)]() mutable {
        std::optional<Engine::Internal::TaskValue<R>> value;
        std::exception_ptr error;
        bool canceled = false;
        {
            Internal::RunningOperation running(this, path);
            try {
                if constexpr (std::is_void_v<R>) {
                    operation();
                    value.emplace();
                } else {
                    value.emplace(operation());
                }
            } catch (const Engine::TaskCanceledError&) {
                canceled = true;
            } catch (...) {
                error = std::current_exception();
            }
        }
        operation = nullptr;  // its captures go before the path is released
        auto next = signal->Fire();
        OnProcessingEnded(path, signal);
        if (canceled) {
            result.TrySetCanceled();
        } else if (error) {
            result.TrySetException(error);
        } else if constexpr (std::is_void_v<R>) {
            result.TrySetResult();
        } else {
            result.TrySetResult(std::move(*value));
        }
        if (next) Launch(std::move(next));
        Ended();
    });
    return task;
}

}  // namespace Quillfern::LocalData
