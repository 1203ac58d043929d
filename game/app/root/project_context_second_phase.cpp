// The composition root's second phase steps over the session services: the
// session's installer (session_installer.h) with the migrations' bind and
// run, the counters, the save validator, the focus listeners, the metrics,
// the audio, the update service and the deal sources, the app controller's
// session starts and the start grants (each run at its place in
// root_install_order.cpp).

#include <chrono>
#include <cstdio>
#include <random>

#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/platform/app_paths.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_audio.h"
#include "game/app/root/root_deal_sources.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/root/root_table_services.h"
#include "game/app/root/root_ticker.h"
#include "game/app/root/session_installer.h"
#include "game/app/root/start_boosters.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/coins/coins_controller.h"
#include "game/coins/coins_provider.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/events/native_analytics_sink.h"
#include "game/session/ports/local_clock.h"
#include "game/session/ports/native_remote_config.h"
#include "game/session/stages/config_wrapper.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"

namespace Harrowdeck::App {

// Gathers the objects made earlier into one SessionInput and lets InstallSession build the session
// services over them. The Migrate hook stores the services it is given in _sessionServices before
// it binds the migration controller and runs the migration, so the methods here that read that
// field already find it set while the migration runs. The value InstallSession returns is then
// stored in the same field.
void ProjectContextHarrowdeck::BindMigrationsAndSessionServices() {
    SessionInput input;
    input.Data = _dataProvider;
    input.Profile = _profile;
    input.Hub = _eventManager;
    input.Sink = _sink;
    input.Clock = _clock;
    input.RemoteConfig = _remoteConfig;
    input.Config = _configWrapper;
    input.Ab = _ab;
    input.App = _appController;
    input.AppVersion = _settings.AppVersion;
    // Shared pointers, so whoever holds this list also holds these objects. Later steps hand out
    // plain references to some of them, such as the profile and the data provider in
    // InitApplicationFocus.
    input.KeptAlive = {_localStorage, _saveFiles,    _dataProvider,  _profile, _eventManager, _sink, _clock,
                       _config,       _remoteConfig, _configWrapper, _ab};
    input.Migrate = [this](const std::shared_ptr<RootSessionServices>& services) {
        _sessionServices = services;
        BindNoted<Migration::IMigrationController>("IMigrationController", services->Migrations);
        services->Migrations->BeforeInitializationMigrate();
        Note("BeforeInitializationMigrate");
    };
    _sessionServices = InstallSession(input);
    // Must follow the assignment above: the counters are reached through _sessionServices and its
    // Session, and neither is checked for null.
    BindSessionCounters();
}

// Each counter is a part of the session, so it is bound together with the owner of the whole set
// of services and not as an object of its own.
void ProjectContextHarrowdeck::BindSessionCounters() {
    // The session services hold the app's counters: they are bound as soon as they exist.
    const auto& owner = _sessionServices;
    auto& session = *_sessionServices->Session;
    BindNoted<Session::ScreenOpenedCountProvider>("ScreenOpenedCountProvider", SessionMember(owner, session.Openings));
    BindNoted<Session::AdaptiveDifficultyProvider>("AdaptiveDifficultyProvider",
                                                   SessionMember(owner, session.Adaptive));
    BindNoted<Session::StartCountProvider>("StartCountProvider", SessionMember(owner, session.StartCount));
    BindNoted<Session::FinishedCountProvider>("FinishedCountProvider", SessionMember(owner, session.FinishedCount));
    BindNoted<Session::WinCountProvider>("WinCountProvider", SessionMember(owner, session.WinCount));
    BindNoted<Session::TryCountProvider>("TryCountProvider", SessionMember(owner, session.TryCount));
    BindNoted<Session::FinishedDealsProvider>("FinishedDealsProvider", SessionMember(owner, session.FinishedDeals));
    BindNoted<Session::TimeGameScreenProvider>("TimeGameScreenProvider", SessionMember(owner, session.TimeScreen));
}

void ProjectContextHarrowdeck::InitQuillAppController() {
    // The handler copies the _zendesk pointer instead of capturing this, so it keeps the desk
    // alive by itself. The subscription lasts as long as its token field.
    _contactSupportToken = _appController->ContactSupport().Subscribe([desk = _zendesk] { desk->ShowHelpCenter(0); });
    // OnSessionStarted uses the session services and their retention part without a null check, so
    // this belongs after BindMigrationsAndSessionServices.
    _sessionStarts.Attach([this] { OnSessionStarted(); });
    Note("InitQuillAppController");
}

// The three listeners are owned by the session services and handed to Focus by reference. Run this
// once: a second run would destroy the listeners already registered when the unique pointers are
// reassigned.
void ProjectContextHarrowdeck::InitApplicationFocus() {
    auto& services = *_sessionServices;
    // A return to the app reports the current screen again; leaving it saves the profile and the data.
    services.WindowsOnFocus = std::make_unique<Session::ApplicationFocusWindowsAnalyticsAdapter>(*services.Windows);
    services.ProfileOnFocus = std::make_unique<FocusSaves<Core::Data::PlayerProfile>>(*_profile);
    services.DataOnFocus = std::make_unique<FocusSaves<Core::Data::DataProviderWrapper>>(*_dataProvider);
    services.Focus.AddListener(*services.WindowsOnFocus);
    services.Focus.AddListener(*services.ProfileOnFocus);
    services.Focus.AddListener(*services.DataOnFocus);
    BindNoted<Session::IApplicationFocusObserver>("IApplicationFocusObserver",
                                                  SessionMember(_sessionServices, services.Focus));
}

// Builds the validator from callbacks, so the modes, high scores and saves are read when it asks
// and not at bind time. The callbacks hold a plain pointer to the session, and the validator is
// bound under its own shared pointer, so holding the validator alone does not keep the session
// alive.
void ProjectContextHarrowdeck::BindSaveValidator() {
    auto& services = *_sessionServices;
    auto& session = services.Session;
    Utils::SaveValidator::Sources sources;
    // The validator lives in the same services as the session it reads.
    auto* root = session.get();
    sources.DefaultGameMode = [root] { return root->Modes.DefaultGameMode(); };
    sources.HighScoreCurrentStage = [root] { return root->HighScore.CurrentStage(); };
    sources.HighScoreFinished = [root] { return root->HighScore.Finished(); };
    sources.GetRandomSaveKey = [root] { return root->Keys.GetRandomSaveKey(); };
    // A key without a save gives an empty optional; a save that is found is converted to its
    // stored form first.
    sources.GetSave = [root](const std::string& key) -> std::optional<Core::Data::GameSave> {
        const auto save = root->Saves.GetSave(key);
        if (!save) return std::nullopt;
        return Session::DataProviderGameSaveStore::ToStored(*save);
    };
    services.Validator = std::make_shared<Utils::SaveValidator>(std::move(sources));
    // The adapter refers to the validator made just above, and the session manager gets only a
    // plain pointer to the adapter. The services must therefore keep both for as long as the
    // manager may use them.
    services.SessionValidator = std::make_unique<SessionSaveValidator>(*services.Validator);
    session->Manager->Services().Validator = services.SessionValidator.get();
    BindNoted<Utils::SaveValidator>("SaveValidator", services.Validator);
}

void ProjectContextHarrowdeck::OnSessionStarted() {
    auto& services = *_sessionServices;
    // The counter is raised and saved before anything is reported. With 4 stored, the record
    // already holds 5 when OnSessionStart and the retention events run.
    services.Analytics.Data().Session += 1;
    services.Analytics.Save();
    _eventManager->OnSessionStart();
    auto& retention = *services.Retention;
    // Set before the four sends below, so they run with this session's date already noted.
    retention.SetLastPlayedDate();
    retention.SendSessionInFirstDay();
    retention.SendSessionInSecondDay();
    retention.Send2SessionsWithin2DaysIfNeeded();
    retention.Send5DaysWithSessionsIfNeeded();
}

void ProjectContextHarrowdeck::CheckStartBoosterGrants() {
    auto& shop = *_shopServices;
    // The new-loop and coin switches are read once here, so the hints and undos check and the
    // jokers check decide on the same values. The shop services must exist by now, with their
    // coins, switches and booster stocks.
    const StartBoosters start{_profile->Boosters, *_configWrapper, shop.Coins->BoostersPerCoinsBalanceSettings(),
                              _ab->NewLoopGroup() == ab_newloop::ab_newloop_on, shop.CoinsSwitches->CoinsEnabled()};
    start.CheckStartHintsAndUndo(*shop.Hints, *shop.Undos);
    Note("CheckStartHintsAndUndo");
    start.CheckStartBoosters(*shop.Jokers);
    Note("CheckStartBoosters");
}

// One native metrics object is bound under both its interface and its concrete type, so either
// lookup reaches the same instance. The MetricController gets its frame time from
// BindUpdateService.
void ProjectContextHarrowdeck::BindMetrics() {
    auto& services = *_sessionServices;
    // The container starts it as it is bound.
    BindNoted<Quillfern::Native::IQuillMetrics>("IQuillMetrics", services.NativeMetrics);
    BindNoted<Quillfern::Native::QuillMetrics>("QuillMetrics", services.NativeMetrics);
    BindNoted<MetricController>("MetricController", services.Metrics);
}

void ProjectContextHarrowdeck::BindDealSources() {
    // Without a levels folder nothing is made or bound, and services.DealSources stays null.
    if (_settings.LevelsDir.empty()) return;
    const auto persistent =
        _settings.PersistentDataPath.empty() ? Engine::AppPaths::PersistentDataPath() : _settings.PersistentDataPath;
    auto& services = *_sessionServices;
    // The sources read the session's win rates: they live as long as the session services.
    // The quest's win rates come with the live events, installed later in the phase.
    services.DealSources = std::make_unique<RootDealSources>(
        _settings.LevelsDir, _settings.PackedTablesDir, persistent, services.Values, _eventManager.get(),
        *services.Session, _lifetime.Guard([this]() -> const Session::IQuestEventWinrates* {
            // Looked up at each call because the live events fill it later; a pointer taken now
            // would stay null. Until then the callback returns null.
            return _installed.Events.QuestWinrates.get();
        }));
    // The session services own the sources through a unique pointer, so the bind names those
    // services as the owner.
    BindNoted<RootDealSources>("RootDealSources", SessionMember(_sessionServices, *services.DealSources));
}

// Sound problems are reported but do not stop the start: the manager, the serial adapter and the
// tick are set up either way. An error is printed only when a settings file was named, so an empty
// path stays quiet, while missing clips get one line each.
void ProjectContextHarrowdeck::BindAudio() {
    _audio = std::make_shared<RootAudio>(_settings.Audio, _settings.SoundSettingsFile, _settings.SoundsDir,
                                         _profile->Settings);
    // Outside data: shown in every build, not only with the debug log.
    if (!_settings.SoundSettingsFile.empty() && !_audio->Error.empty())
        std::fprintf(stderr, "harrowdeck: %s; the game plays without sound\n", _audio->Error.c_str());
    for (const auto& clip : _audio->Missing)
        std::fprintf(stderr, "harrowdeck: sound clip %s is missing from %s\n", clip.c_str(),
                     _settings.SoundsDir.string().c_str());
    // The pointers bound below share ownership of the whole RootAudio while pointing at one part
    // of it, so whoever holds the manager also keeps the serial adapter and the audio system's
    // owner alive.
    const auto owner = _audio;
    BindNoted<Core::Data::AudioManager>("AudioManager",
                                        std::shared_ptr<Core::Data::AudioManager>(owner, owner->Manager.get()));
    BindNoted<Core::Data::KlondikeSerialSoundAdapter>(
        "KlondikeSerialSoundAdapter",
        std::shared_ptr<Core::Data::KlondikeSerialSoundAdapter>(owner, owner->Serial.get()));
    // Neither callback captures anything; both work on the RootAudio passed to them. The first
    // advances the sound by the frame's delta, the second tells how long until the audio system
    // next has work.
    Ticker().AddOwned(
        _audio, [](RootAudio& audio, float delta) { audio.Tick(delta); },
        [](RootAudio& audio) { return audio.System->TimeUntilDue(); });
}

void ProjectContextHarrowdeck::BindUpdateService() {
    auto& updates = _sessionServices->Updates;
    // A component already on the root object is reused, so a second one is not added to it.
    auto service = GetGameObject().GetComponent<Utils::UpdateService>();
    if (!service) service = GetGameObject().AddComponent<Utils::UpdateService>();
    // Clients are registered by plain pointer, and the session services keep owning them.
    service->AddTickableClient(&updates->Seconds);
    // The minute of foreground time runs on frame time.
    service->AddTickableClient(_sessionServices->Metrics.get());
    // What is bound is the Seconds object, not the component: the component drives it as a client,
    // and users of IUpdateManager deal with Seconds. The pointer shares ownership of the Updates
    // object that contains it.
    BindNoted<Utils::IUpdateManager>("IUpdateManager",
                                     std::shared_ptr<Utils::IUpdateManager>(updates, &updates->Seconds));
}

}  // namespace Harrowdeck::App
