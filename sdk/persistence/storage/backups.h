#pragma once
// The ring of whole copies of one logical file "<dir>/<name>": files
// "<name>_back00", "<name>_back01", ... in <dir>. Ids run 0..N for N copies
// kept (one spare value, so the next write never reuses a held id). Built
// from a directory listing, or from the ring a storage remembered.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillfern::LocalData {

class AnalyticEvents;

// A logical file's path split into directory and file name.
struct PathData {
    std::string FullPath;
    std::string PathToDirectory;
    std::string FileName;
    static PathData Create(const std::string& fullPath);
};

struct PathProcessor {
    // False (all fields empty) for an empty path or one without a file name
    // (ending in "/", ".", "..").
    static bool TryCreatePathData(const std::string& fullPath, PathData& pathData);
};

// Deletes files; failures are reported, never thrown.
class DataRemover {
public:
    explicit DataRemover(AnalyticEvents* analytic) : _analytic(analytic) {}
    // False when the file could not be deleted (reported).
    bool DeleteFile(const std::string& path) const;
    // False when any file could not be deleted.
    bool DeleteFiles(const std::vector<std::string>& paths) const;
    // Deletes in the order given, flushing the folder after each one, so
    // that after a power cut the deletions that stuck are a prefix of the
    // order. False when any file could not be deleted.
    bool DeleteFilesDurably(const std::vector<std::string>& paths) const;

private:
    AnalyticEvents* _analytic;
};

// The copy names of one logical file: "<name>_back" and the id in decimal
// with at least two digits ("save_back00", "save_back07", "save_back11").
// The file name is taken as it is, never as a format pattern.
struct BackupNameFormat {
    std::string FileName;
    [[nodiscard]] std::string Format(int id) const;
    bool operator==(const BackupNameFormat&) const = default;
};

// A lazily evaluated sequence of copy paths: each call gives the next one,
// or nothing when the sequence has ended.
using BackupPathSequence = std::function<std::optional<std::string>()>;

// The copies of one logical file in age order, oldest first.
class SortedBackups {
public:
    static SortedBackups Empty() { return {}; }
    SortedBackups() = default;
    // Parses the ids of the found paths (badly named ones are reported and
    // ignored) and orders them.
    SortedBackups(const std::vector<std::string>& foundPaths, AnalyticEvents* analytic);
    SortedBackups(std::vector<std::string> sortedBackups, std::vector<int> sortedIds, bool areIdsContinuous);

    [[nodiscard]] size_t Count() const { return _sortedBackups.size(); }
    [[nodiscard]] const std::string& GetLatest() const { return _sortedBackups.back(); }
    [[nodiscard]] std::optional<std::string> GetEarliest() const;
    [[nodiscard]] const std::vector<std::string>& Paths() const { return _sortedBackups; }
    [[nodiscard]] const std::vector<int>& Ids() const { return _sortedIds; }
    [[nodiscard]] bool AreIdsContinuous() const { return _areIdsContinuous; }

    // The ring without its `count` earliest copies, whose paths go to `cut`.
    [[nodiscard]] SortedBackups ExceptEarliestRange(size_t count, std::vector<std::string>& cut) const;
    [[nodiscard]] int GetNextWriteIndex(int saveFilesCount) const;
    // Newest to oldest, the copies not in `checked`; the list is looked at
    // on each step, so paths added while the sequence runs are skipped.
    [[nodiscard]] BackupPathSequence GetBackupsToRead(std::shared_ptr<const std::vector<std::string>> checked) const;

    // The ids of the found paths in listing order; the path of each id (a
    // later path with the same id wins) goes to `pathById`. Paths whose last
    // two characters are no number are reported together and left out.
    static std::vector<int> ParseIds(const std::vector<std::string>& foundPaths, AnalyticEvents* analytic,
                                     std::map<int, std::string>& pathById);
    // Ascending ids with a gap, oldest first: the writes wrapped around, so
    // the first run from the smallest id is the newest part and goes last.
    static std::vector<int> SortDiscontinuousBackups(const std::vector<int>& ascendingIds);

    bool operator==(const SortedBackups&) const = default;

private:
    std::vector<std::string> _sortedBackups;
    std::vector<int> _sortedIds;
    bool _areIdsContinuous = false;
};

