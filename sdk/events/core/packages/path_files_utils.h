#pragma once
// PathFilesUtils: every file the live-event framework and its event types
// keep, under two roots: the downloadable root for content (configuration
// cache, package registry, package files) in ApplicationUtils::OpsResources,
// and the syncable root for save data in ApplicationUtils::OpsSaveDirectory.
// The framework's own files live in its folder "com.quillfern.events.core"
// of each root; the module-directory forms use an event type's folder
// instead.
//
// Nothing throws: a failure answers false with an error text. Checks come
// first, in this order: an empty module directory fails with "Submodule
// path is null", an empty relative path with "File path is null" (the
// exists tests answer false instead). Saves replace the file atomically, so
// a write cut short leaves the old content. Removing a missing file counts
// as success.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Quillfern::Events::Core {

class PathFilesUtils {
public:
    static constexpr const char* ModuleDirectory = "com.quillfern.events.core";

    [[nodiscard]] static std::string GetRootDirectorySyncable();
    [[nodiscard]] static std::string GetRootDirectorySyncable(const std::string& moduleDirectory);
    [[nodiscard]] static std::string GetRootDirectoryDownloadable();
    [[nodiscard]] static std::string GetRootDirectoryDownloadable(const std::string& moduleDirectory);

    [[nodiscard]] static bool IsFileExistsSyncable(const std::string& relativePath);
    [[nodiscard]] static bool IsFileExistsSyncable(const std::string& moduleDirectory, const std::string& relativePath);
    [[nodiscard]] static bool IsFileExistsDownloadable(const std::string& relativePath);
    [[nodiscard]] static bool IsFileExistsDownloadable(const std::string& moduleDirectory,
                                                       const std::string& relativePath);

    // All bytes of the file; `bytes` is emptied on failure.
    static bool TryGetFileBytesSyncable(const std::string& relativePath, std::vector<std::uint8_t>& bytes,
                                        std::string& error);
    static bool TryGetFileBytesSyncable(const std::string& moduleDirectory, const std::string& relativePath,
                                        std::vector<std::uint8_t>& bytes, std::string& error);
    static bool TryGetFileBytesDownloadable(const std::string& relativePath, std::vector<std::uint8_t>& bytes,
                                            std::string& error);
    static bool TryGetFileBytesDownloadable(const std::string& moduleDirectory, const std::string& relativePath,
                                            std::vector<std::uint8_t>& bytes, std::string& error);

    // Creates the file's folder and replaces the file with the bytes.
    static bool TrySaveFileSyncable(const std::string& relativePath, std::span<const std::uint8_t> bytes,
                                    std::string& error);
    static bool TrySaveFileSyncable(const std::string& moduleDirectory, const std::string& relativePath,
                                    std::span<const std::uint8_t> bytes, std::string& error);
    static bool TrySaveFileDownloadable(const std::string& relativePath, std::span<const std::uint8_t> bytes,
                                        std::string& error);
    static bool TrySaveFileDownloadable(const std::string& moduleDirectory, const std::string& relativePath,
                                        std::span<const std::uint8_t> bytes, std::string& error);

    static bool TryRemoveFileSyncable(const std::string& relativePath, std::string& error);
    static bool TryRemoveFileSyncable(const std::string& moduleDirectory, const std::string& relativePath,
                                      std::string& error);
    static bool TryRemoveFileDownloadable(const std::string& relativePath, std::string& error);
    static bool TryRemoveFileDownloadable(const std::string& moduleDirectory, const std::string& relativePath,
                                          std::string& error);

    // Moves a file of the framework's downloadable root over any existing
    // target; the source must exist ("from file not exists. path: '<full
    // source path>'").
    static bool TryMoveDownloadable(const std::string& from, const std::string& to, std::string& error);
    // Deletes a folder of the framework's downloadable root with everything
    // in it (an empty path: the root itself); a missing folder is fine.
    static bool TryRemoveDirectoryDownloadable(const std::string& relativePath, std::string& error);
    // Creates the folder that will hold the file at `fullFilePath`; a path
    // without a folder part fails with "Directory is null or empty".
    static bool CreateDirectory(const std::string& fullFilePath, std::string& error);
};

}  // namespace Quillfern::Events::Core
