#pragma once
// Task<T>: the eventual result of work on another thread — a value, an
// error (faulted) or a cancellation. Made by Task<T>::Run (work on a thread
// pool) or by a TaskSource<T> (completed by hand). Continuations run on a
// pool thread once the task completes; Wait blocks the calling thread.
// Copies share one task. Thread-safe.
//
//   auto crc = Engine::Task<std::uint32_t>::Run([&] { return Crc(bytes); });
//   crc.ContinueWith([](const Engine::Task<std::uint32_t>& t) { ... });
//   std::uint32_t value = crc.Result();   // blocks; rethrows a fault

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/thread_pool.h"

namespace Engine {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

// Thrown by Result of a cancelled task; work may throw it to end as cancelled.
class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

template <typename T>
class TaskSource;

namespace Internal {
struct Unit {};
template <typename T>
using TaskValue = std::conditional_t<std::is_void_v<T>, Unit, T>;

template <typename T>
struct TaskState {
    std::mutex mutex;
    std::condition_variable done;
    TaskStatus status = TaskStatus::Running;
    std::optional<TaskValue<T>> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;

    // Completes once; later calls return false.
    template <typename Fill>
    bool Complete(TaskStatus final, Fill&& fill) {
        std::vector<std::function<void()>> run;
        {
            std::lock_guard lock(mutex);
            if (status != TaskStatus::Running) return false;
            fill(*this);
            status = final;
            run.swap(continuations);
        }
        done.notify_all();
        for (auto& c : run) c();
        return true;
    }
};
}  // namespace Internal

template <typename T>
class Task {
public:
    // Runs `work` (returning T) on `pool`. A token cancelled before the work
    // starts cancels the task; work that throws TaskCanceledError cancels it;
    // any other exception faults it.
    template <typename F>
    static Task Run(F work, CancellationToken token = {}, ThreadPool& pool = ThreadPool::Shared());
    // A task already completed with `value`.
    template <typename U = T>
    static Task FromResult(U value) requires(!std::is_void_v<T>);
    static Task Completed() requires(std::is_void_v<T>);

    [[nodiscard]] TaskStatus Status() const {
        std::lock_guard lock(_state->mutex);
        return _state->status;
    }
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Running; }
    [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // Blocks until the task completes.
    void Wait() const {
        std::unique_lock lock(_state->mutex);
        _state->done.wait(lock, [this] { return _state->status != TaskStatus::Running; });
    }
    // False when `timeout` passed first.
    template <typename Rep, typename Period>
    bool WaitFor(std::chrono::duration<Rep, Period> timeout) const {
        std::unique_lock lock(_state->mutex);
        return _state->done.wait_for(lock, timeout, [this] { return _state->status != TaskStatus::Running; });
    }

    // Waits, then gives the value; rethrows the error of a faulted task and
    // throws TaskCanceledError for a cancelled one.
    decltype(auto) Result() const {
        Wait();
        std::lock_guard lock(_state->mutex);
        if (_state->status == TaskStatus::Faulted) std::rethrow_exception(_state->error);
        if (_state->status == TaskStatus::Canceled) throw TaskCanceledError();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_state->value);
    }
    // The error of a faulted task, else null.
    [[nodiscard]] std::exception_ptr Exception() const {
        std::lock_guard lock(_state->mutex);
        return _state->error;
    }

    // Runs `next(task)` on `pool` once this task completes (whatever its
    // outcome) and gives a task for its result.
    template <typename F>
    auto ContinueWith(F next, ThreadPool& pool = ThreadPool::Shared()) const;

private:
    friend class TaskSource<T>;
    template <typename>
    friend class Task;
    Task() : _state(std::make_shared<Internal::TaskState<T>>()) {}
    std::shared_ptr<Internal::TaskState<T>> _state;
};

// Completes a Task by hand (results that arrive through callbacks).
template <typename T>
class TaskSource {
public:
    TaskSource() = default;
    [[nodiscard]] Task<T> GetTask() const { return _task; }

    template <typename U = T>
    bool TrySetResult(U value) requires(!std::is_void_v<T>) {
        return _task._state->Complete(TaskStatus::RanToCompletion, [&](auto& s) { s.value.emplace(std::move(value)); });
    }
    bool TrySetResult() requires(std::is_void_v<T>) {
        return _task._state->Complete(TaskStatus::RanToCompletion, [](auto& s) { s.value.emplace(); });
    }
    bool TrySetException(std::exception_ptr error) {
        return _task._state->Complete(TaskStatus::Faulted, [&](auto& s) { s.error = std::move(error); });
    }
    bool TrySetCanceled() {
        return _task._state->Complete(TaskStatus::Canceled, [](auto&) {});
    }

private:
    Task<T> _task;
};

namespace Internal {
// Runs `work` and completes `source` with its outcome.
template <typename T, typename F>
void RunInto(TaskSource<T>& source, F& work) {
    try {
        if constexpr (std::is_void_v<T>) {
            work();
            source.TrySetResult();
        } else {
            source.TrySetResult(work());
        }
    } catch (const TaskCanceledError&) {
        source.TrySetCanceled();
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
}
}  // namespace Internal

template <typename T>
template <typename F>
Task<T> Task<T>::Run(F work, CancellationToken token, ThreadPool& pool) {
    TaskSource<T> source;
    Task<T> task = source.GetTask();
    if (token.IsCancellationRequested()) {
        source.TrySetCanceled();
        return task;
    }
    pool.Enqueue([source, work = std::move(work), token]() mutable {
        if (token.IsCancellationRequested()) {
            source.TrySetCanceled();
            return;
        }
        Internal::RunInto(source, work);
    });
    return task;
}

template <typename T>
template <typename U>
Task<T> Task<T>::FromResult(U value) requires(!std::is_void_v<T>) {
    TaskSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}

template <typename T>
Task<T> Task<T>::Completed() requires(std::is_void_v<T>) {
    TaskSource<T> source;
    source.TrySetResult();
    return source.GetTask();
}

template <typename T>
template <typename F>
auto Task<T>::ContinueWith(F next, ThreadPool& pool) const {
    using R = std::invoke_result_t<F, const Task<T>&>;
    TaskSource<R> source;
    Task<R> result = source.GetTask();
    Task<T> self = *this;
    auto schedule = [source, next = std::move(next), self, &pool]() mutable {
        std::function<void()> run = [source, next = std::move(next), self]() mutable {
            auto call = [&]() -> R { return next(self); };
            Internal::RunInto(source, call);
        };
        try {
            pool.Enqueue(run);
        } catch (const std::logic_error&) {
            // The pool is shutting down with the process: the continuation runs here, so that
            // its task still completes (and a completion from a destructor does not throw).
            run();
        }
    };
    {
        std::unique_lock lock(_state->mutex);
        if (_state->status == TaskStatus::Running) {
            _state->continuations.push_back(std::move(schedule));
            return result;
        }
    }
    schedule();
    return result;
}

}  // namespace Engine
