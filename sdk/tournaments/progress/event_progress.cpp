/*
 * Keeps two parallel lists, ranks and scores, that share one index per leaderboard: CreateSeenData
 * grows both, ModifySeenData fills existing entries, and GetSeenPlayerRanks reads a rank back.
 */
#include "sdk/tournaments/progress/event_progress.h"

namespace Quillfern::Tournaments::EventProgress {

namespace {

// A negative value is ignored, so this cannot put an entry back to -1. The sign of `index` is
// tested before the cast, which would turn -1 into a huge number.
void Store(std::vector<std::int32_t>& list, int index, std::int32_t value) {
    if (value < 0 || index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    list[static_cast<std::size_t>(index)] = value;
}

}  // namespace

void TryPopulateSeen(Progress& progress) {
    if (!progress.SeenPlayerRanks.empty() && progress.SeenPlayerScores.empty()) {
        progress.SeenPlayerScores.assign(progress.SeenPlayerRanks.size(), 0);
    }
}

void CreateSeenData(Progress& progress, int count) {
    if (count <= 0) return;
    const auto n = static_cast<std::size_t>(count);
    progress.SeenPlayerRanks.insert(progress.SeenPlayerRanks.end(), n, -1);
    progress.SeenPlayerScores.insert(progress.SeenPlayerScores.end(), n, -1);
}

void ModifySeenData(Progress& progress, int index, std::int32_t rank, std::int32_t score) {
    // The two stores are independent: rank 3 with score -1 stores the rank and leaves the score
    // alone.
    Store(progress.SeenPlayerRanks, index, rank);
    Store(progress.SeenPlayerScores, index, score);
}

std::int32_t GetSeenPlayerRanks(const Progress& progress, LeaderboardType type) {
    std::size_t index = 0;
    if (type == LeaderboardType::total_score) {
        index = 0;
    } else if (type == LeaderboardType::max_score) {
        index = 1;
    } else {
        return -1;
    }
    return index < progress.SeenPlayerRanks.size() ? progress.SeenPlayerRanks[index] : -1;
}

}  // namespace Quillfern::Tournaments::EventProgress
