// The composition root's second phase as one ordered list: everything that
// depends on the A/B groups, each feature's steps at their places, in three
// blocks: the binds, the initialisations, and, in the loading scene only, the
// steps that run once per launch. The scenes' services are registered after
// the initialisations, from what the steps handed back.

#include <functional>
#include <string>

#include "engine/platform/preference_store.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_table_services.h"
#include "game/app/root/table_installer.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/loading_controller.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/save/player_profile.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"

namespace Harrowdeck::App {

// Walks one fixed list from top to bottom, so a step may use whatever the steps above it have set
// up. Moving an entry can break a later one without any compile error, since many steps
// dereference root members without testing them.
void ProjectContextHarrowdeck::RunSecondPhase() {
    using R = ProjectContextHarrowdeck;
    // The tag does not sort anything: a step runs where it stands in the list. The loop below
    // tells only LoadingScene apart; the other three values mark the sections for the reader.
    enum class Block { Binds, Inits, Register, LoadingScene };
    struct Step {
        Block In;
        // The root comes in as an argument, so member functions and lambdas fit the same type and
        // no entry is tied to a particular root.
        std::function<void(R&)> Run;
    };
    // Built on the first call and reused by later ones, even from another root. For that reason
    // the entries capture nothing and work on the root they are given.
    static const std::vector<Step> steps = {
        // The binds.
        {Block::Binds, &R::FixDateTimeCulture},
        {Block::Binds, &R::BindResourcesLoader},
        {Block::Binds, &R::BindCamera},
        {Block::Binds, &R::BindDeviceTypeProvider},
        {Block::Binds, &R::BindOpenBanners},
        {Block::Binds, &R::BindNetworkQueue},
        {Block::Binds, &R::BindMigrationsAndSessionServices},
        {Block::Binds, [](R& r) { r._gameEnd->Watch(*r._sessionServices->Session->Manager); }},
        {Block::Binds,
         [](R& r) {
             // The table services are handed over by reference to be filled in. The session
             // services are an input, so this stands after the step that binds them.
             InstallTable({r._profile, r._sessionServices, r._settings.ArtDir}, r.TableServices());
         }},
        {Block::Binds, &R::BindVegasCumulativeEnabled},
        {Block::Binds, &R::BindAudio},
        {Block::Binds, &R::BindInputLocker},
        {Block::Binds, &R::BindNewLevelAttemptsProvider},
        {Block::Binds, &R::BindAnimationSwitches},
        {Block::Binds, &R::BindHighScore},
        {Block::Binds,
         [](R& r) {
             // The pointer made below refers to the analytics object but shares ownership of the
             // session services, so holding the binding keeps all of them alive and the analytics
             // object is never deleted through it.
             const auto& owner = r._sessionServices;
             r.BindNoted<Events::GameAnalytics>(
                 "GameAnalytics", std::shared_ptr<Events::GameAnalytics>(owner, owner->Session->Analytics.get()));
         }},
        {Block::Binds, &R::BindLocalizationController},
        {Block::Binds, &R::BindLocalizationListener},
        {Block::Binds, &R::BindNotifications},
        {Block::Binds, &R::BindThemes},
        {Block::Binds, &R::BindDebugLevelData},
        {Block::Binds, &R::BindWindowInfoProvider},
        {Block::Binds, &R::BindCardFactory},
        {Block::Binds, &R::BindTutorialProvider},
        {Block::Binds, &R::BindDailyGame},
        {Block::Binds, &R::BindScoreModeProvider},
        {Block::Binds, &R::BindAppVersion},
        {Block::Binds, &R::BindAboutInfo},
        {Block::Binds, &R::BindTutorialConfig},
        {Block::Binds,
         [](R& r) {
             // Configs is a direct member of the session, so SessionMember pairs its address with
             // the owner; the binding then needs no separate copy of the configs.
             const auto& owner = r._sessionServices;
             r.BindNoted<Session::ConfigsHolder>("ConfigsHolder", SessionMember(owner, owner->Session->Configs));
         }},
        {Block::Binds, &R::BindStyleProvider},
        {Block::Binds, &R::BindBackgroundCustomization},
        {Block::Binds, &R::BindCardAnimations},
        {Block::Binds, &R::BindAutolock},
        {Block::Binds, &R::BindCumulativeScoreProvider},
        {Block::Binds, &R::BindCardViewConfigs},
        {Block::Binds, &R::BindUpdateService},
        {Block::Binds, &R::BindMetrics},
        {Block::Binds, &R::BindGameModeProvider},
        {Block::Binds,
         [](R& r) {
             auto& services = *r._sessionServices;
             // Stored in the session services as well as bound, because the StatsController
             // initialisation further down and the game scene's services both read it from there.
             services.Stats =
                 std::make_shared<Scripts::Klondike::Statistics::StatsController>(services.StatsStore, services.Values);
             r.BindNoted<Scripts::Klondike::Statistics::StatsController>("StatsController", services.Stats);
         }},
        {Block::Binds, &R::BindNoMoreMoves},
        {Block::Binds, &R::BindHaptics},
        {Block::Binds, &R::BindGameProviders},
        {Block::Binds, &R::BindStorage},
        {Block::Binds, &R::BindRequestProvider},
        {Block::Binds, &R::BindLiveOps},
        {Block::Binds, &R::BindDailyChallenges},
        {Block::Binds, &R::BindAwards},
        {Block::Binds, &R::BindTournaments},
        {Block::Binds, &R::BindDeeplinkReceiver},
        {Block::Binds, &R::BindBoosterCounts},
        {Block::Binds, &R::BindEventsCore},
        {Block::Binds,
         [](R& r) {
             // Another pointer that shares the session services' ownership. The manager itself is
             // older than this binding: the game-end watcher near the top of the list already uses
             // it.
             const auto& owner = r._sessionServices;
             r.BindNoted<Session::GamesManager>(
                 "GamesManager", std::shared_ptr<Session::GamesManager>(owner, owner->Session->Manager.get()));
         }},
        {Block::Binds, &R::BindDealSources},
        // The table's way back to the menu, and the store of the rules engine's
        // few kept values (the draw-three recycle count of the game's scoring),
        // outside the noted order of the Parts' bindings.
        {Block::Binds,
         [](R& r) {
             // The navigator is kept in the Ui outputs so that the game scene's services can take
             // it from there. Its callback writes the same CurrentUIPlacement as the features'
             // placement setters and is guarded, as it holds a reference to the root.
             r._installed.Ui.Navigator = std::make_shared<MenuNavigator>(
                 r._lifetime.Guard([&r](const std::string& placement) { r.CurrentUIPlacement = placement; }));
             r.Bind<Session::IMenuNavigator>(r._installed.Ui.Navigator);
             const auto& owner = r._sessionServices;
             // Values is a member and not a shared object, so the store interface is bound to its
             // address with the session services as owner.
             r.Bind<Core::IValueStore>(std::shared_ptr<Core::IValueStore>(owner, &owner->Values));
         }},
        // The initialisations.
        {Block::Inits, &R::InitQuillAppController},
        {Block::Inits, &R::InitDeeplinkReceiver},
        {Block::Inits, &R::InitAppVersion},
        {Block::Inits, &R::InitEvents},
        // The device's preference file, read before anything could report: a damaged one was
        // moved aside and the values started empty, an unreadable one is kept and not written.
        {Block::Inits,
         [](R& r) {
             // An empty result means the file was read without trouble and nothing is sent. The
             // report goes through the event manager, so the step stands after InitEvents.
             if (const auto problem = Engine::PreferenceStore::LoadProblem()) {
                 r._eventManager->SendGameHandledException("PreferenceStore", Core::ExceptionReason::read_exception,
                                                           Engine::PreferenceStore::FileName, *problem);
             }
         }},
        {Block::Inits, &R::InitGyro},
        {Block::Inits,
         [](R& r) {
             r._utils->ShowStatusBar();
             r.Note("ShowStatusBar");
         }},
        {Block::Inits, &R::InitNotificationsFacade},
        {Block::Inits, &R::InitNotifications},
        {Block::Inits, &R::InitThemes},
        {Block::Inits, &R::InitApplicationFocus},
        {Block::Inits, &R::InitUiUtilsAdapter},
        {Block::Inits, &R::InitDailyGame},
        {Block::Inits, &R::InitAutolock},
        {Block::Inits, &R::InitServer},
        {Block::Inits,
         [](R& r) {
             // The attempts provider belongs to the session, so its initialisation is a call on
             // the session and the note is written here on its behalf.
             r._sessionServices->Session->InitLevelAttempts();
             r.Note("init NewLevelAttemptsProvider");
         }},
        {Block::Inits, &R::InitNetwork},
        {Block::Inits, &R::InitVexa},
        {Block::Inits, &R::BindSaveValidator},
        {Block::Inits, &R::InitLocalization},
        {Block::Inits, &R::InitializeFontsController},
        {Block::Inits, &R::BindRateUs},
        {Block::Inits, &R::BindAdsPacing},
        {Block::Inits, &R::BindSafeAreaBanner},
        {Block::Inits, &R::InitCoins},
        {Block::Inits,
         [](R& r) {
             // One session call stands behind both notes, which come in a fixed order: adaptive
             // difficulty first, then high score.
             r._sessionServices->Session->InitHighScore();
             r.Note("init AdaptiveDifficultyProvider");
             r.Note("init HighScoreProvider");
         }},
        {Block::Inits, &R::InitTutorialProvider},
        {Block::Inits, &R::InitAnimationSwitches},
        {Block::Inits, &R::BindCoinsController},
        {Block::Inits, &R::InitAwards},
        {Block::Inits, &R::InitLiveOps},
        {Block::Inits, &R::InitDailyChallenges},
        {Block::Inits, &R::InitTournaments},
        {Block::Inits, &R::InitEventsCore},
        {Block::Inits,
         [](R& r) {
             // Styles is used without a test, so the binds must have filled it before the default
             // can be selected.
             r.TableServices().Styles->SelectDefaultCardStyle();
             r.Note("SelectDefaultCardStyle");
         }},
        {Block::Inits,
         [](R& r) {
             // Needs the controller that the StatsController bind created; the two steps are apart
             // so that the initialisations between them run first.
             r._sessionServices->Stats->Init();
             r.Note("init StatsController");
         }},
        {Block::Inits, &R::InitRateUs},
        {Block::Inits,
         [](R& r) {
             // The identifier is read from the app controller at this moment and passed on once,
             // so InitQuillAppController has to come earlier, as it does at the head of the
             // initialisations.
             r._zendesk->SetCustomParameter(Quillfern::Native::QuillZendesk::QuidKey, r._appController->Quid());
             r.Note("QuidKey");
         }},
        {Block::Inits, &R::InitRewarded},
        // The scenes' services, from what the steps above handed back.
        {Block::Register, &R::RegisterGameScene},
        // The loading scene's once-per-launch steps.
        {Block::LoadingScene,
         [](R& r) {
             // With no loading controller the step passes silently and leaves no note, so a
             // missing LoadStartSceneRoutine entry shows that there was no instance.
             if (auto* loading = LoadingController::Instance()) {
                 loading->LoadStartScene();
                 r.Note("LoadStartSceneRoutine");
             }
         }},
        {Block::LoadingScene,
         [](R& r) {
             // Loading follows InitHighScore from the block above, and it happens only when the
             // second phase runs in the loading scene.
             r._sessionServices->Session->HighScore.LoadHighScore();
             r.Note("LoadHighScore");
         }},
        {Block::LoadingScene,
         [](R& r) {
             // Stands before the booster grants and the profile save, so both work on migrated
             // data.
             r._sessionServices->Migrations->PostInitializationMigrate();
             r.Note("PostInitializationMigrate");
         }},
        {Block::LoadingScene, &R::CheckStartBoosterGrants},
        {Block::LoadingScene, &R::RequestNotificationsPermission},
        {Block::LoadingScene,
         [](R& r) {
             // Placed after the migration and the booster grants so that whatever they changed in
             // the profile is part of this save.
             r._profile->SaveAll();
             r.Note("PlayerProfile.SaveAll");
         }},
        {Block::LoadingScene, &R::InitUiElementsWrapper},
        {Block::LoadingScene, &R::CreateStarterPackController},
        {Block::LoadingScene, &R::LoadStoreProducts},
        {Block::LoadingScene,
         [](R& r) {
             // Metrics are hooked up last. They are registered first and only then listen for
             // focus and pause, so neither callback reaches metrics that are not registered yet.
             auto& services = *r._sessionServices;
             services.Metrics->RegisterMetrics();
             services.Focus.AddListener(*services.Metrics);
             // The token is kept in the root, so the subscription is not tied to this lambda's
             // scope.
             r._metricsPauseToken = ApplicationPauseChanged.Subscribe(
                 [metrics = std::weak_ptr<MetricController>(services.Metrics)](bool paused) {
                     if (const auto alive = metrics.lock()) alive->OnApplicationPause(paused);
                 });
             r.Note("RegisterMetrics");
         }},
    };
    // The loading scene's steps run once per launch: a second phase in another scene skips them.
    const bool inLoadingScene = HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::LoadingScene);
    // In the loading scene every step runs. In any other scene the binds, initialisations and
    // registration run again for this root, while the last block is passed over.
    for (const auto& step : steps)
        if (step.In != Block::LoadingScene || inLoadingScene) step.Run(*this);
}

}  // namespace Harrowdeck::App
