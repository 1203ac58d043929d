#pragma once
// The statistics of one draw mode, stored under "klondike.stats_" followed
// by the draw mode's name.

#include <cstdint>

#include "game/records/record_fields.h"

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
HD_RECORD_FIELDS(StatsModel, HD_RECORD_FIELD(0, TotalGames), HD_RECORD_FIELD(1, Wins), HD_RECORD_FIELD(2, Loses),
                 HD_RECORD_FIELD(3, BestTime), HD_RECORD_FIELD(4, FewestMoves), HD_RECORD_FIELD(5, WinsWithoutUndo),
                 HD_RECORD_FIELD(6, BestStandardScore), HD_RECORD_FIELD(7, BestVegasScore),
                 HD_RECORD_FIELD(8, CurrentStreak), HD_RECORD_FIELD(9, LongestStreak),
                 HD_RECORD_FIELD(10, LeftHandMode))

}  // namespace Harrowdeck::Core::Data
