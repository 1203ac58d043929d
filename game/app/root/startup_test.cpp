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
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "game/app/root/root_deal_sources.h"
#include "game/app/root/start_application.h"
#include "game/app/root/testing/startup_fixture.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/utils/autolock_controller.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"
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
                             "bind ResourcesLoader",
                             "init GyroController",
                             "bind IsPixelFoldProvider",
                             "bind IDeviceTypeProvider",
                             "services http://127.0.0.1:9",
                             "bind QNetwork",
                             "bind HttpRequestProvider",
                             "bind IWebRequestProvider",
                             "bind IMigrationController",
                             "BeforeInitializationMigrate",
                             "bind VegasCumulativeEnabledProvider",
                             "bind IQuillMetrics",
                             "bind QuillMetrics",
                             "bind MetricController",
                             "bind AudioManager",
                             "bind KlondikeSerialSoundAdapter",
                             "bind InputLocker",
                             "bind NewLevelAttemptsProvider",
                             "bind AutoFoundationProvider",
                             "bind AnimationNewProvider",
                             "bind HighscoreStagesWinratesProvider",
                             "bind HighScoresGameSession",
                             "bind AdaptiveDifficultyProvider",
                             "bind HighScoreProvider",
                             "bind GameAnalytics",
                             "bind DebugLevelData",
                             "bind IWindowsInfoProvider",
                             "bind ICardFactory",
                             "bind TutorialProvider",
                             "bind DailyGameProvider",
                             "bind ScoringModeProvider",
                             "bind TutorialConfigModel",
                             "bind ConfigsHolder",
                             "bind IStyleProvider",
                             "bind IBackgroundCustomizationFacade",
                             "bind CardAnimationSettings",
                             "bind ICardMoveTimeProvider",
                             "bind GameModeProvider",
                             "bind ScreenOpenedCountProvider",
                             "bind GameSaveKeyProvider",
                             "bind GameSaveProvider",
                             "bind GamesManager",
                             "bind RootDealSources",
                             "bind StatsController",
                             "bind NoMoreMovesProvider",
                             "bind SaveValidator",
                             "bind AppVersion",
                             "init AppVersion 1.0.0",
                             "bind IStorageInfoProvider",
                             "bind AutolockController",
                             "bind IScreenAutoLock",
                             "bind VegasCumulativeScoreProvider",
                             "bind CardBackConfig",
                             "bind CardsStyleConfig",
                             "bind BackgroundStylesConfig",
                             "bind HapticsController",
                             "bind IVibration",
                             "bind IApplicationFocusObserver",
                             "init DailyGameProvider",
                             "init AutolockController",
                             "bind IUpdateManager",
                             "init QNetwork",
                             "bind ResourcesProvider",
                             "init ResourcesProvider http://127.0.0.1:9/api/v2/",
                             "bind LocalizationController",
                             "localization callback",
                             "bind ILocalizationController",
                             "bind ILanguageDetector",
                             "bind ILocalizationListener",
                             "init LocalizationTextFileProvider",
                             "init LocalizationController de",
                             "init RichTextFontsController",
                             "bind RateUsConfig",
                             "bind RateUsController",
                             "bind IRatePrompt",
                             "init AutoFoundationProvider",
                             "init AnimationNewProvider",
                             "SelectDefaultCardStyle",
                             "init RateUsController",
                             "LoadStartSceneRoutine",
                             "LoadHighScore",
                             "PostInitializationMigrate",
                             "CheckStartHintsAndUndo",
                             "CheckStartBoosters",
                             "PlayerProfile.SaveAll",
                             "RegisterMetrics",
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
        const auto text = RootDealSources::ReadWinrateTable(c.file, &hub);
        if (c.read) {
            // The same table as its text source.
            std::ifstream source(fs::path(HD_SOURCE_DIR) / "data/configs/winrate_klondike");
            const auto expected =
                Core::Data::LevelsSequenceData::Parse(std::string(std::istreambuf_iterator<char>(source), {}));
            ASSERT_TRUE(expected.Ok());
            const auto got = Core::Data::LevelsSequenceData::Parse(text);
            ASSERT_TRUE(got.Ok());
            EXPECT_EQ(got.Value(), expected.Value());
            EXPECT_TRUE(sink.Events.empty());
        } else {
            EXPECT_TRUE(text.empty());
            ASSERT_EQ(sink.Events.size(), 1u);
            EXPECT_EQ(std::get<std::string>(*sink.Events[0].Find("object")), "Configs/winrate_klondike");
            EXPECT_NE(std::get<std::string>(*sink.Events[0].Find("message")).find(c.file.string()), std::string::npos);
        }
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Harrowdeck::App
