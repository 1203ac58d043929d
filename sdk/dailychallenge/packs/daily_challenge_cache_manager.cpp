/*
 * Stores and checks pack files, and keeps the record that describes them. The record's maps belong
 * to the data controller and are changed in place: content entries are keyed by date and name a
 * FileId, which leads both to the entry in CachedFiles and to the pack on disk. Record and folder
 * can disagree, for example after a pack is deleted, so each has its own check.
 */
#include "sdk/dailychallenge/packs/daily_challenge_cache_manager.h"

#include <stdexcept>

#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"

namespace Quillfern::DailyChallenge {

using Net::ContentCache;

namespace {

constexpr const char* CrcInvalid = "crc is invalid";

}  // namespace

// The controller is held by reference and has to outlive this object.
DailyChallengeCacheManager::DailyChallengeCacheManager(DailyChallengeDataController& dataController)
    : _dataController(dataController), _files(DailyChallengeDataController::Packs()) {}

void DailyChallengeCacheManager::AddContentToCached(const DailyChallengeBackendContentModel& content) {
    // One entry per date: a second one for the same date replaces the first.
    _dataController.CacheManagerData().CachedContent[content.Date] = content;
    _dataController.SaveCacheManagerData();
}

void DailyChallengeCacheManager::AddContentToUpdate(const DailyChallengeBackendContentModel& content) {
    _dataController.CacheManagerData().CachedContentToUpdate[content.Date] = content;
    _dataController.SaveCacheManagerData();
}

void DailyChallengeCacheManager::ApplyUpdates(const DailyChallengeBackendFileModel& file) {
    auto& record = _dataController.CacheManagerData();
    if (record.CachedContentToUpdate.empty()) return;
    for (auto it = record.CachedContentToUpdate.begin(); it != record.CachedContentToUpdate.end();) {
        if (it->second.FileId == file.FileId) {
            // Overwrites what was cached for that date. If March is served by pack 1 and an entry
            // for pack 2 is waiting, applying pack 2 makes March point to pack 2. The copy comes
            // before the erase, which invalidates the iterator; the loop then goes on from the one
            // erase returns.
            record.CachedContent[it->first] = it->second;
            it = record.CachedContentToUpdate.erase(it);
        } else {
            ++it;
        }
    }
    // Also runs when no entry matched; only an empty waiting map returns early.
    _dataController.SaveCacheManagerData();
}

void DailyChallengeCacheManager::AddFileToCached(const DailyChallengeBackendFileModel& file) {
    _dataController.CacheManagerData().CachedFiles[file.FileId] = file;
    _dataController.SaveCacheManagerData();
}

// Asks the record alone, whether or not the pack is on disk. A null file counts as absent.
bool DailyChallengeCacheManager::IsFileDataExists(const DailyChallengeBackendFileModel* file) const {
    return file && _dataController.CacheManagerData().CachedFiles.contains(file->FileId);
}

// Asks the packs folder alone, so a file that was never registered can still be found here.
bool DailyChallengeCacheManager::IsFileExists(const DailyChallengeBackendFileModel* file) const {
    return file && _files.Contains(DailyChallengeDataController::PackKey(file->FileId));
}

bool DailyChallengeCacheManager::IsFileAndDataExists(const DailyChallengeBackendFileModel* file) const {
    return IsFileDataExists(file) && IsFileExists(file);
}

bool DailyChallengeCacheManager::IsSameOrNewerFileExists(const DailyChallengeBackendFileModel* file,
                                                         FileCheckFailReason& reason) const {
    reason = FileCheckFailReason::None;
    const auto& cached = _dataController.CacheManagerData().CachedFiles;
    // A null file is mapped to end() and leaves through the branch below, so the later read of
    // file->UpdatedAt is reached only with a real pointer.
    const auto it = file ? cached.find(file->FileId) : cached.end();
    if (it == cached.end() || !IsFileExists(&it->second)) {
        reason = FileCheckFailReason::FileNotExist;
        return false;
    }
    const auto path = GetPath(DailyChallengeDataController::PackKey(it->second.FileId));
    // An unreadable file gives an empty optional, which never equals a number, so it is reported
    // as a CRC failure too. The comparison uses the recorded CRC, not the one in the file passed
    // in.
    if (FileCrc(path) != it->second.Crc) {
        Analytics::SendGameHandledException("CacheManager.IsSameOrNewerFileExists",
                                            GameHandledException::read_exception, path, CrcInvalid);
        reason = FileCheckFailReason::Crc;
        return false;
    }
    // Equal times pass: with 10 recorded, asking for 9 or 10 succeeds and asking for 11 fails.
    if (it->second.UpdatedAt < file->UpdatedAt) {
        reason = FileCheckFailReason::UpdatedAt;
        return false;
    }
    return true;
}

std::optional<uint32_t> DailyChallengeCacheManager::FileCrc(const std::string& path) {
    return ContentCache({}).Crc(path);
}

std::string DailyChallengeCacheManager::GetPath(const std::string& name) const {
    return _files.PathOf(name);
}

bool DailyChallengeCacheManager::SaveFile(std::span<const uint8_t> bytes, const DailyChallengeBackendFileModel& file) {
    // The pack is written before it is registered, so a failed write adds no record entry for it.
    const bool saved = TrySaveFile(DailyChallengeDataController::PackKey(file.FileId), bytes, file.Crc);
    if (saved) {
        AddFileToCached(file);
        _dataController.SaveModuleData();
    }
    return saved;
}

bool DailyChallengeCacheManager::TrySaveFile(const std::string& name, std::span<const uint8_t> bytes, uint32_t crc) {
    // Staged and renamed into place: a failed write keeps the pack there was.
    const auto stored = _files.Store(name, bytes, crc);
    // The two failures treat the earlier pack differently: a CRC mismatch deletes it, while a
    // failed write leaves it in place and goes on to the error report after the switch.
    switch (stored.Status) {
        case Net::StoreStatus::Stored:
            return true;
        case Net::StoreStatus::CrcMismatch:
            Analytics::SendGameHandledException("CacheManager", GameHandledException::read_exception, GetPath(name),
                                                CrcInvalid);
            // The pack there was is not the one the record will name either.
            DeleteFile(GetPath(name));
            return false;
        case Net::StoreStatus::WriteFailed:
            break;
    }
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::WriteToFile, "write_failure", ErrorType::os);
    return false;
}

bool DailyChallengeCacheManager::DeleteFile(const DailyChallengeBackendFileModel& file) {
    // An unregistered id returns false without touching the disk, even if a pack of that name lies
    // in the folder.
    if (!_dataController.CacheManagerData().CachedFiles.contains(file.FileId)) return false;
    return DeleteFile(GetPath(DailyChallengeDataController::PackKey(file.FileId)));
}

bool DailyChallengeCacheManager::DeleteFile(const std::string& path) {
    return ContentCache({}).Remove(path).Ok();
}

bool DailyChallengeCacheManager::DeleteFileData(const DailyChallengeBackendFileModel& file) {
    // Changes the record in memory only; the stored copy keeps the entry until the caller saves.
    return _dataController.CacheManagerData().CachedFiles.erase(file.FileId) > 0;
}

void DailyChallengeCacheManager::CreateDirectory(const std::string& filePath) {
    // A data folder that refuses the folder is told by the storage notice.
    if (auto made = ContentCache({}).MakeFolderOf(filePath); !made) {
        throw std::runtime_error(made.ErrorMessage());
    }
}

}  // namespace Quillfern::DailyChallenge
