/*
 * Spreads one call's bands over a small pool and the calling thread. RunBands queues helpers that
 * share a Run, then claims indices from the same counter itself. It sleeps until the done count
 * reaches the total, so helpers still queued by then don't delay it.
 */
#include "engine/render/internal/raster_workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/thread_pool.h"

namespace Engine::Internal {

namespace {

constexpr unsigned MaxLanes = 4;

unsigned WorkerCount() {
    // hardware_concurrency may return 0; raising it to 1 keeps the subtraction below from
    // wrapping. Eight threads give min(8, 4) - 1 = 3 workers.
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    return std::min(hardware, MaxLanes) - 1;
}

ThreadPool* Workers() {
    static const unsigned count = WorkerCount();
    if (count == 0) return nullptr;
    static ThreadPool pool(count);
    return &pool;
}

// One call's bands: claimed one at a time by whoever is free. A helper that
// starts after the last band was claimed finds nothing to do and never
// touches the caller's function.
struct Run {
    std::atomic<int> next{0};
    int count = 0;
    const std::function<void(int)>* band = nullptr;
    std::mutex mutex;
    std::condition_variable finished;
    int done = 0;

    void Work() {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            ThreadPool::RunJob([&] { (*band)(i); }, "rasteriser");
            // Counting under the mutex keeps the last notification from falling between the
            // caller's check and its sleep.
            std::lock_guard lock(mutex);
            if (++done == count) finished.notify_all();
        }
    }
};

}  // namespace

int RasterLanes() {
    ThreadPool* pool = Workers();
    return pool ? static_cast<int>(pool->WorkerCount()) + 1 : 1;
}

void RunBands(int count, const std::function<void(int)>& band) {
    if (count <= 0) return;
    ThreadPool* pool = Workers();
    if (!pool || count == 1) {
        for (int i = 0; i < count; ++i) ThreadPool::RunJob([&] { band(i); }, "rasteriser");
        return;
    }
    // Shared ownership keeps the counter alive for a helper that starts after this call has
    // returned.
    auto run = std::make_shared<Run>();
    run->count = count;
    run->band = &band;
    const int helpers = std::min(static_cast<int>(pool->WorkerCount()), count - 1);
    for (int h = 0; h < helpers; ++h) pool->Enqueue([run] { run->Work(); });
    run->Work();
    std::unique_lock lock(run->mutex);
    run->finished.wait(lock, [&] { return run->done == run->count; });
}

}  // namespace Engine::Internal
