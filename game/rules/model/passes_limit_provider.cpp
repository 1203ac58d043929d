/*
 * Compares the waste passes counted in the game's stats with the limit, reading the count afresh
 * on each call.
 */
#include "game/rules/model/passes_limit_provider.h"

#include "game/rules/model/game_base.h"

namespace Harrowdeck::Core {

bool PassesLimitProvider::IsPassesLimitReached() const {
    return _game.Stats.WastePassesCount >= _passesLimit;
}

int PassesLimitProvider::PassesLimitLost() const {
    return _passesLimit - _game.Stats.WastePassesCount;
}

}  // namespace Harrowdeck::Core
