/*
 * Answers reads of a save file from memory until its queued write or deletion has landed, then
 * from the disk. `_inFlight` and `_deletions` hold the tasks to wait for and report on, while
 * `_latest` and `_deleting` hold the newest state per path for readers. Queuing a write takes the
 * path out of `_deleting` and queuing a deletion takes it out of `_latest`, so a path is in at
 * most one of them. Ended tasks leave these containers in `Collect`, on the caller's thread.
 */
#include "game/save/queued_save_files.h"

#include <algorithm>
#include <exception>

namespace Harrowdeck::Core::Data {

QueuedSaveFiles::QueuedSaveFiles(Quillfern::LocalData::LocalStorageIO& io, LazyReporter reporter)
    : _io(io), _files(io), _reporter(std::move(reporter)) {}

// Waits only; reports of failed writes come from `Collect`, so an owner that wants the last ones
// calls `Flush` before destroying the object.
QueuedSaveFiles::~QueuedSaveFiles() {
    // Nothing queued is dropped: the storage's workers finish every write.
    for (const auto& write : _inFlight) write.Task.Wait();
    for (const auto& deletion : _deletions) deletion.second.Wait();
}

void QueuedSaveFiles::Collect() {
    // Unfinished writes move to the front and both groups keep their order, so reports follow
    // queue order: A done, B running, C done becomes B, A, C, and A is handled before C.
    auto ended = std::stable_partition(_inFlight.begin(), _inFlight.end(),
                                       [](const InFlight& write) { return !write.Task.IsCompleted(); });
    for (auto it = ended; it != _inFlight.end(); ++it) {
        std::string message;
        bool failed = false;
        // A write can fail in two ways: the task itself ends with an exception, which `Result`
        // throws so its text can be taken, or it completes with an unsuccessful result.
        if (it->Task.IsFaulted() || it->Task.IsCanceled()) {
            failed = true;
            try {
                (void)it->Task.Result();
            } catch (const std::exception& e) {
                message = e.what();
            }
        } else {
            const auto& result = it->Task.Result();
            failed = !result.IsSuccess;
            message = "exception: " + (result.Exception ? result.Exception->Message : std::string("--"));
        }
        if (failed) _reporter.Send(it->Path, ExceptionReason::write_exception, ReportObject, message);
    }
    _inFlight.erase(ended, _inFlight.end());
    // The entry carries the newest write's task, so when write 1 has ended and write 2 still runs,
    // the bytes of 2 stay. Once the entry goes, reads turn to the disk, after a failure too.
    for (auto it = _latest.begin(); it != _latest.end();) {
        it = it->second.Task.IsCompleted() ? _latest.erase(it) : std::next(it);
    }
    auto deleted = std::stable_partition(_deletions.begin(), _deletions.end(),
                                         [](const auto& deletion) { return !deletion.second.IsCompleted(); });
    for (auto it = deleted; it != _deletions.end(); ++it) {
        if (!it->second.IsFaulted()) continue;
        std::string message;
        try {
            it->second.Result();
        } catch (const std::exception& e) {
            message = e.what();
        }
        _reporter.Send(it->first, ExceptionReason::write_exception, DeleteReportObject, message);
    }
    _deletions.erase(deleted, _deletions.end());
    for (auto it = _deleting.begin(); it != _deleting.end();) {
        it = it->second.IsCompleted() ? _deleting.erase(it) : std::next(it);
    }
}

void QueuedSaveFiles::WaitFor(const std::string& fullPath) {
    for (const auto& write : _inFlight) {
        if (write.Path == fullPath) write.Task.Wait();
    }
    for (const auto& deletion : _deletions) {
        if (deletion.first == fullPath) deletion.second.Wait();
    }
    Collect();
}

bool QueuedSaveFiles::IsExists(const std::string& fullPath) {
    Collect();
    if (_latest.contains(fullPath)) return true;
    if (_deleting.contains(fullPath)) return false;
    return _files.IsExists(fullPath);
}

SaveFileRead QueuedSaveFiles::Read(const std::string& fullPath) {
    Collect();
    _readQueued.erase(fullPath);
    if (const auto it = _latest.find(fullPath); it != _latest.end()) {
        _readQueued.insert(fullPath);
        return {true, *it->second.Bytes, SaveReadFailure::None, {}};
    }
    if (_deleting.contains(fullPath)) return {false, {}, SaveReadFailure::FileNotFound, {}};
    return _files.Read(fullPath);
}

std::vector<SaveFileRead> QueuedSaveFiles::ReadOlderCopies(const std::string& fullPath) {
    if (_deleting.contains(fullPath)) return {};  // every copy is on its way out
    // A count of 0 means the last `Read` did not answer queued bytes, so the disk's older copies
    // can be returned without waiting.
    if (_readQueued.erase(fullPath) == 0) return _files.ReadOlderCopies(fullPath);
    // The queued bytes were answered: once they have landed, the copies before them.
    WaitFor(fullPath);
    const SaveFileRead newest = _files.Read(fullPath);
    if (!newest.IsSuccess) return {};
    return _files.ReadOlderCopies(fullPath);
}

SaveFileWrite QueuedSaveFiles::Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) {
    Collect();
    if (bytes.empty()) return _files.Write(fullPath, bytes);
    try {
        auto shared = std::make_shared<const std::vector<std::uint8_t>>(bytes);
        // Queued before the containers change: if this throws, the path's earlier bytes or
        // deletion are still what reads answer.
        WriteTask task = _io.WriteAsync(fullPath, bytes);
        _inFlight.push_back({fullPath, task});
        _latest.insert_or_assign(fullPath, Latest{std::move(shared), std::move(task)});
        _deleting.erase(fullPath);
        _readQueued.erase(fullPath);
        return {true, SaveWriteFailure::None, {}};
    } catch (const std::exception& e) {
        return {false, SaveWriteFailure::Undefined, e.what()};
    }
}

SaveFileWrite QueuedSaveFiles::WriteDurably(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) {
    // The storage's own write waits for the path's queued writes first.
    WaitFor(fullPath);
    _readQueued.erase(fullPath);
    return _files.Write(fullPath, bytes);
}

void QueuedSaveFiles::DeleteFileWithBackups(const std::string& fullPath) {
    Collect();
    _readQueued.erase(fullPath);
    // Queued behind the path's writes, so none of them brings the file back.
    auto task = _io.DeleteFileWithBackupsAsync(fullPath);
    _latest.erase(fullPath);
    // Copied here and moved into `_deletions` below; a later write drops this entry, but the other
    // one stays to be waited for.
    _deleting.insert_or_assign(fullPath, task);
    _deletions.emplace_back(fullPath, std::move(task));
}

void QueuedSaveFiles::Flush() {
    for (const auto& write : _inFlight) write.Task.Wait();
    for (const auto& deletion : _deletions) deletion.second.Wait();
    Collect();
}

}  // namespace Harrowdeck::Core::Data
