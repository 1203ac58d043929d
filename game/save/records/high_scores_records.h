#pragma once
// The high-score run ("hs_session_data") and the best scores per period
// ("highscores"). Periods are HighScorePeriod values (Day 1, Week 2,
// Month 3, AllTime 4).

#include <cstdint>
#include <map>

namespace Harrowdeck::Core::Data {

struct HighScoresSessionData {
    std::int32_t CurrentStage = 0;
    bool Finished = false;
    bool JokerUsed = false;
    std::int32_t TotalScore = 0;
    std::int32_t VegasCumulativeTotalScore = 0;
    std::int32_t CurrentDrawMode = 0;
    bool HideVariables2Multipliers = false;
    std::int32_t HighScoreTotalScore = 0;
    std::int32_t CurrentDifficult = 0;

    bool operator==(const HighScoresSessionData&) const = default;
};

struct HighScoresData {
    // Period to the best score of that period.
    std::map<std::int32_t, std::int32_t> HighScores;
    // Period to the stamp of the period in which that best was set.
    std::map<std::int32_t, std::int64_t> HighScoresTimeSet;

    bool operator==(const HighScoresData&) const = default;
};

}  // namespace Harrowdeck::Core::Data
