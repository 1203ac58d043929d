/*
 * Reads, writes, moves and deletes files by relative path under two roots, one in the save
 * directory and one in the resources directory, each extended by a module directory. The file
 * operations come in pairs, one for the built-in ModuleDirectory and one for a module the caller
 * names, and both pass their root and module to the same local helper. Failures are returned as
 * false with a text in `error`, except for the existence checks, which only answer false. Moving
 * files and deleting folders work in the built-in module's downloadable root alone.
 */
#include "sdk/events/core/packages/path_files_utils.h"

#include "engine/platform/file_system.h"
#include "sdk/core/app/application_utils.h"

namespace Quillfern::Events::Core {

namespace {

using Engine::FileSystem;

// The strings checked here cannot be null, so both texts are the answer to an empty one.
constexpr const char* SubmodulePathIsNull = "Submodule path is null";
constexpr const char* FilePathIsNull = "File path is null";

// The directory is asked for again at every call and nothing is kept here, so a path always
// follows the current save directory.
std::string SyncableRoot(const std::string& moduleDirectory) {
    return FileSystem::Combine(Quillfern::Core::ApplicationUtils::OpsSaveDirectory(), moduleDirectory);
}

// Differs from SyncableRoot only in the base directory; a file saved under one root is not found
// through the other.
std::string DownloadableRoot(const std::string& moduleDirectory) {
    return FileSystem::Combine(Quillfern::Core::ApplicationUtils::OpsResources(), moduleDirectory);
}

// The checks every operation makes first; false with the error.
bool CheckPaths(const std::string& moduleDirectory, const std::string& relativePath, std::string& error) {
    // The caller has already built the root from this name, so this is the last point at which an
    // empty one can be refused before the disk is touched. It is tested first: with both strings
    // empty, the error speaks of the submodule.
    if (moduleDirectory.empty()) {
        error = SubmodulePathIsNull;
        return false;
    }
    if (relativePath.empty()) {
        error = FilePathIsNull;
        return false;
    }
    // Callers may reuse one string for several calls, so the text of an earlier failure must not
    // survive a passed check.
    error.clear();
    return true;
}

// Makes the same two checks as CheckPaths but has no error to fill, so a false does not tell an
// empty path from a missing file.
bool Exists(const std::string& root, const std::string& moduleDirectory, const std::string& relativePath) {
    if (moduleDirectory.empty() || relativePath.empty()) return false;
    return FileSystem::FileExists(FileSystem::Combine(root, relativePath));
}

bool Read(const std::string& root, const std::string& moduleDirectory, const std::string& relativePath,
          std::vector<std::uint8_t>& bytes, std::string& error) {
    // Cleared before the checks, so a refused path cannot leave the bytes of an earlier read with
    // the caller.
    bytes.clear();
    if (!CheckPaths(moduleDirectory, relativePath, error)) return false;
    const auto path = FileSystem::Combine(root, relativePath);
    // Gives a missing file its own fixed text. A file that disappears after this test still fails
    // in the read below, with that call's message.
    if (!FileSystem::FileExists(path)) {
        error = "File not exists";
        return false;
    }
    if (auto read = FileSystem::ReadAllBytes(path, bytes, FileSystem::DataFileReadLimit); !read) {
        // Drops whatever a failed read may have left, so `bytes` is empty on every false.
        bytes.clear();
        error = read.ErrorMessage();
        return false;
    }
    return true;
}

// Empty `bytes` are not refused and go on to the write like any others.
bool Save(const std::string& root, const std::string& moduleDirectory, const std::string& relativePath,
          std::span<const std::uint8_t> bytes, std::string& error) {
    if (!CheckPaths(moduleDirectory, relativePath, error)) return false;
    const auto path = FileSystem::Combine(root, relativePath);
    // The relative path may name a folder that does not exist yet, such as "packages-save" in
    // "packages-save/2_5". CreateDirectory has already filled `error` when it fails, and a folder
    // it made stays even if the write then fails.
    if (!PathFilesUtils::CreateDirectory(path, error)) return false;
    if (auto written = FileSystem::WriteAtomic(path, bytes); !written) {
        error = written.ErrorMessage();
        return false;
    }
    return true;
}

// Does not ask first whether the file exists, unlike Read; the answer for a missing file is
// whatever FileSystem::Delete gives.
bool Remove(const std::string& root, const std::string& moduleDirectory, const std::string& relativePath,
            std::string& error) {
    if (!CheckPaths(moduleDirectory, relativePath, error)) return false;
    if (auto removed = FileSystem::Delete(FileSystem::Combine(root, relativePath)); !removed) {
        error = removed.ErrorMessage();
        return false;
    }
    return true;
}

}  // namespace

std::string PathFilesUtils::GetRootDirectorySyncable() {
    return SyncableRoot(ModuleDirectory);
}
std::string PathFilesUtils::GetRootDirectorySyncable(const std::string& moduleDirectory) {
    return SyncableRoot(moduleDirectory);
}
// The root that PackagesUtils puts its update and save paths under.
std::string PathFilesUtils::GetRootDirectoryDownloadable() {
    return DownloadableRoot(ModuleDirectory);
}
// Builds the path without checking the name; an empty one is refused only by the operations that
// take it.
std::string PathFilesUtils::GetRootDirectoryDownloadable(const std::string& moduleDirectory) {
    return DownloadableRoot(moduleDirectory);
}

// ModuleDirectory goes in twice, once inside the root and once for the helper's empty check; both
// must name the same module.
bool PathFilesUtils::IsFileExistsSyncable(const std::string& relativePath) {
    return Exists(SyncableRoot(ModuleDirectory), ModuleDirectory, relativePath);
}
bool PathFilesUtils::IsFileExistsSyncable(const std::string& moduleDirectory, const std::string& relativePath) {
    return Exists(SyncableRoot(moduleDirectory), moduleDirectory, relativePath);
}
bool PathFilesUtils::IsFileExistsDownloadable(const std::string& relativePath) {
    return Exists(DownloadableRoot(ModuleDirectory), ModuleDirectory, relativePath);
}
bool PathFilesUtils::IsFileExistsDownloadable(const std::string& moduleDirectory, const std::string& relativePath) {
    return Exists(DownloadableRoot(moduleDirectory), moduleDirectory, relativePath);
}

// On false `bytes` is empty and `error` says why; on true `error` is empty.
bool PathFilesUtils::TryGetFileBytesSyncable(const std::string& relativePath, std::vector<std::uint8_t>& bytes,
                                             std::string& error) {
    return Read(SyncableRoot(ModuleDirectory), ModuleDirectory, relativePath, bytes, error);
}
bool PathFilesUtils::TryGetFileBytesSyncable(const std::string& moduleDirectory, const std::string& relativePath,
                                             std::vector<std::uint8_t>& bytes, std::string& error) {
    return Read(SyncableRoot(moduleDirectory), moduleDirectory, relativePath, bytes, error);
}
bool PathFilesUtils::TryGetFileBytesDownloadable(const std::string& relativePath, std::vector<std::uint8_t>& bytes,
                                                 std::string& error) {
    return Read(DownloadableRoot(ModuleDirectory), ModuleDirectory, relativePath, bytes, error);
}
bool PathFilesUtils::TryGetFileBytesDownloadable(const std::string& moduleDirectory, const std::string& relativePath,
                                                 std::vector<std::uint8_t>& bytes, std::string& error) {
    return Read(DownloadableRoot(moduleDirectory), moduleDirectory, relativePath, bytes, error);
}

bool PathFilesUtils::TrySaveFileSyncable(const std::string& relativePath, std::span<const std::uint8_t> bytes,
                                         std::string& error) {
    return Save(SyncableRoot(ModuleDirectory), ModuleDirectory, relativePath, bytes, error);
}
bool PathFilesUtils::TrySaveFileSyncable(const std::string& moduleDirectory, const std::string& relativePath,
                                         std::span<const std::uint8_t> bytes, std::string& error) {
    return Save(SyncableRoot(moduleDirectory), moduleDirectory, relativePath, bytes, error);
}
bool PathFilesUtils::TrySaveFileDownloadable(const std::string& relativePath, std::span<const std::uint8_t> bytes,
                                             std::string& error) {
    return Save(DownloadableRoot(ModuleDirectory), ModuleDirectory, relativePath, bytes, error);
}
bool PathFilesUtils::TrySaveFileDownloadable(const std::string& moduleDirectory, const std::string& relativePath,
                                             std::span<const std::uint8_t> bytes, std::string& error) {
    return Save(DownloadableRoot(moduleDirectory), moduleDirectory, relativePath, bytes, error);
}

bool PathFilesUtils::TryRemoveFileSyncable(const std::string& relativePath, std::string& error) {
    return Remove(SyncableRoot(ModuleDirectory), ModuleDirectory, relativePath, error);
}
bool PathFilesUtils::TryRemoveFileSyncable(const std::string& moduleDirectory, const std::string& relativePath,
                                           std::string& error) {
    return Remove(SyncableRoot(moduleDirectory), moduleDirectory, relativePath, error);
}
bool PathFilesUtils::TryRemoveFileDownloadable(const std::string& relativePath, std::string& error) {
    return Remove(DownloadableRoot(ModuleDirectory), ModuleDirectory, relativePath, error);
}
bool PathFilesUtils::TryRemoveFileDownloadable(const std::string& moduleDirectory, const std::string& relativePath,
                                               std::string& error) {
    return Remove(DownloadableRoot(moduleDirectory), moduleDirectory, relativePath, error);
}

// Both paths are relative to the same root. The source is checked before the target, so with both
// empty the error is about the source.
bool PathFilesUtils::TryMoveDownloadable(const std::string& from, const std::string& to, std::string& error) {
    error.clear();
    const auto root = GetRootDirectoryDownloadable();
    const auto source = FileSystem::Combine(root, from);
    // The empty test comes first so that the root itself is never looked up as a file. The message
    // carries the full path, and the controller's test compares it word for word.
    if (from.empty() || !FileSystem::FileExists(source)) {
        error = "from file not exists. path: '" + source + "'";
        return false;
    }
    if (to.empty()) {
        error = FilePathIsNull;
        return false;
    }
    const auto target = FileSystem::Combine(root, to);
    // A rename does not create folders, so the target's folder must exist first, as with the first
    // package ever moved into "packages-save".
    if (!CreateDirectory(target, error)) return false;
    if (auto moved = FileSystem::Move(source, target); !moved) {
        error = moved.ErrorMessage();
        return false;
    }
    // The rename is durable only once the folders' entries are on disk.
    (void)FileSystem::SyncDirectory(FileSystem::DirectoryName(target));
    (void)FileSystem::SyncDirectory(FileSystem::DirectoryName(source));
    // Failed syncs are ignored because the file has already moved; a false would tell the caller
    // that it still lies at the source.
    return true;
}

bool PathFilesUtils::TryRemoveDirectoryDownloadable(const std::string& relativePath, std::string& error) {
    error.clear();
    const auto root = GetRootDirectoryDownloadable();
    // An empty path means the whole downloadable root here, not an error as in the file
    // operations, so a caller that passes one deletes everything below it.
    const auto path = relativePath.empty() ? root : FileSystem::Combine(root, relativePath);
    if (auto removed = FileSystem::DeleteTree(path); !removed) {
        error = removed.ErrorMessage();
        return false;
    }
    return true;
}

// Takes the path of a file and creates the folder that holds it: for a path ending in
// "packages-save/2_5" it creates "packages-save" and leaves "2_5" to the caller.
bool PathFilesUtils::CreateDirectory(const std::string& fullFilePath, std::string& error) {
    error.clear();
    const auto directory = FileSystem::DirectoryName(fullFilePath);
    // Without a folder part there is nothing to create, and this is answered as a failure, so Save
    // and TryMoveDownloadable stop before they touch a file.
    if (directory.empty()) {
        error = "Directory is null or empty";
        return false;
    }
    if (auto created = FileSystem::CreateDirectories(directory); !created) {
        error = created.ErrorMessage();
        return false;
    }
    return true;
}

}  // namespace Quillfern::Events::Core
