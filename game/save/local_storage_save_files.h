#pragma once
// The game's save files on the app's backed-up local storage (the
// persistence module's LocalStorageIO): each logical file a ring of whole
// copies, written through a temporary file and read newest first.

#include <map>
#include <string>
#include <vector>

#include "game/save/save_file_storage.h"
#include "sdk/persistence/storage/local_storage_io.h"

namespace Harrowdeck::Core::Data {

class LocalStorageSaveFiles : public ISaveFileStorage {
public:
    explicit LocalStorageSaveFiles(Quillfern::LocalData::LocalStorageIO& io) : _io(io) {}

    bool IsExists(const std::string& fullPath) override;
    SaveFileRead Read(const std::string& fullPath) override;
    std::vector<SaveFileRead> ReadOlderCopies(const std::string& fullPath) override;
    SaveFileWrite Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) override;
    void DeleteFileWithBackups(const std::string& fullPath) override;
    bool EnsureDirectory(const std::string& directory) override;

private:
    Quillfern::LocalData::LocalStorageIO& _io;
    // The last read of each path, whose older copies ReadOlderCopies walks.
    std::map<std::string, Quillfern::LocalData::ReadResult> _lastReads;
};

}  // namespace Harrowdeck::Core::Data
