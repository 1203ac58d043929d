#include "game/session/stages/high_score_provider.h"

#include <algorithm>

#include "game/session/stages/adaptive_difficulty_provider.h"

namespace Harrowdeck::Session {

HighScoreProvider::HighScoreProvider(HighScoresGameSession& session, IRecordStore<HighScoresData>& records,
                                     IValueStore& values, const ILocalClock& clock)
    : _session(session), _record(records, values, clock) {}

void HighScoreProvider::InitInternal(AdaptiveDifficultyProvider* adaptiveDifficulty) {
    _adaptiveDifficultyProvider = adaptiveDifficulty;
    LoadScore();
}

void HighScoreProvider::SetCurrentStage(std::int32_t stage) {
    _session.Data().CurrentStage = stage;
    _session.SaveData();
}

void HighScoreProvider::SetFinished(bool value) {
    if (Data().Finished == value) return;
    _session.Data().Finished = value;
    _session.SaveData();
}

void HighScoreProvider::SetJokerUsed(bool value) {
    if (Data().JokerUsed == value) return;
    _session.Data().JokerUsed = value;
    _session.SaveData();
}

void HighScoreProvider::SetCurrentDrawMode(DrawMode mode) {
    if (CurrentDrawMode() == mode) return;
    _session.Data().CurrentDrawMode = static_cast<std::int32_t>(mode);
    _session.SaveData();
}

void HighScoreProvider::SetCurrentDifficultGame(DifficultGame difficulty) {
    if (CurrentDifficultGame() == difficulty) return;
    _session.Data().CurrentDifficult = static_cast<std::int32_t>(difficulty);
    _session.SaveData();
}

void HighScoreProvider::SetTotalScore(std::int32_t value) {
    if (Data().HighScoreTotalScore == value) return;
    _session.Data().HighScoreTotalScore = value;
    _session.SaveData();
}

std::int32_t HighScoreProvider::CurrentHighScore() const {
    return std::max(_record.GetCachedHighScoreForPeriod(HighScorePeriod::AllTime), TotalScore());
}

void HighScoreProvider::LoadScore() {
    _session.LoadData();
    _record.LoadData();
    _record.Save();
}

void HighScoreProvider::ChangeScore(std::int32_t delta, bool undoable) {
    if (delta == 0) return;
    if (_game.Score != nullptr && *_game.Score + delta < 0) delta = -*_game.Score;
    SetTotalScore(TotalScore() + delta);
    if (_game.Score != nullptr) *_game.Score += delta;
    OnTotalScoreChanged.Raise(TotalScore());
    if (undoable && _game.AppliedScores != nullptr) _game.AppliedScores->push_back(delta);
    _session.SaveData();
}

void HighScoreProvider::UndoMove() {
    if (_game.AppliedScores == nullptr || _game.AppliedScores->empty()) return;
    const std::int32_t last = _game.AppliedScores->back();
    _game.AppliedScores->pop_back();
    ChangeScore(-last, false);
}

void HighScoreProvider::Reset() {
    _session.Reset();
    LoadScore();
}

void HighScoreProvider::OnGameStateChanged(GameState state, GameMode mode, GameResult result) {
    if (state == GameState::Finished && mode == GameMode::HighScore && result != GameResult::Won) {
        UpdateHighScoreValuesOnGameFinished();
    }
}

void HighScoreProvider::UpdateHighScoreValuesOnGameFinished() {
    if (_adaptiveDifficultyProvider != nullptr) _adaptiveDifficultyProvider->UpdateBalanceIndex(CurrentStage());
    LoadScore();
    UpdateHighScore();
}

void HighScoreProvider::UpdateHighScore() {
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

void HighScoreProvider::OnStageWon() { SetCurrentStage(CurrentStage() + 1); }

void HighScoreProvider::OnStageLost() {
    SetFinished(true);
    SetJokerUsed(false);
}

bool HighScoreProvider::IsHighScoreBeaten(HighScorePeriod period) const {
    const std::int32_t record = _record.GetCachedHighScoreForPeriod(period);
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
    SetCurrentDrawMode(drawMode);
    SetCurrentDifficultGame(difficulty);
}

void HighScoreProvider::MigrateToSerializer() {
    _session.MigrateToSerializer();
    _record.MigrateToSerializer();
}

}  // namespace Harrowdeck::Session
