/*
 * Keeps the state of a high-score run in the session data and compares its total with the records
 * of each period. The setters write through to the session and save it, so progress is stored step
 * by step. Stage results move the run on or close it through OnStageFinished, while a finished
 * game that was not won shifts the adaptive difficulty and enters the total in the records.
 * InitInternal supplies the difficulty provider and runs the base set-up.
 */
#include "game/session/stages/high_score_provider.h"

#include <algorithm>

#include "game/session/stages/adaptive_difficulty_provider.h"

namespace Harrowdeck::Session {

HighScoreProvider::HighScoreProvider(HighScoresGameSession& session, IRecordStore<HighScoresData>& records,
                                     IValueStore& values, const ILocalClock& clock)
    : ScoreProvider(session), _hsSession(session), _record(records, values, clock) {}

// Null is accepted and leaves out the difficulty step at a run's end. The pointer is set before
// Init, so it is in place for anything Init sets off.
void HighScoreProvider::InitInternal(AdaptiveDifficultyProvider* adaptiveDifficulty) {
    _adaptiveDifficultyProvider = adaptiveDifficulty;
    Init();
}

void HighScoreProvider::OnGameStateChanged(GameState state) {
    if (_game != nullptr) OnGameStateChanged(state, _game->GameMode, _game->Result);
}

// Saves on every call, even for the same stage, unlike the setters below, which skip an unchanged
// value.
void HighScoreProvider::SetCurrentStage(std::int32_t stage) {
    _hsSession.Data().CurrentStage = stage;
    _hsSession.SaveData();
}

void HighScoreProvider::SetFinished(bool value) {
    if (Data().Finished == value) return;
    _hsSession.Data().Finished = value;
    _hsSession.SaveData();
}

void HighScoreProvider::SetJokerUsed(bool value) {
    if (Data().JokerUsed == value) return;
    _hsSession.Data().JokerUsed = value;
    _hsSession.SaveData();
}

void HighScoreProvider::SetCurrentDrawMode(DrawMode mode) {
    if (CurrentDrawMode() == mode) return;
    _hsSession.Data().CurrentDrawMode = static_cast<std::int32_t>(mode);
    _hsSession.SaveData();
}

void HighScoreProvider::SetCurrentDifficultGame(DifficultGame difficulty) {
    if (CurrentDifficultGame() == difficulty) return;
    _hsSession.Data().CurrentDifficult = static_cast<std::int32_t>(difficulty);
    _hsSession.SaveData();
}

void HighScoreProvider::SetTotalScore(int value) {
    if (Data().HighScoreTotalScore == value) return;
    _hsSession.Data().HighScoreTotalScore = value;
    _hsSession.SaveData();
}

std::int32_t HighScoreProvider::CurrentHighScore() const {
    // The running total counts before it is entered in the records: a record of 500 and a total of
    // 620 give 620.
    return std::max(_record.GetCachedHighScoreForPeriod(HighScorePeriod::AllTime), TotalScore());
}

void HighScoreProvider::LoadScore() {
    _hsSession.LoadData();
    _record.LoadData();
    _record.Save();
}

void HighScoreProvider::ChangeScore(int delta, bool undoable) {
    // A change of zero is dropped unless it is undoable; then the base class still gets it, but
    // nothing is saved.
    if (delta == 0 && !undoable) return;
    ScoreProvider::ChangeScore(delta, undoable);
    if (delta != 0) _hsSession.SaveData();
}

void HighScoreProvider::Reset() {
    _hsSession.Reset();
    LoadScore();
}

void HighScoreProvider::OnGameStateChanged(GameState state, GameMode mode, GameResult result) {
    // A won game leads on to the next stage, so the total is entered only when the run ends
    // without a win.
    if (state == GameState::Finished && mode == GameMode::HighScore && result != GameResult::Won) {
        UpdateHighScoreValuesOnGameFinished();
    }
}

void HighScoreProvider::UpdateHighScoreValuesOnGameFinished() {
    // Comes before LoadScore, which reloads the session data, so that the step is taken from the
    // stage the run ended at.
    if (_adaptiveDifficultyProvider != nullptr) _adaptiveDifficultyProvider->UpdateBalanceIndex(CurrentStage());
    LoadScore();
    UpdateHighScore();
}

void HighScoreProvider::UpdateHighScore() {
    // A total of zero or less never enters the records.
    if (TotalScore() <= 0) return;
    _record.UpdateHighScores(TotalScore());
    _record.Save();
}

void HighScoreProvider::OnStageFinished(bool won) {
    if (won) {
        OnStageWon();
    } else {
        OnStageLost();
    }
}

void HighScoreProvider::OnStageWon() {
    SetCurrentStage(CurrentStage() + 1);
}

void HighScoreProvider::OnStageLost() {
    // Only the two flags change; the stage and total stay readable after the loss.
    SetFinished(true);
    SetJokerUsed(false);
}

bool HighScoreProvider::IsHighScoreBeaten(HighScorePeriod period) const {
    const std::int32_t record = _record.GetCachedHighScoreForPeriod(period);
    // A record below 1 counts as no record, so a first score of 300 beats nothing here, though the
    // analytics variant reports it as beaten. An equal score does not beat a record in either.
    return record >= 1 && record < TotalScore();
}

bool HighScoreProvider::IsAnyHighScoreBeaten() const {
    for (auto p : {HighScorePeriod::Day, HighScorePeriod::Week, HighScorePeriod::Month, HighScorePeriod::AllTime}) {
        if (IsHighScoreBeaten(p)) return true;
    }
    return false;
}

bool HighScoreProvider::IsHighScoreBeatenAnalytics(HighScorePeriod period) const {
    return TotalScore() >= 1 && _record.GetCachedHighScoreForPeriod(period) < TotalScore();
}

std::int32_t HighScoreProvider::GetNextHighScore(HighScorePeriod& period) const {
    return _record.GetNextHighScore(period, TotalScore());
}

void HighScoreProvider::SetDifficulty(DrawMode drawMode, DifficultGame difficulty) {
    // Each setter saves on its own, so changing both values saves twice and changing neither saves
    // nothing.
    SetCurrentDrawMode(drawMode);
    SetCurrentDifficultGame(difficulty);
}

void HighScoreProvider::MigrateToSerializer() {
    _hsSession.MigrateToSerializer();
    _record.MigrateToSerializer();
}

}  // namespace Harrowdeck::Session
