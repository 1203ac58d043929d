#include "sdk/persistence/storage/disk.h"

#include <limits>

#include "engine/platform/file_system.h"

namespace Quillfern::LocalData {

int64_t VolumeDiskSpace::GetAvailableDiskMemoryBytes() {
    const auto free = Engine::FileSystem::FreeBytes(_folder);
    return free ? static_cast<int64_t>(*free) : 0;
}

int64_t Disk::GetAvailableBytesSync() const {
    return _space ? _space->GetAvailableDiskMemoryBytes() : std::numeric_limits<int64_t>::max();
}

}  // namespace Quillfern::LocalData
