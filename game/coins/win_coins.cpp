/*
 * Looks up a won game's reward through the coins controller and, when it is positive, adds the
 * same amount to the balance and to the display offset.
 */
#include "game/coins/win_coins.h"

namespace Harrowdeck::Coins {

std::int64_t CreditWinCoins(CoinsController& coins, Core::GameMode mode, std::int32_t currentStage,
                            Events::EventManagerHarrowdeck* analytics) {
    if (!coins.CoinsEnabled() || mode == Core::GameMode::Tutorial) return 0;
    std::int64_t amount = 0;
    if (mode == Core::GameMode::HighScore) {
        // At stage 1 no earlier stage exists, so nothing is paid; at stage 4 the lookup gets 3.
        if (currentStage - 1 < 1) return 0;
        amount = coins.GetCoinsForGame(currentStage - 1);
    } else {
        amount = coins.GetCoinsForGame(mode);
    }
    if (amount <= 0) return 0;
    coins.SetCoins(coins.Coins() + amount);
    coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + amount);
    if (analytics != nullptr) analytics->SendGotGameCoins(amount, Events::GotCurrencyType::game_finish);
    return amount;
}

}  // namespace Harrowdeck::Coins
