#pragma once
// What the local storage needs of the device and the application: the free
// space of the storage volume, the remote config (for the "lds_limit_logs"
// switch), and the persistent data folder that report paths are made
// relative to.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quillfern::Native {
class IConfigController;
}

namespace Quillfern::LocalData {

// The device's free storage, as the platform reports it. Thread-safe.
class IAvailableDiskSpace {
public:
    virtual ~IAvailableDiskSpace() = default;
    [[nodiscard]] virtual int64_t GetAvailableDiskMemoryBytes() = 0;
};

// Free bytes of the volume holding a folder (statvfs); 0 when unknown.
class VolumeDiskSpace : public IAvailableDiskSpace {
public:
    explicit VolumeDiskSpace(std::string folder) : _folder(std::move(folder)) {}
    [[nodiscard]] int64_t GetAvailableDiskMemoryBytes() override;

private:
    std::string _folder;
};

struct LocalStorageServices {
    std::shared_ptr<IAvailableDiskSpace> DiskSpace;
    // The application's remote config, or null while the service container
    // is not up or holds none. Called from the thread that composes a report
    // (main or worker), at most until a loaded config was found.
    std::function<std::shared_ptr<const Native::IConfigController>()> FindConfig;
    // The persistent data folder; empty: the engine's persistent data path.
    std::string PersistentDataPath;
};

}  // namespace Quillfern::LocalData
