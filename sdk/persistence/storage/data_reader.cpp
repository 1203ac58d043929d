#include "sdk/persistence/storage/data_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "engine/platform/file_system.h"
#include "sdk/persistence/storage/analytic_events.h"

namespace Quillfern::LocalData {

bool DataReader::TryCreatePathData(const std::string& fullPath, PathData& path, ReadResult& failed) const {
    if (PathProcessor::TryCreatePathData(fullPath, path)) {
        return true;
    }
    failed = ReadResult::FromFailure(ReadFailureReason::IncorrectPath, Backups::CreateEmpty(fullPath), std::nullopt);
    _analytic->SendReadFailure(failed);
    return false;
}

ReadResult DataReader::ReadSync(const PathData& path, const RestoreOf& restoreOf) const {
    Backups ring = _rings->RingOf(path);
    if (ring.IsEmpty()) {
        return ReadResult::FromFailure(ReadFailureReason::FileNotFound, ring, std::nullopt);
    }
    const std::string newest = ring.GetLatest();
    ring.AddChecked(newest);
    return Read(ring, newest, restoreOf(ring));
}

namespace {

// Why a copy's entry is not a file that can be read whole, or nothing when it is one. A link
// is not followed: a copy is always written as a file of its own.
std::optional<std::string> NotARegularFile(const std::string& copyPath) {
    struct stat st {};
    if (::lstat(copyPath.c_str(), &st) != 0) return copyPath + ": " + std::strerror(errno);
    if (S_ISREG(st.st_mode)) return std::nullopt;
    const char* kind = S_ISDIR(st.st_mode)    ? "a folder"
                       : S_ISLNK(st.st_mode)  ? "a symbolic link"
                       : S_ISFIFO(st.st_mode) ? "a FIFO"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                                              : "a device";
    return copyPath + ": is " + kind + ", not a file";
}

}  // namespace

ReadResult DataReader::Read(const Backups& ring, const std::string& copyPath,
                            std::function<ReadResultSequence()> restore) const {
    if (auto why = NotARegularFile(copyPath)) {
        // The kept ring may no longer match the folder.
        _rings->Forget(ring.FullPath());
        return ReadResult::FromFailure(ReadFailureReason::Undefined, ring, StorageError{std::move(*why), {}});
    }
    std::vector<uint8_t> bytes;
    if (auto status = Engine::FileSystem::ReadAllBytes(copyPath, bytes, Engine::FileSystem::DataFileReadLimit);
        !status.Ok()) {
        // The kept ring may no longer match the folder.
        _rings->Forget(ring.FullPath());
        return ReadResult::FromFailure(ReadFailureReason::Undefined, ring, StorageError{status.ErrorMessage(), {}});
    }
    if (bytes.empty()) {
        return ReadResult::FromFailure(ReadFailureReason::FileIsEmpty, ring, std::nullopt);
    }
    return ReadResult::FromSuccess(std::move(bytes), ring, std::move(restore));
}

}  // namespace Quillfern::LocalData
