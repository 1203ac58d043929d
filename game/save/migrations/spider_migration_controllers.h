#pragma once
// The step lists of the Spider apps (Android and iOS). The migration service
// selects the Klondike list; these serve a Spider build. Their before phase
// runs its first step only while the first post step is not complete (an
// older version that finished the post step had no need of it).

#include <cstdint>
#include <functional>
#include <string>

#include "game/save/migrations/migration_controller.h"

namespace Harrowdeck::Migration {

// What both Spider lists share.
class SpiderMigrationControllerBase : public MigrationControllerBase {
public:
    // Abstract: the lists below are built through this constructor.
    SpiderMigrationControllerBase(Core::Data::DataProviderWrapper& dataProvider, Core::Data::PlayerProfile& profile,
                                  IMigrationHost& host, std::function<std::int64_t()> nowUnixSeconds);

protected:
    // Adopts the old flag of `firstPost`, then runs `firstBefore` (the sound
    // switch) only while `firstPost` is not complete.
    void MigrateSoundSwitchUnless(const char* firstBefore, const char* firstPost);
    // The profile and the session values of the per-key preferences into the
    // record files, then a save; `label` names the sub-step under way.
    void MoveToRecordFiles(std::string& label);

    Core::Data::PlayerProfile& _profile;
    std::function<std::int64_t()> _now;
};

class MigrationControllerAndroidSpider : public SpiderMigrationControllerBase {
public:
    static constexpr const char* Before1 = "before_migration_from_v110_to_v120_completed";
    static constexpr const char* Before2 = "before_migration_from_v1110_to_v1120_completed";
    static constexpr const char* Post1 = "migration_from_v110_to_v120_completed";
    static constexpr const char* Post2 = "migration_from_v133_to_v140_completed";
    static constexpr const char* Post3 = "migration_from_v1110_to_v1120_completed";
    // The saved game of 1.1.0.
    static constexpr const char* LegacyRandomSaveKey = "Random";

    using SpiderMigrationControllerBase::SpiderMigrationControllerBase;

protected:
    void BeforeInitializationMigrateInternal() override;
    void PostInitializationMigrateInternal() override;
};

class MigrationControllerIOSSpider : public SpiderMigrationControllerBase {
public:
    static constexpr const char* Before1 = "before_migration_from_v101_to_v110_completed";
    static constexpr const char* Before2 = "before_migration_from_v120_to_v130_completed";
    static constexpr const char* Post1 = "migration_from_v101_to_v110_completed";
    static constexpr const char* Post2 = "migration_from_v120_to_v130_completed";

    using SpiderMigrationControllerBase::SpiderMigrationControllerBase;

protected:
    void BeforeInitializationMigrateInternal() override;
    void PostInitializationMigrateInternal() override;
};

}  // namespace Harrowdeck::Migration
