/*
 * Keeps one process-wide queue of actions behind a mutex. Producers append under the lock and then
 * wake the frame loop; the drain takes out one action at a time and runs it unlocked.
 */
#include "sdk/core/main_thread_dispatcher.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/frame_wake.h"

namespace Quillfern::Core {
namespace {

struct Queue {
    std::mutex Lock;
    std::deque<MainThreadDispatcher::Action> Actions;
};

Queue& TheQueue() {
    // A function-local static is built on first use, and C++ makes that safe even when several
    // threads arrive together.
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadDispatcher::EnqueueStatic(Action action) {
    if (!action) return;
    Queue& queue = TheQueue();
    {
        std::lock_guard lock(queue.Lock);
        queue.Actions.push_back(std::move(action));
    }
    // A resting frame loop runs the frame that drains it.
    Engine::FrameWake::Wake();
}

void MainThreadDispatcher::DrainQueue() {
    Queue& queue = TheQueue();
    for (;;) {
        Action next;
        {
            std::lock_guard lock(queue.Lock);
            if (queue.Actions.empty()) return;
            // The action leaves the queue before it runs, so one that throws is not run again.
            next = std::move(queue.Actions.front());
            queue.Actions.pop_front();
        }
        next();
    }
}

std::size_t MainThreadDispatcher::PendingCount() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.Lock);
    return queue.Actions.size();
}

void MainThreadDispatcher::Clear() {
    // Declared outside the locked block, so the actions and their captures are destroyed after the
    // lock is released; a destructor that enqueues cannot deadlock.
    std::deque<Action> dropped;
    {
        Queue& queue = TheQueue();
        std::lock_guard lock(queue.Lock);
        dropped.swap(queue.Actions);
    }
}

}  // namespace Quillfern::Core
