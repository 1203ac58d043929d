/*
 * Holds the counters and bests of one draw mode as plain data, with a field list that generic code
 * such as record_json.h walks to read and write them. Each field starts at zero, which is also
 * what a JSON object lacking that member yields.
 */
#pragma once
// The statistics of one draw mode, stored under "klondike.stats_" followed
// by the draw mode's name.

#include <cstdint>

#include "sdk/persistence/serializer/field_list.h"

namespace Harrowdeck::Core::Data {

struct StatsModel {
    std::int32_t TotalGames = 0;
    std::int32_t Wins = 0;
    std::int32_t Loses = 0;
    std::int32_t BestTime = 0;
    std::int32_t FewestMoves = 0;
    std::int32_t WinsWithoutUndo = 0;
    std::int64_t BestStandardScore = 0;
    std::int64_t BestVegasScore = 0;
    std::int32_t CurrentStreak = 0;
    std::int32_t LongestStreak = 0;
    std::int32_t LeftHandMode = 0;

    bool operator==(const StatsModel&) const = default;
};
// A new member must be added here as well, with an index of its own: operator== compares it
// without this, but WriteJson visits only listed fields. Renaming a member also changes its JSON
// key.
QUILL_RECORD_FIELDS(StatsModel, QUILL_RECORD_FIELD_AT(0, TotalGames), QUILL_RECORD_FIELD_AT(1, Wins),
                    QUILL_RECORD_FIELD_AT(2, Loses), QUILL_RECORD_FIELD_AT(3, BestTime),
                    QUILL_RECORD_FIELD_AT(4, FewestMoves), QUILL_RECORD_FIELD_AT(5, WinsWithoutUndo),
                    QUILL_RECORD_FIELD_AT(6, BestStandardScore), QUILL_RECORD_FIELD_AT(7, BestVegasScore),
                    QUILL_RECORD_FIELD_AT(8, CurrentStreak), QUILL_RECORD_FIELD_AT(9, LongestStreak),
                    QUILL_RECORD_FIELD_AT(10, LeftHandMode))

}  // namespace Harrowdeck::Core::Data
