#include "game/app/root/app_migration_host.h"

#include "game/session/app/session_root.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/remote_config.h"

namespace Harrowdeck::App {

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
    if (auto* session = _session()) session->Tutorial.MigrateToSerializer(_values);
}

void AppMigrationHost::HighScoreMigrateToSerializer() {
    if (auto* session = _session()) session->HighScore.MigrateToSerializer();
}

void AppMigrationHost::HighScoreMigrate2140To2150IOS() {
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

void AppMigrationHost::HighScoreLoadHighScore() {
    if (auto* session = _session()) session->HighScore.LoadHighScore();
}

}  // namespace Harrowdeck::App
