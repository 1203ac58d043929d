#pragma once
// The Android side's own thread. Whatever plays the Android side posts its
// callbacks here, so that the game receives them on a thread that is not
// the main thread, one at a time and in order, as on a device.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Engine::Android {

class NativeLooper {
public:
    using Task = std::function<void()>;
    // Receives the text of an exception that escaped a task.
    using UncaughtHandler = std::function<void(const std::string&)>;

    NativeLooper();
    ~NativeLooper();  // stops the thread; tasks not yet run are dropped
    NativeLooper(const NativeLooper&) = delete;
    NativeLooper& operator=(const NativeLooper&) = delete;

    // Runs the task on the looper thread after the tasks posted before it.
    void Post(Task task);
    // Runs the task once the delay of real time has passed; tasks due at the
    // same moment run in posting order.
    void PostDelayed(std::chrono::milliseconds delay, Task task);

    // Blocks until no task is queued or running (delayed ones included).
    // Must not be called from the looper thread.
    void WaitIdle();
    // Blocks until the queue is idle or the time-out passes; true when idle.
    bool WaitIdleFor(std::chrono::milliseconds timeout);

    [[nodiscard]] bool IsLooperThread() const;
    [[nodiscard]] std::thread::id ThreadId() const { return _thread.get_id(); }

    // An exception that escapes a task ends that task only; the handler hears
    // about it (by default the text goes to stderr).
    void SetUncaughtHandler(UncaughtHandler handler);

private:
    void Run();

    using Clock = std::chrono::steady_clock;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::multimap<std::pair<Clock::time_point, std::uint64_t>, Task> _tasks;
    std::uint64_t _sequence = 0;
    bool _running = false;
    bool _stop = false;
    UncaughtHandler _uncaught;
    std::thread _thread;
};

}  // namespace Engine::Android
