#pragma once
// Field copies between the session's high-score records and the save
// module's records of the same fields in the same order ("hs_session_data",
// class 30; "highscores", class 50). Only the in-code defaults differ
// (the session starts a run at stage 1 with no difficulty), and those never
// reach a stored record.

#include "game/save/records/high_scores_records.h"
#include "game/session/stages/high_scores_data.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/storage/data_provider_record_store.h"

namespace Harrowdeck::Session {

[[nodiscard]] inline Core::Data::HighScoresSessionData ToSaveRecord(const HighScoresSessionData& r) {
    Core::Data::HighScoresSessionData s;
    s.CurrentStage = r.CurrentStage;
    s.Finished = r.Finished;
    s.JokerUsed = r.JokerUsed;
    s.TotalScore = r.TotalScore;
    s.VegasCumulativeTotalScore = r.VegasCumulativeTotalScore;
    s.CurrentDrawMode = r.CurrentDrawMode;
    s.HideVariables2Multipliers = r.HideVariables2Multipliers;
    s.HighScoreTotalScore = r.HighScoreTotalScore;
    s.CurrentDifficult = r.CurrentDifficult;
    return s;
}

inline void FromSaveRecord(const Core::Data::HighScoresSessionData& s, HighScoresSessionData& r) {
    r.CurrentStage = s.CurrentStage;
    r.Finished = s.Finished;
    r.JokerUsed = s.JokerUsed;
    r.TotalScore = s.TotalScore;
    r.VegasCumulativeTotalScore = s.VegasCumulativeTotalScore;
    r.CurrentDrawMode = s.CurrentDrawMode;
    r.HideVariables2Multipliers = s.HideVariables2Multipliers;
    r.HighScoreTotalScore = s.HighScoreTotalScore;
    r.CurrentDifficult = s.CurrentDifficult;
}

[[nodiscard]] inline Core::Data::HighScoresData ToSaveRecord(const HighScoresData& r) {
    return {r.HighScores, r.HighScoresTimeSet};
}

inline void FromSaveRecord(const Core::Data::HighScoresData& s, HighScoresData& r) {
    r.HighScores = s.HighScores;
    r.HighScoresTimeSet = s.HighScoresTimeSet;
}

using HighScoresSessionRecordStore = DataProviderRecordStore<HighScoresSessionData, Core::Data::HighScoresSessionData>;
using HighScoresRecordStore = DataProviderRecordStore<HighScoresData, Core::Data::HighScoresData>;

}  // namespace Harrowdeck::Session
