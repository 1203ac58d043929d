#pragma once
// PlayerEntryData: the player's rank and score on each leaderboard, and the
// change of rank since the previous build (kept in memory only).

#include <cstdint>
#include <vector>

#include "sdk/tournaments/model/leaderboard_records.h"

namespace Quillfern::Tournaments {

class PlayerEntryData {
public:
    // One entry per board, in order: the index and score of its first
    // player row (-1 and -1 for a board without one). The delta is the old
    // rank minus the new one when the old data had at least as many boards.
    PlayerEntryData(const std::vector<LeaderboardData>& leaderboards, const PlayerEntryData* old);

    [[nodiscard]] int Count() const { return _count; }
    // -1 for an index outside the boards.
    [[nodiscard]] std::int32_t GetPlayerRank(int index) const { return At(_playerRanks, index); }
    [[nodiscard]] std::int32_t GetPlayerScore(int index) const { return At(_playerScores, index); }
    [[nodiscard]] std::int32_t GetRankDelta(int index) const { return At(_playerRanksDelta, index); }

private:
    static std::int32_t At(const std::vector<std::int32_t>& list, int index) {
        return index < 0 || index >= static_cast<int>(list.size()) ? -1 : list[static_cast<std::size_t>(index)];
    }

    int _count = 0;
    std::vector<std::int32_t> _playerRanks;
    std::vector<std::int32_t> _playerScores;
    std::vector<std::int32_t> _playerRanksDelta;
};

}  // namespace Quillfern::Tournaments
