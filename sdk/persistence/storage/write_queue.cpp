/*
 * Runs the operations of one path in turn, while those of different paths may overlap on the pool.
 * Replace makes an operation's signal the newest of its path and returns the one before; Start
 * chains the job to that one, or launches it at once if there is none or it has fired. Firing
 * wakes the waiters and hands the chained job back to the caller.
 */
#include "sdk/persistence/storage/write_queue.h"

#include <vector>

namespace Quillfern::LocalData {

namespace Internal {
namespace {
struct Running {
    const void* queue;
    const std::string* path;
};
thread_local std::vector<Running> CurrentOperations;
}  // namespace

RunningOperation::RunningOperation(const void* queue, const std::string& path) {
    // The path is kept by address, so the string must outlive this object.
    CurrentOperations.push_back({queue, &path});
}

RunningOperation::~RunningOperation() {
    CurrentOperations.pop_back();
}

bool RunningOperation::Is(const void* queue, const std::string& path) {
    for (const auto& running : CurrentOperations) {
        if (running.queue == queue && *running.path == path) {
            return true;
        }
    }
    return false;
}
bool CompletionSignal::Chain(std::function<void()> job) {
    std::lock_guard guard(_lock);
    // Checked under the lock that Fire takes, so a job is either stored in time for Fire to return
    // it or refused, and never lost.
    if (_hasFired) return false;
    _next = std::move(job);
    return true;
}

std::function<void()> CompletionSignal::Fire() {
    std::function<void()> next;
    {
        std::lock_guard guard(_lock);
        _hasFired = true;
        next.swap(_next);
    }
    _fired.notify_all();
    return next;
}

void CompletionSignal::Wait() {
    std::unique_lock lock(_lock);
    _fired.wait(lock, [this] { return _hasFired; });
}
}  // namespace Internal

ProcessingFiles::~ProcessingFiles() {
    std::unique_lock lock(_lock);
    _idle.wait(lock, [this] { return _running == 0; });
}

std::optional<ProcessingFiles::Signal> ProcessingFiles::Replace(const std::string& path, const Signal& signal) {
    std::lock_guard guard(_lock);
    // Counted before the job starts, so the destructor also waits for chained jobs; each Replace
    // needs one matching Ended.
    ++_running;
    const auto [it, added] = _processingTaskByFile.try_emplace(path, signal);
    if (added) {
        return std::nullopt;
    }
    auto previous = std::move(it->second);
    it->second = signal;
    return previous;
}

void ProcessingFiles::Start(const std::optional<Signal>& previous, std::function<void()> job) {
    // Chain gets a copy, because a refused job is still needed for Launch.
    if (previous && (*previous)->Chain(job)) {
        return;  // started by the previous operation when it ends
    }
    Launch(std::move(job));
}

void ProcessingFiles::Launch(std::function<void()> job) {
    try {
        _pool.Enqueue(job);
    } catch (...) {
        job();  // the pool is shutting down: run it here instead
    }
}

void ProcessingFiles::OnProcessingEnded(const std::string& path, const Signal& signal) {
    std::lock_guard guard(_lock);
    const auto it = _processingTaskByFile.find(path);
    // With A running and B queued behind it, the entry already holds B's signal when A ends, so it
    // stays until B ends.
    if (it != _processingTaskByFile.end() && it->second == signal) {
        _processingTaskByFile.erase(it);
    }
}

void ProcessingFiles::Ended() {
    std::lock_guard guard(_lock);
    --_running;
    // Notified under the lock, so the destructor cannot see zero and destroy the condition
    // variable during this call.
    _idle.notify_all();
}

void ProcessingFiles::WaitQueueSync(const std::string& path) {
    if (Internal::RunningOperation::Is(this, path)) {
        return;  // the earlier operations have ended; later ones wait for the caller
    }
    std::optional<Signal> last;
    {
        std::lock_guard guard(_lock);
        if (const auto it = _processingTaskByFile.find(path); it != _processingTaskByFile.end()) {
            // The signal is taken out and waited on without the lock, which ending operations
            // need. Operations added later are not waited for.
            last = it->second;
        }
    }
    if (last) {
        (*last)->Wait();
    }
}

bool ProcessingFiles::HasPending(const std::string& path) {
    std::lock_guard guard(_lock);
    return _processingTaskByFile.contains(path);
}

std::size_t ProcessingFiles::PendingPaths() {
    std::lock_guard guard(_lock);
    return _processingTaskByFile.size();
}

}  // namespace Quillfern::LocalData
