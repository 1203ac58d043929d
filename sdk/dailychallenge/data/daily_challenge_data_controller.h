#pragma once
// DailyChallengeDataController: the daily challenge's progress store. It
// keeps a progress value 0..1 per day of every shown month, completes months,
// holds the content answer and the cache record, answers which pack serves a
// date, and writes every change to the module's files at once. Main thread
// only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/dailychallenge/core/daily_challenge_settings.h"
#include "sdk/dailychallenge/data/daily_challenge_data_provider.h"
#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"
#include "sdk/net/cache/content_cache.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeDataController {
public:
    using Date = Engine::DateTime;

    explicit DailyChallengeDataController(std::shared_ptr<const DailyChallengeSettings> settings);
    virtual ~DailyChallengeDataController() = default;
    DailyChallengeDataController(const DailyChallengeDataController&) = delete;
    DailyChallengeDataController& operator=(const DailyChallengeDataController&) = delete;

    // The module data of a first start: installed now, the calendar starting
    // at the settings' fixed month (today when that month is still to come)
    // or MonthBeforeInstallDate months before now.
    [[nodiscard]] static DailyChallengeModuleDataModel CreateDefaultModuleData(const DailyChallengeSettings& settings);

    // Loads the three records, creating (and saving) each one that is missing.
    void Initialize();

    // Stores a day's progress, clamped to 0..1. Ignored for a day after
    // today, a month without a record, a day already at 1 and a change of
    // no more than Epsilon. Raises CompletedMonth (when it completes the
    // month), saves, then raises LevelComplete and ProgressChanged.
    void UpdateProgressForDay(const Date& date, float progress);
    // The record of the date's month, created (all days 0) or resized to
    // the month's length when needed, and then saved.
    DailyChallengeMonthDataModel& GetProgressForMonth(const Date& monthDate);
    // The day's stored progress (its month record is created when missing).
    float GetProgressForDay(const Date& day);
    // Days of the date's month within Epsilon of 1; 0 without a record.
    [[nodiscard]] int GetCompletedDaysForMonth(const Date& month) const;
    // Every day done: at 1 or more, or within Epsilon of 1 (older records
    // kept such a day below 1).
    [[nodiscard]] static bool CheckCompletedMonth(const DailyChallengeMonthDataModel& record);
    // Sets the month's award flag, raises UpdateAwardState and saves; a
    // month without a record is left alone.
    void UpdateAwardStateForMonth(const Date& date, bool state);
    // Month dates of the records marked complete, oldest first.
    [[nodiscard]] std::vector<Date> GetCompletedMonthsDates() const;
    // Per month: its day count when complete, else its days within Epsilon of 1.
    [[nodiscard]] std::map<Date, int> GetAllMonthProgress() const;
    [[nodiscard]] int GetCompletedCupsCount() const;

    // The cache record's content entry of the date's month.
    [[nodiscard]] std::optional<DailyChallengeBackendContentModel> GetContentByDate(const Date& date) const;
    // The pack of the date's month entry: from the cache record, else from
    // the content answer.
    [[nodiscard]] std::optional<DailyChallengeBackendFileModel> GetFileByDate(const Date& date) const;
    // As GetFileByDate, but a month whose own pack is not on disk may use a
    // downloaded pack of the same calendar month in another year when the
    // content answer says content repeats.
    [[nodiscard]] std::optional<DailyChallengeBackendFileModel> GetFileByDateWithRepeatableReplacement(
        const Date& date) const;
    // Whether the pack of `file` lies in the packs folder.
    [[nodiscard]] static bool IsFileExists(const DailyChallengeBackendFileModel& file);
    // The packs folder: OpsResources/"com.quillfern.dailychallenge".
    [[nodiscard]] static std::string PacksFolder();
    // The packs folder's files, each pack under PackKey of its file id.
    [[nodiscard]] static Net::ContentCache Packs();
    // A pack's key: its file id in decimal.
    [[nodiscard]] static std::string PackKey(uint32_t fileId);

    // Replaces the module data, saves and raises MigrationCompleted.
    void SetModuleData(DailyChallengeModuleDataModel data);
    // Encode and write the file; an encoding error leaves the file as it was.
    void SaveModuleData();
    void SaveBackendData();
    void SaveCacheManagerData();

    // Deletes "ResourcesManagerData", "CacheManagerData" and the packs the
    // cache record lists; needs no initialised module. Failures are
    // reported as "dc_error" (DeleteFile, os) and the clearing goes on.
    static void ClearCacheManagerData();

    [[nodiscard]] DailyChallengeModuleDataModel& Data() { return _data; }
    [[nodiscard]] const DailyChallengeModuleDataModel& Data() const { return _data; }
    [[nodiscard]] DailyChallengeBackendDataModel& BackendData() { return _backendData; }
    [[nodiscard]] DailyChallengeCacheManagerDataModel& CacheManagerData() { return _cacheManagerData; }
    [[nodiscard]] const DailyChallengeDataProvider& DataProvider() const { return _dataProvider; }

    // Raisers of ProgressChanged and UpdateAwardState.
    void OnProgressChanged(const DailyChallengeMonthDataModel& record, const Date& date);
    void OnUpdateAwardState(const DailyChallengeMonthDataModel& record, const Date& date);

    Core::Event<const DailyChallengeMonthDataModel&, const Date&> ProgressChanged;
    Core::Event<const Date&, float> LevelComplete;
    Core::Event<const Date&> CompletedMonth;
    Core::Event<const DailyChallengeMonthDataModel&, const Date&> UpdateAwardState;
    Core::Event<> MigrationCompleted;

protected:
    // Raise LevelComplete and CompletedMonth.
    virtual void OnLevelComplete(const Date& date, float progress);
    virtual void OnCompletedMonth(const Date& date);

private:
    [[nodiscard]] const DailyChallengeMonthDataModel* FindMonth(const Date& date) const;
    [[nodiscard]] std::optional<DailyChallengeBackendFileModel> ResponseFile(uint32_t fileId) const;

    std::shared_ptr<const DailyChallengeSettings> _settings;
    DailyChallengeDataProvider _dataProvider;
    DailyChallengeModuleDataModel _data;
    DailyChallengeBackendDataModel _backendData;
    DailyChallengeCacheManagerDataModel _cacheManagerData;
};

}  // namespace Quillfern::DailyChallenge
