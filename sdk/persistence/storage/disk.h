#pragma once
// Disk: the free space of the storage volume. The device is asked on the
// calling thread: the query is thread-safe, and a write on the background
// queue that waited for the main thread could deadlock against a main-thread
// wait for that queue. Reports ask it inside their main-thread step.

#include <cstdint>
#include <memory>

#include "sdk/persistence/storage/storage_services.h"

namespace Quillfern::LocalData {

class Disk {
public:
    // Without a source of free space the volume counts as never full.
    explicit Disk(std::shared_ptr<IAvailableDiskSpace> space) : _space(std::move(space)) {}

    // Free bytes, asked on the calling thread.
    [[nodiscard]] int64_t GetAvailableBytesSync() const;

private:
    std::shared_ptr<IAvailableDiskSpace> _space;
};

}  // namespace Quillfern::LocalData
