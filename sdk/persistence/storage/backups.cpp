/*
 * Turns a folder listing into an age-ordered ring of numbered copies and picks the name of the
 * next one. On construction a Backups lists, parses, orders and trims. A writer then calls
 * PrepareWrite, writes the returned path and calls DeleteEarliestAfterWrite on the same object,
 * whose answer can seed the next Backups without a new listing. Readers walk the ring from its
 * newest end, and copies of one Backups share the list of paths already checked. Age is never
 * stored: it follows from the ids and the gap between them, so each deletion has to keep that
 * order readable.
 */
#include "sdk/persistence/storage/backups.h"

#include <fmt/format.h>

#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>

#include "engine/platform/file_system.h"
#include "sdk/persistence/storage/analytic_events.h"

namespace Quillfern::LocalData {

using Engine::FileSystem;

PathData PathData::Create(const std::string& fullPath) {
    return {fullPath, FileSystem::DirectoryName(fullPath), FileSystem::FileName(fullPath)};
}

bool PathProcessor::TryCreatePathData(const std::string& fullPath, PathData& pathData) {
    // Cleared first so that each failing return leaves empty fields. For the same reason
    // `fullPath` must not refer to a field of `pathData`.
    pathData = {};
    if (fullPath.empty() || fullPath.back() == '/') {
        return false;
    }
    PathData split = PathData::Create(fullPath);
    if (split.FileName.empty() || split.FileName == "." || split.FileName == "..") {
        return false;
    }
    pathData = std::move(split);
    return true;
}

// An empty path counts as deleted and reports nothing.
bool DataRemover::DeleteFile(const std::string& path) const {
    if (path.empty()) {
        return true;
    }
    const auto status = FileSystem::Delete(path);
    if (!status.Ok() && _analytic != nullptr) {
        _analytic->SendDeleteFailure(StorageError{status.ErrorMessage(), {}}, path);
    }
    return status.Ok();
}

bool DataRemover::DeleteFiles(const std::vector<std::string>& paths) const {
    bool all = true;
    for (const auto& p : paths) {
        // The delete stands left of the "&&", so one failure does not stop the remaining
        // deletions.
        all = DeleteFile(p) && all;
    }
    return all;
}

bool DataRemover::DeleteFilesDurably(const std::vector<std::string>& paths) const {
    bool all = true;
    for (const auto& p : paths) {
        all = DeleteFile(p) && all;
        // A failed flush is reported under the file's path but does not change the result, which
        // tells about the deletions alone.
        if (auto status = FileSystem::SyncDirectory(FileSystem::DirectoryName(p));
            !status.Ok() && _analytic != nullptr) {
            _analytic->SendDeleteFailure(StorageError{status.ErrorMessage(), {}}, p);
        }
    }
    return all;
}

namespace {

// The last two characters as an integer, with the platform's tolerance for a
// leading "+" or blank. A negative id counts as a bad name: the next id would
// be written with a sign ("_back-06"), a name no listing finds again.
std::optional<int> ParseId(const std::string& path) {
    if (path.size() < 2) {
        return std::nullopt;
    }
    std::string_view tail(path.data() + path.size() - 2, 2);
    if (tail[0] == ' ' || tail[0] == '+') {
        tail.remove_prefix(1);
    } else if (tail[0] == '-') {
        return std::nullopt;
    }
    int id = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), id);
    // Both characters must be used up: "7x" parses as 7 but stops early, so it is a bad name,
    // while " 7" and "+7" give 7 once their first character is dropped.
    if (error != std::errc() || end != tail.data() + tail.size()) {
        return std::nullopt;
    }
    return id;
}

// Expects distinct ids, ascending or in ring order. 3,4,5 passes since 5 == 3 + 3 - 1; 0,1,3
// fails, and so does a wrapped 3,0,1. The empty test comes first because front and back need an
// element.
bool Continuous(const std::vector<int>& ids) {
    return ids.empty() || ids.back() == ids.front() + static_cast<int>(ids.size()) - 1;
}

}  // namespace

SortedBackups::SortedBackups(std::vector<std::string> sortedBackups, std::vector<int> sortedIds, bool areIdsContinuous)
    : _sortedBackups(std::move(sortedBackups)), _sortedIds(std::move(sortedIds)), _areIdsContinuous(areIdsContinuous) {}

std::vector<int> SortedBackups::ParseIds(const std::vector<std::string>& foundPaths, AnalyticEvents* analytic,
                                         std::map<int, std::string>& pathById) {
    std::vector<int> ids;
    std::vector<std::string> badlyNamed;
    for (const auto& path : foundPaths) {
        if (auto id = ParseId(path)) {
            ids.push_back(*id);
            // "_back 7" and "_back07" are both id 7. The listing is sorted and a blank sorts
            // before "0", so "_back07" is the one kept. `ids` still holds 7 twice; the constructor
            // removes the repeat.
            pathById.insert_or_assign(*id, path);
        } else {
            badlyNamed.push_back(path);
        }
    }
    if (!badlyNamed.empty() && analytic != nullptr) {
        analytic->SendIncorrectBackupNamingError(badlyNamed);
    }
    return ids;
}

