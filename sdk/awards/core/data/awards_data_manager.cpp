/*
 * Loads, migrates and writes the awards module's stored state, with _data as the in-memory record
 * that the migrations edit and Save encodes. Initialize comes first: it takes the record from disk
 * or builds it from the legacy record, and makes sure both award lists exist. File contents pass
 * through ReadFile and WriteFile, which report failures and carry on. A file that can't be used
 * also costs its companion key, the pull time stamp or the ETag, so no key outlives its data.
 * Legacy awards come over in a separate step, and marks on the legacy record reach the store only
 * through SaveLegacy.
 */
#include "sdk/awards/core/data/awards_data_manager.h"

#include <exception>

#include "engine/platform/file_system.h"
#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/core/settings/awards_logs.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/containers/awards_system_serializer.h"
#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/core/q_time.h"

namespace Quillfern::Awards {

namespace {

using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using DataModels::AwardsDataModel;
using Engine::FileSystem;

// The award time of a legacy yyyyMMddHHmmss stamp, or now when it is no date.
std::uint64_t AwardTime(std::int64_t legacyStamp) {
    const auto now = Core::QTime::Now();
    return Extensions::DateTimeExtensions::ToUnixTime(
        Quillfern::Extensions::SystemDateTimeExt::FromSecondsPrecision(legacyStamp, now));
}

// Fills the fields every award kind shares from a legacy award.
void CopyCommon(const DataTypes::Award& legacy, DataModels::AbstractAwardModel& award) {
    award.SetAwardId(legacy.award_id);
    // The legacy numbers are carried as stored.
    award.AwardTypeField = static_cast<std::int32_t>(legacy.award_type);
    award.AwardStateField = static_cast<std::int32_t>(legacy.state);
    award.SetReceivedTimestamp(AwardTime(legacy.received_timestamp));
    award.SetIsWatched(legacy.is_watched);
}

// Linear scan, a template so that one body serves both the challenge and the event list.
template <typename List>
bool HasAward(const List& list, std::uint32_t id) {
    for (const auto& award : list) {
        if (award.AwardId() == id) return true;
    }
    return false;
}

}  // namespace

// Keeps references to both providers, so they must outlive the manager. Nothing is read until
// Initialize.
AwardsDataManager::AwardsDataManager(DataManagement::IDataProvider& dataProvider,
                                     const Json::IJsonProvider& jsonProvider)
    : _dataProvider(dataProvider), _jsonProvider(jsonProvider) {}

void AwardsDataManager::Initialize() {
    bool changed = false;
    if (auto saved = GetModuleSaveFile()) {
        _data = std::move(*saved);
    } else {
        _data = AwardsDataModel();
        // False here means the legacy record was taken over earlier; the empty record then gets
        // its lists below, which still leads to a save.
        changed = MigrateDataToNewModelsFor200();
    }
    // A decoded file may lack a list, so this check runs after either branch. With a complete file
    // `changed` stays false and start-up does not rewrite it.
    if (!_data.ChallengeModels) {
        _data.ChallengeModels.emplace();
        changed = true;
    }
    if (!_data.EventModels) {
        _data.EventModels.emplace();
        changed = true;
    }
    if (changed) Save();
}

std::optional<std::vector<std::uint8_t>> AwardsDataManager::ReadFile(const std::string& source,
                                                                     const std::string& path) {
    // A missing file is normal on a first start, so it is not reported, unlike an empty or
    // unreadable one.
    if (!FileSystem::Exists(path)) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!FileSystem::ReadAllBytes(path, bytes, FileSystem::DataFileReadLimit) || bytes.empty()) {
        Analytics::SendGameHandledException(source, GameHandledException::read_exception);
        return std::nullopt;
    }
    return bytes;
}

