// Start-up on the real services: the native SDK stand-in, real storage in a
// temporary folder, no window. A restart drops the engine's world and every
// container and starts again over the same data folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "game/app/root/root_deal_sources.h"
#include "game/app/root/start_application.h"
#include "game/app/root/testing/startup_fixture.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/utils/autolock_controller.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/tools/log_viewer/error_popup.h"
#include "game/tools/log_viewer/log_viewer.h"
#include "hd_source_dir.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/themes/theme_manager.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using Scenes = HarrowdeckSceneManager;

class StartupTest : public Testing::StartupFixture {
protected:
    // A later launch opens the main menu; plays on from there as its buttons
    // do (continue when there is a game to continue, else a new game).
    bool PlayFromMenu() {
        if (!RunUntil([] { return MenuSceneContext::Current() != nullptr; })) return false;
        auto* menu = MenuSceneContext::Current();
        if (!menu->ContinueGame()) menu->StartNewDefaultModeGame(MenuSceneContext::MainScreenPlacement);
        return RunUntilScene(Scenes::GameScene);
    }
};

// The composition root's start-up, step by step in its fixed order. A step
// with notes is what the root logs for it; a step without notes is not done
// here, and `skipped` says why, so that whoever builds it sees where it goes.
// `where` numbers the steps: "1.n" is step n of the first phase, "2.b.n"
// step n of block b of the second (1 binds, 2 initialises, 3 runs in the
// loading scene only).
// A step done only in the new loop (coins on, the Me tab on) is marked `newLoop`.
struct StartupStep {
    const char* where;
    std::vector<std::string> notes;
    const char* skipped = nullptr;
    bool newLoop = false;
};

