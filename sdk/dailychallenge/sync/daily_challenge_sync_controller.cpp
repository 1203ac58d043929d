/*
 * Turns local progress into a blob and folds outside progress back in. The three setters take a
 * blob, a record or an old-format record, bring it to one record type and pass it to Store, which
 * merges it with the local data and saves the result. The merge builds a separate record, so local
 * data changes only after the whole merge has succeeded.
 */
#include "sdk/dailychallenge/sync/daily_challenge_sync_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/migration/daily_challenge_migrator.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

namespace Quillfern::DailyChallenge {

DailyChallengeSyncController::DailyChallengeSyncController(std::shared_ptr<DailyChallengeDataController> dataController,
                                                           std::shared_ptr<const DailyChallengeSettings> settings)
    : _dataController(std::move(dataController)), _settings(std::move(settings)) {}

std::optional<std::vector<uint8_t>> DailyChallengeSyncController::GetSyncData() const {
    if (!_dataController) return std::nullopt;
    std::vector<uint8_t> bytes;
    Serializer::SerializerError error;
    // Serializes the store's record as it is in memory; on failure the partly filled buffer is
    // discarded and the caller gets nothing.
    if (!DailyChallengeSerializer::TrySerialize(_dataController->Data(), bytes, error)) {
        Analytics::SendGameHandledException("GetSyncData", GameHandledException::serialize_error, "GetSyncData",
                                            error.Message);
        return std::nullopt;
    }
    return bytes;
}

bool DailyChallengeSyncController::SetSyncData(const std::vector<uint8_t>& data) {
    // An empty blob stops here, before decoding, so it is refused without a report.
    if (!_dataController || data.empty()) return false;
    std::optional<DailyChallengeModuleDataModel> record;
    Serializer::SerializerError error;
    // A decode that succeeds but yields no record counts as a failure too.
    if (!DailyChallengeSerializer::TryDeserialize(Serializer::ReadBuffer(data), record, error) || !record) {
        Analytics::SendGameHandledException("SetSyncData", GameHandledException::parse_error, "SetSyncData",
                                            error.Message);
        return false;
    }
    return Store(record, "SetSyncData");
}

bool DailyChallengeSyncController::SetModuleData(const std::optional<DailyChallengeModuleDataModel>& externalData) {
    return _dataController && Store(externalData, "SetModuleData");
}

bool DailyChallengeSyncController::SetLegacyModuleData(const DailyChallengeCommonData& legacyData) {
    if (!_dataController) return false;
    // Used when no settings were given; it lives to the end of the function, so the reference
    // passed to the migrator stays valid.
    const DailyChallengeSettings defaults;
    return Store(DailyChallengeMigrator::MigrateModuleData(legacyData, _settings ? *_settings : defaults),
                 "SetLegacyModuleData");
}

// Shared end of the three setters. `source` names the calling setter in the report, as both its
// source and its object. Callers check _dataController first, because it is dereferenced here
// without a test.
bool DailyChallengeSyncController::Store(const std::optional<DailyChallengeModuleDataModel>& externalData,
                                         const char* source) {
    std::optional<DailyChallengeModuleDataModel> merged;
    try {
        // MergeMonthData throws on a month that is too short; catching it here turns that into a
        // false result, with nothing stored even if other months had merged well.
        merged = MergeData(externalData);
    } catch (const std::exception& e) {
        Analytics::SendGameHandledException(source, GameHandledException::parse_error, source, e.what());
        return false;
    }
    // With no outside record there is no merge: nothing is stored, yet the call still returns
    // true.
    if (merged) _dataController->SetModuleData(std::move(*merged));
    return true;
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeSyncController::MergeData(
    const std::optional<DailyChallengeModuleDataModel>& externalData) const {
    if (!externalData) return std::nullopt;
    if (!_dataController) return externalData;
    const auto& local = _dataController->Data();
    const auto& external = *externalData;
    DailyChallengeModuleDataModel merged;
    merged.FirstMonthDate = std::min(local.FirstMonthDate, external.FirstMonthDate);
    // The install date comes from the side whose first month is earlier, so the two dates stay a
    // pair. On a tie the local one wins: with both starting in March, local 111 and outside 222
    // give 111.
    merged.InstallDate = external.FirstMonthDate < local.FirstMonthDate ? external.InstallDate : local.InstallDate;
    merged.IsTutorialShown = local.IsTutorialShown || external.IsTutorialShown;
    merged.Months = CreateMonthsDictionary(local.Months, external.Months);
    return merged;
}

DailyChallengeSyncController::Months DailyChallengeSyncController::CreateMonthsDictionary(const Months& local,
                                                                                          const Months& external) {
    Months months = local;
    for (const auto& [key, record] : external) {
        const auto present = months.find(key);
        if (present == months.end()) {
            // A month found on one side only is kept as it stands, its completed flag included;
            // only months on both sides are rebuilt.
            months.emplace(key, record);
        } else {
            present->second = MergeMonthData(key, present->second, record);
        }
    }
    return months;
}

DailyChallengeMonthDataModel DailyChallengeSyncController::MergeMonthData(uint32_t key,
                                                                          const DailyChallengeMonthDataModel& a,
                                                                          const DailyChallengeMonthDataModel& b) {
    // The key may fall anywhere in its month. 10 February 2024 07:00 becomes 1 February 2024, with
    // 29 days.
    const auto date = DateTimeExtensions::FromUnixTimestamp(key);
    const Engine::DateTime month(date.Year(), date.Month(), 1);
    const auto days = static_cast<std::size_t>(Engine::DateTime::DaysInMonth(month.Year(), month.Month()));
    // Both lists are indexed up to `days` below, so a shorter one must be refused here. A longer
    // one passes, and its extra entries are left out.
    if (a.Days.size() < days || b.Days.size() < days) {
        throw std::out_of_range("Month " + std::to_string(key) + " has fewer days stored than its " +
                                std::to_string(days));
    }
    DailyChallengeMonthDataModel merged;
    merged.Key = DateTimeExtensions::ToUnixTimestamp(month);
    merged.IsAwardReceived = a.IsAwardReceived || b.IsAwardReceived;
    merged.Days.resize(days);
    // Index 0 is day 1. Local 0.4 and outside 0.7 give 0.7, so merging the same data again changes
    // nothing.
    for (std::size_t i = 0; i < days; ++i) merged.Days[i] = std::max(a.Days[i], b.Days[i]);
    // Must follow the loop, since it judges the merged days. Neither side's stored flag is used:
    // two halves of a month can make a complete one.
    merged.IsCompletedMonth = DailyChallengeDataController::CheckCompletedMonth(merged);
    return merged;
}

}  // namespace Quillfern::DailyChallenge
