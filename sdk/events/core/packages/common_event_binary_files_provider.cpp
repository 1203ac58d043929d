/*
 * Puts an event module's directory together with relative paths and hands the work to
 * PathFilesUtils. The methods come in pairs, Syncable and Downloadable, which differ in the helper
 * they call. The directory is the one piece of state: Initialize sets it and the file operations,
 * all const, read it, so a second Initialize sends later calls to another directory.
 */
#include "sdk/events/core/packages/common_event_binary_files_provider.h"

#include "sdk/events/core/packages/path_files_utils.h"

namespace Quillfern::Events::Core {

// With no error text, false does not tell a missing file from a directory that was not set.
bool CommonEventBinaryFilesProvider::IsFileExistsSyncable(const std::string& relativePath) const {
    return PathFilesUtils::IsFileExistsSyncable(_moduleDirectory, relativePath);
}

bool CommonEventBinaryFilesProvider::IsFileExistsDownloadable(const std::string& relativePath) const {
    return PathFilesUtils::IsFileExistsDownloadable(_moduleDirectory, relativePath);
}

// Result, bytes and error text come from the helper as they are; nothing is cleared or checked
// here beforehand.
bool CommonEventBinaryFilesProvider::TryGetFileBytesSyncable(const std::string& relativePath,
                                                             std::vector<std::uint8_t>& bytes,
                                                             std::string& error) const {
    return PathFilesUtils::TryGetFileBytesSyncable(_moduleDirectory, relativePath, bytes, error);
}

bool CommonEventBinaryFilesProvider::TryGetFileBytesDownloadable(const std::string& relativePath,
                                                                 std::vector<std::uint8_t>& bytes,
                                                                 std::string& error) const {
    return PathFilesUtils::TryGetFileBytesDownloadable(_moduleDirectory, relativePath, bytes, error);
}

bool CommonEventBinaryFilesProvider::TryRemoveFileSyncable(const std::string& relativePath, std::string& error) const {
    return PathFilesUtils::TryRemoveFileSyncable(_moduleDirectory, relativePath, error);
}

bool CommonEventBinaryFilesProvider::TryRemoveFileDownloadable(const std::string& relativePath,
                                                               std::string& error) const {
    return PathFilesUtils::TryRemoveFileDownloadable(_moduleDirectory, relativePath, error);
}

// The span is a view of the caller's bytes, passed on without a copy here, so the buffer has to
// live until the call returns.
bool CommonEventBinaryFilesProvider::TrySaveFileSyncable(const std::string& relativePath,
                                                         std::span<const std::uint8_t> bytes,
                                                         std::string& error) const {
    return PathFilesUtils::TrySaveFileSyncable(_moduleDirectory, relativePath, bytes, error);
}

bool CommonEventBinaryFilesProvider::TrySaveFileDownloadable(const std::string& relativePath,
                                                             std::span<const std::uint8_t> bytes,
                                                             std::string& error) const {
    return PathFilesUtils::TrySaveFileDownloadable(_moduleDirectory, relativePath, bytes, error);
}

}  // namespace Quillfern::Events::Core
