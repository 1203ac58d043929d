#pragma once
// What the save migrations need from services that live above the game's
// storage (the analytics service, the rate prompt, remote config, the A/B
// groups, the tutorial, high-score and statistics services). The
// composition root implements it over the bound services; every operation
// may throw, and the migration steps contain what it throws.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Harrowdeck::Migration {

// The rate prompt's migration record (its other fields keep their defaults).
struct RateUsMigrationValues {
    std::int32_t SuccessCounter = 0;
    std::int32_t ActualImpressionIndex = 0;
    std::int32_t LastShowSuccess = 0;
};

// The Spider high-score keeper's own migrations.
enum class SpiderHighScoreMigration { Android110To120, Android133To140, IOS100To110 };

class IMigrationHost {
public:
    virtual ~IMigrationHost() = default;

    // Sends one analytics event with text parameters in order, without
    // consent parameters.
    virtual void SendEvent(const std::string& eventId, const std::vector<std::pair<std::string, std::string>>& params,
                           const std::string& callerName) = 0;

    // EventManagerHarrowdeck.OpenedWinScreensCount.
    [[nodiscard]] virtual std::int32_t OpenedWinScreensCount() = 0;
    // The remote-config text of `key`, or `defaultValue`.
    [[nodiscard]] virtual std::string GetConfigValue(const std::string& key, const std::string& defaultValue) = 0;
    // The rate prompt's stored impression thresholds.
    [[nodiscard]] virtual std::vector<std::int32_t> RateUsDefaultImpressions() = 0;
    // RateUsController.MigrateFromCustomRate.
    virtual void MigrateFromCustomRate(const RateUsMigrationValues& data) = 0;

    // The player's new-loop A/B group is ab_newloop_on.
    [[nodiscard]] virtual bool IsNewLoopOn() = 0;

    // Whether the bound tutorial service is the game's TutorialProvider,
    // then its MigrateToSerializer.
    [[nodiscard]] virtual bool HasGameTutorialProvider() = 0;
    virtual void TutorialMigrateToSerializer() = 0;
    // HighScoreProvider.MigrateToSerializer and Migrate2140To2150IOS.
    virtual void HighScoreMigrateToSerializer() = 0;
    virtual void HighScoreMigrate2140To2150IOS() = 0;
    // StatsController.MigrateToSerializer.
    virtual void StatsControllerMigrateToSerializer() = 0;

    // The Spider step lists' calls: the Spider high-score keeper's migration
    // of `step`; HighScoreProvider.LoadHighScore; the saved game of the older
    // record form under `legacyKey`, converted to the current form and
    // stored under the high-score game's save key in its place (false when
    // none is stored).
    virtual void SpiderHighScoreMigrate(SpiderHighScoreMigration step) = 0;
    virtual void HighScoreLoadHighScore() = 0;
    virtual bool MoveLegacySaveToHighScoreSave(const std::string& legacyKey) = 0;
};

}  // namespace Harrowdeck::Migration