std::optional<AwardsDataModel> AwardsDataManager::GetModuleSaveFile() {
    std::optional<AwardsDataModel> data;
    const std::string path = GetPath(Constants::ModuleSaveFileName);
    const std::string earlier = FileSystem::Combine(ModuleDirectory(), Constants::ModuleSaveFileName);
    // The earlier location counts only while the save folder has no file, so an old leftover can't
    // replace newer data.
    const bool fromEarlier = !FileSystem::Exists(path) && FileSystem::Exists(earlier);
    if (const auto bytes = ReadFile(Constants::ModuleSaveFileName, fromEarlier ? earlier : path)) {
        if (DataModels::AwardsDataModelsSerializer::TryDeserialize(*bytes, data) && data) {
            if (fromEarlier) {
                // Moved to the save folder; the old file goes once the new one is written.
                SetModuleSaveFile(*data);
                // SetModuleSaveFile returns no result, so the file's presence is the proof of
                // success: `path` did not exist before the call. If the write failed, the earlier
                // file stays and the next start tries the move again.
                if (FileSystem::Exists(path)) (void)FileSystem::Delete(earlier);
            }
            return data;
        }
        Analytics::SendGameHandledException(Constants::ModuleSaveFileName, GameHandledException::parse_error);
    }
    // Reached for a missing, unreadable or undecodable file. With the key gone the next read of
    // the stamp gives 0, as if the player's awards had not been pulled yet.
    DeleteTimestamp();
    return std::nullopt;
}

void AwardsDataManager::SetModuleSaveFile(const AwardsDataModel& data) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = DataModels::AwardsDataModelsSerializer::Serialize(data);
    } catch (const std::exception& error) {
        // Returning before WriteFile leaves the last file on disk untouched when encoding fails.
        Analytics::SendGameHandledException(Constants::ModuleSaveFileName, GameHandledException::serialize_error,
                                            std::nullopt, error.what());
        return;
    }
    WriteFile(Constants::ModuleSaveFileName, bytes);
}

void AwardsDataManager::Save() {
    SetModuleSaveFile(_data);
}

std::optional<AwardsDataManager::CatalogModel> AwardsDataManager::GetSavedCatalogFile() {
    // The serializer reports a body that does not read; a body without a
    // catalog record is no catalog either, and its ETag must not keep the
    // service answering "not modified".
    std::optional<CatalogModel> catalog;
    if (const auto bytes = ReadFile(Constants::SavedCatalogFileName, GetPath(Constants::SavedCatalogFileName))) {
        if (AwardsSystem::Requests::AwardsSystemSerializer::TryDeserialize(*bytes, catalog) && catalog) return catalog;
    }
    DeleteEtag();
    return std::nullopt;
}

// The body is stored undecoded. One that holds no catalog is noticed only by the next
// GetSavedCatalogFile, which then drops the ETag.
void AwardsDataManager::SetSavedCatalogFile(const std::vector<std::uint8_t>& bytes) {
    WriteFile(Constants::SavedCatalogFileName, bytes);
}

void AwardsDataManager::WriteFile(const std::string& source, const std::vector<std::uint8_t>& bytes) {
    const std::string path = GetPath(source);
    // Empty bytes leave an existing file as it is. When the folder can't be made, CheckDirectory
    // has already reported it, so nothing is added here.
    if (!CheckDirectory(FileSystem::DirectoryName(path)) || bytes.empty()) return;
    // `written` keeps the first attempt's error, which is reported even if the retry succeeds. Two
    // failed attempts therefore give two reports, the retry's first.
    if (auto written = FileSystem::WriteAtomic(path, bytes); !written) {
        // Whatever stands in the way goes, then one more try.
        (void)FileSystem::DeleteTree(path);
        if (auto again = FileSystem::WriteAtomic(path, bytes); !again) {
            Analytics::SendGameHandledException(source, GameHandledException::write_exception, std::nullopt,
                                                again.ErrorMessage());
        }
        Analytics::SendGameHandledException(source, GameHandledException::write_exception, std::nullopt,
                                            written.ErrorMessage());
    }
}

bool AwardsDataManager::CheckDirectory() {
    return CheckDirectory(ModuleDirectory());
}

