#pragma once
// Disk: the free space of the storage volume. Writes ask it on the calling
// thread (the query is thread-safe): a write on the background queue that
// waited for the main thread could deadlock against a main-thread wait for
// that queue. GetAvailableBytesAsync asks it on the main thread instead.

#include <cstdint>
#include <memory>

#include "engine/core/task.h"
#include "sdk/persistence/storage/storage_services.h"

namespace Quillfern::LocalData {

class Disk {
public:
    // Without a source of free space the volume counts as never full.
    explicit Disk(std::shared_ptr<IAvailableDiskSpace> space) : _space(std::move(space)) {}

    // Free bytes, asked on the calling thread.
    [[nodiscard]] int64_t GetAvailableBytesSync() const;
    // Free bytes, asked on the main thread through the main-thread
    // dispatcher; the task ends once it has run there (cancelled when the
    // queue is cleared first). Never wait for it on the main thread.
    [[nodiscard]] Engine::Task<int64_t> GetAvailableBytesAsync() const;

private:
    std::shared_ptr<IAvailableDiskSpace> _space;
};

}  // namespace Quillfern::LocalData
