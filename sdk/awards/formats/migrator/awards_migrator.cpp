/*
 * Runs two ordered steps over the legacy and current award records held by the data manager. The
 * first gives the legacy cups their text ids and fills in the options; the second collects the
 * text ids still without a number, sends them in one request and finishes in a callback. The order
 * matters, because the request carries the ids that the first step writes. The answer is matched
 * back to the legacy awards by text id, then the data manager copies them over. The completion
 * flag may therefore still be false when Migrate returns.
 */
#include "sdk/awards/formats/migrator/awards_migrator.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>

#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/core/extensions/collection_ext.h"
#include "sdk/core/migration/migration_runner.h"

namespace Quillfern::Awards::Migration {

namespace {

// Parsed on first use and then kept, so it does not depend on the order in which other files'
// statics are initialised.
const DataVersion& Version160() {
    static const DataVersion version = DataVersion::Parse(Constants::Version160);
    return version;
}
const DataVersion& Version200() {
    static const DataVersion version = DataVersion::Parse(Constants::Version200);
    return version;
}

// A legacy award the 2.0.0 step maps: obtained, named, without a numeric id.
bool IsToMap(const DataTypes::Award& award) {
    // Used both to collect ids and to assign them, so an award that has received a non-zero id is
    // neither sent nor overwritten again.
    return !award.id.empty() && award.award_id == 0 && award.state == DataTypes::AwardState::Accepted;
}

// At least two digits, the sign in front ("{0:00}").
std::string TwoDigits(std::int32_t value) {
    // Widened to 64 bits first, because the absolute value of the smallest 32-bit number does not
    // fit in 32 bits. A value of 3 gives "03" and -5 gives "-05".
    const auto magnitude = std::to_string(std::abs(static_cast<std::int64_t>(value)));
    return (value < 0 ? "-" : "") + std::string(magnitude.size() < 2 ? 1 : 0, '0') + magnitude;
}

void Report(GameHandledException reason, std::optional<std::string_view> object, std::string_view message) {
    Analytics::SendGameHandledException(Constants::MigrationGameHandledException, reason, object, message);
}

}  // namespace

AwardsMigrator::AwardsMigrator(AwardsDataManager& dataManager,
                               AwardsSystem::AwardsBackendController& awardsBackendController, AwardsManager* manager,
                               const Json::IJsonProvider& jsonProvider)
    : _dataManager(dataManager),
      _awardsBackendController(awardsBackendController),
      _manager(manager),
      _jsonProvider(jsonProvider) {
    (void)_manager;  // the owning manager; neither step calls it
}

DataVersion AwardsMigrator::GetDataVersion() const {
    return DataVersion::Parse(_dataManager.Data().VersionStr);
}

std::string AwardsMigrator::GetChallengeId(std::int32_t month, std::int32_t year) {
    // Month 3 of 2021 gives "0321"; a year such as 2100 leaves remainder 0, padded to "00".
    return TwoDigits(month) + TwoDigits(year % 100);
}

void AwardsMigrator::Migrate(const AwardsManagerSettings& settings) {
    // The version alone does not make a step done. Data at 1.6.0 with no options still runs the
    // first step, and data at 2.0.0 without the API flag still runs the second.
    const auto isDone = [this](const Core::MigrationStep& step) {
        const auto& data = _dataManager.Data();
        if (step.Target == Constants::Version160) return GetDataVersion() >= Version160() && data.OptionsField != 0;
        return GetDataVersion() >= Version200() && data.IsDataMigratedToAwardsApi;
    };
    // Each step writes the version it reaches with the data it converts.
    Core::MigrationRunner steps({isDone, nullptr});
    steps.Add({"legacy cup ids and tab options", Constants::Version160, [&] {
                   if (ActualizeFor160(settings)) _dataManager.SaveLegacy();
                   return true;
               }});
    steps.Add({"legacy awards to the awards service", Constants::Version200, [this] {
                   ActualizeFor200();
                   return true;
               }});
    // The 2.0.0 step must stay the last one added, because the check below finds it through
    // back(). When it did run, ActualizeFor200 or its callbacks decide the flag instead.
    const auto result = steps.Run();
    // Already done: nothing to wait for in this run.
    if (std::find(result.Ran.begin(), result.Ran.end(), steps.Steps().back().Name) == result.Ran.end()) {
        _migrationCompleted = true;
    }
}

bool AwardsMigrator::ActualizeFor160(const AwardsManagerSettings& settings) {
    bool changed = false;
    if (GetDataVersion() < Version160()) {
        // Replaces whatever text id a cup had. This has to come before CollectLegacyIds, which
        // sends these ids to the service.
        for (auto& challenge : _dataManager.LegacyData().MedalsChallenges) {
            challenge.id = GetChallengeId(challenge.Month, challenge.Year);
        }
        _dataManager.Data().VersionStr = Constants::Version160;
        changed = true;
    }
    auto& data = _dataManager.Data();
    // Zero means no options are stored yet. This is checked apart from the version, so data
    // already at 1.6.0 can still be changed here and needs saving.
    if (data.OptionsField == 0) {
        data.SetOptions(settings.GetOptions());
        return true;
    }
    return changed;
}

std::vector<std::string> AwardsMigrator::CollectLegacyIds() const {
    std::vector<std::string> ids;
    const auto collect = [&ids](const auto& awards) {
        for (const auto& award : awards) {
            // The search keeps the first occurrence, so two cups "0120" and a medal "spring" give
            // {"0120", "spring"}.
            if (IsToMap(award) && std::find(ids.begin(), ids.end(), award.id) == ids.end()) {
                ids.push_back(award.id);
            }
        }
    };
    auto& legacy = _dataManager.LegacyData();
    collect(legacy.MedalsChallenges);
    collect(legacy.MedalsEvents);
    return ids;
}

void AwardsMigrator::ActualizeFor200() {
    // A copy taken before the request, so the failure callback judges the version as it was when
    // the request was sent.
    const DataVersion version = GetDataVersion();
    if (version >= Version200() && _dataManager.Data().IsDataMigratedToAwardsApi) {
        _migrationCompleted = true;
        return;
    }
    std::vector<std::string> collected = CollectLegacyIds();
    // Sets both marks that Migrate tests before saving, so the next start skips this step. The
    // completion event is not raised on this path; callers have to read MigrationCompleted().
    if (collected.empty()) {
        SetMigratedVersion();
        _dataManager.Data().IsDataMigratedToAwardsApi = true;
        _dataManager.SaveLegacy();
        _dataManager.Save();
        _migrationCompleted = true;
        return;
    }
    // A separate copy, because `collected` is moved into the callback within the same call and the
    // order of evaluating arguments is unspecified; passing it directly could send an emptied
    // list.
    const std::vector<std::string> ids = collected;
    _awardsBackendController.Migrate(
        ids, _lifetime.Guard([this, collected = std::move(collected)](const MigratedAwards& awards) {
            OnMigrateAnswer(awards, collected);
        }),
        _lifetime.Guard([this, version] { OnMigrateFailed(version); }));
}

void AwardsMigrator::OnMigrateAnswer(const MigratedAwards& awards, const std::vector<std::string>& collected) {
    // Compares only the counts. One id sent and one entry with a different id back passes here,
    // and the loop below reports that entry as unknown.
    if (awards.size() != collected.size()) {
        ReportMissingAwards(awards, collected);
    }
    int mapped = 0;
    for (const auto& entry : awards) {
        const bool known = std::find(collected.begin(), collected.end(), entry.legacy_award_id) != collected.end();
        if (known) {
            // A second entry for the same id finds no award left to map; it is neither counted nor
            // reported.
            if (AssignAwardId(entry.legacy_award_id, entry.award_id)) {
                ++mapped;
            }
        } else {
            Report(GameHandledException::invalid_value, entry.legacy_award_id,
                   EnumName(MigrationExceptionMessage::unknown_award));
        }
    }
    if (mapped > 0) {
        _dataManager.SaveLegacy();
    }
    if (mapped > 0 && _dataManager.MigrateAwardsToNewModelsFor200()) {
        _dataManager.Save();
        _migrationCompleted = true;
        SetMigratedVersion();
        // Raised after the flag is set, so a subscriber that reads MigrationCompleted() gets true.
        _onMigrationCompleted.Raise(true);
        return;
    }
    // The wait ends for this run, but this path sets neither the version nor the API flag, so a
    // later start can ask again.
    _migrationCompleted = true;
    _onMigrationCompleted.Raise(false);
}

void AwardsMigrator::ReportMissingAwards(const MigratedAwards& awards, const std::vector<std::string>& collected) {
    // A failure while building the report becomes a report of its own, and the caller goes on to
    // map the entries that did arrive.
    try {
        std::vector<std::string> missing;
        for (const auto& id : collected) {
            const bool named = std::any_of(awards.begin(), awards.end(),
                                           [&id](const auto& entry) { return entry.legacy_award_id == id; });
            if (!named) {
                missing.push_back(id);
            }
        }
        // The counts differ yet each id is named, as when "autumn" was sent once and answered
        // twice.
        if (missing.empty()) {
            Report(GameHandledException::invalid_value, std::nullopt,
                   EnumName(MigrationExceptionMessage::missing_awards));
            return;
        }
        // One id stands for all the missing ones, so a long list still makes a single report.
        const std::string id = Extensions::SystemCollectionsGenericIListExt::Random(missing, std::string());
        const auto& legacy = _dataManager.LegacyData();
        std::string json;
        const auto byId = [&id](const auto& award) { return award.id == id; };
        if (auto it = std::find_if(legacy.MedalsChallenges.begin(), legacy.MedalsChallenges.end(), byId);
            it != legacy.MedalsChallenges.end()) {
            json = _jsonProvider.ToJson(*it);
        } else if (auto ev = std::find_if(legacy.MedalsEvents.begin(), legacy.MedalsEvents.end(), byId);
                   ev != legacy.MedalsEvents.end()) {
            json = _jsonProvider.ToJson(*ev);
        }
        Report(GameHandledException::invalid_value, std::nullopt, "missing award: " + json);
    } catch (const std::exception& e) {
        Report(GameHandledException::parse_error, std::nullopt,
               std::string("exception on sending game handled: ") + e.what());
    }
}

bool AwardsMigrator::AssignAwardId(const std::string& legacyId, std::uint32_t awardId) {
    // The loops do not stop at the first match: two legacy cups that share "0120" both receive the
    // same number.
    bool assigned = false;
    const auto assign = [&](auto& awards) {
        for (auto& award : awards) {
            if (award.id == legacyId && IsToMap(award)) {
                award.award_id = awardId;
                assigned = true;
            }
        }
    };
    auto& legacy = _dataManager.LegacyData();
    assign(legacy.MedalsChallenges);
    assign(legacy.MedalsEvents);
    return assigned;
}

// Data at 1.6.0 stays incomplete after a failure, while data at 2.0.0 counts as complete without
// the mapping. No completion event is raised for either.
void AwardsMigrator::OnMigrateFailed(const DataVersion& version) {
    // Never taken back once set in this run.
    _migrationCompleted = _migrationCompleted || version >= Version200();
}

void AwardsMigrator::SetMigratedVersion() {
    _dataManager.LegacyData().VersionStr = Constants::VersionStr;
    _dataManager.Data().VersionStr = Constants::VersionStr;
}

}  // namespace Quillfern::Awards::Migration
