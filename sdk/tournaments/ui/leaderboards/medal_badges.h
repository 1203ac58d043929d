#pragma once
// The medal places of one leaderboard for its rows, from the board's prize
// bands: place index k wins the band with the smallest MaxPlace above k. A
// badge is a disc in the medal's colour. The list stops at `rows` places
// (the board's length), whatever place count the service sent.

#include <vector>

#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"

namespace Quillfern::Tournaments {

[[nodiscard]] std::vector<PlayerEntryRankData> LeaderboardRanksData(const std::vector<TrophyInfo>& trophies, int rows);

}  // namespace Quillfern::Tournaments
