#pragma once
// PaidActionController: pays for a booster action with coins. A payment
// succeeds only when the balance holds the whole price; then the balance is
// lowered (which saves the shop record and tells the balance widgets) and
// the spend is reported as "spent_game_currency" with the action's name.
// A refused payment changes nothing.

#include <cstdint>
#include <string>

namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}

namespace Harrowdeck::Boosters {

class PaidActionController {
public:
    static constexpr const char* UndoAction = "undo";
    static constexpr const char* HintAction = "hint";
    static constexpr const char* JokerAction = "joker";

    // True when the player had at least `cost` coins and paid them. A negative
    // price (a damaged price table) is refused rather than crediting coins.
    // `analytics` may be null.
    static bool TryConsume(Coins::CoinsController& coins, Events::EventManagerHarrowdeck* analytics, std::int64_t cost,
                           const std::string& actionId);
};

}  // namespace Harrowdeck::Boosters
