#pragma once
// PurchaseConfig: a one-off grant of coins and boosters sent by remote
// config under "purchase", applied once per token.

#include <cstdint>
#include <string>

namespace Harrowdeck::Shop {

struct PurchaseConfig {
    std::string Token;
    std::int32_t Hints = 0;
    std::int32_t Undo = 0;
    std::int32_t Joker = 0;
    std::int32_t Coins = 0;

    // A token, no negative count and at least one count above 0.
    [[nodiscard]] bool IsPurchaseValid() const {
        return !Token.empty() && Hints >= 0 && Undo >= 0 && Joker >= 0 && Coins >= 0 &&
               (Hints > 0 || Undo > 0 || Joker > 0 || Coins > 0);
    }

    // The config text as JSON; anything unreadable gives the empty grant.
    [[nodiscard]] static PurchaseConfig Parse(const std::string& text);
};

}  // namespace Harrowdeck::Shop
