/*
 * Runs posted callables one at a time on a thread the object owns. Posting adds a task to a map
 * ordered by due time and wakes the loop in Run, which takes the earliest due entry, releases the
 * mutex and calls it. One mutex guards the queue, the flags and the handler. _wake tells the loop
 * of new work or stopping, and _idle tells waiters that the queue has drained.
 */
#include "engine/android/native_looper.h"

#include <cstdio>
#include <exception>

namespace Engine::Android {

// _thread is the last member declared, so the mutex, conditions and queue exist before Run starts
// using them. A member declared after it would not have that guarantee.
NativeLooper::NativeLooper() : _thread([this] { Run(); }) {}

NativeLooper::~NativeLooper() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _idle.notify_all();
    if (_thread.joinable()) _thread.join();
}

void NativeLooper::Post(Task task) {
    PostDelayed(std::chrono::milliseconds(0), std::move(task));
}

void NativeLooper::PostDelayed(std::chrono::milliseconds delay, Task task) {
    if (!task) return;
    {
        std::lock_guard lock(_mutex);
        if (_stop) return;
        // A negative delay counts as zero, so it cannot jump ahead of tasks that are already due.
        const auto due = Clock::now() + (delay.count() > 0 ? delay : std::chrono::milliseconds(0));
        _tasks.emplace(std::make_pair(due, ++_sequence), std::move(task));
    }
    _wake.notify_all();
}

void NativeLooper::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _stop || (_tasks.empty() && !_running); });
}

// Stopping also ends the wait with true, even if tasks are still queued.
bool NativeLooper::WaitIdleFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    return _idle.wait_for(lock, timeout, [this] { return _stop || (_tasks.empty() && !_running); });
}

bool NativeLooper::IsLooperThread() const {
    return std::this_thread::get_id() == _thread.get_id();
}

void NativeLooper::SetUncaughtHandler(UncaughtHandler handler) {
    std::lock_guard lock(_mutex);
    _uncaught = std::move(handler);
}

void NativeLooper::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        if (_tasks.empty()) {
            _idle.notify_all();
            _wake.wait(lock, [this] { return _stop || !_tasks.empty(); });
            continue;
        }
        auto first = _tasks.begin();
        if (first->first.first > Clock::now()) {
            const auto due = first->first.first;
            // Any wake-up goes back to the top of the loop, where a task posted meanwhile with an
            // earlier due time is now first.
            _wake.wait_until(lock, due);
            continue;
        }
        Task task = std::move(first->second);
        _tasks.erase(first);
        _running = true;
        lock.unlock();
        std::string failure;
        try {
            task();
        } catch (const std::exception& e) {
            failure = e.what();
            // An empty text would read as success below, so it gets a placeholder.
            if (failure.empty()) failure = "exception";
        } catch (...) {
            failure = "unknown exception";
        }
        // Destroys the captures while the mutex is free, so their destructors may post, and before
        // the task stops counting as running.
        task = nullptr;
        lock.lock();
        _running = false;
        if (!failure.empty()) {
            // The handler is copied and called without the lock, so it may post tasks or replace
            // itself.
            auto handler = _uncaught;
            lock.unlock();
            if (handler) {
                handler(failure);
            } else {
                std::fprintf(stderr, "[native] uncaught exception on the native thread: %s\n", failure.c_str());
            }
            lock.lock();
        }
        if (_tasks.empty()) _idle.notify_all();
    }
    _idle.notify_all();
}

}  // namespace Engine::Android
