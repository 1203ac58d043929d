#pragma once
// The module's shared enumerations; values are stored and compared as
// integers.

#include <cstdint>

namespace Quillfern::Tournaments {

// Which leaderboard a row, prize or avatar belongs to.
enum class LeaderboardType : std::int32_t { None = 0, total_score = 1, max_score = 2 };

// The medal of a prize place.
enum class TrophyType : std::int32_t { None = 0, Gold = 1, Silver = 2, Bronze = 3, Copper = 4 };

// Why the service gives an avatar.
enum class TournamentsAvatarGiveType : std::int32_t { None = 0, FirstPlace = 1, PrizePlace = 2, MinScore = 3 };

// Where the module asks the host for a sound; click is the button click.
enum class TournamnetsSoundPlacement : std::int32_t { click = 0 };

}  // namespace Quillfern::Tournaments
