#pragma once
// The save migrations: one-shot steps that bring the data of older app
// versions into today's forms, run in two phases at every start (before the
// game's services read their data, and once they are all initialised).
// Each step has a completion key kept in the record under
// "migrations_keys", so it runs once per installation. A phase declares its
// steps to one migration runner; its changes and its keys are written as one
// all-or-nothing group.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/save/data_provider_wrapper.h"
#include "game/save/migrations/migration_host.h"
#include "game/save/player_profile.h"
#include "game/save/records/migration_keys.h"
#include "sdk/core/migration/migration_runner.h"

namespace Harrowdeck::Migration {

class IMigrationController {
public:
    virtual ~IMigrationController() = default;
    virtual void BeforeInitializationMigrate() = 0;
    virtual void PostInitializationMigrate() = 0;
};

class MigrationControllerBase : public IMigrationController {
public:
    static constexpr const char* MigrationKeysKey = "migrations_keys";
    // The source of the report sent when that record is there but cannot be
    // read (every step then runs again; none overwrites today's data).
    static constexpr const char* DamagedKeysSource = "[migrations] migrations_keys";
    // The all-time high score of older versions, and the high-score keeper's
    // record of today (whose keeper folds that value in).
    static constexpr const char* AllTimeHighScoreKey = "highscoreAllTime";
    static constexpr const char* HighScoresRecordKey = "highscores";

    void BeforeInitializationMigrate() override;
    void PostInitializationMigrate() override;

    [[nodiscard]] const Core::Data::MigrationKeys& Keys() const { return _migrationKeys; }

    // Sends "game_handled_exception" with module "game", the source, the
    // object, reason "logic_error" and the message (when not empty, at most
    // 127 characters).
    static void SendMigrationException(IMigrationHost& host, const std::string& source, const std::string& obj,
                                       const std::string& message);

protected:
    MigrationControllerBase(Core::Data::DataProviderWrapper& dataProvider, IMigrationHost& host);

    virtual void BeforeInitializationMigrateInternal() = 0;
    virtual void PostInitializationMigrateInternal() = 0;

    // Adopts the one-boolean-per-step flag of older versions.
    void MigrateMigrationKey(const std::string& key);
    // Declares the phase's next step: `logic` runs once per installation. A
    // step that throws is reported and left unrecorded, so it runs again at
    // the next start; the phase goes on with its next step.
    void Migrate(const std::string& migrationKey, std::function<void()> logic);
    // The step ran in this start (not only recorded by an earlier one).
    [[nodiscard]] bool RanThisStart(const std::string& migrationKey) const;
    // The profile's part of the post phase (the scoring mode), unless the
    // settings record is the player's own: it had its file when this start
    // began although `beforeKey`, the step that writes it from older values,
    // ran again in this start. (A file there while that step was recorded by
    // an earlier start is the one it wrote, still to be finished here.)
    void MigrateProfileAfterStart(Core::Data::PlayerProfile& profile, const std::string& beforeKey);
    void SaveMigrationKeys();
    // The sound switch that older versions kept as an integer preference.
    void MigrateSoundSwitch();
    // The rate prompt's counters from the win screens opened (thresholds
    // from remote config, else the prompt's own); returns that count.
    std::int32_t MigrateRateCounters();
    // The session values of the per-key preferences into the record files,
    // each with its default (the game-scene time stamp defaults to now);
    // `label` names the value being moved, for a failure's report.
    void MoveSessionLegacyValues(std::string& label, std::int64_t nowUnixSeconds);
    // The tutorial, profile and high-score records (with the statistics and
    // the high-score difficulty when asked) into their serialized form, then
    // a save; a failure is reported under `source`, naming its sub-step.
    void MigrateRecordsToSerializer(Core::Data::PlayerProfile& profile, const std::string& source,
                                    const std::string& beforeKey, bool withStatsAndDifficulty);

