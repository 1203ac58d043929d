/*
 * Drives the save provider over an in-memory store, first alone and then inside a whole session
 * app. The tests of the provider alone compare the store's records and write count with what the
 * recording daily and live-ops listeners were told. The ClockedGame tests start a random game on a
 * fresh disk, so their counts begin with the writes of that start. The last test checks which
 * games leave a record when the player quits.
 */
#include "game/session/core/game_save_provider.h"

#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/testing/session_app.h"

namespace Harrowdeck::Session {
namespace {

// Answers with one fixed date, so the 24 in the expected reports can be traced to this service.
struct RecordingDaily final : IDailyChallenges {
    SaveDate LastSelectedDate() const override { return {{2026, 12, 24}, false}; }
    std::optional<std::int32_t> DailyLevelId(const SaveDate&) override { return 3; }
    bool NeedReplaceDailyLevel(const GameSave&) override { return false; }
    void ChangeLevelProgress(const SaveDate& date, float progress) override {
        Reports.emplace_back(date.Date.Day, progress);
    }
    std::vector<std::pair<int, float>> Reports;
};

// One log takes both kinds of call, so a test checks their order as well as their number. Saving
// level 9 adds "saved9"; the progress value is not kept.
struct RecordingLiveOps final : ILiveOpsProgress {
    void HandleGameSaved(const GameSave& save, float) override {
        Log.push_back("saved" + std::to_string(save.LevelNumber));
    }
    void HandleGameDeleted(const GameSave& save) override {
        Log.push_back("deleted" + std::to_string(save.LevelNumber));
    }
    std::vector<std::string> Log;
};

// The key is given by hand, so two games can be put under the same one to see them collide.
std::shared_ptr<HarrowdeckGame> MakeGame(GameMode mode, const std::string& key, int level = 5) {
    GameBuilder builder;
    auto game = builder.For(mode).With(level).WithGameStartPlacement("main_screen_new_game").WithSaveKey(key).Create();
    return std::shared_ptr<HarrowdeckGame>(std::move(game));
}

TEST(GameSaveProviderTest, CacheKeepsTheLastFiveKeysAndReadsThroughForOthers) {
    Testing::MemoryGameSaveStore store;
    GameSaveProvider saves(store, {});
    for (int i = 0; i < 6; ++i) {
        GameSave save;
        save.LevelNumber = i;
        store.Records["k" + std::to_string(i)] = save;
    }
    // Six keys go through five places: after this loop k1 to k5 are held, and k0 has made room for
    // k5.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(saves.GetSave("k" + std::to_string(i)));
    // Changing the store behind the cache shows which keys are still cached.
    for (auto& [key, save] : store.Records) save.LevelNumber += 100;
    EXPECT_EQ(saves.GetSave("k5")->LevelNumber, 5) << "cached";
    EXPECT_EQ(saves.GetSave("k1")->LevelNumber, 1) << "cached";
    EXPECT_EQ(saves.GetSave("k0")->LevelNumber, 100) << "the first key was dropped";
    EXPECT_FALSE(saves.GetSave("none"));
    EXPECT_EQ(saves.GetSave("k3")->SaveKey, "k3") << "a record without a key gets it";
}

TEST(GameSaveProviderTest, WritesReportProgressAndFinishedGamesAreNotWrittenAgain) {
    Testing::MemoryGameSaveStore store;
    RecordingDaily daily;
    RecordingLiveOps liveOps;
    GameSaveProvider saves(store, {nullptr, &liveOps, &daily});
    auto dailyGame = MakeGame(GameMode::DailyChallenge, "Daily_1");
    auto liveOpsGame = MakeGame(GameMode::LiveOps, "Event_1_5_1", 9);
    auto random = MakeGame(GameMode::Random, "Random");
    auto highScore = MakeGame(GameMode::HighScore, "Random", 12);

    dailyGame->Stats.TimeInSeconds = 70000;
    saves.SaveGame(*dailyGame);
    EXPECT_EQ(dailyGame->LastTimeSaved, 70000);
    saves.DeleteSave(*dailyGame);
    // One entry comes from the write and one from the delete, both 0 because no move was made.
    EXPECT_EQ(daily.Reports, (std::vector<std::pair<int, float>>{{24, 0.0f}, {24, 0.0f}}));
    EXPECT_EQ(store.Records.count("Daily_1"), 0u);

    saves.SaveGame(*liveOpsGame);
    saves.DeleteSave(*liveOpsGame);
    EXPECT_EQ(liveOps.Log, (std::vector<std::string>{"saved9", "deleted9"}));
    // A won level's save goes without setting the completed level back to nothing.
    liveOps.Log.clear();
    saves.SaveGame(*liveOpsGame);
    // Only the result changes, not the state, so the missing "deleted9" depends on the win alone.
    liveOpsGame->Result = GameResult::Won;
    saves.DeleteSave(*liveOpsGame);
    EXPECT_EQ(liveOps.Log, (std::vector<std::string>{"saved9"}));
    EXPECT_EQ(store.Records.count("Event_1_5_1"), 0u);

    // A random game and a high-score game share "Random": one overwrites the other.
    saves.SaveGame(*random);
    saves.SaveGame(*highScore);
    EXPECT_EQ(saves.GetSave("Random")->GameMode, GameMode::HighScore);
    EXPECT_EQ(store.Records["Random"].LevelNumber, 12);

    highScore->ChangeState(GameState::Finished);
    // Counted after the state change, so a write made during that change could not upset the
    // comparison.
    const int writes = store.Writes;
    saves.SaveGame(*highScore);
    EXPECT_EQ(store.Writes, writes) << "a finished game is never written";
}

// The disk is declared before the app that is built over it, so it is destroyed after the app.
struct ClockedGame : ::testing::Test {
    void SetUp() override {
        app = std::make_unique<Testing::SessionApp>(disk, Core::Testing::LoadRules("klondike.json"));
        app->Manager->StartNewRandom("main_screen_new_game", DifficultGame::None);
        app->Pump();
    }
    Testing::SessionDisk disk;
    std::unique_ptr<Testing::SessionApp> app;
};

TEST_F(ClockedGame, StartSavesTwiceAndTheFirstMoveMarksTheGameInProgress) {
    // Once inside the Start notification and once after it.
    EXPECT_EQ(disk.Games.Writes, 2);
    auto& game = *app->Manager->Game();
    EXPECT_EQ(game.State(), GameState::Start);
    // A single applied move takes the game out of Start and adds one write, from 2 to 3.
    auto tap = game.FirstWaste()->GetMove(nullptr);
    app->Scene.Controller->ApplyMove(*tap);
    EXPECT_EQ(game.State(), GameState::InProgress);
    EXPECT_EQ(disk.Games.Writes, 3);
}

TEST_F(ClockedGame, PeriodicSaveEveryFiveSecondsOfPlayAndOnFocusLoss) {
    auto& game = *app->Manager->Game();
    // A known stamp fixes the cases: 14 is 4 seconds on and writes nothing, 15 is 5 seconds on and
    // writes. The stamp is then 15, so 16 waits and 20 writes. Cut to 16 bits, a stamp of 70000
    // would become 4464, and 70001 would wrongly look overdue.
    game.LastTimeSaved = 10;
    struct Case {
        int second;
        bool saves;
    };
    // Past 65535 s of play the interval still holds: the stamp is not cut short.
    for (const Case c : {Case{14, false}, Case{15, true}, Case{16, false}, Case{20, true}, Case{70000, true},
                         Case{70001, false}, Case{70004, false}, Case{70005, true}}) {
        SCOPED_TRACE(c.second);
        const int before = disk.Games.Writes;
        game.Stats.TimeInSeconds = c.second;
        app->Scene.Saver->OnSecondsChanged(c.second);
        EXPECT_EQ(disk.Games.Writes - before, c.saves ? 1 : 0);
    }
    const int before = disk.Games.Writes;
    app->Scene.Saver->OnApplicationFocusChanged(true);
    app->Scene.Saver->OnApplicationFocusChanged(false);
    EXPECT_EQ(disk.Games.Writes - before, 1);
    // The win deletes the record, so finding none after the focus loss shows that it was not
    // written back.
    app->Scene.LifeCycle->ForceWin();
    EXPECT_FALSE(app->Scene.Saver->SavingAllowed());
    app->Scene.Saver->OnApplicationFocusChanged(false);
    EXPECT_EQ(disk.Games.Records.count("Random"), 0u) << "losing focus in a finished game writes nothing";
}

TEST_F(ClockedGame, WinNeedsEveryCardButTheJokersOnTheFoundations) {
    auto& game = *app->Manager->Game();
    EXPECT_FALSE(GameWinCondition::CheckWin(game));
    // The cards needed at home are all cards less the jokers, here 0, which even an untouched deal
    // meets.
    game.Stats.JokersCount = game.CardProvider->CardsCount();
    EXPECT_TRUE(GameWinCondition::CheckWin(game)) << "with every card a joker, none is needed at home";
    game.Stats.JokersCount = 0;
}

TEST(GameLifeCycleTest, LeavingTheTutorialForTheMenuWritesNoSave) {
    Testing::SessionDisk disk;
    Testing::SessionApp app(disk, Core::Testing::LoadRules("klondike.json"));
    struct Case {
        std::function<void(GamesManager&)> start;
        const char* key;
        bool saved;
    };
    // The random game is the control: it shows that quitting does save, so the tutorial's missing
    // record means something.
    const Case cases[] = {
        {[](GamesManager& m) { m.StartTutorial("first_launch", std::nullopt); }, "tutorial", false},
        {[](GamesManager& m) { m.StartNewRandom("main_screen_new_game", DifficultGame::None); }, "Random", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.start(*app.Manager);
        app.Pump();
        // Drops what the start itself wrote, so a record found below can only come from after this
        // point.
        disk.Games.Records.clear();
        app.Scene.LifeCycle->OnGameQuit();
        EXPECT_EQ(disk.Games.Records.count(c.key), c.saved ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Harrowdeck::Session
