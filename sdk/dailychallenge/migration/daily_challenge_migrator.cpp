/*
 * Carries the older key-value records of the module over to its record files, and its packs to the
 * current folder. Migrate reads three legacy records and runs up to three steps in order: move the
 * packs folder, convert the oldest cache maps in memory, then write the new files from the result.
 * Progress lives in three flags of the common record, saved back to the legacy store as steps are
 * marked. Packs get numbers for names on the way, so the order of the legacy lists decides the
 * file ids. Dates that can't be converted become 0.
 */
#include "sdk/dailychallenge/migration/daily_challenge_migrator.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "sdk/core/app/application_utils.h"
#include "sdk/core/migration/migration_runner.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::DailyChallenge {

namespace fs = std::filesystem;
using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

// Keeps the low 62 bits, the ticks, and clears the two kind bits above them.
constexpr uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;

// The decimal text of a 64-bit binary date (ticks in bits 0-61, kind in
// 62-63; a local date holds its universal ticks) as module seconds; 0 when
// the text is not such a number.
uint32_t TimestampOfBinaryDate(const std::string& text) {
    int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12x" parses as 12 but stops before the end, so it gives 0,
    // as does a number too large for 64 bits.
    if (text.empty() || ec != std::errc{} || ptr != end) return 0;
    // Dates with the top bit set are stored as negative numbers. Shifting the unsigned value keeps
    // the kind in 0-3; "-1", for example, has every bit set, gives kind 3 and is refused below.
    const auto bits = static_cast<uint64_t>(value);
    const auto ticks = static_cast<int64_t>(bits & TicksMask);
    const auto kind = static_cast<int>(bits >> 62);
    if (ticks > DateTime::MaxTicks || kind > 2) return 0;
    DateTime date(ticks, static_cast<DateTimeKind>(kind));
    if (kind == static_cast<int>(DateTimeKind::Local)) date = DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    // Tested after the change to local time, because the result is unsigned and has no value for a
    // date before 1970.
    if (date.Ticks() < DateTime::UnixEpochTicks) return 0;
    return DateTimeExtensions::ToUnixTimestamp(date);
}

// Seconds for a textual date, or 0 when it does not parse or lies before 1970. Callers store that
// 0 as the update time without a report.
uint32_t TimestampOfText(const std::string& text) {
    const auto date = DateTime::ParseInvariant(text);
    if (!date || date->Ticks() < DateTime::UnixEpochTicks) return 0;
    return DateTimeExtensions::ToUnixTimestamp(*date);
}

// A relative path joined to the folder, an absolute one as it is.
fs::path Resolve(const std::string& folder, const std::string& path) {
    const fs::path p(path);
    return p.is_absolute() ? p : fs::path(folder) / p;
}

