// Games played from start to finish through the games manager on the rules
// engine, with an app restart in the middle: the saves, the records, the
// counters, the high scores and the analytics events that result.

#include "game/session/core/games_manager.h"

#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"
#include "game/session/testing/session_app.h"

namespace Harrowdeck::Session {
namespace {

using Testing::SessionApp;
using Testing::SessionDisk;

// Splits the session in two: `disk` holds what outlives the app (saves, settings, counters, sent
// events), and `app` is the running process, which a test may drop and build again over the same
// disk. Expectations read through `disk` therefore span restarts, while references taken from
// Manager() or Game() don't survive RestartApp().
class GamesManagerPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        rules = Core::Testing::LoadRules("klondike.json");
        app = std::make_unique<SessionApp>(disk, rules);
    }
    void RestartApp() {
        // The old app is destroyed before the new one is built. A bare assignment would build the
        // new one first and have two apps on the same disk for a moment.
        app.reset();
        app = std::make_unique<SessionApp>(disk, rules);
    }
    GamesManager& Manager() { return *app->Manager; }
    HarrowdeckGame& Game() { return *app->Manager->Game(); }
    // Turns the stock `count` times.
    void TapStock(int count) {
        for (int i = 0; i < count; ++i) {
            // The move is asked for anew on each turn, as the one before has changed the table. A
            // failed ASSERT leaves only this helper, and the calling test goes on.
            auto tap = Game().FirstWaste()->GetMove(nullptr);
            ASSERT_TRUE(tap.has_value());
            app->Scene.Controller->ApplyMove(*tap);
        }
    }
    // Plays the current game to a win with the rules engine's search player.
    void Win() {
        Core::Testing::SearchPlayer player(Game(), *app->Scene.Controller, 20000);
        ASSERT_TRUE(player.Play()) << "nodes " << player.Nodes();
    }
    // Writes the columns in provider order as an id and the serialized cards, so two tables give
    // the same text just when columns, card order and card data agree. Column 3 with cards 10 and
    // 11 before an empty column 4 gives "3:10,11,;4:;".
    std::string Layout() {
        std::string text;
        for (const auto* column : Game().ColumnProvider->GetColumns()) {
            text += std::to_string(column->Id()) + ":";
            for (const auto* card : column->Cards()) text += std::to_string(card->GetSerializedData()) + ",";
            text += ";";
        }
        return text;
    }
    std::vector<std::string> GameEvents() const {
        std::vector<std::string> names;
        for (const auto& e : disk.Sink.Events) {
            // rfind with position 0 can match at the very start only, which makes it a prefix
            // test: "solved1" and "g_game_finish" pass, "game_handled_exception" doesn't. Order
            // and repeats are kept, so tests can compare the whole list.
            if (e.Name.rfind("g_game", 0) == 0 || e.Name.rfind("solved", 0) == 0 || e.Name.rfind("every", 0) == 0) {
                names.push_back(e.Name);
            }
        }
        return names;
    }
    const AnalyticsEvent& LastEvent(const std::string& name) const {
        // Searches from the newest event back, since a name can occur more than once across games.
        // The result refers into the sink's list, so it must not be used after the sink is
        // cleared. A name that was not sent throws, which fails the test.
        for (auto it = disk.Sink.Events.rbegin(); it != disk.Sink.Events.rend(); ++it) {
            if (it->Name == name) return *it;
        }
        throw std::runtime_error("no event " + name);
    }

    Core::GameRules rules;
    // Declared before `app`, so it is destroyed after it; the app is built over this disk and
    // works on it while it lives.
    SessionDisk disk;
    std::unique_ptr<SessionApp> app;
};

