#pragma once
// DailyChallengeMigrator: carries the data of older versions of the module
// (JSON records in the preference store, packs in the old pack folder) over
// into the module's files, once. Made for one run and dropped; its progress
// lives in the old common record's three flags. Old keys are never deleted
// and a module file that already exists is never overwritten.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/dailychallenge/core/daily_challenge_settings.h"
#include "sdk/dailychallenge/data/daily_challenge_data_provider.h"
#include "sdk/dailychallenge/migration/legacy_records.h"
#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeMigrator {
public:
    static constexpr const char* CommonDataKey = "DailyChallenge_Data";
    static constexpr const char* CacheManagerDataKey = "DailyChallengeCacheManager.Data";
    static constexpr const char* ResourceManagerDataKey = "DailyChallengeResourceManager.Data";

    // `dataProvider` is the store the old records live in (the player
    // preference store with JSON values).
    DailyChallengeMigrator(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                           std::shared_ptr<const DailyChallengeSettings> settings);

    // The steps' targets, each kept as a flag of the old common record.
    static constexpr const char* Step270 = "2.7.0";
    static constexpr const char* Step280 = "2.8.0";
    static constexpr const char* Step300 = "3.0.0";

    // Runs the steps not done yet (2.7.0, 2.8.0 with a cache record, 3.0.0)
    // on the migration runner. True when nothing is left to do, false when
    // it must run again.
    bool Migrate();

    // Moves the old pack folder to the current one (once).
    void MigrateTo270(DailyChallengeCommonData& data);
    // Fills the 2.8.0 maps of the old cache record from its oldest maps (once).
    void MigrateTo280(DailyChallengeCommonData& data, DailyChallengeLegacyCacheManagerData& cache);
    // The module data of an old common record; nothing without one. Invalid
    // dates give the first-start defaults with one invalid_value report.
    // Static, so that the cloud sync turns such a record (also the one the
    // game builds from its own older progress) into module data without a migrator.
    [[nodiscard]] static std::optional<DailyChallengeModuleDataModel> MigrateModuleData(
        const std::optional<DailyChallengeCommonData>& data, const DailyChallengeSettings& settings);
    // The cache record of the old cache record; renames the packs to their ids.
    [[nodiscard]] DailyChallengeCacheManagerDataModel MigrateCacheManagerData(
        const DailyChallengeLegacyCacheManagerData& cache, const std::optional<ResourceManagerData>& answer) const;
    [[nodiscard]] static std::optional<DailyChallengeBackendDataModel> MigrateResourceManagerData(
        const DailyChallengeSettings& settings, const std::optional<ResourceManagerData>& answer);
    void SaveLegacyData(const DailyChallengeCommonData& data);
    // Writes a module file; false when the folder cannot be made or the first
    // write failed (the file is then deleted and written once more).
    bool SetDataToFile(const std::vector<uint8_t>& bytes, std::string_view name) const;
    // A month key ("3_2024") as the first day of that month; false (and the
    // zero date) for any other text.
    static bool FromDateStringBackend(std::string_view text, Engine::DateTime& date);

    // "Quillfern/com.quillfern.dailychallenge" under the persistent data folder.
    [[nodiscard]] static std::string OldPacksFolder();
    // "com.quillfern.dailychallenge" under the ops resources directory.
    [[nodiscard]] static std::string SaveResourcesPath();

private:
    void MoveOldPacksFolder();
    void ConvertOldestCacheMaps(DailyChallengeLegacyCacheManagerData& cache) const;
    // The three module files; true when "ModuleData" is in place.
    bool WriteModuleFiles(const DailyChallengeCommonData& common,
                          const std::optional<DailyChallengeLegacyCacheManagerData>& cache,
                          const std::optional<ResourceManagerData>& answer) const;
    // The record under `key`; nothing when absent. A record that does not
    // read is reported (parse_error, the key as source) and gives nothing.
    template <typename R, typename F>
    std::optional<R> ReadLegacy(const char* key, F read) const;
    // Serializes and writes a record unless the file already exists. True
    // when the file is in place.
    template <typename R>
    bool WriteRecord(const R& record, const char* file) const;

    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    std::shared_ptr<const DailyChallengeSettings> _settings;
    DailyChallengeDataProvider _files;
};

}  // namespace Quillfern::DailyChallenge
