#pragma once
// DailyChallengeDataProvider: the module's files in the folder
// "com.quillfern.dailychallenge" under the ops save directory, read and
// written synchronously. Failures never reach the caller: they are reported
// as "game_handled_exception" events and give the default or write nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeDataProvider {
public:
    // CachePath = OpsSaveDirectory/"com.quillfern.dailychallenge".
    DailyChallengeDataProvider();

    [[nodiscard]] const std::string& CachePath() const { return _cachePath; }
    // The path of a file in the module folder.
    [[nodiscard]] std::string GetPath(std::string_view name) const;

    // The file's bytes; nothing when it is missing. An empty file or a read
    // error is reported (read_exception, the name as source) and gives nothing.
    [[nodiscard]] std::optional<std::vector<uint8_t>> ReadDataFromFile(std::string_view name) const;
    // Replaces the file with the bytes; nothing is written for empty bytes.
    // A failed write is reported, the file deleted and the write tried once
    // more (reported again when it fails too). True when the first write
    // succeeded or there was nothing to write.
    bool SetDataToFile(const std::vector<uint8_t>& bytes, std::string_view name) const;
    // True when the module folder exists or was created.
    [[nodiscard]] bool CheckDirectory() const;

    // Reads and decodes "ModuleData", "ResourcesManagerData" or
    // "CacheManagerData". A missing file gives `fallback`; a decoding failure
    // is reported (parse_error, the name as source) and gives `fallback`.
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

    std::string _cachePath;
};

}  // namespace Quillfern::DailyChallenge
