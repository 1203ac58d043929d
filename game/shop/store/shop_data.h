#pragma once
// What a shop pack grants, the shop's pack lists and the starter-pack days,
// shipped in one JSON file ("ShopDataContainer" and "StarterPackDataContainer").

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace Harrowdeck::Shop {

enum class BundleRewardType : std::int32_t { None = 0, Coins = 1, Undo = 2, Joker = 3, Hint = 4 };

struct BundleReward {
    BundleRewardType RewardType = BundleRewardType::None;
    std::int32_t Amount = 0;
};

struct BundlePackData {
    std::int32_t Profit = 0;  // the percentage on the cell's sale label
    std::string Id;           // the product id
    std::vector<BundleReward> Rewards;
};

struct ShopDataContainer {
    std::vector<BundlePackData> BundlePacks;
    // Product ids of the coin packs (equal to their store ids).
    std::vector<std::string> CoinsIds;
};

struct StarterPackDataContainer {
    // Entry d is the pack of day d.
    std::vector<BundlePackData> StarterPackData;
    // The pack of `day`: the last one for later days; null for an empty list or a day below 0.
    [[nodiscard]] const BundlePackData* GetDataForDay(std::int32_t day) const;
};

struct ShopSettings {
    ShopDataContainer Shop;
    StarterPackDataContainer StarterPack;
};

// Fails naming `fileName` on bad JSON or a wrong field type.
[[nodiscard]] Engine::Result<ShopSettings> ParseShopSettings(const std::string& text, const std::string& fileName);

}  // namespace Harrowdeck::Shop