TEST_F(GamesManagerPlayTest, RandomGameSurvivesARestartAndIsWon) {
    Manager().StartNewRandom("main_screen_new_game", DifficultGame::None);
    ASSERT_TRUE(app->Pump());
    EXPECT_EQ(Game().State(), GameState::Start);
    EXPECT_TRUE(Game().GameWasStarted);
    EXPECT_EQ(Game().LevelNumber(), 1);
    TapStock(3);
    EXPECT_EQ(Game().State(), GameState::InProgress);
    ASSERT_EQ(disk.Games.Records.count("Random"), 1u) << "saved after every move";
    // Copied out as values, because the restart destroys the game they are read from.
    const std::string layout = Layout();
    const int moves = Game().Stats.MovesCount;

    RestartApp();
    EXPECT_FALSE(Manager().Game());
    ASSERT_TRUE(Manager().ContinueGameFromSaveIfPossible(app->Saves.GetSave("Random")));
    ASSERT_TRUE(app->Pump());
    EXPECT_EQ(Layout(), layout) << "the table comes back as it was";
    EXPECT_EQ(Game().Stats.MovesCount, moves);
    EXPECT_EQ(Game().State(), GameState::InProgress) << "a continued game with moves goes straight on";
    EXPECT_FALSE(Game().IsNewGame);

    Win();
    EXPECT_EQ(Game().Result, GameResult::Won);
    EXPECT_EQ(Game().State(), GameState::Finished);
    EXPECT_EQ(disk.Games.Records.count("Random"), 0u) << "a won game leaves no save";
    EXPECT_TRUE(app->Scene.LifeCycle->Disposed());
    const auto& counters = disk.Analytics.Saved;
    EXPECT_EQ(counters.StartCount, 1) << "a continue is no new start";
    EXPECT_EQ(counters.WinCount, 1);
    EXPECT_EQ(counters.FinishCount, 1);
    EXPECT_EQ(counters.FinishedDeals, 1);
    EXPECT_EQ(counters.TryCount, 0);
    // The start and the continue count one attempt each, so attempts reach 2 while StartCount
    // stays at 1.
    EXPECT_EQ(counters.LevelAttempts, 2);
    EXPECT_EQ(GameEvents(), (std::vector<std::string>{"g_game_start", "g_game_continue", "g_game_finish", "solved1"}));
    const auto& finish = LastEvent("g_game_finish");
    EXPECT_EQ(std::get<std::string>(*finish.Find("status")), "win");
    EXPECT_EQ(std::get<std::string>(*finish.Find("placement")), "main_screen_new_game");
    EXPECT_EQ(disk.Sink.CommonParams["game_id"], "1");
    EXPECT_EQ(disk.Sink.CommonParams["mode_global"], "Random");
}

TEST_F(GamesManagerPlayTest, NewRandomGameFinishesTheReplacedSaveFirst) {
    disk.Settings.Draw = DrawMode::Draw3;
    app->ScoringMode = ETypeScore::Vegas;
    Manager().StartNewRandom("main_screen_new_game", DifficultGame::None);
    app->Pump();
    EXPECT_EQ(Game().DrawMode, DrawMode::Draw3);
    EXPECT_EQ(Game().ScoreMode, ETypeScore::Vegas);
    EXPECT_EQ(Game().Stats.RerollCount, 2) << "Vegas Draw3 gets two recycles";
    TapStock(1);
    RestartApp();
    std::vector<std::pair<GameState, GameResult>> seen;
    std::vector<Quillfern::Core::Subscription> gameStates;
    const auto onManagedGameChange = app->Manager->SubscribeManagedGameChange([&](const GamesManager::GamePtr& game) {
        // The raw pointer is enough, since the callback runs from the game's own state event; a
        // captured GamePtr would let the game keep itself alive.
        gameStates.push_back(game->SubscribeGameStateChanged(
            [&seen, raw = game.get()](GameState s) { seen.emplace_back(s, raw->Result); }));
    });
    Manager().StartNewRandom("winscreen_new", DifficultGame::Easy);
    // The replaced save is finished as a game of its own, with no result,
    // before the new game becomes current.
    ASSERT_GE(seen.size(), 2u);
    // Subscribing reports the present state at once, which fills seen[0]. seen[1] is thus the
    // first real change of the replaced game, and it goes to Finished with no result.
    EXPECT_EQ(seen[1], std::make_pair(GameState::Finished, GameResult::NoResult));
    app->Pump();
    EXPECT_EQ(Game().Difficulty, DifficultGame::Easy);
    // The replaced save sends a finish without a g_game_continue before it, as it is closed and
    // not played on.
    EXPECT_EQ(GameEvents(), (std::vector<std::string>{"g_game_start", "g_game_finish", "g_game_start"}));
    EXPECT_EQ(disk.Analytics.Saved.FinishedDeals, 0) << "an abandoned game is no finished deal";
}

