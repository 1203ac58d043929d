/*
 * Builds the session services inside one shared owner, each step over the parts made before it:
 * the migrations, the caller's migration step, the metrics, the session root and the retention
 * events. Many of these parts are handed raw pointers or references into the owner and the input's
 * services, so both must outlive them.
 */
#include "game/app/root/session_installer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

#include "engine/core/date_time.h"
#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/root/root_session_services.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/events/native_analytics_sink.h"
#include "game/session/ports/local_clock.h"
#include "game/session/ports/native_remote_config.h"
#include "game/session/stages/config_wrapper.h"
#include "sdk/native/app/quill_app_controller.h"

namespace Harrowdeck::App {

namespace {

std::int32_t RandomInclusive(std::int32_t min, std::int32_t max) {
    // Seeded once, on the first call, and shared by all later ones; `min` must not exceed `max`.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::int32_t>(min, max)(generator);
}

}  // namespace

std::shared_ptr<RootSessionServices> InstallSession(const SessionInput& input) {
    auto owner = std::make_shared<RootSessionServices>(*input.Data, *input.Profile, input.KeptAlive);
    auto& services = *owner;

    // The migrations run before the session services read their records.
    services.MigrationHost = std::make_unique<AppMigrationHost>(
        *input.Hub, *input.RemoteConfig, *input.Ab, services.Values,
        [services = owner.get()]() -> Session::SessionRoot* { return services->Session.get(); });
    // The host above finds the session through a callback because Session is still null here. The
    // callback holds a plain pointer to the owner, since a shared one would make the owner keep
    // itself alive.
    services.Migrations = std::make_shared<Migration::MigrationController>(
        *input.Data, *input.Profile, *services.MigrationHost, input.AppVersion,
        [clock = input.Clock] { return clock->UnixSeconds(); });
    // Runs synchronously and may be left empty. During this call the Metrics, Session and
    // Retention members are not made yet.
    if (input.Migrate) input.Migrate(owner);

    // The levels' native metrics are counted from the first game on.
    services.NativeMetrics = std::make_shared<Quillfern::Native::QuillMetrics>();
    services.Metrics = std::make_shared<MetricController>(
        *services.NativeMetrics, [app = input.App] { return app->SessionNs(); }, *input.Data,
        [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); });

    // The stores are mostly plain pointers and own nothing behind them.
    Session::SessionStores stores;
    stores.Hub = input.Hub.get();
    stores.Config = input.Config.get();
    stores.Clock = input.Clock.get();
    stores.Values = &services.Values;
    stores.SessionRecords = &services.HighScoreRuns;
    stores.HighScoreRecords = &services.HighScoreRecords;
    stores.Games = &services.Games;
    stores.Analytics = &services.Analytics;
    stores.Settings = &services.Settings;
    stores.Ab = input.Ab.get();
    stores.Tutorial = &services.TutorialStore;
    // Asks the profile on each call, so a mode changed during play is seen without rebuilding the
    // session.
    stores.ScoringMode = [profile = input.Profile.get()] { return profile->Settings.ScoringMode(); };
    stores.SetCommonParam = [sink = input.Sink.get()](const char* key, const std::string& value) {
        sink->SetCommonParam(key, value);
    };
    stores.CurrentScene = [] { return HarrowdeckSceneManager::CurrentScene(); };
    stores.RandomInclusive = &RandomInclusive;
    stores.Metrics = services.Metrics.get();
    // The session's initialisations run at their places in the second phase's initialisations.
    stores.InitsByCaller = true;
    services.Session = std::make_shared<Session::SessionRoot>(std::move(stores));
    // Can only be set now, as the manager is reached through the session made just above.
    services.Session->Manager->Services().SceneLoader = &services.SceneLoader;

    services.Retention = std::make_unique<Events::RetentionEvents>(
        *input.Hub, services.Values, *input.Clock,
        [app = input.App]() -> std::optional<Session::LocalDate> {
            const Engine::DateTime install = app->InstallDate();
            // Zero ticks count as no known install date, so no day is reported instead of a
            // meaningless one.
            if (install.Ticks() == 0) return std::nullopt;
            // The calendar day is the player's own: an install at 23:30 UTC on 4 March, two hours
            // ahead of UTC, counts as 5 March.
            const Engine::DateTime local = install.ToLocalTime();
            return Session::LocalDate{local.Year(), local.Month(), local.Day()};
        },
        [analytics = &services.Analytics] { return analytics->Data().Session; });
    return owner;
}

}  // namespace Harrowdeck::App
