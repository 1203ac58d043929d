#pragma once
// The two settings assets of the coin economy, shipped in one JSON file
// ("CoinsRewardDataContainer" and "BoostersPerCoinsBalance" objects):
// reward amounts, and booster prices and initial counts.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace Harrowdeck::Coins {

struct CoinsRewardDataContainer {
    std::int64_t StartCoins = 5000;
    std::int64_t CoinsFreeValue = 200;
    std::int64_t CoinsAdsValue = 400;
    std::int64_t CoinsRewardForLevel = 400;
    // Coins for stage 1, 2, …; stages past the end pay the last entry.
    std::vector<std::int64_t> CoinsRewardForStage;
};

struct BoostersPerCoinsBalance {
    std::int32_t UndoInitialCount = 0;
    std::int32_t JokersInitialCount = 0;
    std::int32_t HintsInitialCount = 0;
    std::int32_t UndoCost = 0;
    std::int32_t JokerCost = 0;
    std::int32_t HintCost = 0;
};

struct CoinsSettings {
    CoinsRewardDataContainer Reward;
    BoostersPerCoinsBalance Boosters;
};

// Parses the settings file's text; a missing field keeps its class default.
// Fails with a message naming `fileName` on bad JSON or a field of the wrong
// type, so the caller can keep the defaults and report it.
[[nodiscard]] Engine::Result<CoinsSettings> ParseCoinsSettings(const std::string& text, const std::string& fileName);

}  // namespace Harrowdeck::Coins
