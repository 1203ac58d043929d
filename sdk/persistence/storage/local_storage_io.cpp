#include "sdk/persistence/storage/local_storage_io.h"

#include <algorithm>
#include <limits>

#include "engine/platform/file_system.h"

namespace Quillfern::LocalData {

using Engine::FileSystem;

LocalStorageIO::LocalStorageIO(int saveFilesCount, std::shared_ptr<AnalyticEvents> analytic,
                               std::shared_ptr<IAvailableDiskSpace> disk)
    : _saveFilesCount(saveFilesCount),
      _analytic(std::move(analytic)),
      _disk(std::move(disk)),
      _dataRemover(_analytic.get()) {}

// ---- reading --------------------------------------------------------------

// ---- the remembered rings ------------------------------------------------

std::string LocalStorageIO::RingKey(const PathData& path) {
    return FileSystem::Combine(path.PathToDirectory, path.FileName);
}

Backups LocalStorageIO::RingOf(const PathData& path) {
    std::lock_guard lock(_ringsLock);
    const std::string key = RingKey(path);
    if (const auto it = _rings.find(key); it != _rings.end()) {
        return Backups(path, _saveFilesCount, it->second);
    }
    Backups ring(path, _saveFilesCount, _analytic.get());
    // Temporary files left by a process that died mid-write.
    FileSystem::DeleteStaleTemporaries(path.PathToDirectory, FileSystem::EscapePattern(path.FileName) + "_back??");
    _rings.insert_or_assign(key, ring.Sorted());
    return ring;
}

void LocalStorageIO::Remember(const PathData& path, const SortedBackups& ring) {
    std::lock_guard lock(_ringsLock);
    _rings.insert_or_assign(RingKey(path), ring);
}

void LocalStorageIO::ForgetRing(const std::string& fullPath) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        return;
    }
    std::lock_guard lock(_ringsLock);
    _rings.erase(RingKey(path));
}

// ---- reading --------------------------------------------------------------

ReadResult LocalStorageIO::ReadCopy(const Backups& ring, const std::string& copyPath, bool withRestore) {
    std::vector<uint8_t> bytes;
    if (auto status = FileSystem::ReadAllBytes(copyPath, bytes); !status.Ok()) {
        // The remembered ring may no longer match the folder.
        ForgetRing(ring.FullPath());
        return ReadResult::FromFailure(ReadFailureReason::Undefined, ring, StorageError{status.ErrorMessage(), {}});
    }
    if (bytes.empty()) {
        return ReadResult::FromFailure(ReadFailureReason::FileIsEmpty, ring, std::nullopt);
    }
    std::function<ReadResultSequence()> restore;
    if (withRestore) {
        restore = [weak = weak_from_this(), ring]() -> ReadResultSequence {
            if (auto self = weak.lock()) {
                return self->GetRestoredBackups(ring);
            }
            return [] { return std::optional<ReadResult>(); };
        };
    }
    return ReadResult::FromSuccess(std::move(bytes), ring, std::move(restore));
}

ReadResult LocalStorageIO::Read(const std::string& fullPath) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        auto result =
            ReadResult::FromFailure(ReadFailureReason::IncorrectPath, Backups::CreateEmpty(fullPath), std::nullopt);
        _analytic->SendReadFailure(result);
        return result;
    }
    Backups ring = RingOf(path);
    if (ring.IsEmpty()) {
        auto result = ReadResult::FromFailure(ReadFailureReason::FileNotFound, ring, std::nullopt);
        _analytic->SendReadFailure(result);
        return result;
    }
    const std::string newest = ring.GetLatest();
    ring.AddChecked(newest);
    auto result = ReadCopy(ring, newest, true);
    if (result.IsSuccess) {
        return result;
    }
    _analytic->SendReadFailure(result);
    if (result.FailureReason == ReadFailureReason::OperationCanceled) {
        return result;
    }
    return ReadFromBackups(result);
}

ReadResult LocalStorageIO::ReadFromBackups(const ReadResult& main) {
    const Backups& ring = main.BackupsRing;
    ReadResult last = main;
    while (auto next = ring.NextUncheckedBackup()) {
        _processingFiles.WaitQueueSync(ring.FullPath());
        ring.AddChecked(*next);
        auto result = ReadCopy(ring, *next, true);
        if (result.IsSuccess) {
            _analytic->SendBackupSuccessfullyRestored(main, ring.FullPath());
            return result;
        }
        _analytic->SendBackupRestoreFailure(result, ring.FullPath());
        last = std::move(result);
    }
    _analytic->SendAllBackupsRestoreFailure(ring.FullPath());
    return last;
}

