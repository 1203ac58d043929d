#pragma once
// The coins of a won game: credited at once, held back in the display
// offset until the win screen's coins land in the balance widget, and
// reported as a "game_finish" gain. Nothing while coins are off or in the
// tutorial.

#include <cstdint>

#include "game/coins/coins_controller.h"
#include "game/rules/model/card_enums.h"
#include "game/session/events/event_manager_harrowdeck.h"

namespace Harrowdeck::Coins {

// The reward credited for a game won in `mode`; in high-score mode the
// stages before `currentStage` are paid. Returns the amount (0 for none).
std::int64_t CreditWinCoins(CoinsController& coins, Core::GameMode mode, std::int32_t currentStage,
                            Events::EventManagerHarrowdeck* analytics);

}  // namespace Harrowdeck::Coins