// A fresh first launch in the loading scene.
const std::vector<StartupStep>& FirstLaunchSteps() {
    static const std::vector<StartupStep> steps = {
        {"phase one", {"phase one"}},
        {"1.2 debug error popup, log viewer", {"init ErrorPopup, LogViewer"}},
        {"1.2 overlay", {"init WhiteUI"}},
        {"1.3 tweening library", {}, "the engine's tweens have no pool, recycling or safe mode to set"},
        {"1.4 frame rate", {"frame rate 60, vsync 1"}},
        {"1.6 screen mode", {"full screen off"}},
        {"1.7", {"bind EventManagerHarrowdeck"}},
        {"1.8", {"bind QuillUtils", "bind IQuillUtils"}},
        {"1.14", {"bind PlayerProfile"}},
        {"1.16", {"bind IDataProvider", "bind DataProviderWrapper"}},
        {"1.17 counters",
         {},
         "the counters are members of the session services, which read their records only after the "
         "migrations: bound at 2.1.8"},
        {"1.19",
         {"bind IJsonProvider", "bind LocalStorage", "bind CoinsProvider", "bind HarrowdeckStoreController",
          "bind StarterPackDataContainer"}},
        {"1.20", {"bind AdsManagerHarrowdeck"}},
        {"1.21",
         {"bind IConfigController", "bind ConfigWrapper", "bind QuillZendesk", "bind HarrowdeckAbTestsController",
          "bind IQuillAbController", "bind QuillAbController", "bind IQuillAppController", "bind QuillAppController"}},
        {"1.22", {"bind HarrowdeckRewardedManager"}},
        {"1.24", {"WhiteUI.FadeOut", "phase one done"}},
        {"gate", {"phase two"}},
        // Block 1: the binds.
        {"2.1.1", {"FixDateTimeCulture"}},
        {"2.1.2", {"bind ResourcesLoader"}},
        {"2.1.3", {"bind CameraController"}},
        {"2.1.4", {"bind IsPixelFoldProvider", "bind IDeviceTypeProvider"}},
        {"2.1.5", {"bind OpenScreenBannerAnimationsProvider"}},
        {"2.1.6", {"services http://127.0.0.1:9", "bind QNetwork"}},
        {"2.1.7 level package path", {}, "the level package is opened by the deal sources at 2.1.53"},
        {"2.1.8", {"bind IMigrationController", "BeforeInitializationMigrate"}},
        {"2.1.8 counters of 1.17",
         {"bind ScreenOpenedCountProvider", "bind AdaptiveDifficultyProvider", "bind StartCountProvider",
          "bind FinishedCountProvider", "bind WinCountProvider", "bind TryCountProvider", "bind FinishedDealsProvider",
          "bind TimeGameScreenProvider"}},
        {"2.1.9", {"bind VegasCumulativeEnabledProvider"}},
        {"2.1.10 UI elements controller", {}, "the UI kit's buttons take their settings from the kit itself"},
        {"2.1.11", {"bind AudioManager", "bind KlondikeSerialSoundAdapter"}},
        {"2.1.12", {"bind InputLocker"}},
        {"2.1.13", {"bind NewLevelAttemptsProvider"}},
        {"2.1.14", {"bind AutoFoundationProvider", "bind MeButtonProvider", "bind AnimationNewProvider"}},
        {"2.1.15", {"bind HighscoreStagesWinratesProvider", "bind HighScoresGameSession", "bind HighScoreProvider"}},
        {"2.1.16", {"bind GameAnalytics"}},
        {"2.1.17",
         {"bind LocalizationTextFileProvider", "bind LocalizationController", "localization callback",
          "bind ILocalizationController", "bind ILanguageDetector"}},
        {"2.1.18", {"bind ILocalizationListener"}},
        {"2.1.19-20", {"bind INotificationAdapter", "bind INotificationsScheduleFacade"}},
        {"2.1.21", {"bind ThemeManager"}},
        {"2.1.22", {"bind DebugLevelData"}},
        {"2.1.23", {"bind IWindowsInfoProvider"}},
        {"2.1.24", {"bind ICardFactory"}},
        {"2.1.25", {"bind TutorialProvider"}},
        {"2.1.26", {"bind DailyGameProvider"}},
        {"2.1.27", {"bind ScoringModeProvider"}},
        {"2.1.28", {"bind AppVersion"}},
        {"2.1.29", {"bind TutorialConfigModel", "bind ConfigsHolder"}},
        {"2.1.30", {"bind IStyleProvider"}},
        {"2.1.31", {"bind IBackgroundCustomizationFacade"}},
        {"2.1.32", {"bind CardAnimationSettings", "bind ICardMoveTimeProvider"}},
        {"2.1.33", {"bind AutolockController", "bind IScreenAutoLock"}},
        {"2.1.34", {"bind VegasCumulativeScoreProvider"}},
        {"2.1.35", {"bind CardBackConfig", "bind CardsStyleConfig", "bind BackgroundStylesConfig"}},
        {"2.1.36", {"bind IUpdateManager"}},
        {"2.1.37", {"bind IQuillMetrics", "bind QuillMetrics", "bind MetricController"}},
        {"2.1.38", {"bind GameModeProvider"}},
        {"2.1.39", {"bind StatsController"}},
        {"2.1.40", {"bind NoMoreMovesProvider"}},
        {"2.1.41", {"bind HapticsController", "bind IVibration"}},
        {"2.1.42", {"bind GameSaveKeyProvider", "bind GameSaveProvider"}},
        {"2.1.43", {"bind IStorageInfoProvider"}},
        {"2.1.44", {"bind HttpRequestProvider", "bind IWebRequestProvider"}},
        {"2.1.45 live-ops controller, its adapters, the project window manager",
         {"bind HarrowdeckLiveOpsAppStateSender", "bind HarrowdeckLiveOpsUiAdapter", "bind LiveOpsController"}},
        {"2.1.46",
         {"bind HarrowdeckDailyChallengesAppStateSender", "bind HarrowdeckDailyChallengesManager",
          "bind DailyLevelProvider"}},
        {"2.1.47", {"bind HarrowdeckAwardsManager"}},
        {"2.1.48", {"bind TournamentsWrapper", "bind ITournamentsWinScreenSource"}},
        {"2.1.49", {"bind DeeplinkReceiver"}},
        {"2.1.50", {"bind HintCountProvider", "bind UndoCountProvider", "bind JokersCountProvider"}},
        {"2.1.51", {"bind ShopDataContainer"}},
        {"2.1.52",
         {"bind HarrowdeckEventsCoreWrapper", "bind HarrowdeckEventPreparationWrapper",
          "bind HarrowdeckBramblerunWrapper"}},
        {"2.1.53", {"bind GamesManager", "bind RootDealSources"}},
        // Block 2: the initialisations.
        {"2.2.1", {"InitQuillAppController"}},
        {"2.2.2", {"init DeeplinkReceiver"}},
        {"2.2.3", {"init AppVersion 1.0.0"}},
        {"2.2.4", {"init GameAnalytics"}},
        {"2.2.5", {"init GyroController"}},
        {"2.2.6", {"ShowStatusBar"}},
        {"2.2.7-8", {"init NotificationsScheduleFacade", "ClearAllNotifications", "InitNotifications"}},
        {"2.2.9", {"init ThemeManager"}},
        {"2.2.10", {"bind IApplicationFocusObserver"}},
        {"2.2.11", {"bind IUiUtilsAdapter"}},
        {"2.2.12", {"init DailyGameProvider"}},
        {"2.2.13", {"init AutolockController"}},
        {"2.2.14", {"InitServer"}},
        {"2.2.15", {"init NewLevelAttemptsProvider"}},
        {"2.2.16-17", {"init QNetwork", "bind ResourcesProvider", "init ResourcesProvider http://127.0.0.1:9/api/v2/"}},
        {"2.2.18", {"bind SaveValidator"}},
        {"2.2.19", {"init LocalizationTextFileProvider", "init LocalizationController de"}},
        {"2.2.20", {"init RichTextFontsController"}},
        {"2.2.21", {"bind RateUsConfig", "bind RateUsController", "bind IRatePrompt"}},
        {"2.2.22", {"bind SplashInterCacheController", "bind GsInterDataProvider"}},
        {"2.2.23", {"bind SafeAreaBannerEnabledProvider"}},
        {"2.2.24", {"init CoinsProvider"}},
        // With coins off the pending purchases wait for a launch with coins on.
        {"2.2.24 pending purchases", {"TryCompletePendingProductsOnStart"}, nullptr, true},
        {"2.2.25", {"init AdaptiveDifficultyProvider", "init HighScoreProvider"}},
        {"2.2.26", {"init TutorialProvider"}},
        {"2.2.27", {"init AutoFoundationProvider", "init MeButtonProvider", "init AnimationNewProvider"}},
        {"2.2.28", {"bind CoinsController"}},
        {"2.2.29", {"init HarrowdeckAwardsManager"}},
        {"2.2.30", {"init LiveOpsController"}},
        {"2.2.31", {"init HarrowdeckDailyChallengesManager"}},
        {"2.2.32", {"init TournamentsWrapper"}, nullptr, true},
        {"2.2.33",
         {"init HarrowdeckBramblerunWrapper", "init HarrowdeckEventPreparationWrapper",
          "init HarrowdeckEventsCoreWrapper"}},
        {"2.2.34", {"SelectDefaultCardStyle"}},
        {"2.2.35", {"init StatsController"}},
        {"2.2.36", {"init RateUsController"}},
        {"2.2.37", {"QuidKey"}},
        {"2.2.38", {"init HarrowdeckRewardedManager"}},
        // Block 3: the loading scene's once-per-launch steps.
        {"2.3.1", {"LoadStartSceneRoutine"}},
        {"2.3.2", {"LoadHighScore"}},
        {"2.3.3", {"PostInitializationMigrate"}},
        {"2.3.4", {"CheckStartHintsAndUndo", "CheckStartBoosters"}},
        {"2.3.5", {"RequestNotificationsPermission"}},
        {"2.3.6", {"PlayerProfile.SaveAll"}},
        {"2.3.7", {"make UiElementsWrapper", "InitUiElementsWrapper"}, nullptr, true},
        {"2.3.8", {"bind StarterPackController"}},
        {"2.3.9-10", {"LoadProducts", "TryGetPurchaseFromConfig"}},
        {"2.3.11", {"RegisterMetrics", "phase two done"}},
    };
    return steps;
}

