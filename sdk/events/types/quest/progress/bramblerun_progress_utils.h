#pragma once
// The formulas of a quest attempt: the visible rivals and their letters, how
// many rivals a result eliminates and which visible ones fall, the initial
// progress of an attempt, and the split of the rewards among the players
// still standing. Random draws come from the engine's shared generator.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "sdk/events/types/quest/data/bramblerun_balance_data.h"
#include "sdk/events/types/quest/data/bramblerun_event_data.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEnemiesUtils {
public:
    // Ids 1..min(count, 26), each with a different random capital letter.
    static std::map<std::uint32_t, std::string> CreateEnemies(std::uint32_t count, Engine::Random& random);
    // The letters alone, min(count, 26) of them.
    static std::vector<std::string> GenerateNames(std::uint32_t count, Engine::Random& random);
    // How many of the ten visible figures stand for `alive` of `total`
    // rivals: 0 for none, else floor(alive / total * 10) + 1, at most 10.
    static std::uint32_t CalculateEnemiesMarksCount(std::uint32_t alive, std::uint32_t total);
    // alive * part, rounded to nearest, halves to even.
    static std::uint32_t CalculateEnemiesEliminationCount(std::uint32_t alive, float part);
    static std::uint32_t CalculateEnemiesVisualFailedCount(std::uint32_t alive, std::uint32_t eliminated,
                                                           std::uint32_t total);
    // Draws `count` (at most the map's size) ids of `alive` into `failed`.
    static void SelectFailedEnemies(const std::map<std::uint32_t, std::string>& alive, std::uint32_t count,
                                    std::vector<std::uint32_t>& failed, Engine::Random& random);
    // The elimination of one result into the record's diff.
    static void CalculateEnemiesProgress(BramblerunEventData& data, Engine::Random& random);
};

class BramblerunProgressUtils {
public:
    // The whole attempt from the balance (gameplay, rewards, actual and
    // previous progress, a cleared diff).
    static void FillInitialProgress(BramblerunEventData& data, const BramblerunEventBalanceData& balance,
                                    const BramblerunEventSequenceData* sequence, Engine::Random& random);
    // A fresh attempt: every player standing, ten new visible rivals, no
    // level won, the diff cleared.
    static void ResetAttempt(BramblerunEventData& data, Engine::Random& random);
    // The diff's result fields cleared; HasProgressToApply and
    // HasProgressToShowOnWidget stay.
    static void ClearDiff(BramblerunEventCurrentProgressData& diff);
};

class BramblerunRewardsUtils {
public:
    // amount / players rounded half away from zero, at least 1; 0 when
    // either is 0.
    static std::uint32_t SplitRewardAmount(std::uint32_t amount, std::uint32_t players);
    // The record's rewards shared among the players still standing; types
    // `canShow` refuses and shares of 0 are left out.
    template <typename CanShow>
    static std::vector<BramblerunEventBalanceReward> CalculateRewardsForPlayer(const BramblerunEventData& data,
                                                                               CanShow&& canShow) {
        std::vector<BramblerunEventBalanceReward> out;
        const std::uint32_t players = data.ProgressActual ? data.ProgressActual->PlayersAliveCount : 0U;
        for (const auto& reward : data.Rewards.value_or(std::vector<BramblerunEventBalanceReward>{})) {
            if (!canShow(reward.RewardType)) continue;
            const std::uint32_t amount = SplitRewardAmount(reward.Amount, players);
            if (amount != 0) out.push_back({reward.RewardType, amount});
        }
        return out;
    }
};

}  // namespace Quillfern::Events::Bramblerun
