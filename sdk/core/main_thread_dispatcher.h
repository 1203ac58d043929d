#pragma once
// MainThreadDispatcher: the queue through which other threads hand work to
// the main thread. EnqueueStatic may be called from any thread; the main
// thread drains the queue once per frame (DrainQueue, called by the
// dispatcher's frame host), first in first out, including actions queued
// while the drain runs. Actions run outside the queue's lock, so an action
// may enqueue and producers never wait for an action to finish. An action
// that throws ends that frame's drain: the error reaches the caller of
// DrainQueue and the remaining actions run next frame.

#include <cstddef>
#include <functional>

namespace Quillfern::Core {

class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    // Appends `action` to the queue; an empty action is ignored. Thread-safe.
    static void EnqueueStatic(Action action);
    // Runs queued actions in order until the queue is empty. Main thread.
    static void DrainQueue();
    // Number of actions waiting. Thread-safe.
    static std::size_t PendingCount();
    // Drops every queued action (for tests and shutdown).
    static void Clear();
};

}  // namespace Quillfern::Core
