/*
 * Plays whole high-score runs through HighScoreProvider, from scoring a stage to writing the total
 * into the period records, and then checks the session record, its migration from legacy keys and
 * the cumulative Vegas switch on their own. The fixture rebuilds its services over the same
 * stores, so provider state that survives Restart has come from storage. PlayStage keeps a fixed
 * order: load, score, finish the stage, report the game state. The write counters of the stores
 * tell calls that save from calls that change memory only.
 */
#include "game/session/stages/high_score_provider.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/stages/adaptive_difficulty_provider.h"
#include "game/session/testing/app_stores.h"

namespace Harrowdeck::Session {
namespace {

// The app's high-score services over stores that outlive them, so a test
// can restart the app by building them again.
class HighScoreRunTest : public ::testing::Test, protected Testing::AppStores {
protected:
    void SetUp() override { Restart(); }
    void Restart() {
        // The provider goes first because it holds a reference to the session and a pointer to the
        // adaptive provider, and replacing either before it would leave it dangling. The member
        // order below gives the same sequence on destruction.
        provider.reset();
        adaptive.reset();
        session = std::make_unique<HighScoresGameSession>(sessionStore, values, settings);
        adaptive = std::make_unique<AdaptiveDifficultyProvider>(wrapper, values, settings,
                                                                [] { return std::optional<DrawMode>(); });
        adaptive->Init();
        provider = std::make_unique<HighScoreProvider>(*session, recordStore, values, clock);
        provider->InitInternal(adaptive.get());
        // Restart attaches the same game object without clearing it, so its score and applied
        // scores carry over; PlayStage zeroes them itself.
        provider->OnCurrentGameChanged(&game);
    }
    // Plays a stage: scores `points` and ends it won or lost, as the life
    // cycle and the games manager do.
    void PlayStage(std::int32_t points, bool won) {
        game.Stats.Score = 0;
        game.AppliedScores.clear();
        // This load also refreshes the record cache, so it has to come before the score changes:
        // the stage is then compared with the records in force when it began.
        provider->LoadScore();  // the keeper gets the stage's game
        provider->ChangeScore(points, true);
        // The stage result comes before the game state: a win moves the run to the next stage and
        // a loss ends it, and the Finished state of an unwon game then writes the total into the
        // records.
        provider->OnStageFinished(won);
        provider->OnGameStateChanged(GameState::Finished, GameMode::HighScore,
                                     won ? GameResult::Won : GameResult::Lost);
    }

