#pragma once
// CoinsProvider: the coin-shop switches from remote config and the new-loop
// A/B group. Made before the A/B groups arrive; `Init` reads the values once
// they have, and until then coins are off.

#include <cstdint>

#include "game/session/ports/app_services.h"
#include "game/session/stages/config_wrapper.h"

namespace Harrowdeck::Coins {

class CoinsProvider {
public:
    static constexpr const char* _LogTag = "CoinsProvider";
    static constexpr std::int32_t _DefaultShopVariant = 0;
    static constexpr std::int32_t _DefaultBonusTimeoutRew = 15;
    static constexpr std::int32_t _DefaultBonusTimeoutFree = 4;

    CoinsProvider(Session::ConfigWrapper& configWrapper, const Session::IAbTests& abTests)
        : _configWrapper(configWrapper), _abTests(abTests) {}

    // Reads the group and "shop_variant" (0, 1 or 2), "bonus_timeout_rew" and
    // "bonus_timeout_free" (each above 0); a bad value gives the default and
    // is reported by the config wrapper.
    void Init();

    // The whole coin economy hangs on this: new-loop "on" group and a shop variant above 0.
    [[nodiscard]] bool CoinsEnabled() const { return _isAbNewloopOnAb && _shopVariant > 0; }
    [[nodiscard]] std::int32_t ShopVariant() const { return _shopVariant; }
    // Minutes between two video-coin claims.
    [[nodiscard]] std::int32_t BonusTimeoutRew() const { return _bonusTimeoutRew; }
    // Hours between two free-coin claims.
    [[nodiscard]] std::int32_t BonusTimeoutFree() const { return _bonusTimeoutFree; }

private:
    Session::ConfigWrapper& _configWrapper;
    const Session::IAbTests& _abTests;
    std::int32_t _shopVariant = _DefaultShopVariant;
    std::int32_t _bonusTimeoutRew = _DefaultBonusTimeoutRew;
    std::int32_t _bonusTimeoutFree = _DefaultBonusTimeoutFree;
    bool _isAbNewloopOnAb = false;
};

}  // namespace Harrowdeck::Coins
