/*
 * Turns the service's words and numbers into the module's enumerations and fills in medal claims,
 * without keeping any state. For words the validity check calls the parser, so a single list of
 * words decides both; for avatar give types the parser calls the check. Unknown input gives None
 * and does not throw.
 */
#include "sdk/tournaments/integration/tournaments_helper.h"

namespace Quillfern::Tournaments {

LeaderboardType TournamentsHelper::ParseLeaderboardType(std::string_view value) {
    if (value == MaxScore) return LeaderboardType::max_score;
    if (value == TotalScore) return LeaderboardType::total_score;
    return LeaderboardType::None;
}

bool TournamentsHelper::IsLeaderboardTypeValid(std::string_view value) {
    return ParseLeaderboardType(value) != LeaderboardType::None;
}

TrophyType TournamentsHelper::ParseTrophyType(std::string_view value) {
    if (value == Gold) return TrophyType::Gold;
    if (value == Silver) return TrophyType::Silver;
    if (value == Bronze) return TrophyType::Bronze;
    if (value == Copper) return TrophyType::Copper;
    return TrophyType::None;
}

bool TournamentsHelper::IsTrophyTypeValid(std::string_view value) {
    return ParseTrophyType(value) != TrophyType::None;
}

bool TournamentsHelper::IsAvatarGiveTypeValid(std::int32_t value) {
    // A range test, right only while the give types are numbered without gaps from FirstPlace to
    // MinScore; a type added after MinScore needs a new upper bound.
    return value >= static_cast<std::int32_t>(TournamentsAvatarGiveType::FirstPlace) &&
           value <= static_cast<std::int32_t>(TournamentsAvatarGiveType::MinScore);
}

TournamentsAvatarGiveType TournamentsHelper::ParseAvatarGiveType(std::int32_t value) {
    // Checked before the cast, so 4 or -1 becomes None and not an unnamed enumeration value.
    return IsAvatarGiveTypeValid(value) ? static_cast<TournamentsAvatarGiveType>(value)
                                        : TournamentsAvatarGiveType::None;
}

TournamentsClaimAwardModel TournamentsHelper::GetClaimAwardModel(std::uint32_t resourceId) {
    TournamentsClaimAwardModel claim;
    claim.AwardId = resourceId;
    claim.AwardType = TournamentsAwardType::Event;
    claim.SyncRequired = true;
    return claim;
}

}  // namespace Quillfern::Tournaments
