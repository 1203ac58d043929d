// Start-up on the real services: the native SDK stand-in, real storage in a
// temporary folder, no window. A restart drops the engine's world and every
// container and starts again over the same data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "game/app/root/start_application.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/utils/autolock_controller.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/save/player_profile.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/app/session_root.h"
#include "game/session/testing/session_app.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using Scenes = HarrowdeckSceneManager;

class StartupTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        ResetContainers();
    }
    void TearDown() override {
        StopApp();
        NativeSdkFixture::TearDown();
    }
    static void ResetContainers() {
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::ProjectContext::SetHost(nullptr);
        Quillfern::Core::MainThreadDispatcher::Clear();
    }
    RootSettings Settings_(std::optional<std::string> language = std::nullopt) {
        RootSettings s;
        s.PersistentDataPath = (Folder / "data").string();
        s.LocalizationDir = fs::path(HD_SOURCE_DIR) / "data/localization";
        s.LocalizationBinaryDir = fs::path(HD_BUILD_DIR) / "data/localization/Binary";
        s.TemplatesDir = fs::path(HD_SOURCE_DIR) / "data/templates";
        s.Language = std::move(language);
        return s;
    }
    // A new engine world with a stand-in game scene, the stand-in SDK
    // installed, and the application started (its loading scene is built
    // in the first frame).
    ProjectContextHarrowdeck& StartApp(std::optional<std::string> language = std::nullopt) {
        pump.emplace();
        Engine::SceneManager::RegisterScene(Scenes::GameScene, [this] { DealCurrentGame(); });
        Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene scene) { scenes.push_back(scene.name); });
        Install();
        StartApplication(Settings_(std::move(language)));
        pump->Step();
        auto* root = ProjectContextHarrowdeck::Instance();
        EXPECT_NE(root, nullptr);
        return *root;
    }
    void StopApp() {
        if (Sdk) Sdk->WaitIdle();
        Quillfern::Core::ProjectContext::ResetStatic();
        pump.reset();
        ResetContainers();
        Sdk.reset();
        scenes.clear();
    }
    // Runs frames (the SDK answers from its thread) until `done`.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        return pump->StepUntil(
            [&] {
                if (Sdk) Sdk->WaitIdle();
                return done();
            },
            frames);
    }
    bool RunUntilSecondPhase() {
        return RunUntil([] { return ProjectContextHarrowdeck::Instance()->SecondPhaseDone(); });
    }
    bool RunUntilScene(const char* name) {
        return RunUntil([name] { return Scenes::IsCurrentScene(name); });
    }
    // A later launch opens the main menu; plays on from there as its buttons
    // do (continue when there is a game to continue, else a new game).
    bool PlayFromMenu() {
        if (!RunUntil([] { return MenuSceneContext::Current() != nullptr; })) return false;
        auto* menu = MenuSceneContext::Current();
        if (!menu->ContinueGame()) menu->StartNewDefaultModeGame(MenuSceneContext::MainScreenPlacement);
        return RunUntilScene(Scenes::GameScene);
    }
    // The stand-in game scene: deals (or restores) the current game on the
    // rules engine, as the table does when the scene loads.
    void DealCurrentGame() {
        auto game = Session().Manager->Game();
        if (!game) return;
        Session::LevelDataProvider levels(Session().Modes, seeded, Session().Debug, &random);
        game->Prepare(rules, levels);
    }
    static Session::SessionRoot& Session() { return *ProjectContextHarrowdeck::Instance()->SessionServices(); }

    Core::Data::Testing::PreferencesSandbox prefs;
    Core::GameRules rules = Core::Testing::LoadRules("klondike.json");
    Session::Testing::SeededLevels seeded;
    Session::Testing::FixedRandom random;
    std::optional<Engine::FramePump> pump;
    std::vector<std::string> scenes;
};

TEST_F(StartupTest, BothPhasesBindInTheirFixedOrderWithTheAbGateBetween) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}, {"ab_winscreen_new", "ab_winscreen_new_toresult"}};
    auto& root = StartApp("de");
    const std::vector<std::string> firstPhase = {
        "phase one",
        "bind EventManagerHarrowdeck",
        "bind QuillUtils",
        "bind IQuillUtils",
        "bind PlayerProfile",
        "bind IDataProvider",
        "bind DataProviderWrapper",
        "bind LocalStorage",
        "bind IConfigController",
        "bind ConfigWrapper",
        "bind IQuillAppController",
        "bind QuillAppController",
        "bind QuillZendesk",
        "bind HarrowdeckAbTestsController",
        "bind IQuillAbController",
        "bind QuillAbController",
        "phase one done",
    };
    EXPECT_TRUE(Scenes::IsCurrentScene(Scenes::LoadingScene));
    ASSERT_TRUE(RunUntilSecondPhase());
    // The first phase never waits for the groups: it is done before the gate.
    auto all = firstPhase;
    for (const char* step : {"gate ab_newloop=ab_newloop_off",
                             "phase two",
                             "bind IMigrationController",
                             "BeforeInitializationMigrate",
                             "bind NewLevelAttemptsProvider",
                             "bind HighscoreStagesWinratesProvider",
                             "bind HighScoresGameSession",
                             "bind AdaptiveDifficultyProvider",
                             "bind HighScoreProvider",
                             "bind GameAnalytics",
                             "bind DebugLevelData",
                             "bind TutorialProvider",
                             "bind ConfigsHolder",
                             "bind GameModeProvider",
                             "bind ScreenOpenedCountProvider",
                             "bind GameSaveKeyProvider",
                             "bind GameSaveProvider",
                             "bind GamesManager",
                             "bind SaveValidator",
                             "bind AppVersion",
                             "init AppVersion 1.0.0",
                             "bind IStorageInfoProvider",
                             "bind AutolockController",
                             "init AutolockController",
                             "bind IUpdateManager",
                             "bind LocalizationController",
                             "localization callback",
                             "bind ILocalizationController",
                             "init LocalizationTextFileProvider",
                             "init LocalizationController de",
                             "LoadStartSceneRoutine",
                             "LoadHighScore",
                             "PostInitializationMigrate",
                             "PlayerProfile.SaveAll",
                             "phase two done"}) {
        all.push_back(step);
    }
    EXPECT_EQ(root.Steps(), all);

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

}  // namespace
}  // namespace Harrowdeck::App