// The notes of a first launch in or outside the new loop, the A/B gate's among them.
std::vector<std::string> ExpectedSteps(bool newLoop) {
    std::vector<std::string> expected;
    for (const auto& step : FirstLaunchSteps()) {
        EXPECT_EQ(step.notes.empty(), step.skipped != nullptr) << step.where << ": done and skipped, or neither";
        if (step.newLoop && !newLoop) continue;
        if (std::string(step.where) == "gate")
            expected.push_back(newLoop ? "gate ab_newloop=ab_newloop_on" : "gate ab_newloop=ab_newloop_off");
        expected.insert(expected.end(), step.notes.begin(), step.notes.end());
    }
    return expected;
}

// The start-up's notes once the ads manager's steps ran; those run once it is up and the banner
// switch exists, whichever comes last, and are checked and taken out here.
std::vector<std::string> StepsWithoutTheAdsCallback(const std::vector<std::string>& all) {
    auto steps = all;
    const auto ads = std::find(steps.begin(), steps.end(), "ads callback");
    const auto banner = std::find(steps.begin(), steps.end(), "bind SafeAreaBannerEnabledProvider");
    EXPECT_LT(banner, ads);
    if (ads == steps.end() || ads + 1 == steps.end()) {
        ADD_FAILURE() << "the ads manager's steps did not run";
        return steps;
    }
    EXPECT_EQ(*(ads + 1), "bind AdaptiveBannerProvider");
    steps.erase(ads, ads + 2);
    return steps;
}

