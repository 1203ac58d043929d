#pragma once
// StarterPackController: the starter-pack offer. It unlocks at the player's
// second won game while nothing was bought; from then on one offer runs per
// 24-hour day counted from the unlock, day d offering pack d (the last pack
// for later days), up to day 10. Any purchase ends the escalation: the
// running offer stays until its day ends. Lives as long as the app; the
// app feeds it frames, focus changes and the win counter's changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile_wrappers.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/shop/store/shop_data.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Shop {

// One day's offer.
class StarterPackOffer {
public:
    static constexpr const char* StarterOfferShownPrefix = "StarterOfferShown_{0}";

    StarterPackOffer(BundlePackData data, Core::Data::DataProviderWrapper& dataProvider, std::int32_t day,
                     float remainingSeconds);

    [[nodiscard]] static std::string GetStarterOfferKeyForDay(std::int32_t day) {
        return "StarterOfferShown_" + std::to_string(day);
    }
    [[nodiscard]] bool Shown() const { return _shown; }
    // Remembers the day's popup as shown (once).
    void SetShown(bool value);
    [[nodiscard]] bool Active() const { return _active; }
    void SetActive(bool value) { _active = value; }
    [[nodiscard]] float RemainingTime() const { return _remainingTime; }
    void SetRemainingTime(float seconds) { _remainingTime = seconds; }
    [[nodiscard]] const BundlePackData& Data() const { return _data; }
    [[nodiscard]] std::int32_t Day() const { return _day; }

private:
    Core::Data::DataProviderWrapper& _dataProvider;
    std::int32_t _day;
    bool _shown;
    bool _active = true;
    BundlePackData _data;
    float _remainingTime;
};

class StarterPackController {
public:
    static constexpr std::int32_t _LastActiveDay = 11;
    static constexpr std::int32_t _WinLevelsCount = 2;
    static constexpr std::int64_t SecondsInDay = 86400;

    using UnixClock = std::function<std::int64_t()>;

    StarterPackController(HarrowdeckStoreController& store, Core::Data::DataProviderWrapper& dataProvider,
                          const StarterPackDataContainer& dataContainer, Core::Data::PlayerShopWrapper& shop,
                          UnixClock secondsNow);

    // The win counter changed to `winCount`.
    void OnLevelCompleted(std::int32_t winCount);
    // The frame's time passed (scaled seconds).
    void Update(float deltaSeconds);
    void OnFocusChanged(bool hasFocus);

    [[nodiscard]] StarterPackOffer* CurrentOffer() const { return _currentOffer.get(); }
    // The running offer, shared: a window that shows it keeps it after the next day's offer took its place.
    [[nodiscard]] std::shared_ptr<StarterPackOffer> CurrentOfferShared() const { return _currentOffer; }
    [[nodiscard]] std::int32_t ActiveDay() const { return _activeDay; }
    [[nodiscard]] bool HasBought() const { return _store.IsStarterPackPurchased(); }
    [[nodiscard]] bool IsCurrentOfferAvailable() const { return _currentOffer && _currentOffer->RemainingTime() > 0; }
    [[nodiscard]] bool IsOfferIncreaseAvailable() const { return !HasBought() && _starterPackDayPurchaseBought < 0; }
    [[nodiscard]] std::int64_t SecondsNow() const { return _secondsNow(); }
    [[nodiscard]] static std::int64_t Interval() { return SecondsInDay; }

    // Raised when an offer ran out while the app was in the background.
    Quillfern::Core::Event<> ForceUpdateOfferTimer;

private:
    void SetActiveDay();
    void SetCurrentOffer();
    void OnPurchaseComplete();

    HarrowdeckStoreController& _store;
    Core::Data::DataProviderWrapper& _dataProvider;
    const StarterPackDataContainer& _dataContainer;
    Core::Data::PlayerShopWrapper& _shop;
    UnixClock _secondsNow;
    std::int64_t _unlockTimestamp = 0;
    std::int32_t _activeDay = 0;
    std::int32_t _starterPackDayPurchaseBought = -1;
    std::int64_t _backgroundTimestamp = -1;
    std::shared_ptr<StarterPackOffer> _currentOffer;
    Quillfern::Core::Subscription _purchaseToken;
};

}  // namespace Harrowdeck::Shop
