/*
 * Answers how many bytes the storage volume has free, on the calling thread or as a task completed
 * from the main thread, where a dispatched job runs the same synchronous query.
 */
#include "sdk/persistence/storage/disk.h"

#include <limits>

#include "engine/platform/file_system.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/persistence/storage/task_extensions.h"

namespace Quillfern::LocalData {

int64_t VolumeDiskSpace::GetAvailableDiskMemoryBytes() {
    const auto free = Engine::FileSystem::FreeBytes(_folder);
    // A failed query counts as a full volume.
    return free ? static_cast<int64_t>(*free) : 0;
}

int64_t Disk::GetAvailableBytesSync() const {
    return _space ? _space->GetAvailableDiskMemoryBytes() : std::numeric_limits<int64_t>::max();
}

Engine::Task<int64_t> Disk::GetAvailableBytesAsync() const {
    QueuedTaskSource<int64_t> done;
    auto task = done.GetTask();
    // The job holds its own copy of this Disk, which shares the source, so the caller's Disk may
    // be gone by then.
    Core::MainThreadDispatcher::EnqueueStatic([disk = *this, done] {
        try {
            done.Source().TrySetResult(disk.GetAvailableBytesSync());
        } catch (...) {
            done.Source().TrySetException(std::current_exception());
        }
    });
    return task;
}

}  // namespace Quillfern::LocalData