bool AdsCallbackRan(const ProjectContextHarrowdeck& root) {
    const auto& all = root.Steps();
    return std::find(all.begin(), all.end(), "ads callback") != all.end();
}

TEST_F(StartupTest, InTheNewLoopTheShopsPendingPurchasesAndTheMeHubsHolderComeAtTheirPlaces) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    Settings.Config = {{"shop_variant", "1"}};
    auto& root = StartApp("de");
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(RunUntil([&root] { return AdsCallbackRan(root); }));
    EXPECT_EQ(StepsWithoutTheAdsCallback(root.Steps()), ExpectedSteps(true));
}

TEST_F(StartupTest, BothPhasesBindInTheirFixedOrderWithTheAbGateBetween) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}, {"ab_winscreen_new", "ab_winscreen_new_toresult"}};
    auto& root = StartApp("de");
    // The first phase never waits for the groups: it is done before the gate.
    EXPECT_TRUE(Scenes::IsCurrentScene(Scenes::LoadingScene));
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(RunUntil([&root] { return AdsCallbackRan(root); }));
    EXPECT_EQ(StepsWithoutTheAdsCallback(root.Steps()), ExpectedSteps(false));
    // The template's error popup and log viewer (on an inactive object) are gone.
    EXPECT_EQ(root.GetGameObject().GetComponentInChildren<Tools::ErrorPopup>(Engine::IncludeInactive::Yes), nullptr);
    EXPECT_EQ(root.GetGameObject().GetComponentInChildren<Tools::LogViewer>(Engine::IncludeInactive::Yes), nullptr);

    auto ab = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckAbTestsController>();
    ASSERT_NE(ab, nullptr);
    EXPECT_TRUE(ab->IsInitialized());
    EXPECT_EQ(ab->NewLoopGroup(), ab_newloop::ab_newloop_off);
    EXPECT_EQ(ab->WinscreenNewGroup(), ab_winscreen_new::ab_winscreen_new_hint);
    EXPECT_EQ(ab->WinscreenOldGroup(), ab_winscreen_old::ab_winscreen_old_out);
    auto localization = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::LocalizationController>();
    ASSERT_NE(localization, nullptr);
    EXPECT_EQ(localization->GetActual(), "de");
    // A new player's auto-lock switch is off: the screen never sleeps.
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::NeverSleep);
    Quillfern::Core::ProjectContext::GetInstance<AutolockController>()->SetAutolock(true);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::SystemSetting);
}

