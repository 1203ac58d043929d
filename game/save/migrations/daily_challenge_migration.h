#pragma once
// DailyChallengeMigration: hands the game's older daily-challenge progress
// (preference "dc_progress", and before it "DAILY_PROGRESS") to the
// daily-challenge module once per installation, and recomputes the module's
// first calendar month once per app version.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/migrations/daily_challenge_records.h"
#include "sdk/dailychallenge/migration/legacy_records.h"

namespace Harrowdeck::Migration {

// The hand-over builds the module's own old-format record, which the module
// converts into its data as it does the records of its older versions.
using Quillfern::DailyChallenge::DailyChallengeCommonData;
using Quillfern::DailyChallenge::DailyChallengeMonthData;

// What the migration needs of the daily-challenge module (its controller,
// settings and sync controller).
class IDailyChallengeModule {
public:
    virtual ~IDailyChallengeModule() = default;
    [[nodiscard]] virtual std::int32_t MonthBeforeInstallDate() = 0;
    // The module data's install date, Unix seconds.
    [[nodiscard]] virtual std::uint32_t InstallDate() = 0;
    virtual void SetFirstMonthDate(std::int64_t unixSeconds) = 0;
    // Converts the old-format record and merges it into the module's data.
    virtual void SetLegacyModuleData(const DailyChallengeCommonData& legacy) = 0;
    // Merges and stores the module's own data (saved at once).
    virtual void SetModuleData() = 0;
};

class DailyChallengeMigration {
public:
    static constexpr const char* _DcSecondProgressKey = "dc_progress";
    static constexpr const char* _DcOldProgressKey = "DAILY_PROGRESS";
    static constexpr const char* _DcFirstMigrationCompleteProgressKey = "DcOldUserRestoreProgressKey";

    // `appVersion` names the once-per-version first-month flag.
    DailyChallengeMigration(IDailyChallengeModule& module, Core::Data::DataProviderWrapper& dataProvider,
                            std::string appVersion, Core::Data::LazyReporter reporter = {});

    // The hand-over, when the preferences hold "dc_progress".
    void MigrateOldDailyData();
    void AdjustFirstDateForCurrentSettings();

    // "{month}_{year}", month 1 to 12 without a leading zero.
    static std::string GetMonthKey(const Engine::DateTime& date);
    // The 64-bit binary form of a date (local dates as UTC ticks, kind 2).
    static std::int64_t ToBinary(const Engine::DateTime& date);
    // `date` moved back by `months` calendar months, the day clamped to the
    // target month, the time kept.
    static Engine::DateTime AddMonths(const Engine::DateTime& date, std::int32_t months);

private:
    void MigrateAndroid();
    void RestoreProgress();
    // Loaded once; nothing when the stored text does not parse (reported).
    StoreDataJson* DailyProgress();
    void Save(const StoreDataJson& record);
    Engine::DateTime GetEarliestMonthDate(bool useStaticEarliestDate, Engine::DateTime staticEarliestDate,
                                          std::int32_t monthBeforeInstallDate);
    static Engine::DateTime GetFirstDayOfMonth(const Engine::DateTime& date);

    IDailyChallengeModule& _module;
    Core::Data::DataProviderWrapper& _dataProvider;
    std::string _firstDateKey;
    Core::Data::LazyReporter _eventManager;
    std::optional<StoreDataJson> _dailyProgress;
    bool _dailyProgressLoaded = false;
};

}  // namespace Harrowdeck::Migration
