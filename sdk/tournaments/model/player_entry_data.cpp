/*
 * Takes one snapshot of the player's place and score per board, then compares it by position with
 * the previous snapshot to get the rank changes.
 */
#include "sdk/tournaments/model/player_entry_data.h"

#include <algorithm>

namespace Quillfern::Tournaments {

PlayerEntryData::PlayerEntryData(const std::vector<LeaderboardData>& leaderboards, const PlayerEntryData* old)
    : _count(static_cast<int>(leaderboards.size())) {
    for (const auto& board : leaderboards) {
        const auto row = std::find_if(board.data.begin(), board.data.end(), [](const auto& r) { return r.IsPlayer(); });
        const bool found = row != board.data.end();
        _playerRanks.push_back(found ? static_cast<std::int32_t>(row - board.data.begin()) : -1);
        _playerScores.push_back(found ? row->Score() : -1);
        _playerRanksDelta.push_back(0);
    }
    // Boards are paired by index, so a shorter old snapshot is skipped whole rather than read past
    // its end. An old rank of 5 and a new one of 2 give 3: a positive delta means the player
    // climbed.
    if (old && old->_playerRanks.size() >= _playerRanks.size() && !_playerRanks.empty()) {
        for (std::size_t i = 0; i < _playerRanks.size(); ++i) {
            // A board without the player keeps no change.
            if (old->_playerRanks[i] >= 0 && _playerRanks[i] >= 0) {
                _playerRanksDelta[i] = old->_playerRanks[i] - _playerRanks[i];
            }
        }
    }
}

}  // namespace Quillfern::Tournaments
