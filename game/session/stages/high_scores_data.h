#pragma once
// The stored high-score records by period, kept under "highscores".
// FIXME: a second copy of game/save's HighScoresData
// (records/high_scores_records.h, class id 50), same fields and meaning; the
// record is to have one home.

#include <cstdint>
#include <map>
#include <vector>

#include "game/session/stages/high_score_period.h"

namespace Harrowdeck::Session {

struct HighScoresData {
    // Period (a HighScorePeriod value) to record.
    std::map<std::int32_t, std::int32_t> HighScores;
    // Period to the stamp of the period in which the record was set.
    std::map<std::int32_t, std::int64_t> HighScoresTimeSet;

    void UpdateHighScore(HighScorePeriod period, std::int32_t highScore, std::int64_t timeSet) {
        HighScores[static_cast<std::int32_t>(period)] = highScore;
        HighScoresTimeSet[static_cast<std::int32_t>(period)] = timeSet;
    }
    // Adds a 0 entry to both maps for every listed period without one.
    void Validate(const std::vector<HighScorePeriod>& periods) {
        for (auto p : periods) {
            HighScores.try_emplace(static_cast<std::int32_t>(p), 0);
            HighScoresTimeSet.try_emplace(static_cast<std::int32_t>(p), 0);
        }
    }
    // Every record and stamp present becomes 0; the entries stay.
    void Clear() {
        for (auto& [k, v] : HighScores) v = 0;
        for (auto& [k, v] : HighScoresTimeSet) v = 0;
    }
    friend bool operator==(const HighScoresData&, const HighScoresData&) = default;
};

}  // namespace Harrowdeck::Session
