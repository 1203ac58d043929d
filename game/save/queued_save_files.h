#pragma once
// QueuedSaveFiles: the game's save files on the backed-up local storage with
// writes queued to the storage's workers (the storage's per-path write queue:
// writes of one file land in order). A write returns once its bytes are
// queued; until it has landed, reads of the path answer those bytes, so the
// game never sees an older value than the one it saved. A write that fails
// on the worker is reported (on the caller's thread, at the next call or
// `Flush`) as the file store reports a refused write, and its path reads the
// disk again. `WriteDurably`, `Flush` and the destructor wait for the disk;
// the data provider's ForceSave (focus loss, quitting) flushes, so a save
// made right before the app goes still lands. A deletion is queued the same
// way: until it has landed the path reads as missing. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "game/save/lazy_reporter.h"
#include "game/save/local_storage_save_files.h"
#include "sdk/persistence/storage/local_storage_io.h"

namespace Harrowdeck::Core::Data {

class QueuedSaveFiles final : public ISaveFileStorage {
public:
    static constexpr const char* ReportObject = "SerializedDataProvider.SetValueByFullPath";
    static constexpr const char* DeleteReportObject = "SerializedDataProvider.Delete";

    QueuedSaveFiles(Quillfern::LocalData::LocalStorageIO& io, LazyReporter reporter = {});
    ~QueuedSaveFiles() override;
    QueuedSaveFiles(const QueuedSaveFiles&) = delete;
    QueuedSaveFiles& operator=(const QueuedSaveFiles&) = delete;

    bool IsExists(const std::string& fullPath) override;
    SaveFileRead Read(const std::string& fullPath) override;
    std::vector<SaveFileRead> ReadOlderCopies(const std::string& fullPath) override;
    // Queues the write; an empty write is refused at once, as the storage refuses it.
    SaveFileWrite Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) override;
    SaveFileWrite WriteDurably(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) override;
    void DeleteFileWithBackups(const std::string& fullPath) override;
    bool EnsureDirectory(const std::string& directory) override { return _files.EnsureDirectory(directory); }
    void Flush() override;

    // Writes queued and not yet landed (or not yet collected).
    [[nodiscard]] std::size_t PendingWrites() const { return _inFlight.size(); }
    // Deletions queued and not yet landed (or not yet collected).
    [[nodiscard]] std::size_t PendingDeletions() const { return _deleting.size(); }

private:
    using WriteTask = Engine::Task<Quillfern::LocalData::WriteResult>;
    struct InFlight {
        std::string Path;
        WriteTask Task;
    };
    struct Latest {
        std::shared_ptr<const std::vector<std::uint8_t>> Bytes;
        WriteTask Task;
    };
    // Drops the writes that have ended, reporting the failed ones.
    void Collect();
    // Waits for the path's queued writes and collects them.
    void WaitFor(const std::string& fullPath);

    Quillfern::LocalData::LocalStorageIO& _io;
    LocalStorageSaveFiles _files;
    LazyReporter _reporter;
    std::vector<InFlight> _inFlight;
    // The newest bytes queued for each path whose write has not landed yet.
    std::map<std::string, Latest> _latest;
    // The deletions queued for each path whose deletion has not landed yet; a
    // write queued after one drops the path from here (its bytes are newest).
    std::map<std::string, Engine::Task<void>> _deleting;
    // Deletions not yet collected, the superseded ones too (their failures are reported).
    std::vector<std::pair<std::string, Engine::Task<void>>> _deletions;
    // Paths whose last read answered queued bytes (their older copies are on the disk).
    std::set<std::string> _readQueued;
};

}  // namespace Harrowdeck::Core::Data
