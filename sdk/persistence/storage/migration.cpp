/*
 * Moves the newest old files of a module into the numbered copies of one logical file and deletes
 * the older ones. TryMigrate first checks the info and the target copies, which can refuse with
 * nothing moved, then runs three steps in a fixed order: folder, moves, deletions. No progress is
 * stored: a retry works out from the files present what was already moved. Once the folder exists,
 * the adopted callback is told on the way out, whether the steps succeed or not.
 */
#include "sdk/persistence/storage/migration.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/platform/file_system.h"
#include "sdk/core/migration/migration_runner.h"
#include "sdk/persistence/storage/analytic_events.h"
#include "sdk/persistence/storage/backups.h"

namespace Quillfern::LocalData {

using Engine::FileSystem;

bool MigrationInfo::IsValid() const {
    // The order matters: the optional list is tested before it is dereferenced.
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
    // With 2 copies kept and 3 old files, n is 2 and first is 1: old[1] goes to copy 00, old[2] to
    // 01, and old[0] is deleted.
    const size_t first = old.size() - n;
    const auto target = [&](size_t id) {
        return FileSystem::Combine(info.TargetDirectory, format.Format(static_cast<int>(id)));
    };
    // A copy whose old file is gone was moved there by an earlier attempt
    // that failed later on; that attempt goes on where it stopped.
    std::vector<bool> alreadyMoved(n, false);
    // The whole range is checked before the first move, so a refusal leaves the old files as they
    // were.
    for (size_t id = 0; id < n; ++id) {
        if (FileSystem::FileExists(target(id))) {
            // Both files present means the copy did not come from this old file, and moving would
            // replace other data.
            if (FileSystem::FileExists(old[first + id])) {
                _analytic->SendMigrationFailure(info, MigrationFailureReason::DataAlreadyExistsOnDisk, std::nullopt);
                return false;
            }
            alreadyMoved[id] = true;
        }
    }
    // Whatever the steps do, the target's copies change behind the storage.
    struct Notify {
        Notify(const Migration& migration, std::string adopted) : self(migration), path(std::move(adopted)) {}
        Notify(const Notify&) = delete;
        Notify& operator=(const Notify&) = delete;
        const Migration& self;
        std::string path;
        ~Notify() {
            if (self._adopted) self._adopted(path);
        }
    };
    // Empty until the target folder exists. It is declared before the steps, so its destructor
    // runs after them.
    std::optional<Notify> notify;
    const auto check = [](const auto& status) {
        if (!status.Ok()) throw std::runtime_error(status.ErrorMessage());
    };
    // The files themselves are the record: each step goes on where an
    // earlier attempt stopped, and the first failure ends the attempt.
    Core::MigrationRunner steps(
        {[](const Core::MigrationStep&) { return false; }, nullptr},
        [&](const Core::MigrationStep&, const std::string& message) {
            _analytic->SendMigrationFailure(info, MigrationFailureReason::Undefined, StorageError{message, {}});
        });
    steps.Add({"target folder", info.TargetDirectory, [&] {
                   check(FileSystem::CreateDirectories(info.TargetDirectory));
                   // Set before the first move, so that moves done ahead of a failure are
                   // announced too.
                   notify.emplace(*this, FileSystem::Combine(info.TargetDirectory, info.TargetFileName));
                   return true;
               }});
    steps.Add({"latest files as copies", info.TargetFileName, [&] {
                   for (size_t id = 0; id < n; ++id) {
                       if (!alreadyMoved[id]) check(FileSystem::Move(old[first + id], target(id)));
                   }
                   return true;
               }});
    steps.Add({"older files deleted", info.TargetFileName, [&] {
                   // Deletions come last: the older files stay until the newest ones are in place
                   // as copies.
                   for (size_t i = 0; i < first; ++i) check(FileSystem::Delete(old[i]));
                   return true;
               }});
    return steps.Run().Succeeded();
}

}  // namespace Quillfern::LocalData
