#pragma once
// CommonEventBinaryFilesProvider: an event type's file access, rooted at its
// own module directory under both file roots (see PathFilesUtils). Until
// Initialize sets the directory every operation fails with "Submodule path
// is null" (the exists tests answer false).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sdk/events/core/event/i_event_binary_files_provider.h"

namespace Quillfern::Events::Core {

class CommonEventBinaryFilesProvider : public IEventBinaryFilesProvider {
public:
    void Initialize(const std::string& moduleDirectory) override { _moduleDirectory = moduleDirectory; }
    [[nodiscard]] const std::string& ModuleDirectory() const { return _moduleDirectory; }

    [[nodiscard]] virtual bool IsFileExistsSyncable(const std::string& relativePath) const;
    [[nodiscard]] virtual bool IsFileExistsDownloadable(const std::string& relativePath) const;
    virtual bool TryGetFileBytesSyncable(const std::string& relativePath, std::vector<std::uint8_t>& bytes,
                                         std::string& error) const;
    virtual bool TryGetFileBytesDownloadable(const std::string& relativePath, std::vector<std::uint8_t>& bytes,
                                             std::string& error) const;
    virtual bool TryRemoveFileSyncable(const std::string& relativePath, std::string& error) const;
    virtual bool TryRemoveFileDownloadable(const std::string& relativePath, std::string& error) const;
    virtual bool TrySaveFileSyncable(const std::string& relativePath, std::span<const std::uint8_t> bytes,
                                     std::string& error) const;
    virtual bool TrySaveFileDownloadable(const std::string& relativePath, std::span<const std::uint8_t> bytes,
                                         std::string& error) const;

private:
    std::string _moduleDirectory;
};

}  // namespace Quillfern::Events::Core