TEST_F(GamesManagerPlayTest, HighScoreRunAcrossStagesEndsInTheRecords) {
    Manager().StartNewHighScoreGame("main_screen_new_game", DifficultGame::None);
    app->Pump();
    EXPECT_EQ(Game().ScoreMode, ETypeScore::HighScore);
    EXPECT_EQ(app->HighScore.CurrentStage(), 1);
    Win();
    EXPECT_EQ(app->HighScore.CurrentStage(), 2) << "a won stage moves the run on";
    const int afterStage1 = app->HighScore.TotalScore();
    EXPECT_GT(afterStage1, 0);
    // The all-time record is still 0 with points already in the run: the total is entered when the
    // run ends, not stage by stage.
    EXPECT_EQ(app->HighScore.Record().GetHighScoreForPeriod(HighScorePeriod::AllTime), 0);

    Manager().StartHighScoreNextStage();
    app->Pump();
    EXPECT_EQ(Game().GameStartPlacement, "previous_stage");
    TapStock(2);
    RestartApp();
    EXPECT_EQ(app->HighScore.CurrentStage(), 2) << "the run survives the restart";
    EXPECT_EQ(app->HighScore.TotalScore(), afterStage1);
    ASSERT_TRUE(Manager().ContinueGameFromSaveIfPossible(app->Saves.GetSave("Random")));
    app->Pump();
    // No moves left and no joker to offer: the stage is lost and the run ends.
    app->Scene.NoMoreMovesStage.Raise();
    EXPECT_EQ(Game().Result, GameResult::Lost);
    EXPECT_EQ(Game().State(), GameState::Finished);
    EXPECT_TRUE(app->HighScore.Finished());
    // With no earlier record, the first finished run is the best of every period at once. The lost
    // stage adds nothing, so the value is still the total after stage 1.
    for (auto period : app->HighScore.Record().Periods) {
        SCOPED_TRACE(ToString(period));
        EXPECT_EQ(app->HighScore.Record().GetHighScoreForPeriod(period), afterStage1);
    }
    const auto& counters = disk.Analytics.Saved;
    EXPECT_EQ(counters.TryCount, 1) << "only stage 1 starts a try";
    // Two starts for the two stages, and the continue adds none. The won and the lost stage both
    // count as finished deals, unlike the abandoned game in the test before.
    EXPECT_EQ(counters.StartCount, 2);
    EXPECT_EQ(counters.WinCount, 1);
    EXPECT_EQ(counters.FinishedDeals, 2);
    EXPECT_EQ(counters.LevelAttempts, 2) << "stage 2 counts an attempt only when continued";
    const auto& finish = LastEvent("g_game_finish");
    EXPECT_EQ(std::get<std::string>(*finish.Find("status")), "lose");
    EXPECT_EQ(std::get<std::int32_t>(*finish.Find("progress")), 2);
    EXPECT_EQ(std::get<std::int32_t>(*finish.Find("new_highscore")), afterStage1);
    EXPECT_EQ(std::get<std::int32_t>(*finish.Find("best_score")), 1);
    EXPECT_EQ(std::get<std::string>(*finish.Find("content_type")), "variables_lesspnt");
}

TEST_F(GamesManagerPlayTest, ARunWithARecordToBeatShowsItsMultipliersAlsoAfterARestart) {
    // As a first start leaves it: the multipliers hidden until there is a record to beat.
    app->HighScore.SetHideVariables2Multipliers(true);
    // The record of 120 is in place before the run starts, so the start has something to beat and
    // clears the flag. The last check runs in a new app in which no game has been started yet.
    app->HighScore.Record().UpdateHighScores(120);
    Manager().StartNewHighScoreGame("main_screen_new_game", DifficultGame::None);
    app->Pump();
    EXPECT_FALSE(app->HighScore.HideVariables2Multipliers());
    RestartApp();
    EXPECT_FALSE(app->HighScore.HideVariables2Multipliers()) << "the game continued on the next start hides them";
}

TEST_F(GamesManagerPlayTest, HighScoreStageWithAJokerLeftStaysOpen) {
    Manager().StartNewHighScoreGame("main_screen_new_game", DifficultGame::None);
    app->Pump();
    TapStock(1);
    // This flag is the difference from the lost stage above: the same signal with a joker possible
    // sets no result, and the save stays for a later continue.
    app->Scene.JokerPossible = true;
    app->Scene.NoMoreMovesStage.Raise();
    EXPECT_EQ(Game().Result, GameResult::NoResult);
    EXPECT_EQ(Game().State(), GameState::InProgress);
    EXPECT_EQ(disk.Games.Records.count("Random"), 1u);
}