// At the end of start-up every required hook is joined; one left empty is named.
TEST_F(StartupTest, EveryRequiredHookIsJoinedAtTheEndOfStartUpAndAnEmptyOneIsNamed) {
    auto& root = StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    std::string missing;
    for (const auto& error : root.Wiring().Errors()) missing += error + "\n";
    EXPECT_TRUE(root.Wiring().Missing().empty()) << missing;
    EXPECT_FALSE(root.Wiring().Required().empty());

    // The scenes' services gone: the check names each of them.
    GameSceneContext::SetAppServices({});
    MenuSceneContext::SetAppServices({});
    const auto& again = root.CheckWiring();
    std::vector<std::string> scenes;
    for (const auto& name : again.Required())
        if (name.starts_with("GameSceneServices.") || name.starts_with("MenuSceneServices.")) scenes.push_back(name);
    EXPECT_EQ(again.Missing(), scenes) << "every scene field and nothing else is missing";
    // The scenes' services, their hooks among them, each by name.
    for (const char* name :
         {"GameSceneServices.Audio", "GameSceneServices.Session", "GameSceneServices.Coins",
          "GameSceneServices.LiveOpsRequest", "MenuSceneServices.Localization", "MenuSceneServices.LiveOpsRequest",
          "MenuSceneServices.SetPlacement", "MenuSceneServices.Sessions", "MenuSceneServices.AwardsManager",
          "MenuSceneServices.Updates", "MenuSceneServices.DeviceType", "MenuSceneServices.EventsBanners",
          "MenuSceneServices.LiveOpsSheet", "MenuSceneServices.MeBadges", "MenuSceneServices.MeHub",
          "MenuSceneServices.Rewarded", "MenuSceneServices.Styles"})
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), name), scenes.end()) << name << " is not checked";
    ASSERT_FALSE(again.Errors().empty());
    EXPECT_EQ(again.Errors().front(), "required hook GameSceneServices.Audio is not joined");
}

// An undamaged install reports nothing, and the shop reads the packaged
// settings files: its products, contents and coin rewards, not the fallbacks.
TEST_F(StartupTest, AnUndamagedStartReportsNothingAndTheShopSellsThePackagedProducts) {
    auto& root = StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(RunUntil([&root] { return AdsCallbackRan(root); }));
    for (const auto& [name, json] : Events()) EXPECT_NE(name, "game_handled_exception") << json;
    auto store = Quillfern::Core::ProjectContext::GetInstance<Shop::HarrowdeckStoreController>();
    ASSERT_NE(store, nullptr);
    const auto coins = store->GetProductInfoByStoreId("harrowdeck.coins.1");
    ASSERT_NE(coins, nullptr) << "the packaged product file was not read";
    EXPECT_EQ(coins->ProductAmount, 1000);
    EXPECT_FALSE(store->ShopData().CoinsIds.empty()) << "the packaged shop settings were not read";
}

TEST_F(StartupTest, AFirstLaunchGoesStraightToTheTutorialAndALaterOneThroughTheMenu) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    // The plain one-second wait (no splash interstitial), then the fade.
    pump->StepFor(0.9);
    EXPECT_TRUE(Scenes::IsCurrentScene(Scenes::LoadingScene));
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    EXPECT_EQ(scenes, (std::vector<std::string>{Scenes::LoadingScene, Scenes::GameScene}));
    ASSERT_NE(Session().Manager->Game(), nullptr);
    EXPECT_EQ(Session().Manager->Game()->Mode(), Core::GameMode::Tutorial);
    Session().Tutorial.FinishTutorial();
    StopApp();

    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(PlayFromMenu());
    EXPECT_EQ(scenes, (std::vector<std::string>{Scenes::LoadingScene, Scenes::MenuScene, Scenes::GameScene}));
    ASSERT_NE(Session().Manager->Game(), nullptr);
    EXPECT_EQ(Session().Manager->Game()->Mode(), Session().Modes.DefaultGameMode());
}

