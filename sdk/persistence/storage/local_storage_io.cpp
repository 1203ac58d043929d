/*
 * Runs reads, writes and deletions of logical files, keeping those of one path in order through a
 * per-path queue. Synchronous calls wait for that queue and then work on the calling thread;
 * asynchronous ones add a job to it. Jobs and synchronous calls share the remembered rings, which
 * must match the folder after each change. Reads that fail fall back to older copies, either at
 * once or later through a sequence handed out with the result.
 */
#include "sdk/persistence/storage/local_storage_io.h"

#include "engine/platform/file_system.h"

namespace Quillfern::LocalData {

// The reader and writer keep raw pointers to _rings and the reporter, so both must be declared,
// and thus built, before them and destroyed after them.
LocalStorageIO::LocalStorageIO(int saveFilesCount, std::shared_ptr<AnalyticEvents> analytic,
                               std::shared_ptr<IAvailableDiskSpace> disk)
    : _saveFilesCount(saveFilesCount),
      _analytic(std::move(analytic)),
      _dataRemover(_analytic.get()),
      _rings(saveFilesCount, _analytic.get()),
      _dataReader(saveFilesCount, _analytic.get(), &_rings),
      _dataWriter({saveFilesCount, _analytic.get(), _dataRemover, Disk(std::move(disk)),
                   [this] { OutOfDiskSpace.Raise(); }, &_rings}) {}

void LocalStorageIO::ForgetRing(const std::string& fullPath) {
    _rings.Forget(fullPath);
}

// ---- reading --------------------------------------------------------------

std::function<ReadResultSequence()> LocalStorageIO::RestoreOf(const Backups& ring) {
    // The function travels inside read results that may outlive this object, so it holds a weak
    // pointer and its own copy of the ring. Once the storage is gone, the sequence it gives ends
    // at once.
    return [weak = weak_from_this(), ring]() -> ReadResultSequence {
        if (auto self = weak.lock()) {
            return self->GetRestoredBackups(ring);
        }
        return [] { return std::optional<ReadResult>(); };
    };
}

ReadResult LocalStorageIO::Read(const std::string& fullPath) {
    PathData path;
    ReadResult result;
    if (!_dataReader.TryCreatePathData(fullPath, path, result)) {
        return result;
    }
    // The newest content may still be on its way to the disk.
    _processingFiles.WaitQueueSync(fullPath);
    result = _dataReader.ReadSync(path, [this](const Backups& ring) { return RestoreOf(ring); });
    if (result.IsSuccess) {
        return result;
    }
    _analytic->SendReadFailure(result);
    // A missing file has no older copies to try and a cancelled read wants none; other failures go
    // on to the backups.
    if (result.FailureReason == ReadFailureReason::FileNotFound ||
        result.FailureReason == ReadFailureReason::OperationCanceled) {
        return result;
    }
    return ReadFromBackups(result);
}

// Tries the unchecked copies in turn and returns the first that can be read. If none can, the
// answer is the failure of the last copy tried, or the main failure when there was no other copy.
ReadResult LocalStorageIO::ReadFromBackups(const ReadResult& main) {
    const Backups& ring = main.BackupsRing;
    ReadResult last = main;
    auto unchecked = ring.GetUncheckedBackupsToRead();
    while (auto next = unchecked()) {
        _processingFiles.WaitQueueSync(ring.FullPath());
        // Marked before RestoreOf copies the ring, so a caller that cannot use this copy's bytes
        // is not offered the same copy again.
        ring.AddChecked(*next);
        auto result = _dataReader.Read(ring, *next, RestoreOf(ring));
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

// Reads lazily, one copy per call. Being asked at all means the caller could not use the bytes it
// had, so the first call reports a deserialization failure and each later one reports the copy
// handed out before it.
ReadResultSequence LocalStorageIO::GetRestoredBackups(const Backups& ring) {
    struct State {
        bool started = false;
        bool done = false;
        BackupPathSequence unchecked;
        std::optional<ReadResult> produced;
    };
    // Shared, because copies of a std::function would otherwise each carry their own position.
    auto state = std::make_shared<State>();
    return [weak = weak_from_this(), ring, state]() -> std::optional<ReadResult> {
        auto self = weak.lock();
        if (!self || state->done) {
            return std::nullopt;
        }
        auto& analytic = *self->_analytic;
        if (!state->started) {
            state->started = true;
            state->unchecked = ring.GetUncheckedBackupsToRead();
            analytic.SendDeserializationFailure(ring.FullPath());
        } else if (state->produced) {
            analytic.SendBackupRestoreFailure(*state->produced, ring.FullPath());  // the caller could not use it
            state->produced.reset();
        }
        while (auto copy = state->unchecked()) {
            self->_processingFiles.WaitQueueSync(ring.FullPath());
            // No restore function is passed: the caller continues with this sequence instead of
            // starting a nested one.
            auto result = self->_dataReader.Read(ring, *copy, {});
            if (!result.IsSuccess) {
                analytic.SendBackupRestoreFailure(result, ring.FullPath());
                continue;
            }
            state->produced = result;
            return result;
        }
        // Further calls then end without reporting the total failure again.
        state->done = true;
        analytic.SendAllBackupsRestoreFailure(ring.FullPath());
        return std::nullopt;
    };
}

// ---- writing --------------------------------------------------------------

WriteResult LocalStorageIO::Write(const std::string& fullPath, std::span<const uint8_t> bytes) {
    PathData path;
    WriteResult result;
    if (!_dataWriter.TryCreatePathData(fullPath, bytes.size(), path, result)) {
        return result;
    }
    // Must come before the wait. With A queued by WriteLatestAsync, then B written here, a later
    // WriteLatestAsync of C has to queue anew; if it replaced A's bytes, C would reach the disk
    // before B and B would stay the newest.
    CloseLatestWrite(fullPath);
    // A queued write of the path could otherwise take this copy's id or
    // delete it as the oldest.
    _processingFiles.WaitQueueSync(fullPath);
    result = _dataWriter.WriteSync(path, bytes);
    if (!result.IsSuccess) {
        _analytic->SendWriteFailure(result, fullPath, bytes.size());
    }
    return result;
}

Engine::Task<WriteResult> LocalStorageIO::WriteAsync(const std::string& fullPath, std::vector<uint8_t> bytes,
                                                     Engine::CancellationToken token) {
    PathData path;
    WriteResult failed;
    if (!_dataWriter.TryCreatePathData(fullPath, bytes.size(), path, failed)) {
        return Engine::Task<WriteResult>::FromResult(failed);
    }
    CloseLatestWrite(fullPath);
    // The queue holds only this object's own pending work, and this object
    // waits for it when destroyed, so the raw pointer outlives the job.
    return _processingFiles.RunInQueueAsync<WriteResult>(
        fullPath, [this, path, bytes = std::move(bytes), token] { return WriteQueued(path, bytes, token); });
}

// Calls with A, B and C before the job starts give one write of C, and all three callers share its
// task.
Engine::Task<WriteResult> LocalStorageIO::WriteLatestAsync(const std::string& fullPath, std::vector<uint8_t> bytes) {
    PathData path;
    WriteResult failed;
    if (!_dataWriter.TryCreatePathData(fullPath, bytes.size(), path, failed)) {
        return Engine::Task<WriteResult>::FromResult(failed);
    }
    {
        std::lock_guard guard(_latestLock);
        if (const auto it = _latestWrites.find(fullPath); it != _latestWrites.end() && !it->second->Started) {
            it->second->Bytes = std::move(bytes);
            // Entries enter the map only after Task is set, under the same lock, so it has a value
            // here.
            return *it->second->Task;
        }
    }
    auto latest = std::make_shared<LatestWrite>();
    latest->Bytes = std::move(bytes);
    auto task = _processingFiles.RunInQueueAsync<WriteResult>(fullPath, [this, path, fullPath, latest] {
        std::vector<uint8_t> newest;
        {
            // Marking the start and taking the bytes under one lock means a later call either
            // replaces them in time or queues a new write.
            std::lock_guard guard(_latestLock);
            latest->Started = true;
            newest = std::move(latest->Bytes);
            // The entry may by now belong to a newer write, queued after this one was closed, so
            // only this job's own entry is removed.
            if (const auto it = _latestWrites.find(fullPath); it != _latestWrites.end() && it->second == latest) {
                _latestWrites.erase(it);
            }
        }
        return WriteQueued(path, newest, {});
    });
    std::lock_guard guard(_latestLock);
    latest->Task = task;
    // A write that started at once takes no more bytes.
    if (!latest->Started) _latestWrites.insert_or_assign(fullPath, latest);
    return task;
}

// Runs as a queue job, so a failure is reported here, when the write has really been tried, and
// not by the call that queued it.
WriteResult LocalStorageIO::WriteQueued(const PathData& path, std::span<const uint8_t> bytes,
                                        const Engine::CancellationToken& token) {
    auto result = _dataWriter.WriteAsync(path, bytes, token);
    if (!result.IsSuccess) {
        _analytic->SendWriteFailure(result, path.FullPath, bytes.size());
    }
    return result;
}

// The closed write still runs with the bytes it has, since its job shares ownership of them.
void LocalStorageIO::CloseLatestWrite(const std::string& fullPath) {
    std::lock_guard guard(_latestLock);
    _latestWrites.erase(fullPath);
}

// ---- deleting and testing -----------------------------------------------

void LocalStorageIO::DeleteFileWithBackups(const std::string& fullPath) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        return;
    }
    CloseLatestWrite(fullPath);
    _processingFiles.WaitQueueSync(fullPath);
    DeleteNow(path);
}

Engine::Task<void> LocalStorageIO::DeleteFileWithBackupsAsync(const std::string& fullPath) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        return Engine::Task<void>::Completed();
    }
    CloseLatestWrite(fullPath);
    return _processingFiles.RunInQueueAsync<void>(fullPath, [this, path] { DeleteNow(path); });
}

// When every deletion succeeded the ring is known to be empty and is remembered so. Otherwise some
// copies may remain, so the next operation has to read the folder again.
void LocalStorageIO::DeleteNow(const PathData& path) {
    if (_dataRemover.DeleteFilesDurably(Backups::DeletionOrder(Backups::FindBackups(path)))) {
        _rings.Remember(path, SortedBackups::Empty());
    } else {
        _rings.Forget(path);
    }
}

bool LocalStorageIO::IsExists(const std::string& fullPath) {
    PathData path;
    if (!PathProcessor::TryCreatePathData(fullPath, path)) {
        return false;
    }
    _processingFiles.WaitQueueSync(fullPath);
    // A missing folder holds no copies, whatever ring is remembered for the path.
    if (!path.PathToDirectory.empty() && !Engine::FileSystem::DirectoryExists(path.PathToDirectory)) {
        return false;
    }
    return !_rings.RingOf(path).IsEmpty();
}

}  // namespace Quillfern::LocalData
