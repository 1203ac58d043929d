#pragma once
// StagedSaveFiles: the record-file storage of the game's data provider, with
// groups of changes that reach the disk all or not at all.
//
// Between Begin and Commit, writes and deletions are held in memory (reads
// see them); Commit first writes one journal file holding every held change
// and the preferences to keep, then applies them, then deletes the journal.
// A process killed before the journal is complete leaves the disk as it was
// before Begin; one killed after it finds the journal at the next start,
// where Replay applies it again. Either way the data equals that of a run
// that was not killed. Outside a group every call goes straight through.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/save/lazy_reporter.h"
#include "game/save/save_file_storage.h"

namespace Harrowdeck::Core::Data {

class StagedSaveFiles : public ISaveFileStorage {
public:
    using Preferences = std::map<std::string, std::string>;
    // The journal's file name; never the file name of a key (those hold
    // '%' only before two hex digits).
    static constexpr const char* JournalName = "%journal";

    // `directory` is the save folder, where the journal lives.
    StagedSaveFiles(ISaveFileStorage& inner, const std::string& directory, LazyReporter reporter = {});

    // Applies a journal left by a killed commit: its file changes, then its
    // preferences through `applyPreferences` (which must make them durable
    // and answer whether it did). The journal is deleted once all are applied;
    // a journal that does not decode is reported and deleted.
    void Replay(const std::function<bool(const Preferences&)>& applyPreferences);

    void Begin();
    [[nodiscard]] bool IsStaging() const { return _staging; }
    // Ends the group: journal, `applyPreferences(preferences)`, file changes,
    // journal deleted. False (reported) when a step failed; a journal that
    // was written stays for the next start's Replay.
    bool Commit(const Preferences& preferences, const std::function<bool(const Preferences&)>& applyPreferences);

    bool IsExists(const std::string& fullPath) override;
    SaveFileRead Read(const std::string& fullPath) override;
    std::vector<SaveFileRead> ReadOlderCopies(const std::string& fullPath) override;
    SaveFileWrite Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) override;
    // Inside a group held as any write (the commit makes the group durable).
    SaveFileWrite WriteDurably(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) override;
    void DeleteFileWithBackups(const std::string& fullPath) override;
    void Flush() override { _inner.Flush(); }
    bool EnsureDirectory(const std::string& directory) override { return _inner.EnsureDirectory(directory); }

private:
    // A held change: the new bytes, or nullopt for a deletion.
    using Changes = std::map<std::string, std::optional<std::vector<std::uint8_t>>>;
    bool Apply(const Changes& changes);

    ISaveFileStorage& _inner;
    std::string _journalPath;
    LazyReporter _reporter;
    bool _staging = false;
    Changes _held;
};

}  // namespace Harrowdeck::Core::Data
