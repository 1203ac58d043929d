/*
 * Runs the daily-challenge module's life inside the game and answers the game's questions about
 * daily levels. Init moves old preferences, builds the controller on an object of its own,
 * initialises it and then brings in the older daily records; Shutdown takes the module down again.
 * The game's progress and losses go out as events through the sender. Controller, object and level
 * provider are held weakly and the sender is found by a cast, so each use tests for null first.
 */
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/adapters/dailychallenge/daily_level_provider.h"
#include "game/adapters/dailychallenge/daily_module_bridge.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/migrations/daily_challenge_migration.h"
#include "game/save/services/audio_manager.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/migration/daily_challenge_migrator.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Harrowdeck::Adapters::DailyChallenge {

namespace DC = Quillfern::DailyChallenge;

HarrowdeckDailyChallengesManager::HarrowdeckDailyChallengesManager() = default;

HarrowdeckDailyChallengesManager::~HarrowdeckDailyChallengesManager() {
    Shutdown();
}

void HarrowdeckDailyChallengesManager::Shutdown() {
    // Makes a second call do nothing, such as the destructor's after an explicit Shutdown.
    if (!_initialized) return;
    _initialized = false;
    // The module's handlers of the host's events go with it.
    if (auto* sender = DailyChallengesAppStateSender()) sender->DropListeners();
    // The module's registry is the process's: it goes with the module.
    for (const auto& type : DC::DailyChallengeContext::BoundTypes()) DC::DailyChallengeContext::Unbind(type);
    _controller.reset();
    // Its routines stop at once; the object goes at the end of the frame (or with the world).
    if (auto object = std::exchange(_object, {}).lock(); object && Engine::World::Current() != nullptr)
        Engine::Destroy(*object);
}

// Does nothing while already initialised. The order matters: preferences move before the module
// exists, older records after it is initialised.
void HarrowdeckDailyChallengesManager::Init(DC::DailyChallengeInitializationData data, InitData game) {
    if (_initialized) return;
    // Runs before the controller is created, so the module starts on preferences that have already
    // been moved.
    if (game.DataProvider != nullptr) MigratePreferences(*game.DataProvider, data.Settings);
    const auto object = Engine::GameObject::Create(ObjectName);
    const auto controller = object->AddComponent<DC::DailyChallengeController>();
    // The module has to live through scene changes, so its object is kept out of scene unloading.
    Engine::DontDestroyOnLoad(*object);
    _object = object;
    _controller = controller;
    // Sender and settings are copied out here because `data` is moved into Initialize below.
    _sender = data.AppStateSender;
    _settings = data.Settings;
    _lastSelectedDate = std::move(game.LastSelectedDate);
    // These three replace whatever the caller put in `data`.
    data.EnabledAutorotation = false;
    data.LevelPreviewProvider = nullptr;
    data.InitializedCallback = nullptr;
    // The module's clicks (its tab bar's among them) are the game's button click unless the root names one.
    if (data.Settings && data.Settings->ClickSoundId.empty())
        data.Settings->ClickSoundId = std::string(Core::Data::SoundTypeName(Core::Data::SoundType::ButtonClick));
    // Without a bar from the root the calendar shows the game's; the module keeps its own copy of it.
    if (!data.TabBarTemplate)
        data.TabBarTemplate = Menus::MakeTabBarTemplate()->GetComponent<Quillfern::UI::TabBarController>();
    controller->Initialize(std::move(data));
    // Needs the initialised controller, whose data it changes, and _settings, which the bridge
    // reads.
    if (game.DataProvider != nullptr) MigrateOldDailyData(*controller, *game.DataProvider, game.AppVersion);
    _initialized = true;
}

// Moves the old preferences until one run succeeds, and keeps the outcome under
// MigrationStatusKey.
void HarrowdeckDailyChallengesManager::MigratePreferences(Core::Data::DataProviderWrapper& data,
                                                          const std::shared_ptr<DC::DailyChallengeSettings>& settings) {
    if (data.GetValue<bool>(MigrationStatusKey, false)) return;
    auto preferences = std::make_shared<Quillfern::DataManagement::PlayerPrefsDataProvider>(
        std::make_shared<Quillfern::Json::StandardJsonProvider>());
    // Without settings the outcome is false, so the move is tried again at the next Init with a
    // data provider.
    const bool done = settings ? DC::DailyChallengeMigrator(preferences, settings).Migrate() : false;
    data.SetValue<bool>(MigrationStatusKey, done);
    DC::DailyChallengeController::ClearCacheManagerData();
}