// For 0,2,3 the first run is just 0, so the order becomes 2,3,0 and 0 is the newest. Ids without a
// gap come back unchanged.
std::vector<int> SortedBackups::SortDiscontinuousBackups(const std::vector<int>& ascendingIds) {
    size_t run = ascendingIds.empty() ? 0 : 1;
    while (run < ascendingIds.size() && ascendingIds[run] == ascendingIds[run - 1] + 1) {
        ++run;
    }
    std::vector<int> order(ascendingIds.begin() + static_cast<std::ptrdiff_t>(run), ascendingIds.end());
    order.insert(order.end(), ascendingIds.begin(), ascendingIds.begin() + static_cast<std::ptrdiff_t>(run));
    return order;
}

SortedBackups::SortedBackups(const std::vector<std::string>& foundPaths, AnalyticEvents* analytic) {
    std::map<int, std::string> pathById;
    std::vector<int> ids = ParseIds(foundPaths, analytic, pathById);
    // One copy per id: a repeated id names the path the map kept.
    std::sort(ids.begin(), ids.end());
    // Repeats must go before the continuity check, which compares the number of ids with their
    // span.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.size() < 2) {
        _areIdsContinuous = true;
    } else {
        _areIdsContinuous = Continuous(ids);
        if (!_areIdsContinuous) {
            ids = SortDiscontinuousBackups(ids);
        }
    }
    for (int id : ids) {
        _sortedIds.push_back(id);
        _sortedBackups.push_back(pathById[id]);
    }
}

std::optional<std::string> SortedBackups::GetEarliest() const {
    if (_sortedBackups.empty()) {
        return std::nullopt;
    }
    return _sortedBackups.front();
}

SortedBackups SortedBackups::ExceptEarliestRange(size_t count, std::vector<std::string>& cut) const {
    // Clamped, so asking for more copies than there are cuts them all and leaves an empty ring.
    count = std::min(count, _sortedBackups.size());
    cut.assign(_sortedBackups.begin(), _sortedBackups.begin() + static_cast<std::ptrdiff_t>(count));
    std::vector<std::string> paths(_sortedBackups.begin() + static_cast<std::ptrdiff_t>(count), _sortedBackups.end());
    std::vector<int> ids(_sortedIds.begin() + static_cast<std::ptrdiff_t>(count), _sortedIds.end());
    // Worked out again because a cut can close the gap: 3,0,1 without its earliest is 0,1.
    const bool continuous = Continuous(ids);
    return {std::move(paths), std::move(ids), continuous};
}

// With 3 copies kept, 0,1,2 is followed by 3, then 1,2,3 by 0 since 4 is above the bound, then
// 2,3,0 by 1. A ring with a gap and fewer copies than allowed wraps at its own size instead: for
// 4,2 with 5 kept the bound is 2, so 3 is refused and the answer is 0.
int SortedBackups::GetNextWriteIndex(int saveFilesCount) const {
    if (_sortedBackups.empty()) {
        return 0;
    }
    int bound = saveFilesCount;
    if (static_cast<int>(_sortedBackups.size()) < saveFilesCount && !_areIdsContinuous) {
        bound = static_cast<int>(_sortedBackups.size());
    }
    const int next = _sortedIds.back() + 1;
    return next > bound ? 0 : next;
}

BackupPathSequence SortedBackups::GetBackupsToRead(std::shared_ptr<const std::vector<std::string>> checked) const {
    // The paths are copied, so the sequence may outlive this ring, while the checked list stays
    // shared and shows later additions. A null list skips nothing.
    return [paths = _sortedBackups, checked = std::move(checked),
            next = _sortedBackups.size()]() mutable -> std::optional<std::string> {
        while (next > 0) {
            const std::string& copy = paths[--next];
            if (!checked || std::find(checked->begin(), checked->end(), copy) == checked->end()) {
                return copy;
            }
        }
        return std::nullopt;
    };
}

Backups Backups::CreateEmpty(const std::string& fullPath) {
    // A count of -1 keeps the constructor from listing or deleting anything.
    Backups b(PathData{}, -1, nullptr);
    b._fullPath = fullPath;
    return b;
}

Backups::Backups(const PathData& pathData, int saveFilesCount, AnalyticEvents* analytic)
    : _fullPath(pathData.FullPath),
      _pathToDirectory(pathData.PathToDirectory),
      _saveFilesCount(saveFilesCount),
      _backupNameFormat(GetBackupNameFormat(pathData.FileName)),
      _checkedBackups(std::make_shared<std::vector<std::string>>()) {
    // With a count of 0 or less the folder is not looked at, so copies already there stay and the
    // ring is empty.
    if (saveFilesCount > 0) {
        _sortedBackups = GetSortedBackups(FindBackups(pathData), saveFilesCount, analytic);
        _checkedBackups->reserve(_sortedBackups.Count());
    }
}

