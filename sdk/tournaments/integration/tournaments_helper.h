#pragma once
// TournamentsHelper: parsing of the service's words into the module's
// enumerations, and claims of medals.

#include <cstdint>
#include <string_view>

#include "sdk/tournaments/integration/i_tournaments_awards.h"
#include "sdk/tournaments/integration/tournaments_enums.h"

namespace Quillfern::Tournaments {

struct TournamentsHelper {
    static constexpr std::string_view Gold = "gold";
    static constexpr std::string_view Silver = "silver";
    static constexpr std::string_view Bronze = "bronze";
    static constexpr std::string_view Copper = "copper";
    static constexpr std::string_view MaxScore = "max_score";
    static constexpr std::string_view TotalScore = "total_score";

    // "max_score" and "total_score", compared exactly; anything else None.
    [[nodiscard]] static LeaderboardType ParseLeaderboardType(std::string_view value);
    [[nodiscard]] static bool IsLeaderboardTypeValid(std::string_view value);
    // "gold", "silver", "bronze", "copper", compared exactly; else None.
    [[nodiscard]] static TrophyType ParseTrophyType(std::string_view value);
    [[nodiscard]] static bool IsTrophyTypeValid(std::string_view value);
    // True for the named give types from 1 up (1, 2, 3).
    [[nodiscard]] static bool IsAvatarGiveTypeValid(std::int32_t value);
    // The value itself when valid, else None.
    [[nodiscard]] static TournamentsAvatarGiveType ParseAvatarGiveType(std::int32_t value);
    // A claim of the award with this resource id: type Event, sync required,
    // no extra parameters.
    [[nodiscard]] static TournamentsClaimAwardModel GetClaimAwardModel(std::uint32_t resourceId);
};

}  // namespace Quillfern::Tournaments
