#pragma once
// AwardsMigrator: brings the awards of older module versions forward. The
// awards manager runs both steps at every start (`Migrate`, on the migration
// runner; each step is marked by the data's version text):
//   - ActualizeFor160: data below 1.6.0 gets text ids for its legacy monthly
//     cups (MMyy) and version "1.6.0"; data without tab options takes the
//     settings' options.
//   - ActualizeFor200: the legacy awards obtained (Accepted) that still lack
//     a numeric id are sent to the awards service's migrate call; the ids it
//     answers are stored in the legacy record and the data manager copies
//     those awards into the current records.
// Main thread only. An answer that arrives after the migrator is destroyed
// is dropped.
//
//   AwardsMigrator migrator(dataManager, backendController, &manager, json);
//   auto done = migrator.OnMigrationCompleted().Subscribe([](bool anyMigrated) { ... });
//   migrator.Migrate(settings);
//   if (migrator.MigrationCompleted()) { ... }

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/awards/core/backend/awards_backend_controller.h"
#include "sdk/awards/core/data/awards_data_manager.h"
#include "sdk/awards/core/settings/awards_manager_settings.h"
#include "sdk/awards/formats/migrator/data_version.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/persistence/stores/json_provider.h"

namespace Quillfern::Awards {
class AwardsManager;
}

namespace Quillfern::Awards::Migration {

class AwardsMigrator {
public:
    using MigratedAwards = std::vector<AwardsSystem::RequestsModels::AwardsMigrationResponseAwardModel>;

    // Keeps the four borrowed collaborators; `manager` (the owning awards
    // manager) may be null, and no step calls it.
    AwardsMigrator(AwardsDataManager& dataManager, AwardsSystem::AwardsBackendController& awardsBackendController,
                   AwardsManager* manager, const Json::IJsonProvider& jsonProvider);
    AwardsMigrator(const AwardsMigrator&) = delete;
    AwardsMigrator& operator=(const AwardsMigrator&) = delete;

    // The steps not done yet, in order: the 1.6.0 step (the legacy record
    // saved when it changed the data), then the 2.0.0 step.
    void Migrate(const AwardsManagerSettings& settings);

    // The 1.6.0 step; true when it changed the data (the caller then saves
    // the legacy record).
    bool ActualizeFor160(const AwardsManagerSettings& settings);
    // The 2.0.0 step: completes at once when nothing needs mapping (the data
    // then takes the migrated version and the API flag, both records saved),
    // or sends one migrate request and completes in its answer. Answer entries
    // that are missing or name an award not asked for are reported, never fatal.
    void ActualizeFor200();

    // True once the 2.0.0 step has nothing more to wait for in this run.
    [[nodiscard]] bool MigrationCompleted() const { return _migrationCompleted; }
    // Raised when a migrate answer has been handled: true when a legacy award
    // received its numeric id and awards were copied into the current records.
    Core::Event<bool>& OnMigrationCompleted() { return _onMigrationCompleted; }

    // The version of the saved data: the current record's version text, 0.0
    // when it is empty or does not parse.
    [[nodiscard]] DataVersion GetDataVersion() const;
    // The text id of a monthly cup: two-digit month, two-digit year of the century.
    [[nodiscard]] static std::string GetChallengeId(std::int32_t month, std::int32_t year);

private:
    // Text ids of the legacy awards still to map, challenges first, each once.
    [[nodiscard]] std::vector<std::string> CollectLegacyIds() const;
    void OnMigrateAnswer(const MigratedAwards& awards, const std::vector<std::string>& collected);
    void OnMigrateFailed(const DataVersion& version);
    void ReportMissingAwards(const MigratedAwards& awards, const std::vector<std::string>& collected);
    // Gives every legacy award still to map under `legacyId` the award id;
    // true when there was one.
    bool AssignAwardId(const std::string& legacyId, std::uint32_t awardId);
    void SetMigratedVersion();

    AwardsDataManager& _dataManager;
    AwardsSystem::AwardsBackendController& _awardsBackendController;
    AwardsManager* _manager;
    const Json::IJsonProvider& _jsonProvider;
    bool _migrationCompleted = false;
    Core::Event<bool> _onMigrationCompleted;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Awards::Migration
