#pragma once
// LocalStorageIO: the file operations of the local storage on logical files
// (full paths whose content lives as a ring of whole copies, backups.h).
//
//  - Read: the newest copy; when it is empty or unreadable, older copies,
//    newest first (reported). ReadResult::GetBackups gives older copies to a
//    caller that could not use the bytes it got.
//  - Write: the bytes as a new copy, written to a temporary file, flushed and
//    renamed into place, then the oldest copy beyond the kept number is
//    deleted. Waits for the path's queued asynchronous writes first, so it
//    never deletes a copy one of them is making.
//  - WriteAsync: the same, queued per path (writes of one path in order,
//    those of different paths independently).
//  - WriteLatestAsync: a queued write whose bytes a later WriteLatestAsync
//    of the path replaces while it has not started, so several writes in a
//    row reach the disk once, with the newest bytes.
//  - DeleteFileWithBackups (oldest copy first, each deletion flushed to
//    disk, so a process killed in between never brings back an older
//    value), IsExists; DeleteFileWithBackupsAsync queues the deletion.
// Read and IsExists wait for the path's queued operations first, so they
// never answer what the disk held before a queued write or deletion.
// The ring of copies of each path is read from the folder once (when
// temporary files left by killed writers are also removed) and then kept in
// memory; the storage owns its files, so copies made behind its back are
// not seen until a read of the ring fails. Failures come back as results and are reported; only a folder that cannot
// be created for its own name (a file in the way) or listed leaves an operation as a StorageException (and
// fails the task of WriteAsync). A crash never leaves a half-written newest copy.

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "sdk/core/event.h"
#include "sdk/persistence/storage/analytic_events.h"
#include "sdk/persistence/storage/backups.h"
#include "sdk/persistence/storage/data_reader.h"
#include "sdk/persistence/storage/data_writer.h"
#include "sdk/persistence/storage/ring_cache.h"
#include "sdk/persistence/storage/storage_results.h"
#include "sdk/persistence/storage/write_queue.h"

namespace Quillfern::LocalData {

class LocalStorageIO : public std::enable_shared_from_this<LocalStorageIO> {
public:
    LocalStorageIO(int saveFilesCount, std::shared_ptr<AnalyticEvents> analytic,
                   std::shared_ptr<IAvailableDiskSpace> disk);

    [[nodiscard]] ReadResult Read(const std::string& fullPath);
    WriteResult Write(const std::string& fullPath, std::span<const uint8_t> bytes);
    Engine::Task<WriteResult> WriteAsync(const std::string& fullPath, std::vector<uint8_t> bytes,
                                         Engine::CancellationToken token = {});
    // The task of a queued write whose bytes a later call for the path
    // replaces while the write has not started; each caller gets the result
    // of the write that carried its bytes or newer ones.
    Engine::Task<WriteResult> WriteLatestAsync(const std::string& fullPath, std::vector<uint8_t> bytes);
    void DeleteFileWithBackups(const std::string& fullPath);
    // The deletion, queued after the path's operations; the task ends once it is on disk.
    Engine::Task<void> DeleteFileWithBackupsAsync(const std::string& fullPath);
    [[nodiscard]] bool IsExists(const std::string& fullPath);

    // Raised (on the writing thread) when a write failed for lack of space.
    Core::Event<> OutOfDiskSpace;

    [[nodiscard]] int SaveFilesCount() const { return _saveFilesCount; }

    // Drops the remembered ring of the path: the next operation reads the
    // folder again (for files placed there by other means, e.g. Migration).
    void ForgetRing(const std::string& fullPath);

private:
    // A WriteLatestAsync write that has not started: its bytes can still be replaced.
    struct LatestWrite {
        std::vector<uint8_t> Bytes;
        bool Started = false;
        std::optional<Engine::Task<WriteResult>> Task;  // set once queued
    };

    WriteResult WriteQueued(const PathData& path, std::span<const uint8_t> bytes,
                            const Engine::CancellationToken& token);
    void DeleteNow(const PathData& path);
    // Later operations of the path queue behind the open latest write: it takes no more bytes.
    void CloseLatestWrite(const std::string& fullPath);
    ReadResult ReadFromBackups(const ReadResult& main);
    ReadResultSequence GetRestoredBackups(const Backups& ring);
    std::function<ReadResultSequence()> RestoreOf(const Backups& ring);

    int _saveFilesCount;
    std::shared_ptr<AnalyticEvents> _analytic;
    DataRemover _dataRemover;
    RingCache _rings;
    DataReader _dataReader;
    DataWriter _dataWriter;
    std::mutex _latestLock;
    std::unordered_map<std::string, std::shared_ptr<LatestWrite>> _latestWrites;  // by full path, not started
    ProcessingFiles _processingFiles;  // last member: waits for its writes before the rest goes
};

}  // namespace Quillfern::LocalData