    std::unique_ptr<HighScoresGameSession> session;
    std::unique_ptr<AdaptiveDifficultyProvider> adaptive;
    std::unique_ptr<HighScoreProvider> provider;
    HarrowdeckGame game;
};

// The total adds up across the stages and the restart: 300 + 450 + 50 = 800. Two wins move the
// stage from 1 to 3 and the loss leaves it there, so the stage read at the end is the one the run
// ended on.
TEST_F(HighScoreRunTest, RunAcrossStagesCarriesTheTotalAndEndsInTheRecords) {
    settings.Draw = DrawMode::Draw3;
    provider->Reset();
    provider->SetDifficulty(DrawMode::Draw3, DifficultGame::Medium);
    PlayStage(300, true);
    EXPECT_EQ(provider->CurrentStage(), 2);
    EXPECT_EQ(provider->Record().GetHighScoreForPeriod(HighScorePeriod::AllTime), 0) << "a won stage writes no record";
    Restart();  // the run survives an app restart
    EXPECT_EQ(provider->CurrentStage(), 2);
    EXPECT_EQ(provider->TotalScore(), 300);
    EXPECT_EQ(provider->CurrentDrawMode(), DrawMode::Draw3);
    EXPECT_EQ(provider->CurrentDifficultGame(), DifficultGame::Medium);
    PlayStage(450, true);
    PlayStage(50, false);
    EXPECT_EQ(provider->CurrentStage(), 3);
    EXPECT_TRUE(provider->Finished());
    for (auto p : provider->Record().Periods) {
        SCOPED_TRACE(ToString(p));
        EXPECT_EQ(provider->Record().GetHighScoreForPeriod(p), 800);
    }
    // The cache was refreshed before the total was written: the run beats
    // nothing it set itself, but counts as beaten for analytics.
    EXPECT_FALSE(provider->IsAnyHighScoreBeaten());
    // The cached record for the day is still the 0 loaded when the last stage began.
    // IsHighScoreBeaten takes 0 as no record, while the analytics check counts 800 against 0 as
    // beaten.
    EXPECT_TRUE(provider->IsHighScoreBeatenAnalytics(HighScorePeriod::Day));
    EXPECT_EQ(provider->CurrentHighScore(), 800);
    // A new run starts from 0 and keeps the multiplier switch.
    provider->SetHideVariables2Multipliers(true);
    provider->Reset();
    EXPECT_EQ(provider->TotalScore(), 0);
    EXPECT_EQ(provider->CurrentStage(), 1);
    EXPECT_FALSE(provider->Finished());
    EXPECT_TRUE(provider->HideVariables2Multipliers());
    EXPECT_EQ(provider->CurrentDifficultGame(), DifficultGame::None);
}

TEST_F(HighScoreRunTest, RunEndingWithZeroTotalTouchesNoRecord) {
    provider->Reset();
    provider->OnStageFinished(false);
    provider->OnGameStateChanged(GameState::Finished, GameMode::HighScore, GameResult::NoResult);
    EXPECT_EQ(provider->Record().GetHighScoreForPeriod(HighScorePeriod::AllTime), 0);
    EXPECT_EQ(recordStore.Records["highscores"].HighScores.at(4), 0);
}

TEST_F(HighScoreRunTest, OnlyUnwonHighScoreFinishesWriteRecords) {
    struct Case {
        GameState state;
        GameMode mode;
        GameResult result;
        bool writes;
    };
    // Each later row differs from the first in just one of state, mode and result, so a failing
    // row points at the condition that broke.
    const Case cases[] = {
        {GameState::Finished, GameMode::HighScore, GameResult::Lost, true},
        {GameState::Finished, GameMode::HighScore, GameResult::NoResult, true},
        {GameState::Finished, GameMode::HighScore, GameResult::Won, false},
        {GameState::Finished, GameMode::Random, GameResult::Lost, false},
        {GameState::InProgress, GameMode::HighScore, GameResult::Lost, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << static_cast<int>(c.state) << " mode "
                                          << static_cast<int>(c.mode) << " result " << static_cast<int>(c.result));
        // Clearing the store isn't enough, since a record object reads it once and then works from
        // memory; the restart builds one that sees the empty store. Reset then drops the total the
        // session kept from the previous row.
        recordStore.Records.clear();
        Restart();
        provider->Reset();
        provider->ChangeScore(120, true);
        provider->OnGameStateChanged(c.state, c.mode, c.result);
        EXPECT_EQ(provider->Record().GetHighScoreForPeriod(HighScorePeriod::AllTime), c.writes ? 120 : 0);
    }
}

TEST_F(HighScoreRunTest, ChangeScoreKeepsTheGameScoreAtZeroOrMoreAndUndoes) {
    provider->Reset();
    std::vector<std::int32_t> totals;
    const auto onTotalScoreChanged =
        provider->OnTotalScoreChanged.Subscribe([&](std::int32_t t) { totals.push_back(t); });
    const int saves = sessionStore.Writes;
    provider->ChangeScore(0, false);
    EXPECT_EQ(sessionStore.Writes, saves) << "a zero delta saves nothing";
    // The game score goes to 30, then to 0 because -50 is cut to -30, and stays at 0. Undo takes
    // back these applied deltas, last first: removing 0 leaves 0, removing -30 returns the score
    // to 30.
    provider->ChangeScore(30, true);
    provider->ChangeScore(-50, true);  // cut to -30
    provider->ChangeScore(0, true);    // remembered, so the next undo takes back its own 0
    EXPECT_EQ(game.Stats.Score, 0);
    EXPECT_EQ(provider->TotalScore(), 0);
    EXPECT_EQ(game.AppliedScores, (std::vector<std::int32_t>{30, -30, 0}));
    provider->UndoMove();
    EXPECT_EQ(game.Stats.Score, 0);
    provider->UndoMove();
    EXPECT_EQ(game.Stats.Score, 30);
    EXPECT_EQ(game.AppliedScores, std::vector<std::int32_t>{30});
    EXPECT_EQ(totals.back(), 30);
}

TEST_F(HighScoreRunTest, SettersSaveOnlyWhenTheValueChangesExceptTheStage) {
    provider->Reset();
    struct Case {
        const char* name;
        std::function<void()> set;
        int expectedWrites;
    };
    // The rows share one provider and run in order. Setting Finished to true stands last, because
    // the earlier finished row needs the flag still false to count as unchanged.
    const Case cases[] = {
        {"stage unchanged still saves", [&] { provider->SetCurrentStage(provider->CurrentStage()); }, 1},
        {"finished unchanged", [&] { provider->SetFinished(false); }, 0},
        {"joker unchanged", [&] { provider->SetJokerUsed(false); }, 0},
        {"draw mode unchanged", [&] { provider->SetCurrentDrawMode(provider->CurrentDrawMode()); }, 0},
        {"difficulty unchanged", [&] { provider->SetCurrentDifficultGame(DifficultGame::None); }, 0},
        {"total unchanged", [&] { provider->SetTotalScore(0); }, 0},
        {"hide multipliers is memory only", [&] { provider->SetHideVariables2Multipliers(true); }, 0},
        {"finished changed", [&] { provider->SetFinished(true); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = sessionStore.Writes;
        c.set();
        EXPECT_EQ(sessionStore.Writes - before, c.expectedWrites);
    }
}

TEST_F(HighScoreRunTest, BeatenChecksAgainstTheCachedRecords) {
    // UpdateHighscore changes the live records and the store but not the cache, which the beaten
    // checks read; LoadScore copies the new values into it.
    provider->Record().UpdateHighscore(HighScorePeriod::AllTime, 500);
    provider->Record().UpdateHighscore(HighScorePeriod::Week, 200);
    provider->LoadScore();
    provider->Reset();
    provider->ChangeScore(250, true);
    EXPECT_TRUE(provider->IsHighScoreBeaten(HighScorePeriod::Week));
    EXPECT_FALSE(provider->IsHighScoreBeaten(HighScorePeriod::Day)) << "no record in the period";
    EXPECT_TRUE(provider->IsHighScoreBeatenAnalytics(HighScorePeriod::Day));
    EXPECT_FALSE(provider->IsHighScoreBeaten(HighScorePeriod::AllTime));
    EXPECT_TRUE(provider->IsAnyHighScoreBeaten());
    HighScorePeriod period{};
    // The week's 200 is already below the total of 250 and periods at 0 don't count, which leaves
    // the all-time 500.
    EXPECT_EQ(provider->GetNextHighScore(period), 500);
    EXPECT_EQ(period, HighScorePeriod::AllTime);
}

TEST_F(HighScoreRunTest, LostRunMovesTheAdaptiveDifficultyByTheFinishingStage) {
    config.Values = {{"adaptivediff_enabled", "1"}, {"adaptivediff_switch_balance", "-2;-1;0;1;2"}};
    Restart();
    ASSERT_TRUE(adaptive->Enabled());
    EXPECT_EQ(adaptive->CurrentBalanceIndex(), 7);
    provider->Reset();
    PlayStage(100, false);  // ends at stage 1
    // A lost run shifts the index by the balance entry of its finishing stage. Stage 1 takes the
    // first entry, -2, so 7 becomes 5; after four wins, stage 5 takes the last entry, 2, and 5
    // becomes 7.
    EXPECT_EQ(adaptive->CurrentBalanceIndex(), 5);
    provider->Reset();
    for (int i = 0; i < 4; ++i) PlayStage(100, true);
    PlayStage(100, false);  // ends at stage 5
    EXPECT_EQ(adaptive->CurrentBalanceIndex(), 7);
}

// The stored record's defaults are those of a stream that lacks a field
// (stage 0, Easy); a run the session starts begins at stage 1 with no
// difficulty in the player's draw mode.
TEST(HighScoresGameSessionTest, ANewRunStartsAtStageOneWithoutDifficulty) {
    Testing::MemoryRecordStore<HighScoresSessionData> store;
    Testing::MemoryValueStore legacy;
    Testing::PlayerSettingsData settings;
    settings.Draw = DrawMode::Draw3;
    EXPECT_EQ(HighScoresSessionData{}.CurrentStage, 0);
    EXPECT_EQ(HighScoresSessionData{}.CurrentDifficult, static_cast<std::int32_t>(DifficultGame::Easy));

    HighScoresGameSession fresh(store, legacy, settings);
    HighScoresSessionData expected;
    expected.CurrentStage = 1;
    expected.CurrentDrawMode = 1;
    expected.CurrentDifficult = static_cast<std::int32_t>(DifficultGame::None);
    EXPECT_EQ(fresh.Data(), expected) << "nothing stored: a new run";
    EXPECT_EQ(HighScoresGameSession::NewRun(1), expected);

    // This is a reference into the session's own data, so the lines below change the live run. The
    // stage and scores get values unlike a new run's, so one that Reset missed would fail the
    // comparison.
    auto& run = fresh.Data();
    run.CurrentStage = 4;
    run.Finished = true;
    run.JokerUsed = true;
    run.TotalScore = 700;
    run.VegasCumulativeTotalScore = -5;
    run.HighScoreTotalScore = 900;
    run.CurrentDifficult = static_cast<std::int32_t>(DifficultGame::Hard);
    run.HideVariables2Multipliers = true;
    // Changing the setting shows that Reset takes the player's present draw mode, not that of the
    // run it ends.
    settings.Draw = DrawMode::Draw1;
    fresh.Reset();
    expected.CurrentDrawMode = 0;
    expected.HideVariables2Multipliers = true;
    EXPECT_EQ(fresh.Data(), expected) << "a reset starts a new run and keeps only the multiplier switch";
    EXPECT_EQ(store.Records.at(HighScoresGameSession::SessionDataKey), expected);

    HighScoresSessionData stored;
    stored.CurrentStage = 0;
    store.Records[HighScoresGameSession::SessionDataKey] = stored;
    EXPECT_EQ(HighScoresGameSession(store, legacy, settings).Data(), stored) << "a stored run is read as it is";
}

TEST(HighScoresSessionDataTest, MigrationFromLegacyKeys) {
    Testing::MemoryValueStore legacy;
    Testing::PlayerSettingsData settings;
    settings.Draw = DrawMode::Draw3;
    HighScoresSessionData empty;
    empty.CurrentDifficult = 2;
    // Without legacy keys the migration falls back to stage 1, to the draw mode in the settings
    // (Draw3, stored as 1) and to hidden multipliers. It doesn't write the difficulty, so the 2
    // set beforehand stays.
    MigrateToSerializer(empty, legacy, settings);
    EXPECT_EQ(empty.CurrentStage, 1);
    EXPECT_EQ(empty.CurrentDrawMode, 1);
    EXPECT_TRUE(empty.HideVariables2Multipliers);
    EXPECT_EQ(empty.CurrentDifficult, 2) << "difficulty keeps its value";

    legacy.SetInt("current_stage", 4);
    legacy.SetBool("game_finished", true);
    legacy.SetInt("highscore_score_save", 1500);
    legacy.SetInt("count_cumulative", -30);
    legacy.SetInt("highscore_drawmode", 0);
    legacy.SetBool("hide_variables2_multipliers", false);
    HighScoresSessionData data;
    MigrateToSerializer(data, legacy, settings);
    EXPECT_EQ(data.CurrentStage, 4);
    EXPECT_TRUE(data.Finished);
    // The single key highscore_score_save fills both totals.
    EXPECT_EQ(data.TotalScore, 1500);
    EXPECT_EQ(data.HighScoreTotalScore, 1500);
    EXPECT_EQ(data.VegasCumulativeTotalScore, -30);
    EXPECT_EQ(data.CurrentDrawMode, 0);
    EXPECT_FALSE(data.HideVariables2Multipliers);
}

TEST(VegasCumulativeEnabledProviderTest, WritesOnlyOnChange) {
    Testing::MemoryValueStore store;
    VegasCumulativeEnabledProvider provider(store);
    EXPECT_FALSE(provider.Enabled());
    provider.SetEnabled(false);
    EXPECT_EQ(store.Writes, 0);
    provider.SetEnabled(true);
    // A second provider over the same store reads the flag back, so the change reached storage.
    EXPECT_TRUE(VegasCumulativeEnabledProvider(store).Enabled());
}

}  // namespace
}  // namespace Harrowdeck::Session
