#include "sdk/dailychallenge/packs/daily_challenge_cache_manager.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "engine/platform/file_system.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/persistence/crypto/crc_calculator.h"
#include "sdk/persistence/type_name.h"

namespace Quillfern::DailyChallenge {

namespace fs = std::filesystem;

namespace {

constexpr const char* CrcInvalid = "crc is invalid";

}  // namespace

DailyChallengeCacheManager::DailyChallengeCacheManager(DailyChallengeDataController& dataController)
    : _dataController(dataController), _savePath(DailyChallengeDataController::PacksFolder()) {}

void DailyChallengeCacheManager::AddContentToCached(const DailyChallengeBackendContentModel& content) {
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
            record.CachedContent[it->first] = it->second;
            it = record.CachedContentToUpdate.erase(it);
        } else {
            ++it;
        }
    }
    _dataController.SaveCacheManagerData();
}

void DailyChallengeCacheManager::AddFileToCached(const DailyChallengeBackendFileModel& file) {
    _dataController.CacheManagerData().CachedFiles[file.FileId] = file;
    _dataController.SaveCacheManagerData();
}

bool DailyChallengeCacheManager::IsFileDataExists(const DailyChallengeBackendFileModel* file) const {
    return file && _dataController.CacheManagerData().CachedFiles.contains(file->FileId);
}

bool DailyChallengeCacheManager::IsFileExists(const DailyChallengeBackendFileModel* file) const {
    std::error_code ec;
    return file && fs::is_regular_file(GetPath(std::to_string(file->FileId)), ec);
}

bool DailyChallengeCacheManager::IsFileAndDataExists(const DailyChallengeBackendFileModel* file) const {
    return IsFileDataExists(file) && IsFileExists(file);
}

bool DailyChallengeCacheManager::IsSameOrNewerFileExists(const DailyChallengeBackendFileModel* file,
                                                         FileCheckFailReason& reason) const {
    reason = FileCheckFailReason::None;
    const auto& cached = _dataController.CacheManagerData().CachedFiles;
    const auto it = file ? cached.find(file->FileId) : cached.end();
    if (it == cached.end() || !IsFileExists(&it->second)) {
        reason = FileCheckFailReason::FileNotExist;
        return false;
    }
    const auto path = GetPath(std::to_string(it->second.FileId));
    if (FileCrc(path) != it->second.Crc) {
        Analytics::SendGameHandledException("CacheManager.IsSameOrNewerFileExists",
                                            GameHandledException::read_exception, path, CrcInvalid);
        reason = FileCheckFailReason::Crc;
        return false;
    }
    if (it->second.UpdatedAt < file->UpdatedAt) {
        reason = FileCheckFailReason::UpdatedAt;
        return false;
    }
    return true;
}

std::optional<uint32_t> DailyChallengeCacheManager::FileCrc(const std::string& path) {
    try {
        return Crc::CrcCalculator::GetCrc(path);
    } catch (const Crc::CrcException&) {
        return std::nullopt;
    }
}

std::string DailyChallengeCacheManager::GetPath(const std::string& name) const {
    return (fs::path(_savePath) / name).string();
}

bool DailyChallengeCacheManager::SaveFile(std::span<const uint8_t> bytes, const DailyChallengeBackendFileModel& file) {
    const bool saved = TrySaveFile(std::to_string(file.FileId), bytes, file.Crc);
    if (saved) {
        AddFileToCached(file);
        _dataController.SaveModuleData();
    }
    return saved;
}

bool DailyChallengeCacheManager::TrySaveFile(const std::string& name, std::span<const uint8_t> bytes, uint32_t crc) {
    try {
        const auto path = GetPath(name);
        CreateDirectory(path);
        // Staged and renamed into place: a failed write keeps the pack there was.
        if (auto written = Engine::FileSystem::WriteAtomic(path, bytes); !written) {
            DailyChallengeAnalytics::DailyChallengeError(ErrorCode::WriteToFile, "write_failure", ErrorType::os);
            return false;
        }
        if (Crc::CrcCalculator::GetCrc(path) == crc) return true;
        Analytics::SendGameHandledException("CacheManager", GameHandledException::read_exception, path, CrcInvalid);
        DeleteFile(path);
        return false;
    } catch (const std::exception& e) {
        DailyChallengeAnalytics::DailyChallengeError(ErrorCode::WriteToFile, Persistence::ShortTypeName(typeid(e)),
                                                     ErrorType::os);
        return false;
    }
}

bool DailyChallengeCacheManager::DeleteFile(const DailyChallengeBackendFileModel& file) {
    if (!_dataController.CacheManagerData().CachedFiles.contains(file.FileId)) return false;
    return DeleteFile(GetPath(std::to_string(file.FileId)));
}

bool DailyChallengeCacheManager::DeleteFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

bool DailyChallengeCacheManager::DeleteFileData(const DailyChallengeBackendFileModel& file) {
    return _dataController.CacheManagerData().CachedFiles.erase(file.FileId) > 0;
}

void DailyChallengeCacheManager::CreateDirectory(const std::string& filePath) {
    const auto parent = fs::path(filePath).parent_path();
    if (parent.empty()) return;
    // A data folder that refuses the folder is told by the storage notice.
    if (auto made = Engine::FileSystem::CreateDirectories(parent.string()); !made) {
        throw std::runtime_error(made.ErrorMessage());
    }
}

}  // namespace Quillfern::DailyChallenge