TEST_F(StartupTest, TheScreensThemeColoursComeFromThePackagedCatalogue) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    Quillfern::Themes::Color color;
    ASSERT_TRUE(Quillfern::Themes::ThemeManager::GetColorStatic("MainColor", color)) << "no theme manager runs";
    EXPECT_GT(color.a, 0.0f);
    StopApp();
    // Without it every theme colour comes out clear.
    EXPECT_FALSE(Quillfern::Themes::ThemeManager::GetColorStatic("MainColor", color));
}

TEST_F(StartupTest, ARestartOverTheSameDataContinuesTheGameInProgress) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    Session().Tutorial.FinishTutorial();
    ASSERT_TRUE(PlayFromMenu());
    StopApp();

    StartApp();
    ASSERT_TRUE(PlayFromMenu());
    auto game = Session().Manager->Game();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Mode(), Session().Modes.DefaultGameMode());
    // What the table does: the game starts, and after a few moves it is saved.
    game->GameWasStarted = true;
    game->Stats.MovesCount = 7;
    game->Stats.TimeInSeconds = 64;
    Session().Saves.SaveGame(*game);
    const auto cards = Session().Saves.GetSave(game->SaveKey)->Cards;
    ASSERT_TRUE(cards.has_value());
    StopApp();

    StartApp();
    ASSERT_TRUE(PlayFromMenu());
    auto continued = Session().Manager->Game();
    ASSERT_NE(continued, nullptr);
    EXPECT_EQ(continued->Stats.MovesCount, 7);
    EXPECT_EQ(continued->Stats.TimeInSeconds, 64);
    const auto save = Session().Saves.GetSave(continued->SaveKey);
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->Cards, cards);
}

TEST_F(StartupTest, ADamagedDataFolderStillStartsAGameAndReportsWhatItDropped) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    Session().Tutorial.FinishTutorial();
    ASSERT_TRUE(PlayFromMenu());
    StopApp();

    // Every other stored file truncated, the rest replaced by garbage.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Folder / "data"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ofstream out(files[i], std::ios::binary | std::ios::trunc);
        if (i % 2 == 1) out << "\x01garbage\xff not a container";
    }

    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(RunUntil([this] { return !scenes.empty() && scenes.back() != Scenes::LoadingScene; }));
    EXPECT_NE(Session().Manager, nullptr);
    bool reported = false;
    for (const auto& [name, params] : Events())
        if (name == "game_handled_exception") reported = true;
    EXPECT_TRUE(reported);
    // The damaged records are dropped, not the folder: the new run writes its
    // records next to what is left.
    EXPECT_FALSE(fs::is_empty(Folder / "data" / "save"));
}