TEST_F(GamesManagerPlayTest, LevelModesContinueUnderTheirOwnKeysAndAreWon) {
    struct Case {
        const char* name;
        std::function<void(GamesManager&)> start;
        GameMode mode;
        const char* key;
        const char* modeString;
        // The player's own setting. The last row has Draw3 here, yet the loop expects Draw1 in
        // every row, so that row shows the setting being passed over.
        DrawMode playerDraw;
    };
    // The keys show how a save key is put together: "Event_", a number, the level id and a last
    // number. For an EventPlayRequest the first number stays out of it, so {101, 7, "1", 2} gives
    // Event_7_1_2, while the live-ops {12, "1", 3} gives Event_12_1_3.
    const Case cases[] = {
        {"live-ops level",
         [](GamesManager& m) {
             m.StartLiveOpsGame({12, "1", 3}, "liveops_progressbar");
         },
         GameMode::LiveOps, "Event_12_1_3", "Event", DrawMode::Draw1},
        {"preparation event",
         [](GamesManager& m) {
             m.StartEvent(EventPlayRequest{101, 7, "1", 2}, "event");
         },
         GameMode::PreparationEvent, "Event_7_1_2", "event_preparation", DrawMode::Draw1},
        {"story book",
         [](GamesManager& m) {
             m.StartEvent(EventPlayRequest{103, 8, "1", 1}, "storybook");
         },
         GameMode::StoryBook, "Event_8_1_1", "storybook", DrawMode::Draw1},
        {"quest event draws its own deal in Draw1",
         [](GamesManager& m) {
             m.StartEvent(EventPlayRequest{106, 9, "x", 4}, "bramble_run");
         },
         GameMode::Bramble, "Event_9_x_4", "bramble_run", DrawMode::Draw3},
    };
    struct Levels final : IEventLevels {
        bool HasLevelsAdapter() const override { return true; }
        void SetBramblerunWinrates(const EventPlayRequest&) override {}
        void OnLevelProgressChanged(const GameSave&, float progress) override { LastProgress = progress; }
        float LastProgress = -1;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old app goes before the disk is wiped, so whatever it may write while closing can't
        // end up among the next case's records.
        app.reset();
        disk.Games.Records.clear();
        disk.Sink.Events.clear();
        disk.Analytics = Testing::MemoryAnalyticsRecord{};
        disk.Settings.Draw = c.playerDraw;
        Levels levels;
        // The pointer is set on the new app's manager, so a bare RestartApp() would lose it; both
        // starts below go through here.
        const auto startApp = [&] {
            RestartApp();
            // The event modes need the events module.
            Manager().Services().Events = &levels;
        };
        startApp();
        c.start(Manager());
        ASSERT_TRUE(app->Pump());
        EXPECT_EQ(Game().Mode(), c.mode);
        EXPECT_EQ(Game().SaveKey, c.key);
        EXPECT_EQ(Game().LevelNumber(), 1);
        EXPECT_EQ(Game().DrawMode, DrawMode::Draw1);
        // One move is enough to leave a save under c.key, so the same start after the restart
        // finds something to continue.
        TapStock(1);
        startApp();
        c.start(Manager());  // the same start continues the saved level
        ASSERT_TRUE(app->Pump());
        EXPECT_FALSE(Game().IsNewGame);
        Win();
        EXPECT_EQ(disk.Games.Records.count(c.key), 0u);
        EXPECT_EQ(GameEvents(),
                  (std::vector<std::string>{"g_game_start", "g_game_continue", "g_game_finish", "solved1"}));
        EXPECT_EQ(std::get<std::string>(*LastEvent("g_game_finish").Find("mode")), c.modeString);
    }
}

TEST_F(GamesManagerPlayTest, BadLevelIdsAreReportedAndReplaced) {
    struct Case {
        const char* levelId;
        bool reported;
    };
    // The accepted range is 1 to 27334. The rows test both ends and their outer neighbours, a
    // negative number and a text that is no number.
    const Case cases[] = {{"0", true}, {"27335", true}, {"-5", true}, {"abc", true}, {"1", false}, {"27334", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelId);
        disk.Sink.Events.clear();
        Manager().StartLiveOpsGame({5, c.levelId, 1}, "liveops_progressbar");
        std::vector<std::string> reports;
        for (const auto& e : disk.Sink.Events) {
            if (e.Name == "game_handled_exception") reports.push_back(std::get<std::string>(*e.Find("message")));
        }
        if (c.reported) {
            EXPECT_EQ(reports, std::vector<std::string>{std::string("invalid value for level id = ") + c.levelId});
        } else {
            EXPECT_TRUE(reports.empty());
        }
        app->Pump();
    }
}

