#pragma once
// DailyChallengeDataProvider: the module's files in the folder
// "com.quillfern.dailychallenge" under the ops save directory, read and
// written synchronously. Failures never reach the caller: they are reported
// as "game_handled_exception" events and give the default or write nothing.
//
// The records are kept by the persistence layer's backed-up storage
// (LocalData::LocalStorageIO, two whole copies "<name>_back00"/"_back01",
// each staged and renamed into place), so neither a kill mid-write nor a
// full disk loses the last good record. Every provider of one module folder
// shares one storage (one remembered ring per file). A record written by an
// older version as one plain file "<name>" is still read while no copy
// exists, and is deleted by the first write.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"

namespace Quillfern::LocalData {
class LocalStorageIO;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeDataProvider {
public:
    // CachePath = OpsSaveDirectory/"com.quillfern.dailychallenge".
    DailyChallengeDataProvider();

    [[nodiscard]] const std::string& CachePath() const { return _cachePath; }
    // The logical path of a record in the module folder (its copies carry
    // the storage's suffixes).
    [[nodiscard]] std::string GetPath(std::string_view name) const;

    // The record's bytes (the newest good copy); nothing when it is missing.
    // An empty or unreadable record is reported (read_exception, the name as
    // source) and gives nothing.
    [[nodiscard]] std::optional<std::vector<uint8_t>> ReadDataFromFile(std::string_view name) const;
    // Writes the bytes as the record's new copy; nothing is written for
    // empty bytes. A failed write is reported and tried once more (reported
    // again when it fails too); the older copies stay. True when the first
    // write succeeded or there was nothing to write.
    bool SetDataToFile(const std::vector<uint8_t>& bytes, std::string_view name) const;
    // True when the record has a copy (or an older version's plain file).
    [[nodiscard]] bool HasFile(std::string_view name) const;
    // Deletes every copy of the record; false (after the storage's report)
    // when one could not be deleted.
    bool DeleteFile(std::string_view name) const;
    // True when the module folder exists or was created.
    [[nodiscard]] bool CheckDirectory() const;

    // Reads and decodes "ModuleData", "ResourcesManagerData" or
    // "CacheManagerData". A missing file gives `fallback`; a newest copy that
    // does not decode is reported (parse_error, the name as source) and the
    // older copy stands in, else `fallback`.
    // The content response gets its lookups prepared.
    [[nodiscard]] std::optional<DailyChallengeModuleDataModel> GetModuleData(
        std::optional<DailyChallengeModuleDataModel> fallback = std::nullopt) const;
    [[nodiscard]] std::optional<DailyChallengeBackendDataModel> GetBackendData(
        std::optional<DailyChallengeBackendDataModel> fallback = std::nullopt) const;
    [[nodiscard]] std::optional<DailyChallengeCacheManagerDataModel> GetCacheManagerData(
        std::optional<DailyChallengeCacheManagerDataModel> fallback = std::nullopt) const;

private:
    template <typename R>
    std::optional<R> Decode(std::string_view name, std::optional<R> fallback) const;

    using Accept = std::function<bool(const std::vector<uint8_t>&)>;
    // The newest copy of the record that `accept` takes, else the newest
    // older one it takes; `refused` tells whether a copy was refused.
    // Unreadable records are reported as ReadDataFromFile says.
    [[nodiscard]] std::optional<std::vector<uint8_t>> ReadAccepted(std::string_view name, const Accept& accept,
                                                                   bool& refused) const;
    // The plain file an older version wrote; nothing when there is none.
    [[nodiscard]] std::optional<std::vector<uint8_t>> ReadLegacyFile(std::string_view name) const;

    std::string _cachePath;
    std::shared_ptr<LocalData::LocalStorageIO> _storage;
};

}  // namespace Quillfern::DailyChallenge