// One record damaged at a time (all its copies garbage): the start still reaches the menu (the
// tutorial's own record aside, whose loss means a new player), reports the damage, and every other
// record is still stored and still holds what the player had. The migrations' own record among
// them: its steps run again and leave the player's records as they are.
TEST_F(StartupTest, ARecordDamagedAloneIsReportedAndTheOtherRecordsAreKept) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    Session().Tutorial.FinishTutorial();
    ASSERT_TRUE(PlayFromMenu());
    const auto profile = [] { return Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>(); };
    profile()->Settings.SetLeftHand(true);
    profile()->Boosters.SetUndoCount(7);
    profile()->SaveAll();
    Session().HighScore.SetCurrentStage(3);
    // The stand-in's event log spans every launch; it is read while the stand-in runs.
    const auto reports = [this] {
        const auto events = Events();
        return std::count_if(events.begin(), events.end(),
                             [](const auto& e) { return e.first == "game_handled_exception"; });
    };
    auto reportsBefore = reports();
    StopApp();

    const fs::path save = Folder / "data" / "save";
    const fs::path pristine = Folder / "pristine";
    fs::copy(Folder / "data", pristine, fs::copy_options::recursive);
    // The records by name: each file is a copy "<name>_backNN".
    std::map<std::string, std::vector<std::string>> records;
    for (const auto& entry : fs::directory_iterator(save)) {
        const std::string file = entry.path().filename().string();
        const auto back = file.rfind("_back");
        if (back != std::string::npos) records[file.substr(0, back)].push_back(file);
    }
    ASSERT_GT(records.size(), 5u);
    for (const char* name :
         {"player_settings", "player_analytics", "highscores", "Shop_data", "tutorial_data_key", "migrations_keys"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(records.count(name)) << "no record of that name was written";
        fs::remove_all(Folder / "data");
        fs::copy(pristine, Folder / "data", fs::copy_options::recursive);
        for (const auto& file : records[name])
            std::ofstream(save / file, std::ios::binary | std::ios::trunc) << "\x01garbage\xff";
        StartApp();
        ASSERT_TRUE(RunUntilSecondPhase());
        ASSERT_TRUE(RunUntil([this] { return !scenes.empty() && scenes.back() != Scenes::LoadingScene; }));
        const bool newPlayer = std::string(name) == "tutorial_data_key";
        EXPECT_EQ(scenes.back(), newPlayer ? Scenes::GameScene : Scenes::MenuScene);
        EXPECT_GT(reports(), reportsBefore) << "the damage was not reported";
        if (std::string(name) != "player_settings") {
            EXPECT_TRUE(profile()->Settings.LeftHand());
        }
        EXPECT_EQ(profile()->Boosters.UndoCount(), 7);
        EXPECT_EQ(Session().HighScore.CurrentStage(), 3);
        // The copies rotate as records are saved again: each other record keeps at least one.
        for (const auto& [other, files] : records) {
            if (other == name) continue;
            bool kept = false;
            for (const auto& entry : fs::directory_iterator(save))
                kept = kept || entry.path().filename().string().rfind(other + "_back", 0) == 0;
            EXPECT_TRUE(kept) << other << " was dropped";
        }
        reportsBefore = reports();
        StopApp();
    }
}

TEST_F(StartupTest, TheHighScoreGameDealsALevelOfAWantedWinRateFromThePackagedLevels) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto deals = Quillfern::Core::ProjectContext::GetInstance<RootDealSources>();
    ASSERT_NE(deals, nullptr);
    // The package is copied into the data folder once per version.
    EXPECT_TRUE(fs::exists(Folder / "data" / "KlondikeLevels.qfr"));
    ASSERT_TRUE(deals->Factories.HighScore);

    // The table's win rates by level, at the high-score run's draw mode.
    std::map<int, int> winrates;
    std::ifstream table(fs::path(HD_SOURCE_DIR) / "data/configs/winrate_klondike");
    const bool draw3 = Session().HighScoreSession.Data().CurrentDrawMode == static_cast<int>(Core::DrawMode::Draw3);
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        int id = 0, d1 = 0, d3 = 0;
        if (std::sscanf(line.c_str(), "%d,%d,%d", &id, &d1, &d3) == 3) winrates[id] = draw3 ? d3 : d1;
    }
    const auto wanted = Session().Winrates.GetWinratesForStage(Session().HighScore.CurrentStage());
    ASSERT_FALSE(wanted.empty());
    for (int pick = 0; pick < 5; ++pick) {
        SCOPED_TRACE(pick);
        auto source = deals->Factories.HighScore();
        ASSERT_NE(source, nullptr);
        source->SelectRandomLevel();
        const int level = source->LevelNumber();
        ASSERT_TRUE(winrates.count(level)) << level;
        EXPECT_NE(std::find(wanted.begin(), wanted.end(), winrates[level]), wanted.end()) << level;
        // The deal is the package's record of that level.
        EXPECT_EQ(source->GetCards().size(), 52u);
        EXPECT_EQ(deals->Levels.GetLevel(level).size(), 52u);
    }
}