Backups::Backups(const PathData& pathData, int saveFilesCount, SortedBackups known)
    : _fullPath(pathData.FullPath),
      _pathToDirectory(pathData.PathToDirectory),
      _saveFilesCount(saveFilesCount),
      _backupNameFormat(GetBackupNameFormat(pathData.FileName)),
      _sortedBackups(std::move(known)),
      _checkedBackups(std::make_shared<std::vector<std::string>>()) {
    _checkedBackups->reserve(_sortedBackups.Count());
}

std::string BackupNameFormat::Format(int id) const {
    // Ids up to 99 fill exactly the two characters that the listing pattern matches and ParseId
    // reads back.
    return fmt::format("{}_back{:02}", FileName, id);
}

std::vector<std::string> Backups::FindBackups(const PathData& pathData) {
    if (pathData.PathToDirectory.empty() && pathData.FileName.empty()) {
        return {};
    }
    // Every entry of a copy's name counts, whatever it is: one that is no file (a folder, a
    // FIFO, a link) is a damaged copy, which the read reports and passes over, never one that
    // is skipped without a word.
    const std::string pattern = FileSystem::EscapePattern(pathData.FileName) + "_back??";
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(pathData.PathToDirectory.empty() ? "." : pathData.PathToDirectory, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        // The name part is escaped, so the two "?" are meant to be the only wildcards, one for
        // each character of the id. A folder that cannot be opened gives an empty list, and an
        // error midway ends the listing with what was found so far.
        if (::fnmatch(pattern.c_str(), it->path().filename().c_str(), 0) == 0) found.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes the choice between two paths with the same id
    // repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> Backups::DeletionOrder(const std::vector<std::string>& found) {
    std::vector<std::string> order = SortedBackups(found, nullptr).Paths();
    for (const auto& copy : found) {
        // Picks up what the ring left out: bad names, and paths that lost their id to another
        // path. The null reporter above keeps the bad names from being reported here.
        if (std::find(order.begin(), order.end(), copy) == order.end()) {
            order.push_back(copy);
        }
    }
    return order;
}

SortedBackups Backups::GetSortedBackups(const std::vector<std::string>& found, int saveFilesCount,
                                        AnalyticEvents* analytic) {
    SortedBackups sorted(found, analytic);
    if (static_cast<int>(sorted.Count()) > saveFilesCount) {
        std::vector<std::string> surplus;
        // With 3 kept and ids 0 to 4 found, 0 and 1 are cut. They leave the ring even if their
        // deletion fails.
        sorted = sorted.ExceptEarliestRange(sorted.Count() - static_cast<size_t>(saveFilesCount), surplus);
        DataRemover(analytic).DeleteFiles(surplus);
    }
    return sorted;
}

std::string Backups::GetWritePath() const {
    return FileSystem::Combine(_pathToDirectory,
                               _backupNameFormat.Format(_sortedBackups.GetNextWriteIndex(_saveFilesCount)));
}

namespace {
// Orders the ring as a fresh listing would after the write. With 1,2,3 held, writing 0 gives
// 0,1,2,3, which has no gap and reads 3 as newest, so the answer is false. Without 1 it gives
// 2,3,0 and the answer is true.
bool NewCopyReadsAsNewest(const SortedBackups& ring, const std::string& writePath) {
    std::vector<std::string> withNew = ring.Paths();
    withNew.push_back(writePath);
    return SortedBackups(withNew, nullptr).GetLatest() == writePath;
}
}  // namespace

bool Backups::MustDeleteBeforeWrite() const {
    return Count() > 1 && !NewCopyReadsAsNewest(_sortedBackups, GetWritePath());
}

std::string Backups::PrepareWrite(const DataRemover& remover) {
    // Chosen once, before any copy is dropped, because the next index depends on the ring's size
    // and last id. Each round then tests the name that is returned.
    const std::string writePath = GetWritePath();
    // The count test spares the last copy even when the new one would not read as newest. With one
    // copy kept, id 1 stays beside the new id 0 until DeleteEarliestAfterWrite removes it.
    while (Count() > 1 && !NewCopyReadsAsNewest(_sortedBackups, writePath)) {
        std::vector<std::string> cut;
        _sortedBackups = _sortedBackups.ExceptEarliestRange(1, cut);
        remover.DeleteFilesDurably(cut);
    }
    return writePath;
}

std::optional<SortedBackups> Backups::DeleteEarliestAfterWrite(const DataRemover& remover,
                                                               const std::string& writePath) const {
    std::vector<std::string> paths = _sortedBackups.Paths();
    // If PrepareWrite already dropped a copy, the count is below the limit and nothing more is
    // deleted. With 3 kept, 0,1,2 plus a written 3 loses 0 here, whereas 1,2,3 lost 1 before 0 was
    // written and ends as 2,3,0.
    if (static_cast<int>(Count()) == _saveFilesCount && !paths.empty()) {
        if (!remover.DeleteFile(paths.front())) {
            return std::nullopt;
        }
        paths.erase(paths.begin());
    }
    paths.push_back(writePath);
    // Built from the paths again so that the order and the gap flag match what a new listing would
    // give. This object itself stays as it was before the write.
    return SortedBackups(paths, nullptr);
}

}  // namespace Quillfern::LocalData
