/*
 * Turns the shop settings JSON into pack lists and picks a starter pack by day. Both sections go
 * through one pack reader, which reports bad input by throwing; ParseShopSettings catches the JSON
 * exceptions and returns a failed result, so half-read settings never reach the caller.
 */
#include "game/shop/store/shop_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace Harrowdeck::Shop {
namespace {

using nlohmann::json;

std::vector<BundlePackData> ReadPacks(const json& list) {
    std::vector<BundlePackData> packs;
    for (const auto& p : list) {
        BundlePackData pack;
        // The id is required: at throws when it is missing, while a pack without Profit keeps 0
        // and one without Rewards gets an empty list.
        pack.Id = p.at("Id").get<std::string>();
        // Numbers that do not fit their field fail the read (converting them would be undefined).
        if (const auto profit = p.find("Profit"); profit != p.end()) Engine::JsonGetTo(*profit, pack.Profit);
        for (const auto& r : p.value("Rewards", json::array())) {
            std::int32_t type = 0;
            std::int32_t amount = 0;
            Engine::JsonGetTo(r.at("RewardType"), type);
            // Checked before the cast so that only declared reward types get through; the bound 4
            // is Hint and must move with the enum.
            if (type < 0 || type > 4) throw json::out_of_range::create(401, "RewardType out of range", &r);
            Engine::JsonGetTo(r.at("Amount"), amount);
            pack.Rewards.push_back({static_cast<BundleRewardType>(type), amount});
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

}  // namespace

const BundlePackData* StarterPackDataContainer::GetDataForDay(std::int32_t day) const {
    if (day < 0 || StarterPackData.empty()) return nullptr;
    // With two packs, day 9 gives index 1. The pointer leads into the vector, so it holds only
    // while the list is unchanged.
    return &StarterPackData[std::min<std::size_t>(static_cast<std::size_t>(day), StarterPackData.size() - 1)];
}

Engine::Result<ShopSettings> ParseShopSettings(const std::string& text, const std::string& fileName) {
    try {
        const auto root = json::parse(text);
        if (!root.is_object()) return Engine::Result<ShopSettings>::Fail(fileName + ": not a JSON object");
        ShopSettings settings;
        // An absent section is no error and leaves its lists empty.
        if (const auto it = root.find("ShopDataContainer"); it != root.end()) {
            settings.Shop.BundlePacks = ReadPacks(it->value("BundlePacks", json::array()));
            settings.Shop.CoinsIds = it->value("CoinsIds", std::vector<std::string>{});
        }
        if (const auto it = root.find("StarterPackDataContainer"); it != root.end()) {
            settings.StarterPack.StarterPackData = ReadPacks(it->value("StarterPackData", json::array()));
        }
        return settings;
    } catch (const json::exception& e) {
        return Engine::Result<ShopSettings>::Fail(fileName + ": " + e.what());
    }
}

}  // namespace Harrowdeck::Shop