TEST_F(GamesManagerPlayTest, RestartKeepsTheLevelWithThePlayersCurrentDrawMode) {
    Manager().StartLiveOpsGame({5, "17", 1}, "liveops_progressbar");
    app->Pump();
    TapStock(1);
    // Changed in the middle of the game: the restart takes level 17 from the old game but the draw
    // mode from the settings of the moment.
    disk.Settings.Draw = DrawMode::Draw3;
    Manager().RestartCurrentGame("popup_restart");
    app->Pump();
    EXPECT_EQ(Game().LevelNumber(), 17);
    EXPECT_EQ(Game().DrawMode, DrawMode::Draw3);
    EXPECT_EQ(Game().Stats.MovesCount, 0);
    EXPECT_EQ(Game().GameStartPlacement, "popup_restart");
    // Cleared so that Events[0] below can only be the report about the absent save; a size of 1
    // also shows that no game start was sent.
    disk.Sink.Events.clear();
    Manager().RestartGame(std::nullopt, "popup_restart");
    ASSERT_EQ(disk.Sink.Events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*disk.Sink.Events[0].Find("message")), "game save is null");
}

TEST_F(GamesManagerPlayTest, AGameTheOpenSceneDealsBecomesCurrentAndRestartsThroughTheManager) {
    // A high-score run in progress keeps its save under the same key as random games.
    Manager().StartNewHighScoreGame("main_screen_new_game", DifficultGame::None);
    app->Pump();
    TapStock(1);
    // Makes sure the run's save exists beforehand; otherwise the count of 0 further down would
    // prove nothing.
    ASSERT_EQ(disk.Games.Records.count("Random"), 1u);
    GameBuilder builder;
    builder.For(GameMode::Random)
        .With(DrawMode::Draw1)
        .With(ETypeScore::Vegas)
        .With(12)
        .WithGameStartPlacement("game_screen")
        .WithSaveKey("Random");
    GamesManager::GamePtr chosen(builder.Create());
    Manager().PlayInOpenScene(chosen);
    EXPECT_EQ(Manager().Game(), chosen);
    EXPECT_EQ(chosen->State(), GameState::Prepare);
    EXPECT_EQ(app->Modes.CurrentGameMode(), GameMode::HighScore) << "the scene's mode is left as it is";
    EXPECT_EQ(disk.Games.Records.count("Random"), 0u) << "the replaced run is finished and its save deleted";
    EXPECT_EQ(GameEvents(), (std::vector<std::string>{"g_game_start", "g_game_finish"}));
    // Pump() tells whether a scene was loaded, which is why other tests assert true on it after a
    // start.
    EXPECT_FALSE(app->Pump()) << "the scene that deals it is open already: no scene is loaded";
    // Null is ignored and the current game stays.
    Manager().PlayInOpenScene(nullptr);
    EXPECT_EQ(Manager().Game(), chosen);

    // The next restart (the win screen's "this deal again") is the chosen game's.
    Manager().RestartCurrentGame("winscreen_restart");
    ASSERT_TRUE(app->Pump());
    EXPECT_NE(Manager().Game(), chosen);
    EXPECT_EQ(Game().LevelNumber(), 12);
    EXPECT_EQ(Game().ScoreMode, ETypeScore::Vegas);
    EXPECT_EQ(Game().GameStartPlacement, "winscreen_restart");
    EXPECT_EQ(chosen->State(), GameState::Finished);
}

TEST_F(GamesManagerPlayTest, ManagedGameSubscribersGetTheCurrentGameAtOnce) {
    int calls = 0;
    const auto onManagedGameChange2 =
        Manager().SubscribeManagedGameChange([&](const GamesManager::GamePtr&) { ++calls; });
    EXPECT_EQ(calls, 0) << "no game before the first start";
    Manager().StartTutorial("first_launch", std::nullopt);
    EXPECT_EQ(calls, 1);
    const auto onManagedGameChange =
        Manager().SubscribeManagedGameChange([&](const GamesManager::GamePtr&) { ++calls; });
    // The late subscriber is called at once with the tutorial game; the first one isn't called
    // again, or the shared counter would be 3.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Manager().ContinueLastHighScoreGame()) << "no next-stage save";
}

}  // namespace
}  // namespace Harrowdeck::Session