class Backups {
public:
    // The empty ring of an unusable path.
    static Backups CreateEmpty(const std::string& fullPath);
    Backups() : Backups(CreateEmpty("")) {}
    // Finds, orders and trims the copies (surplus ones are deleted).
    Backups(const PathData& pathData, int saveFilesCount, AnalyticEvents* analytic);
    // The ring of copies already known, without looking at the folder.
    Backups(const PathData& pathData, int saveFilesCount, SortedBackups known);

    static BackupNameFormat GetBackupNameFormat(const std::string& fileName) { return {fileName}; }
    static std::vector<std::string> FindBackups(const PathData& pathData);
    // The order in which to delete every found copy: oldest first, badly
    // named ones last, so that a process killed between two deletions
    // leaves the newer copies, never an older value as the newest.
    static std::vector<std::string> DeletionOrder(const std::vector<std::string>& found);
    static SortedBackups GetSortedBackups(const std::vector<std::string>& found, int saveFilesCount,
                                          AnalyticEvents* analytic);

    [[nodiscard]] size_t Count() const { return _sortedBackups.Count(); }
    [[nodiscard]] bool IsEmpty() const { return Count() == 0; }
    [[nodiscard]] const std::string& FullPath() const { return _fullPath; }
    [[nodiscard]] const std::string& GetLatest() const { return _sortedBackups.GetLatest(); }
    [[nodiscard]] std::optional<std::string> GetEarliest() const { return _sortedBackups.GetEarliest(); }
    [[nodiscard]] const SortedBackups& Sorted() const { return _sortedBackups; }

    [[nodiscard]] std::string GetWritePath() const;
    // Just before a write: the path to write, after deleting (and dropping
    // from this ring) the earliest copies for as long as the new copy would
    // not read as the newest beside them. Without this, a process killed
    // between the write and its follow-up delete can leave every id 0..N
    // on disk, which reads id N as newest whatever the real order, and the
    // next ring then trims a good copy. The last copy is never deleted.
    // The deletions are flushed to disk before the new copy is written.
    [[nodiscard]] std::string PrepareWrite(const DataRemover& remover);
    // Whether PrepareWrite would delete a copy. The writer then makes the
    // new copy under a staging name first, so that a write that fails
    // (a full disk) deletes nothing.
    [[nodiscard]] bool MustDeleteBeforeWrite() const;
    // After a write of `writePath`: deletes the earliest copy when this ring
    // (as built before the write) held exactly N copies. Answers the ring
    // as it now stands on disk; nullopt when a deletion failed (the ring is
    // then unknown).
    [[nodiscard]] std::optional<SortedBackups> DeleteEarliestAfterWrite(const DataRemover& remover,
                                                                        const std::string& writePath) const;
    // Newest first, the copies not checked yet; the reader marks each one
    // it takes (AddChecked).
    [[nodiscard]] BackupPathSequence GetUncheckedBackupsToRead() const {
        return _sortedBackups.GetBackupsToRead(_checkedBackups);
    }
    // Shared by every copy of this value.
    void AddChecked(const std::string& path) const { _checkedBackups->push_back(path); }
    [[nodiscard]] const std::vector<std::string>& Checked() const { return *_checkedBackups; }

    bool operator==(const Backups& other) const {
        return _fullPath == other._fullPath && _pathToDirectory == other._pathToDirectory &&
               _saveFilesCount == other._saveFilesCount && _backupNameFormat == other._backupNameFormat &&
               _sortedBackups == other._sortedBackups && _checkedBackups == other._checkedBackups;
    }
    // Agrees with the equality: the path, the kept count and the checked list.
    [[nodiscard]] size_t Hash() const {
        return std::hash<std::string>{}(_fullPath) ^ (std::hash<int>{}(_saveFilesCount) << 1) ^
               (std::hash<const void*>{}(_checkedBackups.get()) << 2);
    }

private:
    std::string _fullPath;
    std::string _pathToDirectory;
    int _saveFilesCount = -1;
    BackupNameFormat _backupNameFormat;
    SortedBackups _sortedBackups;
    std::shared_ptr<std::vector<std::string>> _checkedBackups;
};

}  // namespace Quillfern::LocalData
