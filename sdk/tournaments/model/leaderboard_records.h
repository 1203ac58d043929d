#pragma once
// The shapes the tournament model and the screens work with, built from the
// service's records: a player's row on one leaderboard, a leaderboard, an
// award won, a prize band and the avatars on offer and won.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

// One player's row on one leaderboard. The row is kept as the service sent
// it; the board decides which of its scores counts.
class LeaderboardUserData {
public:
    LeaderboardUserData(TournamentsResponseTournamentLeaderboardData response, LeaderboardType type, int pos)
        : _response(std::move(response)), _leaderboardType(type), Pos(pos) {}

    [[nodiscard]] const std::string& Name() const { return _response.U; }
    [[nodiscard]] bool IsPlayer() const { return _response.P; }
    // The best score on a max_score board, else the total.
    [[nodiscard]] std::int32_t Score() const { return IsMaxLeaderboard() ? _response.Ms : _response.Ts; }
    [[nodiscard]] std::int64_t Time() const { return IsMaxLeaderboard() ? _response.Mt : _response.Tt; }
    [[nodiscard]] std::uint32_t AvatarId() const { return _response.AvatarId; }
    [[nodiscard]] LeaderboardType Type() const { return _leaderboardType; }
    [[nodiscard]] bool IsMaxLeaderboard() const { return _leaderboardType == LeaderboardType::max_score; }

private:
    TournamentsResponseTournamentLeaderboardData _response;
    LeaderboardType _leaderboardType;

public:
    // The row's index: in the service's list until sorted, then on the board.
    int Pos;
};

struct LeaderboardData {
    LeaderboardType type = LeaderboardType::None;
    std::vector<LeaderboardUserData> data;

    // Higher score first; equal scores above 0 by the earlier time; then the
    // lower Pos (the service's order). Pos becomes the index on the board.
    void Sort();
};

// An award won in a finished tournament.
struct AchievementInfo {
    explicit AchievementInfo(const TournamentsResponseTournamentAchievementData& data);
    Engine::DateTime ClaimedDate;
    TrophyType Medal = TrophyType::None;
    LeaderboardType Type = LeaderboardType::None;
    std::uint32_t AwardResourceId = 0;
    std::string Id;
};

// A prize band: the medal for the top MaxPlace places.
struct TrophyInfo {
    explicit TrophyInfo(const TournamentsResponseTournamentTrophyData& data);
    Tournaments::TrophyType TrophyType = Tournaments::TrophyType::None;
    std::int32_t MaxPlace = 0;
    std::uint32_t AwardResourceId = 0;
};

// An avatar on offer.
struct TournamentsAvatarInfo {
    explicit TournamentsAvatarInfo(const TournamentsResponseAvatarData& data);
    std::uint32_t Id = 0;
    LeaderboardType BoardType = LeaderboardType::None;
    std::int32_t MaxPlace = 0;
    std::int32_t MinScore = 0;
    TournamentsAvatarGiveType GiveType = TournamentsAvatarGiveType::None;
};

// An avatar won.
struct TournamentsAchievementAvatarInfo {
    explicit TournamentsAchievementAvatarInfo(const TournamentsResponseAchievementAvatarData& data);
    std::uint32_t Id = 0;
    LeaderboardType BoardType = LeaderboardType::None;
    Engine::DateTime ClaimedDate;
    TournamentsAvatarGiveType GiveType = TournamentsAvatarGiveType::None;
};

}  // namespace Quillfern::Tournaments
