#pragma once
// The value results of local-storage operations.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/persistence/storage/backups.h"

namespace Quillfern::LocalData {

enum class ReadFailureReason {
    None = 0,
    Undefined = 1,
    FileNotFound = 2,
    FileIsEmpty = 3,
    OperationCanceled = 4,
    IncorrectPath = 5
};
enum class WriteFailureReason {
    None = 0,
    Undefined = 1,
    OutOfDiskSpace = 2,
    DataIsEmpty = 3,
    OperationCanceled = 4,
    IncorrectPath = 5
};

[[nodiscard]] std::string_view ToString(ReadFailureReason reason);
[[nodiscard]] std::string_view ToString(WriteFailureReason reason);

// The error behind a failed operation.
struct StorageError {
    std::string Message;
    std::string StackTrace;
};

class ReadResult;
// A lazily evaluated sequence of read results: each call gives the next one,
// or nothing when the sequence has ended.
using ReadResultSequence = std::function<std::optional<ReadResult>()>;

class ReadResult {
public:
    static ReadResult FromSuccess(std::vector<uint8_t> bytes, Backups backups,
                                  std::function<ReadResultSequence()> restoreBackups);
    static ReadResult FromFailure(ReadFailureReason reason, Backups backups, std::optional<StorageError> exception);

    bool IsSuccess = false;
    std::vector<uint8_t> Bytes;
    ReadFailureReason FailureReason = ReadFailureReason::None;
    std::optional<StorageError> Exception;
    Backups BackupsRing;

    // Newest first, the successful reads of older copies not tried yet. Only
    // a successful result has any; see IO::Read.
    [[nodiscard]] ReadResultSequence GetBackups() const;

private:
    std::function<ReadResultSequence()> _restoreBackups;
};

struct WriteResult {
    static WriteResult FromSuccess(Backups backups);
    static WriteResult FromFailure(WriteFailureReason reason, Backups backups, std::optional<StorageError> exception);
    static WriteResult FromFailure(WriteFailureReason reason, const std::string& fullPath,
                                   std::optional<StorageError> exception);

    bool IsSuccess = false;
    WriteFailureReason FailureReason = WriteFailureReason::None;
    std::optional<StorageError> Exception;
    Backups BackupsRing;
};

}  // namespace Quillfern::LocalData
