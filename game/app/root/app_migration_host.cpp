/*
 * Answers the save migrations by forwarding their questions and steps to the event hub, the remote
 * config, the A/B tests and the session. Two flags taken from the value store at construction
 * decide whether the tutorial and high-score steps still convert old values. The session is asked
 * for again on each call, and a step that needs it does nothing while it is null.
 */
#include "game/app/root/app_migration_host.h"

#include "game/session/app/session_root.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/remote_config.h"
#include "game/session/stages/high_scores_game_session.h"

namespace Harrowdeck::App {

// Both flags are read once and not refreshed, so a record that a migration step writes later does
// not count as one the player already had.
AppMigrationHost::AppMigrationHost(Events::EventManagerHarrowdeck& hub, Session::IRemoteConfig& config,
                                   const Session::IAbTests& ab, Session::IValueStore& values,
                                   std::function<Session::SessionRoot*()> session)
    : _hub(hub),
      _config(config),
      _ab(ab),
      _values(values),
      _session(std::move(session)),
      _tutorialRecordAtStart(values.HasKey(Core::Tutorial::TutorialProvider::Key)),
      _highScoreRunAtStart(values.HasKey(Session::HighScoresGameSession::SessionDataKey)) {}

// The caller's name, the last argument, is left out of the event.
void AppMigrationHost::SendEvent(const std::string& eventId,
                                 const std::vector<std::pair<std::string, std::string>>& params, const std::string&) {
    Session::AnalyticsEvent event;
    event.Name = eventId;
    for (const auto& [key, value] : params) event.Add(key, value);
    _hub.Send(event);
}

std::int32_t AppMigrationHost::OpenedWinScreensCount() {
    return _hub.OpenedWinScreensCount();
}

std::string AppMigrationHost::GetConfigValue(const std::string& key, const std::string& defaultValue) {
    return _config.GetConfigValue(key, defaultValue);
}

bool AppMigrationHost::IsNewLoopOn() {
    return _ab.NewLoopOn();
}

void AppMigrationHost::TutorialMigrateToSerializer() {
    if (_tutorialRecordAtStart) return;
    if (auto* session = _session()) session->Tutorial.MigrateToSerializer(_values);
}

void AppMigrationHost::HighScoreMigrateToSerializer() {
    auto* session = _session();
    if (session == nullptr) return;
    if (!_highScoreRunAtStart) {
        session->HighScore.MigrateToSerializer();
        return;
    }
    // The run stays; the best scores only take the older ones that beat them.
    session->HighScore.Record().MigrateToSerializer();
}

// With a run present at the start this step is skipped whole; unlike the step above, it does not
// touch the best scores either.
void AppMigrationHost::HighScoreMigrate2140To2150IOS() {
    if (_highScoreRunAtStart) return;
    if (auto* session = _session()) session->HighScore.Migrate2140To2150IOS();
}

void AppMigrationHost::SpiderHighScoreMigrate(Migration::SpiderHighScoreMigration step) {
    auto* session = _session();
    if (session == nullptr) return;
    switch (step) {
        case Migration::SpiderHighScoreMigration::Android110To120:
            session->SpiderHighScore.MigrateAndroid110To120({});
            break;
        case Migration::SpiderHighScoreMigration::IOS100To110:
            session->SpiderHighScore.MigrateIOS100To110({});
            break;
        case Migration::SpiderHighScoreMigration::Android133To140:
            break;
    }
}

// Loading is not held back by the record flag, so it runs whether or not the steps before it
// converted anything.
void AppMigrationHost::HighScoreLoadHighScore() {
    if (auto* session = _session()) session->HighScore.LoadHighScore();
}

}  // namespace Harrowdeck::App
