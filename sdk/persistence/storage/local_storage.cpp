/*
 * Builds the reporter, the IO and the migration of one storage, and checks that a file name stays
 * inside its folder. Missing services are filled in first, because the reporter takes them over
 * and the default disk source needs the final data path.
 */
#include "sdk/persistence/storage/local_storage.h"

#include <algorithm>

#include "engine/platform/app_paths.h"
#include "engine/platform/file_system.h"

namespace Quillfern::LocalData {

int LocalStorage::ExtractAndValidateSaveFilesCount(const LocalStorageConfig& config) {
    return config.BackupsToKeep >= 0 && config.BackupsToKeep <= 10 ? config.BackupsToKeep + 1 : 3;
}

LocalStorage::LocalStorage(LocalStorageConfig config, LocalStorageServices services) {
    if (services.PersistentDataPath.empty()) {
        services.PersistentDataPath = Engine::AppPaths::PersistentDataPath();
    }
    if (!services.DiskSpace) {
        services.DiskSpace = std::make_shared<VolumeDiskSpace>(services.PersistentDataPath);
    }
    // Copied out before services is moved into the reporter.
    auto disk = services.DiskSpace;
    _analytic = std::make_shared<AnalyticEvents>(std::move(services));
    const int count = ExtractAndValidateSaveFilesCount(config);
    _io = std::make_shared<LocalStorageIO>(count, _analytic, std::move(disk));
    // The callback holds the IO weakly, so the migration never keeps it alive; once the IO is gone
    // there is no ring to forget.
    _migration = std::make_unique<LocalData::Migration>(
        count, _analytic.get(), [io = std::weak_ptr<LocalStorageIO>(_io)](const std::string& path) {
            if (auto alive = io.lock()) alive->ForgetRing(path);
        });
}

std::string LocalStorage::CombinePath(const std::string& directory, const std::string& fileName) {
    return Engine::FileSystem::Combine(directory, fileName);
}

bool LocalStorage::LeavesDirectory(const std::string& fileName) {
    if (fileName.find('\0') != std::string::npos || Engine::FileSystem::IsAbsolute(fileName)) {
        return true;
    }
    size_t start = 0;
    // Compares whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
    // passes. After the last part start becomes size + 1, which ends the loop.
    while (start <= fileName.size()) {
        const size_t end = std::min(fileName.find('/', start), fileName.size());
        if (fileName.compare(start, end - start, "..") == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace Quillfern::LocalData
