#pragma once
// The file operations the game's file store needs from the backed-up local
// storage: each logical file is a ring of whole copies, read newest first.
// `LocalStorageSaveFiles` (local_storage_save_files.h) answers it with the
// app's shared local storage.

#include <cstdint>
#include <string>
#include <vector>

namespace Harrowdeck::Core::Data {

enum class SaveReadFailure : std::int32_t {
    None = 0,
    Undefined = 1,
    FileNotFound = 2,
    FileIsEmpty = 3,
    OperationCanceled = 4,
    IncorrectPath = 5,
};

enum class SaveWriteFailure : std::int32_t {
    None = 0,
    Undefined = 1,
    OutOfDiskSpace = 2,
    DataIsEmpty = 3,
    OperationCanceled = 4,
    IncorrectPath = 5,
};

[[nodiscard]] const char* SaveReadFailureName(SaveReadFailure reason);

struct SaveFileRead {
    bool IsSuccess = false;
    std::vector<std::uint8_t> Bytes;
    SaveReadFailure FailureReason = SaveReadFailure::None;
    // The error message of a failed read; empty when there was none.
    std::string ExceptionMessage;
};

struct SaveFileWrite {
    bool IsSuccess = false;
    SaveWriteFailure FailureReason = SaveWriteFailure::None;
    std::string ExceptionMessage;
};

class ISaveFileStorage {
public:
    virtual ~ISaveFileStorage() = default;
    // At least one copy of the logical file exists.
    [[nodiscard]] virtual bool IsExists(const std::string& fullPath) = 0;
    // The newest copy that reads (the storage tries older copies itself when
    // the newest cannot be read at all).
    [[nodiscard]] virtual SaveFileRead Read(const std::string& fullPath) = 0;
    // After a successful `Read`, the copies older than the one it returned
    // that still read, newest first; empty after a failed read.
    [[nodiscard]] virtual std::vector<SaveFileRead> ReadOlderCopies(const std::string& fullPath) = 0;
    // Writes `bytes` whole as the newest copy; earlier copies stay on failure.
    [[nodiscard]] virtual SaveFileWrite Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) = 0;
    // As `Write`, with the copy on the disk when it returns (for storages that queue writes).
    [[nodiscard]] virtual SaveFileWrite WriteDurably(const std::string& fullPath,
                                                     const std::vector<std::uint8_t>& bytes) {
        return Write(fullPath, bytes);
    }
    // Returns once every write made so far is on the disk (or has failed and been reported).
    virtual void Flush() {}
    virtual void DeleteFileWithBackups(const std::string& fullPath) = 0;
    // Creates the folder (and its parents) when missing; false on failure.
    virtual bool EnsureDirectory(const std::string& directory) = 0;
};

}  // namespace Harrowdeck::Core::Data
