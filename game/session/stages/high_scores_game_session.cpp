#include "game/session/stages/high_scores_game_session.h"

namespace Harrowdeck::Session {

void HighScoresSessionData::MigrateToSerializer(IValueStore& legacy, const IPlayerSettings& settings) {
    CurrentStage = legacy.GetInt("current_stage", 1);
    Finished = legacy.GetBool("game_finished", false);
    JokerUsed = legacy.GetBool("highscore_joker_used", false);
    TotalScore = legacy.GetInt("highscore_score_save", 0);
    HighScoreTotalScore = legacy.GetInt("highscore_score_save", 0);
    VegasCumulativeTotalScore = legacy.GetInt("count_cumulative", 0);
    CurrentDrawMode = legacy.GetInt("highscore_drawmode", static_cast<std::int32_t>(settings.CurrentDrawMode()));
    HideVariables2Multipliers = legacy.GetBool("hide_variables2_multipliers", true);
}

HighScoresGameSession::HighScoresGameSession(IRecordStore<HighScoresSessionData>& store, IValueStore& legacy,
                                             const IPlayerSettings& settings)
    : _store(store), _legacy(legacy), _settings(settings) {
    LoadData();
}

void HighScoresGameSession::LoadData() {
    if (_loaded) return;
    HighScoresSessionData def;
    def.CurrentDrawMode = static_cast<std::int32_t>(_settings.CurrentDrawMode());
    HighScoresSessionData read;
    _sessionData = _store.TryGet(SessionDataKey, read) ? read : def;
    _loaded = true;
}

void HighScoresGameSession::SaveData() { _store.Set(SessionDataKey, _sessionData); }

void HighScoresGameSession::Reset() {
    _sessionData.HighScoreTotalScore = 0;
    _sessionData.TotalScore = 0;
    _sessionData.VegasCumulativeTotalScore = 0;
    _sessionData.CurrentDrawMode = static_cast<std::int32_t>(_settings.CurrentDrawMode());
    _sessionData.Finished = false;
    _sessionData.JokerUsed = false;
    _sessionData.CurrentStage = 1;
    _sessionData.CurrentDifficult = static_cast<std::int32_t>(DifficultGame::None);
    SaveData();
}

void HighScoresGameSession::MigrateToSerializer() {
    _sessionData.MigrateToSerializer(_legacy, _settings);
    SaveData();
}

void HighScoresGameSession::Migrate2140To2150IOS() {
    _sessionData.Migrate2140To2150IOS();
    SaveData();
}

}  // namespace Harrowdeck::Session
