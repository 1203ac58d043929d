/*
 * Builds the values that reads and writes return, and gives read results their equality and hash.
 * The factories start from a default object, a failure with reason None, and set just the fields
 * of their outcome, so a success keeps reason None and a failure keeps IsSuccess false. A
 * successful read can also carry a function that leads to older copies, which runs only when
 * GetBackups is called.
 */
#include "sdk/persistence/storage/storage_results.h"

namespace Quillfern::LocalData {

std::string_view ToString(ReadFailureReason reason) {
    switch (reason) {
        case ReadFailureReason::None:
            return "None";
        case ReadFailureReason::Undefined:
            return "Undefined";
        case ReadFailureReason::FileNotFound:
            return "FileNotFound";
        case ReadFailureReason::FileIsEmpty:
            return "FileIsEmpty";
        case ReadFailureReason::OperationCanceled:
            return "OperationCanceled";
        case ReadFailureReason::IncorrectPath:
            return "IncorrectPath";
    }
    // Reached only by a value that names no enumerator, such as one cast from an integer.
    return "Undefined";
}

std::string_view ToString(WriteFailureReason reason) {
    switch (reason) {
        case WriteFailureReason::None:
            return "None";
        case WriteFailureReason::Undefined:
            return "Undefined";
        case WriteFailureReason::OutOfDiskSpace:
            return "OutOfDiskSpace";
        case WriteFailureReason::DataIsEmpty:
            return "DataIsEmpty";
        case WriteFailureReason::OperationCanceled:
            return "OperationCanceled";
        case WriteFailureReason::IncorrectPath:
            return "IncorrectPath";
    }
    return "Undefined";
}

ReadResult ReadResult::FromSuccess(std::vector<uint8_t> bytes, Backups backups,
                                   std::function<ReadResultSequence()> restoreBackups) {
    ReadResult r;
    r.IsSuccess = true;
    r.Bytes = std::move(bytes);
    r.BackupsRing = std::move(backups);
    // An empty function leaves the pointer null. Wrapped, it would pass the null test in
    // GetBackups and throw std::bad_function_call when called there.
    if (restoreBackups) {
        r._restoreBackups = std::make_shared<const std::function<ReadResultSequence()>>(std::move(restoreBackups));
    }
    return r;
}

ReadResult ReadResult::FromFailure(ReadFailureReason reason, Backups backups, std::optional<StorageError> exception) {
    ReadResult r;
    r.FailureReason = reason;
    r.BackupsRing = std::move(backups);
    r.Exception = std::move(exception);
    return r;
}

ReadResultSequence ReadResult::GetBackups() const {
    // Failures, and successes made without the function, get a sequence that ends on its first
    // call, so callers need no null check.
    if (!_restoreBackups) {
        return [] { return std::optional<ReadResult>(); };
    }
    return (*_restoreBackups)();
}

bool ReadResult::operator==(const ReadResult& other) const {
    // The cheap comparisons come first, so the byte buffers are compared only when flag, reason
    // and pointer agree.
    return IsSuccess == other.IsSuccess && FailureReason == other.FailureReason &&
           _restoreBackups == other._restoreBackups && Bytes == other.Bytes && Exception == other.Exception &&
           BackupsRing == other.BackupsRing;
}

size_t ReadResult::Hash() const {
    size_t seed = 0;
    // The seed so far is mixed into each step, so the result depends on the order of the calls
    // below.
    auto combine = [&seed](size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    combine(std::hash<bool>{}(IsSuccess));
    combine(std::hash<int>{}(static_cast<int>(FailureReason)));
    combine(std::hash<const void*>{}(_restoreBackups.get()));
    combine(std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size())));
    // Only the message is hashed, though equality also compares the stack trace: equal results
    // still hash alike, and errors that differ just in the trace share a hash.
    combine(Exception ? std::hash<std::string>{}(Exception->Message) : 0);
    combine(BackupsRing.Hash());
    return seed;
}

WriteResult WriteResult::FromSuccess(Backups backups) {
    WriteResult r;
    r.IsSuccess = true;
    r.BackupsRing = std::move(backups);
    return r;
}

WriteResult WriteResult::FromFailure(WriteFailureReason reason, Backups backups,
                                     std::optional<StorageError> exception) {
    WriteResult r;
    r.FailureReason = reason;
    r.BackupsRing = std::move(backups);
    r.Exception = std::move(exception);
    return r;
}

WriteResult WriteResult::FromFailure(WriteFailureReason reason, const std::string& fullPath,
                                     std::optional<StorageError> exception) {
    // For callers with no ring at hand: the result still names the path, through an empty ring.
    return FromFailure(reason, Backups::CreateEmpty(fullPath), std::move(exception));
}

}  // namespace Quillfern::LocalData