// A failure is reported under the package id, because the folder serves more than one file.
bool AwardsDataManager::CheckDirectory(const std::string& directory) {
    if (FileSystem::DirectoryExists(directory)) return true;
    if (auto made = FileSystem::CreateDirectories(directory); !made) {
        Analytics::SendGameHandledException(Constants::PackageId, GameHandledException::write_exception, std::nullopt,
                                            "Can't create module directory");
        return false;
    }
    return true;
}

std::string AwardsDataManager::ModuleDirectory() {
    return FileSystem::Combine(Core::ApplicationUtils::OpsResources(), Constants::PackageId);
}

std::string AwardsDataManager::ModuleSaveDirectory() {
    return FileSystem::Combine(Core::ApplicationUtils::OpsSaveDirectory(), Constants::PackageId);
}

// Only the module save file name leads to the save folder; any other name lands in the content
// folder. The earlier place of "ModuleData" is thus out of reach here, and GetModuleSaveFile and
// Clear join that path themselves.
std::string AwardsDataManager::GetPath(const std::string& fileName) const {
    const bool saved = fileName == Constants::ModuleSaveFileName;
    return FileSystem::Combine(saved ? ModuleSaveDirectory() : ModuleDirectory(), fileName);
}

std::int64_t AwardsDataManager::GetUserAwardsRequestTimestamp() {
    try {
        return _dataProvider.GetValue<std::int64_t>(Constants::SavedUserAwardsTimestampKey, 0);
    } catch (const std::exception&) {
        // A stored text that is no number counts as missing.
        return 0;
    }
}

void AwardsDataManager::SetUserAwardsRequestTimestamp(std::int64_t timestamp) {
    _dataProvider.SetValue<std::int64_t>(Constants::SavedUserAwardsTimestampKey, timestamp);
}

void AwardsDataManager::DeleteTimestamp() {
    _dataProvider.Delete<std::int64_t>(Constants::SavedUserAwardsTimestampKey);
}

void AwardsDataManager::DeleteEtag() {
    _dataProvider.Delete<std::string>(Constants::SavedCatalogEtagKey);
}

AwardsManagerData& AwardsDataManager::LegacyData() {
    // The cache is filled even when the read fails, so the store is read, and a failure reported,
    // only once. Later callers share this object and see the migration marks set on it.
    if (!_legacyData) {
        try {
            _legacyData = _dataProvider.GetValue<AwardsManagerData>(Constants::DataKey, AwardsManagerData());
        } catch (const std::exception& error) {
            Analytics::SendGameHandledException(Constants::DataKey, GameHandledException::parse_error, std::nullopt,
                                                error.what());
            _legacyData = AwardsManagerData();
        }
    }
    return *_legacyData;
}

void AwardsDataManager::SaveLegacy() {
    // If nothing has asked for the legacy record there is nothing to write back, and the stored
    // one stays untouched.
    if (_legacyData) _dataProvider.SetValue(Constants::DataKey, *_legacyData);
}

bool AwardsDataManager::MigrateDataToNewModelsFor200() {
    if (_data.IsDataMigratedFromLegacy) return false;
    auto& legacy = LegacyData();
    // This second mark matters when the module data file was lost: the fresh _data knows of no
    // migration, but the legacy record still does.
    if (legacy.IsMigratedTo200) return false;
    AwardsDataModel data;
    // Only header fields are copied here. The lists start empty and are filled by
    // MigrateAwardsToNewModelsFor200.
    data.ChallengeModels.emplace();
    data.EventModels.emplace();
    data.VersionStr = legacy.VersionStr;
    data.OptionsField = static_cast<std::int32_t>(legacy.Options);
    data.IsChallengesMigrated = legacy.IsChallengesMigrated;
    data.IsEventsMigrated = legacy.IsEventsMigrated;
    data.TotalUnwatched = legacy.TotalUnwatched;
    data.IsDataMigratedFromLegacy = true;
    // Set before the log line, so the logged JSON already shows the mark. Initialize saves the new
    // record but not this one.
    legacy.IsMigratedTo200 = true;
    _data = std::move(data);
    if (Logs::IsLog()) Logs::Log(Logs::DataManager, "taken over: " + _jsonProvider.ToJson(legacy));
    return true;
}