bool IsFile(const fs::path& path) {
    // With the error code nothing is thrown: a path that can't be examined counts as no file, just
    // as a folder does.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

// Missing settings are replaced by default ones and a missing provider throws, so the other
// methods use both pointers without a check.
DailyChallengeMigrator::DailyChallengeMigrator(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                               std::shared_ptr<const DailyChallengeSettings> settings)
    : _dataProvider(std::move(dataProvider)),
      _settings(settings ? std::move(settings) : std::make_shared<DailyChallengeSettings>()) {
    if (!_dataProvider) throw std::invalid_argument("DailyChallengeMigrator: no data provider");
}

std::string DailyChallengeMigrator::OldPacksFolder() {
    return (fs::path(Core::ApplicationUtils::PersistentDirectory()) / "Quillfern" / Constants::PackageId).string();
}

std::string DailyChallengeMigrator::SaveResourcesPath() {
    return (fs::path(Core::ApplicationUtils::OpsResources()) / Constants::PackageId).string();
}

// Decodes one legacy record with `read`. A missing key gives nothing silently; a reader that
// throws is reported under the key and gives nothing too, so one damaged record does not stop the
// migration of the others.
template <typename R, typename F>
std::optional<R> DailyChallengeMigrator::ReadLegacy(const char* key, F read) const {
    if (!_dataProvider->HasKey(key)) return std::nullopt;
    try {
        return read(_dataProvider->GetValue<std::string>(key, ""));
    } catch (const std::exception& e) {
        Analytics::SendGameHandledException(key, GameHandledException::parse_error, std::nullopt, e.what());
        return std::nullopt;
    }
}

template <typename R>
bool DailyChallengeMigrator::WriteRecord(const R& record, const char* file) const {
    // A record that is already there counts as done and is not overwritten. When the last step
    // runs again on a later start, data the module has saved since is kept.
    if (_files.HasFile(file)) return true;
    std::vector<uint8_t> bytes;
    Serializer::SerializerError error;
    if (!DailyChallengeSerializer::TrySerialize(record, bytes, error)) return false;
    return SetDataToFile(bytes, file);
}

bool DailyChallengeMigrator::Migrate() {
    auto common = ReadLegacy<DailyChallengeCommonData>(CommonDataKey, ReadCommonData);
    // Without a common record there is nothing to migrate, and with the last flag set the work is
    // finished; both count as success, and the other two records are not even read.
    if (!common || common->IsCompletedCacheMigrationFor300) return true;
    auto cache = ReadLegacy<DailyChallengeLegacyCacheManagerData>(CacheManagerDataKey, ReadLegacyCacheManagerData);
    auto answer = ReadLegacy<ResourceManagerData>(ResourceManagerDataKey, ReadResourceManagerData);

    // The steps keep their progress in the old common record's three flags.
    const auto flagOf = [&common](const Core::MigrationStep& step) -> bool& {
        // Returned by reference, so that the same lookup serves to test a flag and to set it.
        if (step.Target == Step270) return common->IsCompletedFileMigrationFor270;
        if (step.Target == Step280) return common->IsCompletedCacheMigrationFor280;
        return common->IsCompletedCacheMigrationFor300;
    };
    Core::MigrationRunner steps({[&](const Core::MigrationStep& step) { return flagOf(step); },
                                 [&](const Core::MigrationStep& step) {
                                     // Saved at once with the whole common record, so the progress
                                     // outlasts the app being closed between steps.
                                     flagOf(step) = true;
                                     SaveLegacyData(*common);
                                 }});
    // The folder move and the cache conversion are flagged before they start:
    // cut short, they are not tried again.
    steps.Add({Step270, Step270,
               [this] {
                   MoveOldPacksFolder();
                   return true;
               },
               true});
    // Without a cache record this step is not added, and its flag stays as it was.
    if (cache) {
        steps.Add({Step280, Step280,
                   [&] {
                       // Changes the local `cache` in place. The last step reads the same object,
                       // so it has to run after this one to see the converted entries.
                       ConvertOldestCacheMaps(*cache);
                       return true;
                   },
                   true});
    }
    // Flagged only once "ModuleData" is written; else the next start tries again.
    steps.Add({Step300, Step300, [&] { return WriteModuleFiles(*common, cache, answer); }});
    return steps.Run().Succeeded();
}

// Builds and writes the three records, each in its own try block so that a failure in one leaves
// the others their chance. The result speaks for the module data alone; the cache and content
// records are best effort.
bool DailyChallengeMigrator::WriteModuleFiles(const DailyChallengeCommonData& common,
                                              const std::optional<DailyChallengeLegacyCacheManagerData>& cache,
                                              const std::optional<ResourceManagerData>& answer) const {
    bool moduleDataDone = false;
    try {
        if (const auto moduleData = MigrateModuleData(common, *_settings)) {
            moduleDataDone = WriteRecord(*moduleData, Constants::ModuleDataFile);
        }
    } catch (const std::exception&) {
        moduleDataDone = false;
    }
    try {
        // The conversion runs before WriteRecord looks for an existing file, so its renames and
        // deletions in the packs folder happen even when the record is already there.
        if (cache) (void)WriteRecord(MigrateCacheManagerData(*cache, answer), Constants::CacheManagerDataFile);
    } catch (const std::exception&) {
    }
    try {
        if (const auto backend = MigrateResourceManagerData(*_settings, answer)) {
            (void)WriteRecord(*backend, Constants::ResourcesManagerDataFile);
        }
    } catch (const std::exception&) {
    }
    return moduleDataDone;
}

// Flag first, work second: the move deletes the current packs folder, and a flag saved beforehand
// keeps an interrupted move from being started again.
void DailyChallengeMigrator::MigrateTo270(DailyChallengeCommonData& data) {
    if (data.IsCompletedFileMigrationFor270) return;
    data.IsCompletedFileMigrationFor270 = true;
    SaveLegacyData(data);
    MoveOldPacksFolder();
}

void DailyChallengeMigrator::MoveOldPacksFolder() {
    const fs::path oldFolder = OldPacksFolder();
    std::error_code ec;
    // This check guards the current packs: without an old folder to take their place they must not
    // be removed below.
    if (!fs::is_directory(oldFolder, ec)) return;
    const fs::path current = SaveResourcesPath();
    // A rename can't replace a folder that has content, and it needs the parent folder to exist,
    // hence these two steps before it.
    fs::remove_all(current, ec);
    fs::create_directories(current.parent_path(), ec);
    fs::rename(oldFolder, current, ec);
    // Each call resets ec, so this tests the rename alone. When it fails, for instance between two
    // volumes, the old packs are dropped rather than copied.
    if (ec) fs::remove_all(oldFolder, ec);
}

// Saves the flag before converting, in the same order as MigrateTo270; the converted entries go
// into the caller's `cache` and are not saved here.
void DailyChallengeMigrator::MigrateTo280(DailyChallengeCommonData& data, DailyChallengeLegacyCacheManagerData& cache) {
    if (data.IsCompletedCacheMigrationFor280) return;
    data.IsCompletedCacheMigrationFor280 = true;
    SaveLegacyData(data);
    ConvertOldestCacheMaps(cache);
}

// Turns the two oldest maps into the newer lists, computing each checksum from the pack on disk
// because the old entries carry none over.
void DailyChallengeMigrator::ConvertOldestCacheMaps(DailyChallengeLegacyCacheManagerData& cache) const {
    const std::string folder = SaveResourcesPath();
    try {
        // The target list must be present and still empty: one that has entries is already in the
        // newer form and would get duplicates, while an absent one stays absent.
        if (cache.DailyChallengeContents && !cache.DailyChallengeContents->empty() && cache.CacheManagerContents &&
            cache.CacheManagerContents->empty()) {
            for (const auto& [key, content] : *cache.DailyChallengeContents) {
                const fs::path pack = fs::path(folder) / key;
                // An entry whose pack is gone is left out, since there is no file to take a
                // checksum from.
                if (!IsFile(pack)) continue;
                cache.CacheManagerContents->emplace_back(
                    key, CacheManagerContent(content.dc_path, content.updated_at,
                                             Crc::CrcCalculator::GetCrc(pack.string())));
            }
        }
        if (cache.PacksToUpdates && !cache.PacksToUpdates->empty() && cache.CacheManagerContentsToUpdate &&
            cache.CacheManagerContentsToUpdate->empty()) {
            for (const auto& [key, update] : *cache.PacksToUpdates) {
                const fs::path current = Resolve(folder, update.CurrentPackPath);
                // An update needs both of its files, though the checksum is that of the current
                // pack.
                if (!IsFile(current) || !IsFile(Resolve(folder, update.OriginalPackPath))) continue;
                cache.CacheManagerContentsToUpdate->emplace_back(
                    key, CacheManagerContentToUpdate{CacheManagerContent(update.DcPath, update.UpdatedAt,
                                                                         Crc::CrcCalculator::GetCrc(current.string())),
                                                     update.OriginalPackPath, update.CurrentPackPath});
            }
        }
    } catch (const std::exception&) {
        // What was added so far stays; the rest of the conversion is skipped.
    }
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeMigrator::MigrateModuleData(
    const std::optional<DailyChallengeCommonData>& data, const DailyChallengeSettings& settings) {
    if (!data) return std::nullopt;
    DailyChallengeModuleDataModel result;
    result.InstallDate = TimestampOfBinaryDate(data->InstallDateRaw);
    result.FirstMonthDate = TimestampOfBinaryDate(data->FirstMonthRaw);
    // One bad date replaces both, so the pair comes from a single source: a valid install date
    // beside an empty first month, which converts to 0, is given up as well.
    if (result.InstallDate == 0 || result.FirstMonthDate == 0) {
        const auto defaults = DailyChallengeDataController::CreateDefaultModuleData(settings);
        result.InstallDate = defaults.InstallDate;
        result.FirstMonthDate = defaults.FirstMonthDate;
        Analytics::SendGameHandledException(
            "MigrateModuleData", GameHandledException::invalid_value,
            "install date is " + data->InstallDateRaw + ", first month is " + data->FirstMonthRaw,
            "some value is invalid, use default date");
    }
    result.UpdateFirstMonthDateTime();
    result.IsTutorialShown = data->IsTutorialShown;
    for (const auto& [key, month] : data->Months) {
        DateTime first;
        // A key that is not a month, or a month without days, has nothing to carry over.
        if (!FromDateStringBackend(key, first) || month.Count() < 0) continue;
        DailyChallengeMonthDataModel record;
        record.Key = DateTimeExtensions::GetMonthUnixDate(first);
        record.IsCompletedMonth = month.IsCompletedMonth;
        record.IsAwardReceived = month.IsAwardReceived;
        // Legacy days count from 1 while Days starts at index 0, so day 1 becomes Days[0]. A
        // Count() of 0 leaves Days empty but still keeps the month's two flags.
        for (int day = 1; day <= month.Count(); ++day) record.Days.push_back(month.GetDay(day));
        // Two keys that stand for the same month share one slot, and the later one wins.
        result.Months[record.Key] = std::move(record);
    }
    return result;
}

// Works on the disk as well as on the records: packs are renamed from their month key to a number,
// and the current packs of pending updates are deleted.
DailyChallengeCacheManagerDataModel DailyChallengeMigrator::MigrateCacheManagerData(
    const DailyChallengeLegacyCacheManagerData& cache, const std::optional<ResourceManagerData>& answer) const {
    DailyChallengeCacheManagerDataModel result;
    const std::string folder = SaveResourcesPath();
    if (cache.CacheManagerContents) {
        uint32_t n = 0;
        for (const auto& [key, content] : *cache.CacheManagerContents) {
            // Counted for each entry, even one whose key is no month, so ids start at 1 and match
            // the position in the list: the third entry gets FileId 3 and its pack the name "3".
            ++n;
            DateTime month;
            const bool isMonth = FromDateStringBackend(key, month);
            DailyChallengeBackendFileModel file;
            file.FileId = n;
            file.Url = content.DcPath;
            file.Crc = content.Crc;
            file.UpdatedAt = TimestampOfText(content.UpdatedAt);
            std::error_code ec;
            // A failed rename is ignored and the entry is recorded regardless.
            fs::rename(fs::path(folder) / key, fs::path(folder) / std::to_string(n), ec);
            result.CachedFiles[n] = file;
            if (!isMonth || !answer || !answer->Content) continue;
            for (const auto& entry : *answer->Content) {
                // The dates are compared as text, so the answer must spell the month exactly as
                // the cache key does.
                if (entry.date != key) continue;
                DailyChallengeBackendContentModel c;
                c.Date = DateTimeExtensions::GetMonthUnixDate(month);
                c.FileId = n;
                c.AwardId = entry.award_id;
                c.UpdatedAt = TimestampOfText(entry.updated_at);
                result.CachedContent[c.Date] = c;
                // The first entry of the answer for this month decides; later ones are not looked
                // at.
                break;
            }
        }
    }
    if (cache.CacheManagerContentsToUpdate) {
        for (const auto& [key, update] : *cache.CacheManagerContentsToUpdate) {
            std::error_code ec;
            // An empty path would resolve to the packs folder itself, hence the check. The
            // original pack of the update is left alone.
            if (!update.CurrentPackPath.empty()) fs::remove(Resolve(folder, update.CurrentPackPath), ec);
        }
    }
    return result;
}

// Rebuilds the content response from the legacy answer, one file and one content record per entry.
// Without an answer or its content there is no record at all, rather than an empty one.
std::optional<DailyChallengeBackendDataModel> DailyChallengeMigrator::MigrateResourceManagerData(
    const DailyChallengeSettings& /*settings*/, const std::optional<ResourceManagerData>& answer) {
    if (!answer || !answer->Content) return std::nullopt;
    DailyChallengeBackendDataModel result;
    result.ResponseEtag = answer->ContentHash;
    result.ServerTime = 0;
    auto& response = result.Response.emplace();
    for (const auto& cdn : answer->Cdn) response.Cdn.push_back(cdn);
    uint32_t id = 0;
    for (const auto& entry : *answer->Content) {
        // The file and content records of an entry are tied by this number. It follows the order
        // of the answer, separately from the numbering in MigrateCacheManagerData.
        ++id;
        DailyChallengeBackendFileModel file;
        file.FileId = id;
        file.Crc = entry.crc;
        file.Url = entry.dc_path;
        file.UpdatedAt = TimestampOfText(entry.updated_at);
        response.Files.push_back(file);
        DailyChallengeBackendContentModel content;
        DateTime month;
        // An entry whose date is no month is still added, with Date left at its default.
        if (FromDateStringBackend(entry.date, month)) content.Date = DateTimeExtensions::GetMonthUnixDate(month);
        content.FileId = id;
        content.AwardId = entry.award_id;
        response.Content.push_back(content);
    }
    // FIXME: IsRepeatable comes from the packaged content's answer once the
    // settings carry packaged content; until then it stays false.
    response.IsRepeatable = false;
    // Comes after the loop because the lookups are built from the finished Files and Content
    // lists.
    response.PrepareDictionary();
    return result;
}

void DailyChallengeMigrator::SaveLegacyData(const DailyChallengeCommonData& data) {
    _dataProvider->SetValue<std::string>(CommonDataKey, WriteCommonData(data));
    // Forces the save now, since the callers that set a flag first count on it being stored before
    // the work begins.
    _dataProvider->ForceSave();
}

bool DailyChallengeMigrator::SetDataToFile(const std::vector<uint8_t>& bytes, std::string_view name) const {
    return _files.SetDataToFile(bytes, name);
}

// Turns a month key into the first day of that month. `date` is overwritten even on failure, then
// with a default date, so callers must go by the result.
bool DailyChallengeMigrator::FromDateStringBackend(std::string_view text, DateTime& date) {
    date = DateTime();
    const auto parts = ParseMonthKey(text);
    // The parsed pair holds the month first and the year second: (3, 2024) becomes 1 March 2024,
    // and a month of 13 is refused.
    if (!parts || !DateTime::IsValidDate(parts->second, parts->first, 1)) return false;
    date = DateTime(parts->second, parts->first, 1);
    return true;
}

}  // namespace Quillfern::DailyChallenge
