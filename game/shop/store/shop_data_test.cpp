#include "game/shop/store/shop_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/shop/store/purchase_config.h"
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
    for (
        const char* bad :
        {"{", R"({"ShopDataContainer":{"BundlePacks":[{"Id":"x","Rewards":[{"RewardType":9,"Amount":1}]}]}})",
         R"({"ShopDataContainer":{"BundlePacks":[{"Rewards":[]}]}})",
         // Numbers that do not fit their field (converting them was undefined).
         R"({"ShopDataContainer":{"BundlePacks":[{"Id":"x","Profit":1e300}]}})",
         R"({"ShopDataContainer":{"BundlePacks":[{"Id":"x","Rewards":[{"RewardType":4e9,"Amount":1}]}]}})",
         R"({"StarterPackDataContainer":{"StarterPackData":[{"Id":"x","Rewards":[{"RewardType":1,"Amount":-1e20}]}]}})"}) {
        SCOPED_TRACE(bad);
        const auto parsed = ParseShopSettings(bad, "shop_settings.json");
        ASSERT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.ErrorMessage().rfind("shop_settings.json: ", 0), 0U);
    }
}

// A purchase's config from outside: a number that does not fit its field refuses the config, as
// a value of the wrong type does, instead of being cast.
TEST(PurchaseConfigTest, NumbersThatDoNotFitRefuseTheConfig) {
    const auto good = PurchaseConfig::Parse(R"({"Token":"t","Hints":2,"Coins":300})");
    EXPECT_TRUE(good.IsPurchaseValid());
    EXPECT_EQ(good.Hints, 2);
    EXPECT_EQ(good.Coins, 300);
    for (const char* bad : {R"({"Token":"t","Hints":"two"})", R"({"Token":"t","Coins":1e300})",
                            R"({"Token":"t","Undo":2147483648})", R"({"Token":"t","Joker":-9e18})"}) {
        SCOPED_TRACE(bad);
        const auto parsed = PurchaseConfig::Parse(bad);
        EXPECT_FALSE(parsed.IsPurchaseValid());
        EXPECT_TRUE(parsed.Token.empty());
    }
}

}  // namespace
}  // namespace Harrowdeck::Shop