TEST_F(StartupTest, SpiderDealsComeFromTheSpiderPackageWhichOnlyTheFirstSpiderDealCopies) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto deals = Quillfern::Core::ProjectContext::GetInstance<RootDealSources>();
    ASSERT_NE(deals, nullptr);
    EXPECT_FALSE(fs::exists(Folder / "data" / "SpiderLevels.qfr")) << "a Klondike run leaves the Spider package alone";
    // Each suits mode's run deals two decks in its own suits (suit numbers: 3 spades, 2 hearts).
    struct Case {
        int level;
        std::size_t suits;
    };
    for (const Case& c : {Case{1, 1}, Case{6000, 1}, Case{6001, 2}, Case{7823, 4}, Case{8604, 1}, Case{17603, 4}}) {
        SCOPED_TRACE(c.level);
        const auto bytes = deals->Spider.Levels().GetLevel(c.level);
        ASSERT_EQ(bytes.size(), 104u);
        std::set<int> suits;
        for (auto b : bytes) suits.insert(b / 14);
        EXPECT_EQ(suits.size(), c.suits);
        if (c.suits == 1) {
            EXPECT_EQ(*suits.begin(), 3);
        }
    }
    EXPECT_TRUE(fs::exists(Folder / "data" / "SpiderLevels.qfr"));
    EXPECT_NE(deals->Spider.Levels().GetLevel(1), deals->Spider.Levels().GetLevel(2));
    // The Spider daily game deals the Spider daily provider's deal of the selected day.
    ASSERT_TRUE(deals->Spider.Factories.Daily);
    auto daily = deals->Spider.Factories.Daily();
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->GetCards().size(), 104u);
    EXPECT_GE(daily->LevelNumber(), 1);
}

TEST(RootDealSourcesTest, TheWinRateTableIsReadFromItsBinaryRecordAndABadOneIsReported) {
    const auto packed = fs::path(HD_BUILD_DIR) / "data/configs" / RootDealSources::WinrateTableName;
    const auto folder = fs::temp_directory_path() / ("root_deals_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "garbage.bytes", std::ios::binary) << "\x01not a record\xff";
    std::ofstream(folder / "truncated.bytes", std::ios::binary)
        << std::string(std::istreambuf_iterator<char>(std::ifstream(packed, std::ios::binary).rdbuf()), {})
               .substr(0, 40);
    struct Case {
        const char* name;
        fs::path file;
        bool read;
    };
    const Case cases[] = {
        {"the packed table", packed, true},
        {"missing", folder / "missing.bytes", false},
        {"garbage", folder / "garbage.bytes", false},
        {"truncated", folder / "truncated.bytes", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session::Testing::RecordingAnalyticsSink sink;
        Session::Testing::FixedClock clock;
        Events::EventManagerHarrowdeck hub(sink, clock);
        const auto table = RootDealSources::ReadWinrateTable(c.file, &hub);
        if (c.read) {
            // The same table as its text source.
            std::ifstream source(fs::path(HD_SOURCE_DIR) / "data/configs/winrate_klondike");
            const auto expected =
                Core::Data::LevelsSequenceData::Parse(std::string(std::istreambuf_iterator<char>(source), {}));
            ASSERT_TRUE(expected.Ok());
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(*table, expected.Value());
            EXPECT_TRUE(sink.Events.empty());
        } else {
            EXPECT_EQ(table, nullptr);
            ASSERT_EQ(sink.Events.size(), 1u);
            EXPECT_EQ(std::get<std::string>(*sink.Events[0].Find("object")), "Configs/winrate_klondike");
            EXPECT_NE(std::get<std::string>(*sink.Events[0].Find("message")).find(c.file.string()), std::string::npos);
        }
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Harrowdeck::App