ReadResultSequence LocalStorageIO::GetRestoredBackups(const Backups& ring) {
    struct State {
        bool started = false;
        bool done = false;
        size_t index = 0;  // copies looked at, newest first
        std::optional<ReadResult> produced;
    };
    auto state = std::make_shared<State>();
    return [weak = weak_from_this(), ring, state]() -> std::optional<ReadResult> {
        auto self = weak.lock();
        if (!self || state->done) {
            return std::nullopt;
        }
        auto& analytic = *self->_analytic;
        if (!state->started) {
            state->started = true;
            analytic.SendDeserializationFailure(ring.FullPath());
        } else if (state->produced) {
            analytic.SendBackupRestoreFailure(*state->produced, ring.FullPath());  // the caller could not use it
            state->produced.reset();
        }
        const auto& paths = ring.Sorted().Paths();
        while (state->index < paths.size()) {
            const std::string& copy = paths[paths.size() - 1 - state->index++];
            const auto& checked = ring.Checked();
            if (std::find(checked.begin(), checked.end(), copy) != checked.end()) {
                continue;
            }
            self->_processingFiles.WaitQueueSync(ring.FullPath());
            auto result = self->ReadCopy(ring, copy, false);
            if (!result.IsSuccess) {
                analytic.SendBackupRestoreFailure(result, ring.FullPath());
                continue;
            }
            state->produced = result;
            return result;
        }
        state->done = true;
        analytic.SendAllBackupsRestoreFailure(ring.FullPath());
        return std::nullopt;
    };
}

// ---- writing --------------------------------------------------------------

WriteResult LocalStorageIO::WriteCopy(const PathData& path, std::span<const uint8_t> bytes,
                                      const Engine::CancellationToken* token) {
    if (!path.PathToDirectory.empty() && !FileSystem::DirectoryExists(path.PathToDirectory)) {
        if (auto status = FileSystem::CreateDirectories(path.PathToDirectory); !status.Ok()) {
            throw StorageException(status.ErrorMessage());
        }
    }
    Backups ring = RingOf(path);
    if (bytes.empty()) {
        return WriteResult::FromFailure(WriteFailureReason::DataIsEmpty, ring, std::nullopt);
    }
    if (token != nullptr && token->IsCancellationRequested()) {
        return WriteResult::FromFailure(WriteFailureReason::OperationCanceled, ring, std::nullopt);
    }
    const std::string writePath = ring.PrepareWrite(_dataRemover);
    if (auto status = FileSystem::WriteAtomic(writePath, bytes); !status.Ok()) {
        _dataRemover.DeleteFile(writePath);
        ForgetRing(path.FullPath);  // what is on disk is no longer certain
        const int64_t free = _disk ? _disk->GetAvailableDiskMemoryBytes() : std::numeric_limits<int64_t>::max();
        if (free < static_cast<int64_t>(bytes.size())) {
            Backups again = RingOf(path);
            OutOfDiskSpace.Raise();
            return WriteResult::FromFailure(WriteFailureReason::OutOfDiskSpace, again, std::nullopt);
        }
        return WriteResult::FromFailure(WriteFailureReason::Undefined, ring, StorageError{status.ErrorMessage(), {}});
    }
    if (auto after = ring.DeleteEarliestAfterWrite(_dataRemover, writePath)) {
        Remember(path, *after);
    } else {
        ForgetRing(path.FullPath);
    }
    return WriteResult::FromSuccess(ring);
}

WriteResult LocalStorageIO::Write(const std::string& fullPath, std::span<const uint8_t> bytes) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        auto result = WriteResult::FromFailure(WriteFailureReason::IncorrectPath, fullPath, std::nullopt);
        _analytic->SendWriteFailure(result, fullPath, bytes.size());
        return result;
    }
    _processingFiles.WaitQueueSync(fullPath);
    auto result = WriteCopy(path, bytes, nullptr);
    if (!result.IsSuccess) {
        _analytic->SendWriteFailure(result, fullPath, bytes.size());
    }
    return result;
}

Engine::Task<WriteResult> LocalStorageIO::WriteAsync(const std::string& fullPath, std::vector<uint8_t> bytes,
                                                     Engine::CancellationToken token) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        auto result = WriteResult::FromFailure(WriteFailureReason::IncorrectPath, fullPath, std::nullopt);
        _analytic->SendWriteFailure(result, fullPath, bytes.size());
        return Engine::Task<WriteResult>::FromResult(result);
    }
    // The queue holds only this object's own pending work, and this object
    // waits for it when destroyed, so the raw pointer outlives the job.
    return _processingFiles.RunInQueueAsync<WriteResult>(fullPath, [this, path, bytes = std::move(bytes), token] {
        auto result = WriteCopy(path, bytes, &token);
        if (!result.IsSuccess) {
            _analytic->SendWriteFailure(result, path.FullPath, bytes.size());
        }
        return result;
    });
}

// ---- deleting and testing -----------------------------------------------

void LocalStorageIO::DeleteFileWithBackups(const std::string& fullPath) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        return;
    }
    _processingFiles.WaitQueueSync(fullPath);
    if (_dataRemover.DeleteFilesDurably(Backups::DeletionOrder(Backups::FindBackups(path)))) {
        Remember(path, SortedBackups::Empty());
    } else {
        ForgetRing(fullPath);
    }
}

bool LocalStorageIO::IsExists(const std::string& fullPath) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        return false;
    }
    if (!path.PathToDirectory.empty() && !FileSystem::DirectoryExists(path.PathToDirectory)) {
        return false;
    }
    return !RingOf(path).IsEmpty();
}

}  // namespace Quillfern::LocalData
