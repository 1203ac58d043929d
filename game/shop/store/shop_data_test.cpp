#include "game/shop/store/shop_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/shop/store/testing/store_world.h"
#include "sdk/store/store_json.h"

namespace Harrowdeck::Shop {
namespace {

// The shipped packs only name products the product file sells, and coin
// packs (credited by store id) have equal game and store ids.
TEST(ShopDataTest, TheShippedPacksAgreeWithTheProductFile) {
    const auto shop = ParseShopSettings(Testing::ReadShippedConfig("shop_settings.json"), "shop_settings.json");
    ASSERT_TRUE(shop.Ok()) << shop.ErrorMessage();
    const auto products =
        Quillfern::Store::ParseStoreConfig(Testing::ReadShippedConfig("IAPs_GP.json"), "IAPs_GP.json");
    ASSERT_TRUE(products.Ok()) << products.ErrorMessage();
    std::set<std::string> ids;
    for (const auto& p : products->Products) {
        ids.insert(p->ProductId);
        EXPECT_EQ(p->ProductId, p->StoreId());
    }
    for (const auto& id : shop->Shop.CoinsIds) EXPECT_TRUE(ids.contains(id)) << id;
    for (const auto* packs : {&shop->Shop.BundlePacks, &shop->StarterPack.StarterPackData}) {
        ASSERT_FALSE(packs->empty());
        for (const auto& pack : *packs) {
            EXPECT_TRUE(ids.contains(pack.Id)) << pack.Id;
            EXPECT_FALSE(pack.Rewards.empty()) << pack.Id;
        }
    }
}

TEST(ShopDataTest, StarterDaysRepeatTheLastPackAndBadFilesNameThemselves) {
    StarterPackDataContainer starter;
    EXPECT_EQ(starter.GetDataForDay(0), nullptr);
    starter.StarterPackData = {{10, "a", {}}, {20, "b", {}}};
    const std::pair<std::int32_t, const char*> days[] = {{0, "a"}, {1, "b"}, {9, "b"}};
    for (const auto& [day, id] : days) {
        SCOPED_TRACE(day);
        ASSERT_NE(starter.GetDataForDay(day), nullptr);
        EXPECT_EQ(starter.GetDataForDay(day)->Id, id);
    }
    EXPECT_EQ(starter.GetDataForDay(-1), nullptr);
    for (const char* bad :
         {"{", R"({"ShopDataContainer":{"BundlePacks":[{"Id":"x","Rewards":[{"RewardType":9,"Amount":1}]}]}})",
          R"({"ShopDataContainer":{"BundlePacks":[{"Rewards":[]}]}})"}) {
        SCOPED_TRACE(bad);
        const auto parsed = ParseShopSettings(bad, "shop_settings.json");
        ASSERT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.ErrorMessage().rfind("shop_settings.json: ", 0), 0U);
    }
}

}  // namespace
}  // namespace Harrowdeck::Shop
