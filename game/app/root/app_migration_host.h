#pragma once
// AppMigrationHost: what the save migrations reach above the game's storage,
// answered by the composition root's services. Services this app does not
// have (the rate prompt, the statistics controller) answer as absent: their
// steps migrate nothing.
//
// A record the player already had when the app started (the tutorial's, the
// high-score run's) is today's form: its migration from the older per-key
// values is skipped, so a start that runs the steps again (their own record
// lost) leaves the player's progress as it is.

#include <functional>

#include "game/save/migrations/migration_host.h"

namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class IAbTests;
class IRemoteConfig;
class IValueStore;
class SessionRoot;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::App {

class AppMigrationHost final : public Migration::IMigrationHost {
public:
    // `session` gives the session services once they exist (null before).
    // Built before the first migration phase: notes which records `values`
    // holds then.
    AppMigrationHost(Events::EventManagerHarrowdeck& hub, Session::IRemoteConfig& config, const Session::IAbTests& ab,
                     Session::IValueStore& values, std::function<Session::SessionRoot*()> session);

    void SendEvent(const std::string& eventId, const std::vector<std::pair<std::string, std::string>>& params,
                   const std::string& callerName) override;
    [[nodiscard]] std::int32_t OpenedWinScreensCount() override;
    [[nodiscard]] std::string GetConfigValue(const std::string& key, const std::string& defaultValue) override;
    [[nodiscard]] std::vector<std::int32_t> RateUsDefaultImpressions() override { return {}; }
    void MigrateFromCustomRate(const Migration::RateUsMigrationValues&) override {}
    [[nodiscard]] bool IsNewLoopOn() override;
    [[nodiscard]] bool HasGameTutorialProvider() override { return _session() != nullptr; }
    void TutorialMigrateToSerializer() override;
    void HighScoreMigrateToSerializer() override;
    void HighScoreMigrate2140To2150IOS() override;
    void StatsControllerMigrateToSerializer() override {}
    // Runs the step on the session's Spider keeper. The older builds' per-suits-mode record keys
    // are not known, so there are no old records to fold: Android 1.1.0 -> 1.2.0 moves the run's
    // old score only, and 1.3.3 -> 1.4.0 has nothing to move.
    void SpiderHighScoreMigrate(Migration::SpiderHighScoreMigration step) override;
    void HighScoreLoadHighScore() override;
    // The app's saved-game store reads no saves of the older form: nothing is moved.
    bool MoveLegacySaveToHighScoreSave(const std::string&) override { return false; }

private:
    Events::EventManagerHarrowdeck& _hub;
    Session::IRemoteConfig& _config;
    const Session::IAbTests& _ab;
    Session::IValueStore& _values;
    std::function<Session::SessionRoot*()> _session;
    bool _tutorialRecordAtStart = false;
    bool _highScoreRunAtStart = false;
};

}  // namespace Harrowdeck::App
