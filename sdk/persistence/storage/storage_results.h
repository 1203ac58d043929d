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

    bool operator==(const StorageError&) const = default;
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

    // Equal when all six fields are: the way to older copies by identity
    // (copies of one result share it; two reads never do), the bytes, the
    // error and the ring by value. Two failures without an error of one
    // reason over one ring are equal.
    bool operator==(const ReadResult& other) const;
    // Combines the same fields as the equality.
    [[nodiscard]] size_t Hash() const;

private:
    std::shared_ptr<const std::function<ReadResultSequence()>> _restoreBackups;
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

template <>
struct std::hash<Quillfern::LocalData::ReadResult> {
    size_t operator()(const Quillfern::LocalData::ReadResult& result) const noexcept { return result.Hash(); }
};
