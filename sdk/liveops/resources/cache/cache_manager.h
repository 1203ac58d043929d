#pragma once
// CacheManager: downloaded package files under one root folder, each with
// its version. A new version of a file in use is staged beside it
// ("<name>_<version with ':' as '_'>") and swapped in when the owner calls
// ApplyUpdates. File names are paths relative to the root, such as
// "LevelsPack/512.qfr"; versions are opaque texts.
//
// The record lives in the host's store under SaveKey and is read once, at
// construction; a damaged record is reported as a handled exception and
// replaced by an empty one, and entries whose names lead out of the root
// (rooted, or through "..") are dropped and reported, so that no operation
// reaches a file outside it. Nothing scans the folder: record and files agree
// only through these operations. Main thread only; one cache per root.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sdk/liveops/resources/cache/cache_manager_data.h"
#include "sdk/net/cache/content_cache.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace Quillfern::ResourceManagers {

class CacheManager {
public:
    static constexpr const char* LogTag = "CacheManager";
    static constexpr const char* SaveKey = "Quillfern.ResourceManagers.CacheManager";

    CacheManager(std::string prePath, std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    [[nodiscard]] std::string GetFilePath(const std::string& fileName) const;
    // Creates the folder of filePath (with every missing parent).
    static void CreateDirectory(const std::string& filePath);

    // Writes the file in place and records its version; false when the write
    // fails (the record is then unchanged).
    bool SaveToCache(const std::string& fileName, std::span<const std::uint8_t> data, const std::string& version);
    // Writes a staged copy beside the file and records the staged update;
    // the held file and its version are untouched. False when the write fails.
    bool AddToUpdate(const std::string& fileName, std::span<const std::uint8_t> data, const std::string& version);

    // Applies every staged update whose staged file exists, last staged first.
    void ApplyUpdates();
    // Applies the staged updates whose target is one of originalPacks.
    void ApplyUpdates(const std::vector<std::string>& originalPacks);
    // Swaps one staged copy in (one rename over the held file) and records
    // its version; false when the staged file is missing or the swap fails
    // (the held file then stays). Does not save.
    bool ApplyPackUpdate(const PackToUpdate& entry);
    void SaveDataAfterUpdate(int count);

    [[nodiscard]] bool IsFileExists(const std::string& fileName) const;
    [[nodiscard]] bool IsResourceExists(const std::string& fileName) const;
    [[nodiscard]] std::optional<std::string> GetVersion(const std::string& fileName) const;

    // Forgets and deletes every held file and staged copy whose name is not
    // in usedPackages; files the record does not name are left alone.
    void RemoveUnusedCache(const std::vector<std::string>& usedPackages);
    // Deletes a held file and forgets it; a failed delete throws
    // std::runtime_error naming the file.
    void RemoveFromCache(const std::string& fileName);
    void SaveData();

    [[nodiscard]] const CacheManagerData& Data() const { return _data; }

private:
    Net::ContentCache _files;
    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    CacheManagerData _data;
};

}  // namespace Quillfern::ResourceManagers
