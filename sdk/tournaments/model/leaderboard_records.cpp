/*
 * Orders leaderboard rows and converts the service's records into the model's types. The
 * constructors parse text kinds into enums and timestamps into dates, and copy the remaining
 * fields unchanged.
 */
#include "sdk/tournaments/model/leaderboard_records.h"

#include <algorithm>

#include "sdk/tournaments/backend/optimize.h"
#include "sdk/tournaments/integration/tournaments_helper.h"

namespace Quillfern::Tournaments {

void LeaderboardData::Sort() {
    // Rows given as score/time 50/20, 50/10, 0/5, 0/1 end up as 50/10, 50/20, 0/5, 0/1: time
    // splits the fifties, while zero scores ignore it and keep their Pos order.
    std::stable_sort(data.begin(), data.end(), [](const LeaderboardUserData& x, const LeaderboardUserData& y) {
        if (x.Score() != y.Score()) return x.Score() > y.Score();
        if (x.Score() != 0 && x.Time() != y.Time()) return x.Time() < y.Time();
        return x.Pos < y.Pos;
    });
    // Pos is renumbered only after sorting, because the comparison reads the old values. The top
    // row gets 0.
    for (std::size_t i = 0; i < data.size(); ++i) data[i].Pos = static_cast<int>(i);
}

// The names shift here: Id is taken from the record's Trophy, and AwardResourceId from its Award.
AchievementInfo::AchievementInfo(const TournamentsResponseTournamentAchievementData& data)
    : ClaimedDate(Optimize::ConvertFromUnixTimestamp(data.ClaimedAt)),
      Medal(TournamentsHelper::ParseTrophyType(data.Medal)),
      Type(TournamentsHelper::ParseLeaderboardType(data.Type)),
      AwardResourceId(data.Award),
      Id(data.Trophy) {}

TrophyInfo::TrophyInfo(const TournamentsResponseTournamentTrophyData& data)
    : TrophyType(TournamentsHelper::ParseTrophyType(data.Medal)),
      MaxPlace(data.MaxPlace),
      AwardResourceId(data.AwardResourceId) {}

TournamentsAvatarInfo::TournamentsAvatarInfo(const TournamentsResponseAvatarData& data)
    : Id(data.Id),
      BoardType(TournamentsHelper::ParseLeaderboardType(data.BoardType)),
      MaxPlace(data.MaxPlace),
      MinScore(data.MinScore),
      GiveType(TournamentsHelper::ParseAvatarGiveType(data.GiveType)) {}

TournamentsAchievementAvatarInfo::TournamentsAchievementAvatarInfo(const TournamentsResponseAchievementAvatarData& data)
    : Id(data.Id),
      BoardType(TournamentsHelper::ParseLeaderboardType(data.BoardType)),
      ClaimedDate(Optimize::ConvertFromUnixTimestamp(data.ClaimedAt)),
      GiveType(TournamentsHelper::ParseAvatarGiveType(data.GiveType)) {}

}  // namespace Quillfern::Tournaments
