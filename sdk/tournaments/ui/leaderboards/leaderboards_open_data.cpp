/*
 * Works out where the player stood on a board when it was last seen and where they stand now, and
 * renumbers the shown places for such a move without reordering the records. Row indices serve as
 * places throughout, so the stored Pos is written but not read here.
 */
#include "sdk/tournaments/ui/leaderboards/leaderboards_open_data.h"

#include "sdk/tournaments/model/tournament_event.h"

namespace Quillfern::Tournaments {

// The seen ranks, seen scores and boards are checked separately since their lengths may differ;
// whatever is absent stays -1. A negative index wraps to a huge value in the cast, hence the sign
// test before each use.
LeaderboardsOpenData::LeaderboardsOpenData(TournamentEvent& tournament, int index) {
    const auto& progress = tournament.Data.Progress();
    const auto at = static_cast<std::size_t>(index);
    if (index >= 0 && at < progress.SeenPlayerRanks.size()) OldRank = progress.SeenPlayerRanks[at];
    if (index >= 0 && at < progress.SeenPlayerScores.size()) OldScore = progress.SeenPlayerScores[at];
    if (index >= 0 && at < tournament.Leaderboards.size()) {
        // The row the page draws as the player's decides the new place.
        const auto& rows = tournament.Leaderboards[at].data;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].IsPlayer()) continue;
            NewRank = static_cast<int>(i);
            NewScore = rows[i].Score();
            break;
        }
    }
    // With either place missing the difference is 0, not a distance measured from -1.
    Diff = OldRank >= 0 && NewRank >= 0 ? std::abs(NewRank - OldRank) : 0;
}

// Going from 4 to 1, entry 4 shows 1 and entries 1, 2, 3 show 2, 3, 4. Going from 1 to 3, entry 1
// shows 3 and entries 2, 3 show 1, 2. The values come from the index, so a repeated call gives the
// same result; equal ranks just set that entry's own index.
void ApplyNewPosForModifiedEntries(std::vector<LeaderboardUserData>& entries, int oldRank, int newRank) {
    const int count = static_cast<int>(entries.size());
    if (oldRank < 0 || oldRank >= count || newRank < 0 || newRank >= count) return;
    entries[static_cast<std::size_t>(oldRank)].Pos = newRank;
    if (newRank < oldRank) {
        for (int i = newRank; i < oldRank; ++i) entries[static_cast<std::size_t>(i)].Pos = i + 1;
    } else {
        for (int i = oldRank + 1; i <= newRank; ++i) entries[static_cast<std::size_t>(i)].Pos = i - 1;
    }
}

}  // namespace Quillfern::Tournaments
