#pragma once
// The statistics of one draw mode, stored under "klondike.stats_" followed
// by the draw mode's name.

#include <cstdint>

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

}  // namespace Harrowdeck::Core::Data
