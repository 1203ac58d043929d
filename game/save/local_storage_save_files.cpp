/*
 * Adapts the persistence module's calls to the game's save interface: its results are copied into
 * the game's own structs, and exceptions from existence checks, reads and writes become failure
 * values. Read keeps a successful result under its path so that ReadOlderCopies can walk the
 * backups behind it, which makes the order of those two calls matter. Deletion has no such catch,
 * so whatever it throws reaches the caller.
 */
#include "game/save/local_storage_save_files.h"

#include "engine/platform/file_system.h"

namespace Harrowdeck::Core::Data {

using Quillfern::LocalData::ReadResult;

namespace {

SaveFileRead ToRead(const ReadResult& result) {
    SaveFileRead read;
    read.IsSuccess = result.IsSuccess;
    read.Bytes = result.Bytes;
    read.FailureReason = static_cast<SaveReadFailure>(result.FailureReason);
    if (result.Exception) read.ExceptionMessage = result.Exception->Message;
    return read;
}

}  // namespace

bool LocalStorageSaveFiles::IsExists(const std::string& fullPath) {
    try {
        return _io.IsExists(fullPath);
    } catch (const std::exception&) {
        return false;  // an unusable folder holds no copy
    }
}

SaveFileRead LocalStorageSaveFiles::Read(const std::string& fullPath) {
    // Forgotten before the new read, so that after a failed or throwing read ReadOlderCopies finds
    // nothing instead of walking the backups of an earlier one.
    _lastReads.erase(fullPath);
    try {
        ReadResult result = _io.Read(fullPath);
        SaveFileRead read = ToRead(result);
        // The result is moved from here, so the conversion above has to come first.
        if (result.IsSuccess) _lastReads.insert_or_assign(fullPath, std::move(result));
        return read;
    } catch (const std::exception& e) {
        return {false, {}, SaveReadFailure::Undefined, e.what()};
    }
}

std::vector<SaveFileRead> LocalStorageSaveFiles::ReadOlderCopies(const std::string& fullPath) {
    std::vector<SaveFileRead> out;
    const auto it = _lastReads.find(fullPath);
    if (it == _lastReads.end()) return out;
    try {
        auto next = it->second.GetBackups();
        while (next) {
            auto copy = next();
            if (!copy) break;
            out.push_back(ToRead(*copy));
        }
    } catch (const std::exception&) {
        // The copies read so far are still usable.
    }
    // One walk for each successful Read: a further call returns an empty list until the path is
    // read again. An exception midway ends here too.
    _lastReads.erase(fullPath);
    return out;
}

SaveFileWrite LocalStorageSaveFiles::Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) {
    try {
        const auto result = _io.Write(fullPath, bytes);
        SaveFileWrite write;
        write.IsSuccess = result.IsSuccess;
        write.FailureReason = static_cast<SaveWriteFailure>(result.FailureReason);
        if (result.Exception) write.ExceptionMessage = result.Exception->Message;
        return write;
    } catch (const std::exception& e) {
        return {false, SaveWriteFailure::Undefined, e.what()};
    }
}

void LocalStorageSaveFiles::DeleteFileWithBackups(const std::string& fullPath) {
    _io.DeleteFileWithBackups(fullPath);
}

bool LocalStorageSaveFiles::EnsureDirectory(const std::string& directory) {
    return Engine::FileSystem::CreateDirectories(directory).Ok();
}

}  // namespace Harrowdeck::Core::Data
