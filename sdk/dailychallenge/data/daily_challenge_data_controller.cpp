/*
 * Keeps three records in memory, each with its own file: the player's progress by month, the last
 * backend response, and the cache record of content and files. Initialize loads them or writes
 * defaults. Progress enters through UpdateProgressForDay, which changes a month record, saves it
 * and raises the events other parts listen to. Content lookups turn a date into its month key,
 * find the content entry under that key and follow its file id to a file entry. Records handed out
 * by reference are the live ones, so a direct edit is neither saved nor announced.
 */
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "sdk/core/app/application_utils.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

namespace Quillfern::DailyChallenge {

namespace fs = std::filesystem;
using Engine::DateTime;

namespace {

// Accepts values slightly below or above 1, so float rounding does not keep a day open.
bool IsDone(float progress) {
    return std::fabs(1.0F - progress) < Constants::Epsilon;
}

int DaysInMonthOf(const DateTime& date) {
    return DateTime::DaysInMonth(date.Year(), date.Month());
}

// The moment `months` months before `moment`, time of day kept, the day
// clamped to the target month's length.
DateTime MonthsBefore(const DateTime& moment, int months) {
    // Counts months from year 0, so that crossing a year needs no special case. Two months before
    // 2024-01-31: 24288 + 0 - 2 = 24286, which gives year 2023, month 11, and day 31 clamped to
    // 30.
    const int index = moment.Year() * 12 + (moment.Month() - 1) - months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const int day = std::min(moment.Day(), DateTime::DaysInMonth(year, month));
    const DateTime dayStart(year, month, day);
    // Ticks since midnight put the time of day back.
    return dayStart.AddTicks(moment.Ticks() - moment.Date().Ticks());
}

// A record that fails to serialise is not written, so the file keeps its former content.
template <typename R>
void Save(const DailyChallengeDataProvider& provider, const R& record, const char* file) {
    std::vector<uint8_t> bytes;
    Serializer::SerializerError error;
    if (DailyChallengeSerializer::TrySerialize(record, bytes, error)) provider.SetDataToFile(bytes, file);
}

}  // namespace

// Null settings are replaced by defaults, because Initialize dereferences them.
DailyChallengeDataController::DailyChallengeDataController(std::shared_ptr<const DailyChallengeSettings> settings)
    : _settings(settings ? std::move(settings) : std::make_shared<DailyChallengeSettings>()) {}

DailyChallengeModuleDataModel DailyChallengeDataController::CreateDefaultModuleData(
    const DailyChallengeSettings& settings) {
    const DateTime now = DailyChallengeTimeManager::Now();
    DateTime firstMonth;
    if (settings.UseStaticData()) {
        firstMonth = DateTime(settings.InstallDateYear(), settings.InstallDateMonth(), 1);
        const DateTime today = DailyChallengeTimeManager::Today();
        // A configured month still in the future would leave no playable month, so today takes its
        // place.
        if (firstMonth > today) firstMonth = today;
    } else {
        firstMonth = MonthsBefore(now, settings.MonthBeforeInstallDate());
    }
    DailyChallengeModuleDataModel data;
    data.InstallDate = DateTimeExtensions::ToUnixTimestamp(now);
    data.FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(firstMonth);
    // Follows each change of the whole record: here, after loading in Initialize, and in
    // SetModuleData.
    data.UpdateFirstMonthDateTime();
    return data;
}

// Each record is handled on its own, so one missing file resets only that record. Defaults are
// saved at once; loaded records are not written back.
void DailyChallengeDataController::Initialize() {
    if (auto data = _dataProvider.GetModuleData()) {
        _data = std::move(*data);
        _data.UpdateFirstMonthDateTime();
    } else {
        _data = CreateDefaultModuleData(*_settings);
        SaveModuleData();
    }

    if (auto backend = _dataProvider.GetBackendData()) {
        _backendData = std::move(*backend);
        // Response is optional and must hold a value before PrepareDictionary is called on it.
        if (!_backendData.Response) _backendData.Response.emplace();
        _backendData.Response->PrepareDictionary();
    } else {
        _backendData = DailyChallengeBackendDataModel{};
        _backendData.Response.emplace();
        _backendData.Response->PrepareDictionary();
        SaveBackendData();
    }

    if (auto cache = _dataProvider.GetCacheManagerData()) {
        _cacheManagerData = std::move(*cache);
    } else {
        _cacheManagerData = DailyChallengeCacheManagerDataModel{};
        SaveCacheManagerData();
    }
}

// Future days, months without a record, completed days and unchanged values are ignored without a
// save or an event. A real change raises CompletedMonth if it applies, then saves, then raises
// LevelComplete and ProgressChanged. The completed flag is set before ProgressChanged, so a
// listener such as the awards manager already sees the full month.
void DailyChallengeDataController::UpdateProgressForDay(const Date& date, float progress) {
    if (date > DailyChallengeTimeManager::Today()) return;
    const auto it = _data.Months.find(DateTimeExtensions::GetMonthUnixDate(date));
    if (it == _data.Months.end()) return;  // the calendar creates the records of the days it offers
    auto& record = it->second;
    const auto index = static_cast<size_t>(date.Day() - 1);
    if (index >= record.Days.size()) return;
    float& slot = record.Days[index];
    if (std::fabs(1.0F - slot) <= Constants::Epsilon) return;  // a completed day never changes again
    const float clamped = std::clamp(progress, 0.0F, 1.0F);
    // Compared after clamping, so 1.7 counts as 1 and -0.2 as 0. An unfinished day may also go
    // down: 0.3 after 0.5 is stored.
    if (std::fabs(slot - clamped) <= Constants::Epsilon) return;
    // A done day is kept as 1, so that it also completes its month.
    slot = IsDone(clamped) ? 1.0F : clamped;
    // The slot must be written before this check, which reads this day too. The flag test keeps
    // CompletedMonth from being raised again for a month already complete.
    if (IsDone(clamped) && !record.IsCompletedMonth && CheckCompletedMonth(record)) {
        record.IsCompletedMonth = true;
        OnCompletedMonth(date);
    }
    SaveModuleData();
    // Raised for partial progress as well, with the clamped value: one within Epsilon of 1 is
    // stored as 1 but passed on as it came.
    OnLevelComplete(date, clamped);
    OnProgressChanged(record, date);
}

// Creates and saves an empty record when the month has none, so that UpdateProgressForDay can
// later find it.
DailyChallengeMonthDataModel& DailyChallengeDataController::GetProgressForMonth(const Date& monthDate) {
    const uint32_t key = DateTimeExtensions::GetMonthUnixDate(monthDate);
    const auto days = static_cast<size_t>(DaysInMonthOf(monthDate));
    auto it = _data.Months.find(key);
    if (it != _data.Months.end()) {
        auto& record = it->second;
        // Fits a stored record to the month's length: kept days stay in place, added ones start at
        // 0, surplus ones at the end are cut.
        if (record.Days.size() != days) {
            record.Days.resize(days, 0.0F);
            SaveModuleData();
        }
        return record;
    }
    DailyChallengeMonthDataModel record;
    record.Key = key;
    record.Days.assign(days, 0.0F);
    // Refers to the element inside the map, since the local record has been moved from.
    auto& added = _data.Months.emplace(key, std::move(record)).first->second;
    SaveModuleData();
    return added;
}

// Not a plain read: asking about a month without a record creates and saves one. FindMonth looks
// without creating.
float DailyChallengeDataController::GetProgressForDay(const Date& day) {
    const auto& record = GetProgressForMonth(day);
    const auto index = static_cast<size_t>(day.Day() - 1);
    return index < record.Days.size() ? record.Days[index] : 0.0F;
}

const DailyChallengeMonthDataModel* DailyChallengeDataController::FindMonth(const Date& date) const {
    const auto it = _data.Months.find(DateTimeExtensions::GetMonthUnixDate(date));
    return it == _data.Months.end() ? nullptr : &it->second;
}

// Counts the days alone. A month flagged complete with all days at 0 gives 0 here, but its full
// length in GetAllMonthProgress.
int DailyChallengeDataController::GetCompletedDaysForMonth(const Date& month) const {
    const auto* record = FindMonth(month);
    if (record == nullptr) return 0;
    int count = 0;
    for (float day : record->Days) count += IsDone(day) ? 1 : 0;
    return count;
}

bool DailyChallengeDataController::CheckCompletedMonth(const DailyChallengeMonthDataModel& record) {
    for (float day : record.Days) {
        // Any value of 1 or more passes, even one too large for IsDone; a record with no days
        // counts as complete.
        if (day < 1.0F && !IsDone(day)) return false;
    }
    return true;
}

// Does nothing without a record. Otherwise the event goes out before the save, even when the state
// is the same as before.
void DailyChallengeDataController::UpdateAwardStateForMonth(const Date& date, bool state) {
    const auto it = _data.Months.find(DateTimeExtensions::GetMonthUnixDate(date));
    if (it == _data.Months.end()) return;
    it->second.IsAwardReceived = state;
    OnUpdateAwardState(it->second, date);
    SaveModuleData();
}

std::vector<DateTime> DailyChallengeDataController::GetCompletedMonthsDates() const {
    std::vector<DateTime> dates;
    for (const auto& [key, record] : _data.Months) {
        if (record.IsCompletedMonth) dates.push_back(DateTimeExtensions::FromUnixTimestamp(key));
    }
    return dates;
}

std::map<DateTime, int> DailyChallengeDataController::GetAllMonthProgress() const {
    std::map<DateTime, int> progress;
    for (const auto& [key, record] : _data.Months) {
        int count = 0;
        if (record.IsCompletedMonth) {
            count = static_cast<int>(record.Days.size());
        } else {
            for (float day : record.Days) count += IsDone(day) ? 1 : 0;
        }
        progress.emplace(DateTimeExtensions::FromUnixTimestamp(key), count);
    }
    return progress;
}

int DailyChallengeDataController::GetCompletedCupsCount() const {
    int count = 0;
    // Counts received awards, not completed months: a complete month whose award is not yet marked
    // received is left out.
    for (const auto& entry : _data.Months) count += entry.second.IsAwardReceived ? 1 : 0;
    return count;
}

std::optional<DailyChallengeBackendContentModel> DailyChallengeDataController::GetContentByDate(
    const Date& date) const {
    // The key is that of the month, so any day of April finds April's entry.
    const auto it = _cacheManagerData.CachedContent.find(DateTimeExtensions::GetMonthUnixDate(date));
    if (it == _cacheManagerData.CachedContent.end()) return std::nullopt;
    return it->second;
}

std::optional<DailyChallengeBackendFileModel> DailyChallengeDataController::ResponseFile(uint32_t fileId) const {
    if (!_backendData.Response) return std::nullopt;
    const auto& files = _backendData.Response->FilesDictionary;
    const auto it = files.find(fileId);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

std::optional<DailyChallengeBackendFileModel> DailyChallengeDataController::GetFileByDate(const Date& date) const {
    const auto entry = GetContentByDate(date);
    if (!entry) return std::nullopt;
    // The cache record's file entry wins over the backend response; whether the pack is on disk is
    // not checked here.
    const auto it = _cacheManagerData.CachedFiles.find(entry->FileId);
    if (it != _cacheManagerData.CachedFiles.end()) return it->second;
    return ResponseFile(entry->FileId);
}

// Prefers a pack already on disk to one that is merely known. The order is the month's own pack on
// disk, then, if content repeats, a pack on disk from the same calendar month of any year, then
// the response's file for the own entry, then for the others. With April 2025's pack absent and
// April 2024's on disk, April 2025 gets the 2024 file.
std::optional<DailyChallengeBackendFileModel> DailyChallengeDataController::GetFileByDateWithRepeatableReplacement(
    const Date& date) const {
    const auto& cachedFiles = _cacheManagerData.CachedFiles;
    auto downloaded = [&cachedFiles](uint32_t fileId) -> std::optional<DailyChallengeBackendFileModel> {
        const auto it = cachedFiles.find(fileId);
        // A cache entry alone is not enough; the pack must also be present in the folder.
        if (it == cachedFiles.end() || !IsFileExists(it->second)) return std::nullopt;
        return it->second;
    };
    const auto own = GetContentByDate(date);
    if (own) {
        if (auto file = downloaded(own->FileId)) return file;
    }
    const bool repeats = _backendData.Response && _backendData.Response->IsRepeatable;
    // Without repeats only the month's own file will do, even if it has still to be downloaded.
    if (!repeats) return own ? ResponseFile(own->FileId) : std::nullopt;

    std::vector<uint32_t> kept;
    for (const auto& [key, entry] : _cacheManagerData.CachedContent) {
        // Compares the month number only, so entries of all years take part.
        if (DateTimeExtensions::FromUnixTimestamp(key).Month() != date.Month()) continue;
        if (auto file = downloaded(entry.FileId)) return file;
        kept.push_back(entry.FileId);
    }
    if (own) {
        if (auto file = ResponseFile(own->FileId)) return file;
    }
    for (uint32_t fileId : kept) {
        if (auto file = ResponseFile(fileId)) return file;
    }
    return std::nullopt;
}

std::string DailyChallengeDataController::PacksFolder() {
    return (fs::path(Core::ApplicationUtils::OpsResources()) / Constants::PackageId).string();
}

Net::ContentCache DailyChallengeDataController::Packs() {
    return Net::ContentCache(PacksFolder());
}

// Lookup and removal both take the key from here, so they always mean the same pack.
std::string DailyChallengeDataController::PackKey(uint32_t fileId) {
    return std::to_string(fileId);
}

bool DailyChallengeDataController::IsFileExists(const DailyChallengeBackendFileModel& file) {
    return Packs().Contains(PackKey(file.FileId));
}

// Replaces all months at once, so references obtained earlier from GetProgressForMonth or
// FindMonth must not be used afterwards. MigrationCompleted comes last, when listeners can read
// the new data.
void DailyChallengeDataController::SetModuleData(DailyChallengeModuleDataModel data) {
    _data = std::move(data);
    _data.UpdateFirstMonthDateTime();
    SaveModuleData();
    MigrationCompleted.Raise();
}

void DailyChallengeDataController::SaveModuleData() {
    Save(_dataProvider, _data, Constants::ModuleDataFile);
}
void DailyChallengeDataController::SaveBackendData() {
    Save(_dataProvider, _backendData, Constants::ResourcesManagerDataFile);
}
void DailyChallengeDataController::SaveCacheManagerData() {
    Save(_dataProvider, _cacheManagerData, Constants::CacheManagerDataFile);
}

// Works on the files only: the records held in memory stay as they are.
void DailyChallengeDataController::ClearCacheManagerData() {
    try {
        const DailyChallengeDataProvider provider;
        // Read before the loop below deletes its file, because it is the list of packs to remove.
        const auto cache = provider.GetCacheManagerData();
        for (const char* record : {Constants::ResourcesManagerDataFile, Constants::CacheManagerDataFile}) {
            if (!provider.DeleteFile(record)) {
                DailyChallengeAnalytics::DailyChallengeError(
                    ErrorCode::DeleteFile, provider.GetPath(record) + "::filesystem_error", ErrorType::os);
            }
        }
        // Without a cache record the pack keys are unknown, so the packs stay on disk.
        if (!cache) return;
        const auto packs = Packs();
        for (const auto& entry : cache->CachedFiles) {
            // A pack that cannot be deleted is reported and the clearing goes on.
            const auto key = PackKey(entry.first);
            if (!packs.Remove(key)) {
                DailyChallengeAnalytics::DailyChallengeError(ErrorCode::DeleteFile,
                                                             packs.PathOf(key) + "::filesystem_error", ErrorType::os);
            }
        }
    } catch (const std::exception&) {
        // An exception ends the clearing at that point and is reported instead of reaching the
        // caller.
        DailyChallengeAnalytics::DailyChallengeError(ErrorCode::DeleteFile, "::exception", ErrorType::os);
    }
}

void DailyChallengeDataController::OnProgressChanged(const DailyChallengeMonthDataModel& record, const Date& date) {
    ProgressChanged.Raise(record, date);
}

void DailyChallengeDataController::OnUpdateAwardState(const DailyChallengeMonthDataModel& record, const Date& date) {
    UpdateAwardState.Raise(record, date);
}

void DailyChallengeDataController::OnLevelComplete(const Date& date, float progress) {
    LevelComplete.Raise(date, progress);
}

void DailyChallengeDataController::OnCompletedMonth(const Date& date) {
    CompletedMonth.Raise(date);
}

}  // namespace Quillfern::DailyChallenge
