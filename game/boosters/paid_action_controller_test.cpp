/*
 * Pays for actions through a real coins controller built on test stores, and checks the result,
 * the balance left and the analytics event for each case. A last payment without analytics checks
 * that the shop record is still lowered and written.
 */
#include "game/boosters/paid_action_controller.h"

#include <gtest/gtest.h>

#include "game/boosters/testing/player_stores.h"
#include "game/coins/coins_controller.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Boosters {
namespace {

TEST(PaidAction, OnlyAWholePriceIsPaidAndEveryPaymentIsReported) {
    Testing::PlayerStores stores;
    Session::Testing::MemoryRemoteConfig config;
    Session::ConfigWrapper wrapper{config, &stores.hub};
    Session::Testing::FixedAbTests abTests;
    Coins::CoinsProvider provider{wrapper, abTests};
    provider.Init();
    Coins::CoinsController coins(stores.profile->Shop, provider, {}, {}, nullptr, &stores.hub);
    struct Case {
        const char* name;
        std::int64_t balance, cost;
        bool paid;
        std::int64_t after;
    };
    // The cases sit around the boundary: 150 coins pay a price of 150 and leave 0, while 149 are
    // refused and stay 149.
    for (const Case& c : {Case{"enough", 300, 150, true, 150}, Case{"exactly enough", 150, 150, true, 0},
                          Case{"too few", 149, 150, false, 149}, Case{"a negative price", 10, -50, false, 10}}) {
        SCOPED_TRACE(c.name);
        coins.SetCoins(c.balance);
        // Cleared after the balance is set up, so the events counted below come from the payment
        // alone.
        stores.sink.Events.clear();
        EXPECT_EQ(PaidActionController::TryConsume(coins, &stores.hub, c.cost, PaidActionController::HintAction),
                  c.paid);
        EXPECT_EQ(coins.Coins(), c.after);
        const auto spent = stores.Sent("spent_game_currency");
        ASSERT_EQ(spent.size(), c.paid ? 1u : 0u);
        if (c.paid) {
            EXPECT_EQ(Testing::PlayerStores::Param<std::int64_t>(spent[0], "coins_spent"), c.cost);
            EXPECT_EQ(Testing::PlayerStores::Param<std::string>(spent[0], "type"), "hint");
        }
    }
    // Without analytics the payment still lowers the stored balance.
    coins.SetCoins(500);
    // Taken after the balance was set to 500, so a higher count can only come from the payment.
    const int writes = stores.Writes();
    ASSERT_TRUE(PaidActionController::TryConsume(coins, nullptr, 200, PaidActionController::JokerAction));
    // Reads the shop record itself, not the controller: 500 - 200 = 300.
    EXPECT_EQ(stores.profile->Shop.CoinsCount(), 300);
    EXPECT_GT(stores.Writes(), writes);
}

}  // namespace
}  // namespace Harrowdeck::Boosters