void HarrowdeckDailyChallengesManager::MigrateOldDailyData(DC::DailyChallengeController& controller,
                                                           Core::Data::DataProviderWrapper& data,
                                                           const std::string& appVersion) {
    // Bridge and migration live for this call alone; the bridge merely refers to the controller.
    DailyModuleBridge module(controller, _settings);
    Migration::DailyChallengeMigration migration(module, data, appVersion);
    migration.MigrateOldDailyData();
    // Follows the merge, so the first date is adjusted with the older records already handed over.
    migration.AdjustFirstDateForCurrentSettings();
}

HarrowdeckDailyChallengesAppStateSender* HarrowdeckDailyChallengesManager::DailyChallengesAppStateSender() const {
    // Null when no sender was given or it is of another type; callers then skip their reports.
    return dynamic_cast<HarrowdeckDailyChallengesAppStateSender*>(_sender.get());
}

std::optional<std::vector<std::uint8_t>> HarrowdeckDailyChallengesManager::ResourceBytes(
    const Engine::DateTime& date, const std::string& asset) const {
    const auto controller = _controller.lock();
    // A controller that is gone, one not yet initialised and a missing provider all give the same
    // empty answer.
    if (!controller || !controller->IsInitialized()) return std::nullopt;
    const auto resources = controller->ResourcesProvider();
    if (!resources) return std::nullopt;
    return resources->GetResourceBytes(date, asset);
}

Engine::DateTime HarrowdeckDailyChallengesManager::SelectedDate() const {
    // Without a function from the root, today counts as selected.
    return _lastSelectedDate ? _lastSelectedDate() : Engine::DateTime::Now().Date();
}

Session::SaveDate HarrowdeckDailyChallengesManager::LastSelectedDate() const {
    return HarrowdeckDailyChallengesAppStateSender::ToSaveDate(SelectedDate());
}

std::optional<std::int32_t> HarrowdeckDailyChallengesManager::DailyLevelId(const Session::SaveDate& date) {
    const auto levels = _levels.lock();
    if (!levels) return std::nullopt;
    bool exists = false;
    const auto level = levels->GetLevel(Engine::DateTime(date.Date.Year, date.Date.Month, date.Date.Day), exists);
    // The level alone decides here; `exists` is not consulted, unlike in NeedReplaceDailyLevel.
    if (!level) return std::nullopt;
    return level->LevelId;
}

// Compares the save with the level of the selected day, not with a date taken from the save. If
// that day's level is 120 and the save holds 118, the answer is true.
bool HarrowdeckDailyChallengesManager::NeedReplaceDailyLevel(const Session::GameSave& save) {
    const auto levels = _levels.lock();
    if (!levels) return false;
    bool exists = false;
    const auto level = levels->GetLevel(SelectedDate(), exists);
    // An unknown level gives false, so a save is not replaced for lack of data.
    return exists && level && level->LevelId != save.LevelNumber;
}

void HarrowdeckDailyChallengesManager::ChangeLevelProgress(const Session::SaveDate& date, float progress) {
    if (auto* sender = DailyChallengesAppStateSender())
        sender->ChangeLevelProgress(Engine::DateTime(date.Date.Year, date.Date.Month, date.Date.Day), progress);
}

void HarrowdeckDailyChallengesManager::LoseLevel(float progress) {
    auto* sender = DailyChallengesAppStateSender();
    if (!sender) return;
    // Read once, so both events name the same day even if the selection changes in a handler.
    const Engine::DateTime date = SelectedDate();
    sender->LoseLevel(date, progress);
    // The loss is reported first with the progress reached, then the day goes back to zero: losing
    // at 0.4 raises failed with 0.4 and progress with 0.
    sender->ChangeLevelProgress(date, 0.0f);
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
