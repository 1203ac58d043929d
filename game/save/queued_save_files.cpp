#include "game/save/queued_save_files.h"

#include <algorithm>
#include <exception>

namespace Harrowdeck::Core::Data {

QueuedSaveFiles::QueuedSaveFiles(Quillfern::LocalData::LocalStorageIO& io, LazyReporter reporter)
    : _io(io), _files(io), _reporter(std::move(reporter)) {}

QueuedSaveFiles::~QueuedSaveFiles() {
    // Nothing queued is dropped: the storage's workers finish every write.
    for (const auto& write : _inFlight) write.Task.Wait();
}

void QueuedSaveFiles::Collect() {
    auto ended = std::stable_partition(_inFlight.begin(), _inFlight.end(),
                                       [](const InFlight& write) { return !write.Task.IsCompleted(); });
    for (auto it = ended; it != _inFlight.end(); ++it) {
        std::string message;
        bool failed = false;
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
    for (auto it = _latest.begin(); it != _latest.end();) {
        it = it->second.Task.IsCompleted() ? _latest.erase(it) : std::next(it);
    }
}

void QueuedSaveFiles::WaitFor(const std::string& fullPath) {
    for (const auto& write : _inFlight) {
        if (write.Path == fullPath) write.Task.Wait();
    }
    Collect();
}

bool QueuedSaveFiles::IsExists(const std::string& fullPath) {
    Collect();
    if (_latest.contains(fullPath)) return true;
    return _files.IsExists(fullPath);
}

SaveFileRead QueuedSaveFiles::Read(const std::string& fullPath) {
    Collect();
    _readQueued.erase(fullPath);
    if (const auto it = _latest.find(fullPath); it != _latest.end()) {
        _readQueued.insert(fullPath);
        return {true, *it->second.Bytes, SaveReadFailure::None, {}};
    }
    return _files.Read(fullPath);
}

std::vector<SaveFileRead> QueuedSaveFiles::ReadOlderCopies(const std::string& fullPath) {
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
        WriteTask task = _io.WriteAsync(fullPath, bytes);
        _inFlight.push_back({fullPath, task});
        _latest.insert_or_assign(fullPath, Latest{std::move(shared), std::move(task)});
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
    WaitFor(fullPath);
    _readQueued.erase(fullPath);
    _files.DeleteFileWithBackups(fullPath);
}

void QueuedSaveFiles::Flush() {
    for (const auto& write : _inFlight) write.Task.Wait();
    Collect();
}

}  // namespace Harrowdeck::Core::Data
