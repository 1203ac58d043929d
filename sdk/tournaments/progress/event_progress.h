#pragma once
// The seen places of the player's progress in a tournament: one entry per
// leaderboard, in the tournament's board order, -1 until seen.

#include <cstdint>

#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/integration/tournaments_enums.h"

namespace Quillfern::Tournaments::EventProgress {

using Progress = Data::Models::TournamentsEventProgressData;

// A record with ranks but no scores gets a score 0 per rank.
void TryPopulateSeen(Progress& progress);
// Appends `count` entries of -1 to both lists.
void CreateSeenData(Progress& progress, int count);
// Stores a rank or score of 0 or more at an index the lists have.
void ModifySeenData(Progress& progress, int index, std::int32_t rank, std::int32_t score);
// The rank at index 0 for total_score, 1 for max_score; -1 otherwise or
// when the list has no such entry.
[[nodiscard]] std::int32_t GetSeenPlayerRanks(const Progress& progress, LeaderboardType type);

}  // namespace Quillfern::Tournaments::EventProgress
