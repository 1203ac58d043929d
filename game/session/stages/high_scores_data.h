#pragma once
// What the session does with the stored best scores by period, kept under
// "highscores" (the record is game/records' HighScoresData).

#include <cstdint>
#include <vector>

#include "game/records/high_scores_records.h"
#include "game/session/stages/high_score_period.h"

namespace Harrowdeck::Session {

using Core::Data::HighScoresData;

// Sets one period's record and the stamp of the period it was set in.
inline void UpdateHighScore(HighScoresData& data, HighScorePeriod period, std::int32_t highScore,
                            std::int64_t timeSet) {
    data.HighScores[static_cast<std::int32_t>(period)] = highScore;
    data.HighScoresTimeSet[static_cast<std::int32_t>(period)] = timeSet;
}
// Adds a 0 entry to both maps for every listed period without one.
inline void AddMissingPeriods(HighScoresData& data, const std::vector<HighScorePeriod>& periods) {
    for (auto p : periods) {
        data.HighScores.try_emplace(static_cast<std::int32_t>(p), 0);
        data.HighScoresTimeSet.try_emplace(static_cast<std::int32_t>(p), 0);
    }
}
// Every record and stamp present becomes 0; the entries stay.
inline void ClearHighScores(HighScoresData& data) {
    for (auto& [k, v] : data.HighScores) v = 0;
    for (auto& [k, v] : data.HighScoresTimeSet) v = 0;
}

}  // namespace Harrowdeck::Session
