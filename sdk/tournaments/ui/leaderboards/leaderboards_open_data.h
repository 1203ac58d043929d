#pragma once
// LeaderboardsOpenData: a change of the player's place on one leaderboard
// between the last time its page was seen and now. Places are 0-based row
// indices; -1 means none (never seen, or no place / score).

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sdk/tournaments/model/leaderboard_records.h"

namespace Quillfern::Tournaments {

class TournamentEvent;

struct LeaderboardsOpenData {
    int OldRank = -1;
    std::int32_t OldScore = -1;
    int NewRank = -1;
    std::int32_t NewScore = -1;
    // |NewRank - OldRank|.
    int Diff = 0;

    LeaderboardsOpenData() = default;
    // A place change without scores.
    LeaderboardsOpenData(int oldRank, int newRank)
        : OldRank(oldRank), NewRank(newRank), Diff(std::abs(newRank - oldRank)) {}
    // What was seen of board `index` (its seen rank and score) and where the
    // player's row stands on it now, with that row's score.
    LeaderboardsOpenData(TournamentEvent& tournament, int index);
};

// The shown places once the player's record, still at index `oldRank`,
// takes place `newRank`: the rows passed shift by one place. No record moves.
// Nothing when a rank is outside `entries`.
void ApplyNewPosForModifiedEntries(std::vector<LeaderboardUserData>& entries, int oldRank, int newRank);

}  // namespace Quillfern::Tournaments
