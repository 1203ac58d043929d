/*
 * Keeps downloaded pack files and a record of their versions in step. New bytes are either stored
 * in place or staged under a second name, and staged copies are later renamed over their targets.
 * When storing or swapping, the file changes through _files first and _data follows only on
 * success; SaveData then hands the record to the provider. The constructor loads and filters that
 * record, and lookups treat a pack as held only when record and file agree.
 */
#include "sdk/liveops/resources/cache/cache_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/settings/live_ops_log.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::ResourceManagers {

using Net::ContentCache;

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void LogFailure(const std::string&, const std::string& error) {
    LiveOps::LiveOpsLog::LogError(CacheManager::LogTag, error);
}

// Drops the entries of a damaged record whose names lead out of the root, so
// that no later swap or removal touches a file outside it; true when any was.
bool DropNamesOutsideTheRoot(CacheManagerData& data) {
    const auto before = data.Versions.size() + data.PackToUpdates.size();
    std::erase_if(data.Versions, [](const auto& entry) { return !ContentCache::IsKey(entry.first); });
    std::erase_if(data.PackToUpdates, [](const PackToUpdate& entry) {
        // One bad path drops the whole update: with LevelsPack/512.qfr as target and
        // ../outside.bin as copy, the entry goes.
        return !ContentCache::IsKey(entry.OriginalPackPath) || !ContentCache::IsKey(entry.UpdatedPackPath);
    });
    return data.Versions.size() + data.PackToUpdates.size() != before;
}

}  // namespace

CacheManager::CacheManager(std::string prePath, std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _files(std::move(prePath)), _dataProvider(std::move(dataProvider)) {
    // Without a provider the cache still works, but its record starts empty and lives only in
    // memory.
    if (!_dataProvider) return;
    try {
        _data = _dataProvider->GetValue(SaveKey, CacheManagerData{});
        // The filtered record is not written back here; the store gets it at the next SaveData.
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
    return _files.PathOf(fileName);
}

void CacheManager::CreateDirectory(const std::string& filePath) {
    if (const auto created = ContentCache({}).MakeFolderOf(filePath); !created) {
        throw std::runtime_error(created.ErrorMessage());
    }
}

bool CacheManager::SaveToCache(const std::string& fileName, std::span<const std::uint8_t> data,
                               const std::string& version) {
    // The file comes first: a version recorded before a failed write would describe bytes that are
    // not there.
    if (!_files.Store(fileName, data).Ok()) return false;
    _data.Versions[fileName] = version;
    SaveData();
    return true;
}

bool CacheManager::AddToUpdate(const std::string& fileName, std::span<const std::uint8_t> data,
                               const std::string& version) {
    // For LevelsPack/512.qfr and version 2024-04-01T10:00:00Z this gives
    // LevelsPack/512.qfr_2024-04-01T10_00_00Z. Staging the same version twice gives the same name,
    // hence one file with two entries.
    const std::string staged = fileName + "_" + LiveOps::LiveOpsUtils::ToDateTimeStringNormalized(version);
    if (!_files.Store(staged, data).Ok()) return false;
    _data.PackToUpdates.push_back({fileName, staged, version});
    SaveData();
    return true;
}

bool CacheManager::ApplyPackUpdate(const PackToUpdate& entry) {
    if (!_files.Contains(entry.UpdatedPackPath)) return false;
    // One rename over the held file: a failed swap keeps the file there was.
    if (const auto replaced = _files.Replace(entry.UpdatedPackPath, entry.OriginalPackPath); !replaced) {
        LiveOps::LiveOpsLog::LogError(LogTag, replaced.ErrorMessage());
        return false;
    }
    // Reached only after the rename, so the version matches the file now in place; a pack with no
    // earlier entry gets one. Taking the update off the list and saving are left to the caller.
    _data.Versions[entry.OriginalPackPath] = entry.PackVersion;
    return true;
}

void CacheManager::ApplyUpdates() {
    auto& list = _data.PackToUpdates;
    int applied = 0;
    // Walking from the end keeps the indices still to visit valid when an entry is erased. An
    // entry whose swap fails stays for a later call.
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
        // The name test comes first, so updates for other packs are neither tried nor removed.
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
    return _files.Contains(fileName);
}

bool CacheManager::IsResourceExists(const std::string& fileName) const {
    // A recorded name whose file was deleted by hand does not count, nor does a file the record
    // does not name.
    return _data.Versions.contains(fileName) && IsFileExists(fileName);
}

std::optional<std::string> CacheManager::GetVersion(const std::string& fileName) const {
    if (!IsResourceExists(fileName)) return std::nullopt;
    return _data.Versions.at(fileName);
}

void CacheManager::RemoveUnusedCache(const std::vector<std::string>& usedPackages) {
    const auto unused = [&](const std::string& name) { return !Contains(usedPackages, name); };
    std::vector<std::string> held;
    for (const auto& [name, version] : _data.Versions) held.push_back(name);
    for (const auto& name : _files.RemoveStale(held, unused, LogFailure)) _data.Versions.erase(name);
    std::vector<std::string> staged;
    for (const auto& entry : _data.PackToUpdates) {
        // A copy is judged by its target's name, not its own. With only LevelsPack/512.qfr used,
        // the copy staged for LevelsPack/7.qfr goes.
        if (unused(entry.OriginalPackPath) && !entry.UpdatedPackPath.empty()) staged.push_back(entry.UpdatedPackPath);
    }
    (void)_files.RemoveStale(
        staged, [](const std::string&) { return true; }, LogFailure);
    std::erase_if(_data.PackToUpdates, [&](const PackToUpdate& entry) { return unused(entry.OriginalPackPath); });
    SaveData();
}

void CacheManager::RemoveFromCache(const std::string& fileName) {
    if (!IsResourceExists(fileName)) return;
    if (const auto deleted = _files.Remove(fileName); !deleted) {
        throw std::runtime_error(deleted.ErrorMessage());
    }
    // Not reached when the delete fails and throws, so that file stays in the record.
    _data.Versions.erase(fileName);
    SaveData();
}

void CacheManager::SaveData() {
    if (_dataProvider) _dataProvider->SetValue(SaveKey, _data);
}

}  // namespace Quillfern::ResourceManagers
