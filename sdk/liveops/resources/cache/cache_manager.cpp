#include "sdk/liveops/resources/cache/cache_manager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/file_system.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/settings/live_ops_log.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::ResourceManagers {

using Engine::FileSystem;

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Deletes path when it exists; a failed delete is logged and skipped.
void DeleteLogged(const std::string& path) {
    if (!FileSystem::FileExists(path)) return;
    if (const auto deleted = FileSystem::Delete(path); !deleted) {
        LiveOps::LiveOpsLog::LogError(CacheManager::LogTag, deleted.ErrorMessage());
    }
}

// A name the record may hold: a path relative to the root that stays below it.
bool StaysInRoot(const std::string& name) {
    const std::filesystem::path path(name);
    if (name.empty() || path.has_root_path()) return false;
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Drops the entries of a damaged record whose names lead out of the root, so
// that no later swap or removal touches a file outside it; true when any was.
bool DropNamesOutsideTheRoot(CacheManagerData& data) {
    const auto before = data.Versions.size() + data.PackToUpdates.size();
    std::erase_if(data.Versions, [](const auto& entry) { return !StaysInRoot(entry.first); });
    std::erase_if(data.PackToUpdates, [](const PackToUpdate& entry) {
        return !StaysInRoot(entry.OriginalPackPath) || !StaysInRoot(entry.UpdatedPackPath);
    });
    return data.Versions.size() + data.PackToUpdates.size() != before;
}

}  // namespace

CacheManager::CacheManager(std::string prePath, std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _root(std::move(prePath)), _dataProvider(std::move(dataProvider)) {
    if (!_dataProvider) return;
    try {
        _data = _dataProvider->GetValue(SaveKey, CacheManagerData{});
        if (DropNamesOutsideTheRoot(_data)) {
            LiveOps::LiveOpsAnalytics::HandledException("[liveops] CacheManager.CacheManager",
                                                        Native::HandledExceptionReason::invalid_value, SaveKey,
                                                        "names outside the cache folder were dropped");
        }
    } catch (const std::exception& e) {
        // A damaged record: start empty; the owner downloads the files again.
        _data = CacheManagerData{};
        LiveOps::LiveOpsAnalytics::HandledException("[liveops] CacheManager.CacheManager",
                                                    Native::HandledExceptionReason::parse_error, SaveKey, e.what());
    }
}

std::string CacheManager::GetFilePath(const std::string& fileName) const {
    return FileSystem::Combine(_root, fileName);
}

void CacheManager::CreateDirectory(const std::string& filePath) {
    const std::string folder = FileSystem::DirectoryName(filePath);
    if (folder.empty() || FileSystem::DirectoryExists(folder)) return;
    if (const auto created = FileSystem::CreateDirectories(folder); !created) {
        throw std::runtime_error(created.ErrorMessage());
    }
}

bool CacheManager::SaveToCache(const std::string& fileName, std::span<const std::uint8_t> data,
                               const std::string& version) {
    const std::string path = GetFilePath(fileName);
    try {
        CreateDirectory(path);
    } catch (const std::exception&) {
        return false;
    }
    if (!FileSystem::WriteAtomic(path, data)) return false;
    _data.Versions[fileName] = version;
    SaveData();
    return true;
}

bool CacheManager::AddToUpdate(const std::string& fileName, std::span<const std::uint8_t> data,
                               const std::string& version) {
    try {
        CreateDirectory(GetFilePath(fileName));
    } catch (const std::exception&) {
        return false;
    }
    const std::string staged = fileName + "_" + LiveOps::LiveOpsUtils::ToDateTimeStringNormalized(version);
    if (!FileSystem::WriteAtomic(GetFilePath(staged), data)) return false;
    _data.PackToUpdates.push_back({fileName, staged, version});
    SaveData();
    return true;
}

bool CacheManager::ApplyPackUpdate(const PackToUpdate& entry) {
    const std::string destination = GetFilePath(entry.OriginalPackPath);
    const std::string source = GetFilePath(entry.UpdatedPackPath);
    if (!FileSystem::FileExists(source)) return false;
    if (FileSystem::FileExists(destination)) {
        if (const auto deleted = FileSystem::Delete(destination); !deleted) {
            LiveOps::LiveOpsLog::LogError(LogTag, deleted.ErrorMessage());
            return false;
        }
    }
    // When the move fails the destination is already gone: the file counts as
    // absent and the owner downloads it again.
    if (const auto moved = FileSystem::Move(source, destination); !moved) {
        LiveOps::LiveOpsLog::LogError(LogTag, moved.ErrorMessage());
        return false;
    }
    _data.Versions[entry.OriginalPackPath] = entry.PackVersion;
    return true;
}

void CacheManager::ApplyUpdates() {
    auto& list = _data.PackToUpdates;
    int applied = 0;
    for (std::size_t i = list.size(); i-- > 0;) {
        const PackToUpdate entry = list[i];
        if (entry.OriginalPackPath.empty() || entry.UpdatedPackPath.empty()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (ApplyPackUpdate(entry)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            ++applied;
        }
    }
    SaveDataAfterUpdate(applied);
}

void CacheManager::ApplyUpdates(const std::vector<std::string>& originalPacks) {
    auto& list = _data.PackToUpdates;
    int applied = 0;
    for (std::size_t i = list.size(); i-- > 0;) {
        const PackToUpdate entry = list[i];
        if (Contains(originalPacks, entry.OriginalPackPath) && ApplyPackUpdate(entry)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            ++applied;
        }
    }
    SaveDataAfterUpdate(applied);
}

void CacheManager::SaveDataAfterUpdate(int count) {
    if (count > 0) SaveData();
}

bool CacheManager::IsFileExists(const std::string& fileName) const {
    return FileSystem::FileExists(GetFilePath(fileName));
}

bool CacheManager::IsResourceExists(const std::string& fileName) const {
    return _data.Versions.contains(fileName) && IsFileExists(fileName);
}

std::optional<std::string> CacheManager::GetVersion(const std::string& fileName) const {
    if (!IsResourceExists(fileName)) return std::nullopt;
    return _data.Versions.at(fileName);
}

void CacheManager::RemoveUnusedCache(const std::vector<std::string>& usedPackages) {
    std::vector<std::string> names;
    for (const auto& [name, version] : _data.Versions) names.push_back(name);
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (Contains(usedPackages, *it)) continue;
        _data.Versions.erase(*it);
        DeleteLogged(GetFilePath(*it));
    }
    auto& list = _data.PackToUpdates;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (Contains(usedPackages, list[i].OriginalPackPath)) continue;
        const std::string staged = list[i].UpdatedPackPath;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        if (!staged.empty()) DeleteLogged(GetFilePath(staged));
    }
    SaveData();
}

void CacheManager::RemoveFromCache(const std::string& fileName) {
    if (!IsResourceExists(fileName)) return;
    if (const auto deleted = FileSystem::Delete(GetFilePath(fileName)); !deleted) {
        throw std::runtime_error(deleted.ErrorMessage());
    }
    _data.Versions.erase(fileName);
    SaveData();
}

void CacheManager::SaveData() {
    if (_dataProvider) _dataProvider->SetValue(SaveKey, _data);
}

}  // namespace Quillfern::ResourceManagers
