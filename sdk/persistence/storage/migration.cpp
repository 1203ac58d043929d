#include "sdk/persistence/storage/migration.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/file_system.h"
#include "sdk/persistence/storage/analytic_events.h"
#include "sdk/persistence/storage/backups.h"

namespace Quillfern::LocalData {

using Engine::FileSystem;

bool MigrationInfo::IsValid() const {
    return !TargetFileName.empty() && !TargetDirectory.empty() && FileSystem::IsAbsolute(TargetDirectory) &&
           FullPathsFromEarlyToLate && !FullPathsFromEarlyToLate->empty();
}

bool Migration::TryMigrate(const MigrationInfo& info) {
    if (!info.IsValid()) {
        _analytic->SendMigrationFailure(info, MigrationFailureReason::InvalidMigrationInfo, std::nullopt);
        return false;
    }
    const auto& old = *info.FullPathsFromEarlyToLate;
    const BackupNameFormat format = Backups::GetBackupNameFormat(info.TargetFileName);
    const size_t n = std::min(static_cast<size_t>(_saveFilesCount), old.size());
    const size_t first = old.size() - n;
    const auto target = [&](size_t id) {
        return FileSystem::Combine(info.TargetDirectory, format.Format(static_cast<int>(id)));
    };
    // A copy whose old file is gone was moved there by an earlier attempt
    // that failed later on; that attempt goes on where it stopped.
    std::vector<bool> alreadyMoved(n, false);
    for (size_t id = 0; id < n; ++id) {
        if (FileSystem::FileExists(target(id))) {
            if (FileSystem::FileExists(old[first + id])) {
                _analytic->SendMigrationFailure(info, MigrationFailureReason::DataAlreadyExistsOnDisk, std::nullopt);
                return false;
            }
            alreadyMoved[id] = true;
        }
    }
    const auto fail = [&](const std::string& message) {
        _analytic->SendMigrationFailure(info, MigrationFailureReason::Undefined, StorageError{message, {}});
        return false;
    };
    if (auto status = FileSystem::CreateDirectories(info.TargetDirectory); !status.Ok()) {
        return fail(status.ErrorMessage());
    }
    // Whatever happens below, the target's copies change behind the storage.
    struct Notify {
        const Migration& self;
        std::string path;
        ~Notify() {
            if (self._adopted) self._adopted(path);
        }
    } notify{*this, FileSystem::Combine(info.TargetDirectory, info.TargetFileName)};
    for (size_t id = 0; id < n; ++id) {
        if (alreadyMoved[id]) {
            continue;
        }
        if (auto status = FileSystem::Move(old[first + id], target(id)); !status.Ok()) {
            return fail(status.ErrorMessage());
        }
    }
    for (size_t i = 0; i < first; ++i) {
        if (auto status = FileSystem::Delete(old[i]); !status.Ok()) {
            return fail(status.ErrorMessage());
        }
    }
    return true;
}

}  // namespace Quillfern::LocalData
