/*
 * Runs the ordered save-migration steps of the Spider apps on Android and iOS. Each list has a
 * before phase, which fills the record files, and a post phase, which calls the host's services
 * and finishes the profile. The shared base holds the sound-switch rule and the move to record
 * files, and each step is keyed so that a completed one is not repeated.
 */
#include "game/save/migrations/spider_migration_controllers.h"

#include <exception>
#include <utility>

namespace Harrowdeck::Migration {

SpiderMigrationControllerBase::SpiderMigrationControllerBase(Core::Data::DataProviderWrapper& dataProvider,
                                                             Core::Data::PlayerProfile& profile, IMigrationHost& host,
                                                             std::function<std::int64_t()> nowUnixSeconds)
    : MigrationControllerBase(dataProvider, host), _profile(profile), _now(std::move(nowUnixSeconds)) {}

void SpiderMigrationControllerBase::MigrateSoundSwitchUnless(const char* firstBefore, const char* firstPost) {
    // Adoption must come first: otherwise a player whose older version finished `firstPost` would
    // look unmigrated and the sound switch would be converted again.
    MigrateMigrationKey(firstPost);
    if (!_migrationKeys.IsMigrated(firstPost)) Migrate(firstBefore, [this] { MigrateSoundSwitch(); });
}

// `label` is set ahead of each sub-step, so after a throw it still names the one that failed.
void SpiderMigrationControllerBase::MoveToRecordFiles(std::string& label) {
    label = "player profile to serializer";
    _profile.MigrateToSerializer();
    MoveSessionLegacyValues(label, _now());
    label = "force save";
    DataProvider.ForceSave();
}

// --- Android ---------------------------------------------------------------

void MigrationControllerAndroidSpider::BeforeInitializationMigrateInternal() {
    MigrateSoundSwitchUnless(Before1, Post1);
    Migrate(Before2, [this] {
        std::string label;
        try {
            MoveToRecordFiles(label);
        } catch (const std::exception& e) {
            // The exception ends here, so the step returns normally and counts as done; a failed
            // move is reported, not retried.
            SendMigrationException(Host, "[migration 1.11.0 -> 1.12.0] before init", label, e.what());
        }
    });
}

void MigrationControllerAndroidSpider::PostInitializationMigrateInternal() {
    Migrate(Post1, [this] {
        Host.MoveLegacySaveToHighScoreSave(LegacyRandomSaveKey);
        Host.SpiderHighScoreMigrate(SpiderHighScoreMigration::Android110To120);
    });
    Migrate(Post2, [this] {
        Host.SpiderHighScoreMigrate(SpiderHighScoreMigration::Android133To140);
        MigrateRateCounters();
    });
    Migrate(Post3, [this] { MigrateRecordsToSerializer(_profile, "[migration 1.11.0 -> 1.12.0]", Before2, false); });
}

// --- iOS -------------------------------------------------------------------

void MigrationControllerIOSSpider::BeforeInitializationMigrateInternal() {
    MigrateSoundSwitchUnless(Before1, Post1);
    // Unguarded: a failure leaves the step to run again at the next start.
    Migrate(Before2, [this] {
        std::string label;
        MoveToRecordFiles(label);
    });
}

void MigrationControllerIOSSpider::PostInitializationMigrateInternal() {
    Migrate(Post1, [this] {
        Host.SpiderHighScoreMigrate(SpiderHighScoreMigration::IOS100To110);
        Host.HighScoreLoadHighScore();
    });
    Migrate(Post2, [this] {
        if (Host.HasGameTutorialProvider()) Host.TutorialMigrateToSerializer();
        MigrateProfileAfterStart(_profile, Before2);
        Host.HighScoreMigrateToSerializer();
        MigrateRateCounters();
        // Saves before the step returns, and so before it counts as done.
        DataProvider.ForceSave();
    });
}

}  // namespace Harrowdeck::Migration