    Core::Data::DataProviderWrapper& DataProvider;
    IMigrationHost& Host;
    Core::Data::MigrationKeys _migrationKeys;
    // The profile's records that had their files when this start began: the
    // player's own, in today's form.
    const bool _settingsAtStart;
    const bool _customizationAtStart;
    const bool _highScoresAtStart;
    // No record of completed steps was stored: no start of this installation
    // has run the steps. The profile's records may have their files already
    // (the app saves them before the steps run), yet they hold only defaults.
    const bool _firstStart;

private:
    // Declares the phase's steps through `declare`, then runs them.
    void RunPhase(void (MigrationControllerBase::*declare)());

    std::vector<std::string> _ranThisStart;
    Quillfern::Core::MigrationRunner* _phase = nullptr;
};

// The step list of the Klondike app.
class MigrationControllerAndroid : public MigrationControllerBase {
public:
    static constexpr const char* SaveKey_v1_5_2 = "klondike";
    static constexpr const char* ActiveDailyKey = "is_active_daily";
    static constexpr const char* ImpressionsRateUsKey = "rate_us_impression";

    static constexpr const char* Before1 = "migration_from_v152_to_v240_completed";
    static constexpr const char* Before2 = "migration_from_v241_to_v250_completed";
    static constexpr const char* Before3 = "migration_from_v260_to_v270_completed";
    static constexpr const char* Before4 = "highScore_migrated_2.7.0";
    static constexpr const char* Before5 = "migration_from_v290_to_v2100_completed";
    static constexpr const char* Before6 = "migration_from_v210_to_v211_completed";
    static constexpr const char* Before7 = "before_migration_from_v370_to_v400_completed";
    static constexpr const char* Post1 = "migration_from_v211_to_v300_completed";
    static constexpr const char* Post2 = "migration_from_v370_to_v400_completed";

    // `appVersion` names the per-version daily-challenge flag; `nowUnixSeconds`
    // is the clock (Unix seconds) used for defaults that take the time.
    MigrationControllerAndroid(Core::Data::DataProviderWrapper& dataProvider, Core::Data::PlayerProfile& profile,
                               IMigrationHost& host, std::string appVersion,
                               std::function<std::int64_t()> nowUnixSeconds);

    // The draw or scoring mode kept as text by 1.5.2: the value of the
    // next-to-last character (-1 for a non-digit), 0 for text under two
    // characters.
    static std::int32_t ModeFromText(const std::string& text);
    // Post 1's `LastShowSuccess`: the largest 10k + 1 not above count (0 for
    // counts below 1).
    static std::int32_t LastShowSuccessFor(std::int32_t count);
    // Post 1's thresholds: the remote text split at ",", or `defaults` when
    // it is empty or any part is not a 32-bit integer; sorted ascending.
    static std::vector<std::int32_t> ParseImpressions(const std::string& text, std::vector<std::int32_t> defaults);
    // The save key of a 1.5.2 daily game: "Daily_" + the Unix seconds of
    // local midnight of the day given in ticks.
    // Throws std::out_of_range for ticks outside the calendar.
    static std::string DailySaveKeyForTicks(std::int64_t ticks);

protected:
    void BeforeInitializationMigrateInternal() override;
    void PostInitializationMigrateInternal() override;

private:
    void MigrateFrom152To240();
    void MigrateFrom241To250();
    void MigrateFrom260To270();
    void MigrateHighScore270();
    void MigrateFrom290To2100();
    void MigrateFrom210To211();
    void BeforeMigrateFrom370To400();
    void MigrateFrom211To300();
    void MigrateFrom370To400();

    Core::Data::PlayerProfile& _profile;
    std::string _appVersion;
    std::function<std::int64_t()> _now;
};

// The migration service bound under IMigrationController: always the
// Klondike step list.
class MigrationController : public IMigrationController {
public:
    MigrationController(Core::Data::DataProviderWrapper& dataProvider, Core::Data::PlayerProfile& profile,
                        IMigrationHost& host, std::string appVersion, std::function<std::int64_t()> nowUnixSeconds);

    void BeforeInitializationMigrate() override { _implementation->BeforeInitializationMigrate(); }
    void PostInitializationMigrate() override { _implementation->PostInitializationMigrate(); }

private:
    std::unique_ptr<IMigrationController> _implementation;
};

}  // namespace Harrowdeck::Migration
