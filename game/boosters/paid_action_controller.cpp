/*
 * Checks the price, then the balance, and only after both lowers the coins and reports the spend.
 */
#include "game/boosters/paid_action_controller.h"

#include <cstdio>

#include "game/coins/coins_controller.h"
#include "game/session/events/event_manager_harrowdeck.h"

namespace Harrowdeck::Boosters {

bool PaidActionController::TryConsume(Coins::CoinsController& coins, Events::EventManagerHarrowdeck* analytics,
                                      std::int64_t cost, const std::string& actionId) {
    // Must be tested apart from the balance: with 10 coins and a price of -50, 10 < -50 is false
    // and the subtraction would leave 60.
    if (cost < 0) {
        std::fprintf(stderr, "[paid action] \"%s\" has a negative price (%lld): refused\n", actionId.c_str(),
                     static_cast<long long>(cost));
        return false;
    }
    if (coins.Coins() < cost) return false;
    coins.SetCoins(coins.Coins() - cost);
    if (analytics) analytics->SendSpendGameCoins(cost, actionId);
    return true;
}

}  // namespace Harrowdeck::Boosters