bool AwardsDataManager::MigrateAwardsToNewModelsFor200() {
    auto& legacy = LegacyData();
    auto& challenges = _data.ChallengeModels ? *_data.ChallengeModels : _data.ChallengeModels.emplace();
    auto& events = _data.EventModels ? *_data.EventModels : _data.EventModels.emplace();
    bool appended = false;
    for (auto& old : legacy.MedalsChallenges) {
        // HasAward also sees awards appended earlier in this loop, so repeated ids collapse:
        // legacy ids 0, 7, 7 with an empty list append a single award 7, from the first entry.
        if (old.award_id == 0 || old.is_migrated || HasAward(challenges, old.award_id)) continue;
        AwardChallengeModel award;
        CopyCommon(old, award);
        award.RequiredValue = old.RequiredValue;
        award.CurrentValue = old.CurrentValue;
        // Asked only after the state and both values are copied, so the answer comes from the
        // filled award. A challenge that is not completed is carried over without a sync request.
        award.SetIsSyncRequired(award.IsCompleted());
        challenges.push_back(award);
        old.is_migrated = true;
        appended = true;
    }
    for (auto& old : legacy.MedalsEvents) {
        if (old.award_id == 0 || old.is_migrated || HasAward(events, old.award_id)) continue;
        AwardEventModel award;
        CopyCommon(old, award);
        // Event awards have no required or current value to copy here, so each one is marked for
        // sync without a condition.
        award.SetIsSyncRequired(true);
        events.push_back(award);
        old.is_migrated = true;
        appended = true;
    }
    return appended;
}

std::map<std::uint32_t, DataModels::AbstractAwardModel*> AwardsDataManager::GetLocalAwardsAsDictionary() {
    std::map<std::uint32_t, DataModels::AbstractAwardModel*> awards;
    if (_data.ChallengeModels) {
        for (auto& award : *_data.ChallengeModels) {
            // Indexing overwrites, so for an id repeated within a list the last award stays.
            // Appending can move a vector's elements: fetch the map again after
            // MigrateAwardsToNewModelsFor200 or SetData.
            if (award.AwardId() != 0) awards[award.AwardId()] = &award;
        }
    }
    if (_data.EventModels) {
        for (auto& award : *_data.EventModels) {
            if (award.AwardId() != 0) awards[award.AwardId()] = &award;
        }
    }
    return awards;
}

void AwardsDataManager::Clear() {
    _dataProvider.Delete<AwardsManagerData>(Constants::DataKey);
    // An empty record instead of no record, so LegacyData does not go back to the store.
    _legacyData = AwardsManagerData();
    DeleteEtag();
    DeleteTimestamp();
    // The earlier location is cleared too; otherwise the next GetModuleSaveFile would find that
    // file and move it back in. Since _data is kept, a later Save writes "ModuleData" again.
    for (const std::string& path : {GetPath(Constants::SavedCatalogFileName), GetPath(Constants::ModuleSaveFileName),
                                    FileSystem::Combine(ModuleDirectory(), Constants::ModuleSaveFileName)}) {
        if (FileSystem::Exists(path)) (void)FileSystem::Delete(path);
    }
}

void AwardsDataManager::DeleteAll() {
    // Being static, this can't reach the key/value store. The time stamp and ETag remain until
    // GetModuleSaveFile and GetSavedCatalogFile miss their files and delete them.
    for (const std::string& directory : {ModuleDirectory(), ModuleSaveDirectory()})
        if (FileSystem::DirectoryExists(directory)) (void)FileSystem::DeleteTree(directory);
}

}  // namespace Quillfern::Awards
