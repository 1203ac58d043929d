/*
 * Holds the run-state record in memory and stores it whole under one key. Construction loads the
 * stored record or starts a new run; Reset and both migration methods change the copy in memory
 * and save it at once. Changes made through the setters or Data() reach the store only with the
 * next SaveData.
 */
#include "game/session/stages/high_scores_game_session.h"

namespace Harrowdeck::Session {

// Fields without a line here, CurrentDifficult among them, keep what the record already holds.
void MigrateToSerializer(HighScoresSessionData& data, IValueStore& legacy, const IPlayerSettings& settings) {
    data.CurrentStage = legacy.GetInt("current_stage", 1);
    data.Finished = legacy.GetBool("game_finished", false);
    data.JokerUsed = legacy.GetBool("highscore_joker_used", false);
    data.TotalScore = legacy.GetInt("highscore_score_save", 0);
    data.HighScoreTotalScore = legacy.GetInt("highscore_score_save", 0);
    data.VegasCumulativeTotalScore = legacy.GetInt("count_cumulative", 0);
    data.CurrentDrawMode = legacy.GetInt("highscore_drawmode", static_cast<std::int32_t>(settings.CurrentDrawMode()));
    data.HideVariables2Multipliers = legacy.GetBool("hide_variables2_multipliers", true);
}

HighScoresGameSession::HighScoresGameSession(IRecordStore<HighScoresSessionData>& store, IValueStore& legacy,
                                             const IPlayerSettings& settings)
    : _store(store), _legacy(legacy), _settings(settings) {
    LoadData();
}

void HighScoresGameSession::LoadData() {
    if (_loaded) return;
    HighScoresSessionData read;
    // A run created here stays in memory and is not written until something saves.
    _sessionData =
        _store.TryGet(SessionDataKey, read) ? read : NewRun(static_cast<std::int32_t>(_settings.CurrentDrawMode()));
    _loaded = true;
}

void HighScoresGameSession::SaveData() {
    _store.Set(SessionDataKey, _sessionData);
}

HighScoresSessionData HighScoresGameSession::NewRun(std::int32_t drawMode) {
    HighScoresSessionData run;
    run.CurrentStage = 1;
    run.CurrentDrawMode = drawMode;
    run.CurrentDifficult = static_cast<std::int32_t>(DifficultGame::None);
    return run;
}

void HighScoresGameSession::Reset() {
    // The next assignment replaces the whole record, so the flag has to be taken out first.
    const bool hideMultipliers = _sessionData.HideVariables2Multipliers;
    _sessionData = NewRun(static_cast<std::int32_t>(_settings.CurrentDrawMode()));
    _sessionData.HideVariables2Multipliers = hideMultipliers;
    SaveData();
}

void HighScoresGameSession::MigrateToSerializer() {
    // The qualifier is needed: the bare name would find this member, which takes no arguments.
    Session::MigrateToSerializer(_sessionData, _legacy, _settings);
    SaveData();
}

void HighScoresGameSession::Migrate2140To2150IOS() {
    _sessionData.CurrentDifficult = static_cast<std::int32_t>(DifficultGame::None);
    SaveData();
}

}  // namespace Harrowdeck::Session
