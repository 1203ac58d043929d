#include "sdk/persistence/storage/data_writer.h"

#include <cerrno>

#include "engine/platform/file_system.h"
#include "engine/platform/storage_notice.h"
#include "sdk/persistence/storage/analytic_events.h"

namespace Quillfern::LocalData {

using Engine::FileSystem;

namespace {
// The engine's temporary-file marker, so a killed writer's staged copy is
// swept with the other temporary files.
constexpr const char* StagingSuffix = ".tmp-staged";

// Creates the logical file's folder when missing. Answers the error of a folder refused as a
// storage refusal (read-only, full, placed too deep for its names: the storage notice has counted
// it), which fails the write as a refused file write does; throws StorageException for any other
// failure (a file in the folder's place).
std::optional<std::string> CreateDirectoryUnlessRefused(const PathData& path) {
    if (path.PathToDirectory.empty() || FileSystem::DirectoryExists(path.PathToDirectory)) {
        return std::nullopt;
    }
    if (auto status = FileSystem::CreateDirectories(path.PathToDirectory); !status.Ok()) {
        if (Engine::StorageNotice::IsStorageRefusal(errno)) return status.ErrorMessage();
        throw StorageException(status.ErrorMessage());
    }
    return std::nullopt;
}
}  // namespace

bool DataWriter::TryCreatePathData(const std::string& fullPath, std::optional<size_t> dataSize, PathData& path,
                                   WriteResult& failed) const {
    if (PathProcessor::TryCreatePathData(fullPath, path)) {
        return true;
    }
    failed = WriteResult::FromFailure(WriteFailureReason::IncorrectPath, fullPath, std::nullopt);
    _data.Analytic->SendWriteFailure(failed, fullPath, dataSize);
    return false;
}

void DataWriter::TryCreateDirectory(const PathData& path) {
    if (auto refused = CreateDirectoryUnlessRefused(path)) throw StorageException(*refused);
}

FreeSpaceCheckData DataWriter::HasFreeSpaceSync(const PathData& path, size_t size) const {
    return CheckFreeSpace(path, size, _data.Disk.GetAvailableBytesSync());
}

Engine::Task<FreeSpaceCheckData> DataWriter::HasFreeSpace(const PathData& path, size_t size) const {
    return _data.Disk.GetAvailableBytesAsync().ContinueWith(
        [writer = *this, path, size](const Engine::Task<int64_t>& available) {
            return writer.CheckFreeSpace(path, size, available.Result());
        });
}

FreeSpaceCheckData DataWriter::CheckFreeSpace(const PathData& path, size_t size, int64_t available) const {
    if (available >= static_cast<int64_t>(size)) {
        return {};
    }
    Backups ring = _data.Rings->RingOf(path);
    if (_data.OutOfDiskSpace) {
        _data.OutOfDiskSpace();
    }
    return {false, WriteResult::FromFailure(WriteFailureReason::OutOfDiskSpace, ring, std::nullopt)};
}

WriteResult DataWriter::WriteFailed(const PathData& path, const Backups& ring, const std::string& leftover, size_t size,
                                    const std::string& error) const {
    _data.Remover.DeleteFile(leftover);
    _data.Rings->Forget(path);  // what is on disk is no longer certain
    if (auto space = HasFreeSpaceSync(path, size); !space.HasFreeSpace) {
        return space.FailedResult;
    }
    return WriteResult::FromFailure(WriteFailureReason::Undefined, ring, StorageError{error, {}});
}

WriteResult DataWriter::WriteSync(const PathData& path, std::span<const uint8_t> bytes) const {
    return Write(path, bytes, nullptr);
}

WriteResult DataWriter::WriteAsync(const PathData& path, std::span<const uint8_t> bytes,
                                   const Engine::CancellationToken& token) const {
    return Write(path, bytes, &token);
}

WriteResult DataWriter::Write(const PathData& path, std::span<const uint8_t> bytes,
                              const Engine::CancellationToken* token) const {
    if (const auto refused = CreateDirectoryUnlessRefused(path)) {
        return WriteResult::FromFailure(WriteFailureReason::Undefined, path.FullPath, StorageError{*refused, {}});
    }
    Backups ring = _data.Rings->RingOf(path);
    if (!IsWriteDataValid(bytes)) {
        return WriteResult::FromFailure(WriteFailureReason::DataIsEmpty, ring, std::nullopt);
    }
    if (token != nullptr && token->IsCancellationRequested()) {
        return WriteResult::FromFailure(WriteFailureReason::OperationCanceled, ring, std::nullopt);
    }
    // Where copies must go before the new one appears, the new copy is
    // written in full under a staging name first (swept like any temporary
    // file of a killed writer), so a failed write leaves the ring as it was.
    const bool staged = ring.MustDeleteBeforeWrite();
    const std::string writePath = ring.GetWritePath();
    const std::string firstPath = staged ? writePath + StagingSuffix : writePath;
    if (auto status = FileSystem::WriteAtomic(firstPath, bytes); !status.Ok()) {
        return WriteFailed(path, ring, firstPath, bytes.size(), status.ErrorMessage());
    }
    if (staged) {
        (void)ring.PrepareWrite(_data.Remover);
        if (auto status = FileSystem::Move(firstPath, writePath); !status.Ok()) {
            return WriteFailed(path, ring, firstPath, bytes.size(), status.ErrorMessage());
        }
        (void)FileSystem::SyncDirectory(path.PathToDirectory);
    }
    if (auto after = ring.DeleteEarliestAfterWrite(_data.Remover, writePath)) {
        _data.Rings->Remember(path, *after);
    } else {
        _data.Rings->Forget(path);
    }
    return WriteResult::FromSuccess(ring);
}

}  // namespace Quillfern::LocalData
