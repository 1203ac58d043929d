#pragma once
// IShopScreen: what the coin grid asks of the coin shop window it sits in.

#include <cstdint>
#include <functional>
#include <string>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/shop/store/shop_data.h"

namespace Harrowdeck::Shop {

class IShopScreen {
public:
    virtual ~IShopScreen() = default;
    // Flies `value` coins into the shop's balance, which counts up by the coins above `startValue`;
    // `onComplete` runs at the end (at once when nothing is to count).
    virtual void PlayCurrencyAnimation(std::int64_t value, BundleRewardType rewardType,
                                       std::function<void()> onComplete, std::int64_t startValue) = 0;
    virtual void SendTapAction(const std::string& itemName) = 0;
    // Reports coins gained (nothing below 1).
    virtual void SendGGotGameCurrency(std::int64_t amount, Events::GotCurrencyType type) = 0;
    virtual void OpenAlertPopup() = 0;
    // Without a connection: opens the no-internet dialog and answers true.
    virtual bool TryShowNoInternetPopup() = 0;
    virtual void TryRemovePendingPurchasedProduct(const std::string& productId) = 0;
};

}  // namespace Harrowdeck::Shop
