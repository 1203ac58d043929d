#pragma once
// The high-score run ("hs_session_data") and the best scores per period
// ("highscores"). Periods are HighScorePeriod values (Day 1, Week 2,
// Month 3, AllTime 4).
//
// The defaults are those of a stream that lacks a field. A new run starts
// from other values (stage 1, no difficulty, the player's draw mode); the
// session that starts it sets them (HighScoresGameSession::NewRun).

#include <cstdint>
#include <map>

#include "sdk/persistence/serializer/field_list.h"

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
QUILL_RECORD_FIELDS(HighScoresSessionData, QUILL_RECORD_FIELD_AT(0, CurrentStage), QUILL_RECORD_FIELD_AT(1, Finished),
                    QUILL_RECORD_FIELD_AT(2, JokerUsed), QUILL_RECORD_FIELD_AT(3, TotalScore),
                    QUILL_RECORD_FIELD_AT(4, VegasCumulativeTotalScore), QUILL_RECORD_FIELD_AT(5, CurrentDrawMode),
                    QUILL_RECORD_FIELD_AT(6, HideVariables2Multipliers), QUILL_RECORD_FIELD_AT(7, HighScoreTotalScore),
                    QUILL_RECORD_FIELD_AT(8, CurrentDifficult))

struct HighScoresData {
    // Period to the best score of that period.
    std::map<std::int32_t, std::int32_t> HighScores;
    // Period to the stamp of the period in which that best was set.
    std::map<std::int32_t, std::int64_t> HighScoresTimeSet;

    bool operator==(const HighScoresData&) const = default;
};
QUILL_RECORD_FIELDS(HighScoresData, QUILL_RECORD_FIELD_AT(0, HighScores), QUILL_RECORD_FIELD_AT(1, HighScoresTimeSet))

}  // namespace Harrowdeck::Core::Data
