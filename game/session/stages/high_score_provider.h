#pragma once
// The keeper of the high-score run: its stage, draw mode, difficulty, run
// total, the records it beats and the next record to beat. A won stage moves
// the run on; a lost stage ends it, and a run that ends without a win writes
// its total into the period records and moves the adaptive difficulty.

#include <cstdint>
#include <vector>

#include "game/rules/scoring/score_provider.h"
#include "game/session/ports/rules_types.h"
#include "game/session/stages/high_score_period.h"
#include "game/session/stages/high_score_record.h"
#include "game/session/stages/high_scores_game_session.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Session {

class AdaptiveDifficultyProvider;

class HighScoreProvider : public Core::Score::ScoreProvider {
public:
    HighScoreProvider(HighScoresGameSession& session, IRecordStore<HighScoresData>& records, IValueStore& values,
                      const ILocalClock& clock);

    // Keeps the adaptive difficulty (may be null), then runs the keeper's
    // one-time Init, which loads the score.
    void InitInternal(AdaptiveDifficultyProvider* adaptiveDifficulty);

    [[nodiscard]] std::int32_t CurrentStage() const { return Data().CurrentStage; }
    // Saves also when unchanged.
    void SetCurrentStage(std::int32_t stage);
    [[nodiscard]] bool Finished() const { return Data().Finished; }
    void SetFinished(bool value);
    [[nodiscard]] bool JokerUsed() const { return Data().JokerUsed; }
    void SetJokerUsed(bool value);
    [[nodiscard]] DrawMode CurrentDrawMode() const { return static_cast<DrawMode>(Data().CurrentDrawMode); }
    void SetCurrentDrawMode(DrawMode mode);
    [[nodiscard]] DifficultGame CurrentDifficultGame() const {
        return static_cast<DifficultGame>(Data().CurrentDifficult);
    }
    void SetCurrentDifficultGame(DifficultGame difficulty);
    [[nodiscard]] bool HideVariables2Multipliers() const { return Data().HideVariables2Multipliers; }
    // In memory only; the next session save stores it.
    void SetHideVariables2Multipliers(bool value) { _hsSession.Data().HideVariables2Multipliers = value; }
    [[nodiscard]] int TotalScore() const override { return Data().HighScoreTotalScore; }
    void SetTotalScore(int value) override;
    // The larger of the cached all-time record and the run total.
    [[nodiscard]] std::int32_t CurrentHighScore() const;

    // Loads the session once, reloads the period records (outdated periods
    // reset, cache refreshed) and saves them.
    void LoadScore() override;
    void LoadHighScore() { LoadScore(); }
    // Adds a scored delta to the run total and the game's own score (which
    // never drops below 0) and saves the session. An undoable delta is
    // remembered also when it is 0, so each undo takes back exactly its own
    // move's points.
    void ChangeScore(int delta, bool undoable) override;
    void Reset() override;
    // A high-score game that finishes without a win ends the run's records.
    void OnGameStateChanged(GameState state, GameMode mode, GameResult result);
    void UpdateHighScoreValuesOnGameFinished();
    void OnStageFinished(bool won);
    void OnStageWon();
    void OnStageLost();
    [[nodiscard]] bool IsHighScoreBeaten(HighScorePeriod period) const;
    [[nodiscard]] bool IsAnyHighScoreBeaten() const;
    [[nodiscard]] bool IsHighScoreBeatenAnalytics(HighScorePeriod period) const;
    [[nodiscard]] std::int32_t GetNextHighScore(HighScorePeriod& period) const;
    void SetDifficulty(DrawMode drawMode, DifficultGame difficulty);
    void MigrateToSerializer();
    void Migrate2140To2150IOS() { _hsSession.Migrate2140To2150IOS(); }

    HighScoreRecord& Record() { return _record; }
    [[nodiscard]] const HighScoreRecord& Record() const { return _record; }

    // Debug panel access.
    void DebugSetNewHighScore(std::int32_t score, HighScorePeriod period) { _record.UpdateHighscore(period, score); }
    void DebugResetHighScores() { _record.ResetHighScores(); }
    void DebugSetStage(std::int32_t stage) { SetCurrentStage(stage); }

protected:
    void InitInternal() override { LoadScore(); }
    void OnGameStateChanged(GameState state) override;

private:
    [[nodiscard]] const HighScoresSessionData& Data() const { return _hsSession.Data(); }
    void UpdateHighScore();

    HighScoresGameSession& _hsSession;
    HighScoreRecord _record;
    AdaptiveDifficultyProvider* _adaptiveDifficultyProvider = nullptr;
};

}  // namespace Harrowdeck::Session
