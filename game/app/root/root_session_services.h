#pragma once
// What the composition root's second phase builds for the game session: the
// session's stores on the game's data provider and the player profile, the
// migrations and their host, the session services, the save validator and
// the game scene loader. Members are destroyed in reverse order, so the
// services go before the stores they write to.

#include <memory>
#include <vector>

#include "game/app/root/app_migration_host.h"
#include "game/app/root/root_deal_sources.h"
#include "game/app/scenes/game_scene_loader.h"
#include "game/app/utils/app_version.h"
#include "game/app/utils/autolock_controller.h"
#include "game/app/utils/haptics_controller.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/app/utils/metric_controller.h"
#include "game/app/utils/window_info_provider.h"
#include "game/core/update_managers.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/migrations/migration_controller.h"
#include "game/save/player_profile.h"
#include "game/save/save_validator.h"
#include "game/session/app/session_root.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/events/retention_events.h"
#include "game/session/storage/data_provider_game_save_store.h"
#include "game/session/storage/data_provider_stats_store.h"
#include "game/session/storage/data_provider_tutorial_store.h"
#include "game/session/storage/data_provider_value_store.h"
#include "game/session/storage/high_score_record_stores.h"
#include "game/session/storage/profile_adapters.h"
#include "sdk/core/q_debug.h"
#include "sdk/native/metrics/quill_metrics.h"

namespace Harrowdeck::App {

// The games manager's view of the save module's validator.
class SessionSaveValidator final : public Session::ISaveValidator {
public:
    explicit SessionSaveValidator(Utils::SaveValidator& validator) : _validator(validator) {}
    void Validate() override { _validator.Validate(); }
    [[nodiscard]] bool IsNextStageHighscoreSaveExist() const override {
        return _validator.IsNextStageHighscoreSaveExist();
    }

private:
    Utils::SaveValidator& _validator;
};

// The app's tick distribution: the clients of the bound IUpdateManager are
// ticked about once a second.
struct SecondsUpdateManager {
    Utils::CustomUpdateManager Inner;
    Utils::SecondsUpdateManagerDecorator Seconds{Inner};
};

// Hands the application's focus changes to a store that saves when the app loses focus.
template <typename Store>
class FocusSaves final : public Session::IApplicationFocusListener {
public:
    explicit FocusSaves(Store& store) : _store(store) {}
    void OnApplicationFocusChanged(bool hasFocus) override { _store.OnApplicationFocusChanged(hasFocus); }

private:
    Store& _store;
};

struct RootSessionServices {
    // `collaborators` are the root's services that the session services
    // reach (the data provider, the profile, the hub, the config...): the
    // container's bindings may outlive the root's own fields, so they are
    // kept alive here as long as anything here is.
    RootSessionServices(Core::Data::DataProviderWrapper& provider, Core::Data::PlayerProfile& profile,
                        std::vector<std::shared_ptr<const void>> collaborators)
        : Collaborators(std::move(collaborators)),
          Values(provider),
          HighScoreRuns(provider),
          HighScoreRecords(provider),
          Games(provider,
                [](const std::string& key, const std::string& what) {
                    Quillfern::Core::QDebug::LogWarning("[game_data] saved game " + key + ": " + what);
                }),
          TutorialStore(provider),
          StatsStore(provider),
          Analytics(profile),
          Settings(profile) {}

    std::vector<std::shared_ptr<const void>> Collaborators;
    Session::DataProviderValueStore Values;
    Session::HighScoresSessionRecordStore HighScoreRuns;
    Session::HighScoresRecordStore HighScoreRecords;
    Session::DataProviderGameSaveStore Games;
    Session::DataProviderTutorialStore TutorialStore;
    Session::DataProviderStatsStore StatsStore;
    Session::ProfileAnalyticsRecord Analytics;
    Session::ProfileSettings Settings;
    GameSceneLoader SceneLoader;
    std::shared_ptr<AppVersion> Version = std::make_shared<AppVersion>();
    std::shared_ptr<StorageInfoProvider> Storage;
    std::shared_ptr<AutolockController> Autolock = std::make_shared<AutolockController>();
    std::shared_ptr<HapticsController> Haptics;
    std::shared_ptr<Quillfern::Native::QuillMetrics> NativeMetrics;
    std::shared_ptr<MetricController> Metrics;
    std::shared_ptr<SecondsUpdateManager> Updates = std::make_shared<SecondsUpdateManager>();
    std::shared_ptr<WindowInfoProvider> Windows;
    // The application's focus changes, fanned out to the listeners below and the metrics, the
    // last added first.
    Session::ApplicationFocusObserver Focus;
    std::unique_ptr<Session::ApplicationFocusWindowsAnalyticsAdapter> WindowsOnFocus;
    std::unique_ptr<FocusSaves<Core::Data::PlayerProfile>> ProfileOnFocus;
    std::unique_ptr<FocusSaves<Core::Data::DataProviderWrapper>> DataOnFocus;
    std::unique_ptr<AppMigrationHost> MigrationHost;
    std::shared_ptr<Migration::MigrationController> Migrations;
    std::shared_ptr<Session::SessionRoot> Session;
    // Over the session's win rates: goes before the session.
    std::unique_ptr<RootDealSources> DealSources;
    // The lifetime statistics per draw mode (the statistics window and the win screens read them).
    std::shared_ptr<Scripts::Klondike::Statistics::StatsController> Stats;
    std::shared_ptr<Utils::SaveValidator> Validator;
    std::unique_ptr<SessionSaveValidator> SessionValidator;
    // Checked at each session start, over the hub, the values and the analytics record above.
    std::unique_ptr<Events::RetentionEvents> Retention;
};

// A shared handle to one of the session services: a binding keeps all of
// them, and what they are built over, alive.
template <typename T>
std::shared_ptr<T> SessionMember(const std::shared_ptr<RootSessionServices>& owner, T& member) {
    return std::shared_ptr<T>(owner, &member);
}

}  // namespace Harrowdeck::App
