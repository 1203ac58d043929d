/*
 * Takes one snapshot of the A/B group and the remote values, so later changes to either reach the
 * getters only through another Init.
 */
#include "game/coins/coins_provider.h"

namespace Harrowdeck::Coins {

void CoinsProvider::Init() {
    _isAbNewloopOnAb = _abTests.GetNewLoopGroup() == Session::NewLoopGroup::ab_newloop_on;
    // The last argument starts the report, which ends with the rejected value, as in "… != 2 value
    // = 3".
    _shopVariant = _configWrapper.GetValue(
        "shop_variant", _DefaultShopVariant, [](std::int32_t v) { return v == 0 || v == 1 || v == 2; },
        "shop_variant != 0 && != 1 && != 2");
    _bonusTimeoutRew = _configWrapper.GetValue(
        "bonus_timeout_rew", _DefaultBonusTimeoutRew, [](std::int32_t v) { return v > 0; }, "bonus_timeout_rew < 0");
    _bonusTimeoutFree = _configWrapper.GetValue(
        "bonus_timeout_free", _DefaultBonusTimeoutFree, [](std::int32_t v) { return v > 0; }, "bonus_timeout_free < 0");
}

}  // namespace Harrowdeck::Coins
