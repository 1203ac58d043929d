/*
 * Derives the running offer from the saved unlock time and the clock, then counts it down by frame
 * time in the foreground and by clock time after an absence. SetActiveDay must run before
 * SetCurrentOffer, which builds the offer from the day it finds. An unlock time of 0 means not
 * unlocked, a bought day below 0 means nothing bought, and a background time below 0 means the app
 * is in front.
 */
#include "game/shop/store/starter_pack_controller.h"

#include <algorithm>

namespace Harrowdeck::Shop {

StarterPackOffer::StarterPackOffer(BundlePackData data, Core::Data::DataProviderWrapper& dataProvider, std::int32_t day,
                                   float remainingSeconds)
    : _dataProvider(dataProvider),
      _day(day),
      _shown(dataProvider.GetValue<bool>(GetStarterOfferKeyForDay(day), false)),
      _data(std::move(data)),
      _remainingTime(remainingSeconds) {}

void StarterPackOffer::SetShown(bool value) {
    // Only the change from false to true is stored, so the day's key is written at most once per
    // offer and never cleared.
    if (_shown || !value) return;
    _shown = true;
    _dataProvider.SetValue(GetStarterOfferKeyForDay(_day), true);
}

// Keeps references to the store, provider, pack list and shop data, so these must outlive the
// controller.
StarterPackController::StarterPackController(HarrowdeckStoreController& store,
                                             Core::Data::DataProviderWrapper& dataProvider,
                                             const StarterPackDataContainer& dataContainer,
                                             Core::Data::PlayerShopWrapper& shop, UnixClock secondsNow)
    : _store(store),
      _dataProvider(dataProvider),
      _dataContainer(dataContainer),
      _shop(shop),
      _secondsNow(std::move(secondsNow)) {
    _purchaseToken =
        _store.PurchaseComplete.Subscribe([this](const std::vector<Quillfern::Store::ProductInfoPtr>& products) {
            if (!products.empty()) OnPurchaseComplete();
        });
    if (_shop.IsSpecialOfferUnlock()) _unlockTimestamp = _shop.SpecialOfferUnlockTime();
    _starterPackDayPurchaseBought = _shop.SpecialOfferBoughtDay();
    if (_unlockTimestamp != 0) {
        SetActiveDay();
        SetCurrentOffer();
    }
}

void StarterPackController::OnLevelCompleted(std::int32_t winCount) {
    // Matches the exact count, so later wins do not get past this line.
    if (winCount != _WinLevelsCount || !_shop.Data().PurchasedProducts.empty()) return;
    if (_unlockTimestamp == 0) {
        _unlockTimestamp = SecondsNow();
        _shop.SetIsSpecialOfferUnlock(true);
        _shop.SetSpecialOfferUnlockTime(_unlockTimestamp);
        _shop.Save();
    }
    SetCurrentOffer();
}

void StarterPackController::SetActiveDay() {
    const std::int64_t elapsed = SecondsNow() - _unlockTimestamp;
    // A clock set back before the unlock gives a negative day: no offer runs
    // then (there is no pack before the first).
    if (elapsed < 0) {
        _activeDay = -1;
        return;
    }
    // The cap keeps the narrowing to 32 bits in range and still lies far beyond the last offer
    // day.
    const auto day = static_cast<std::int32_t>(std::min<std::int64_t>(elapsed / SecondsInDay, 1'000'000));
    // After a purchase the day no longer advances: with day 1 bought, a clock in day 2 leaves the
    // active day as it was.
    if (_starterPackDayPurchaseBought < 0 || _starterPackDayPurchaseBought == day) _activeDay = day;
}

void StarterPackController::SetCurrentOffer() {
    const BundlePackData* pack = _dataContainer.GetDataForDay(_activeDay);
    if (_activeDay >= _LastActiveDay || _activeDay < 0 || pack == nullptr) {
        _currentOffer.reset();
        return;
    }
    // Time left until the active day ends: 5 seconds into day 10 this is 11 * 86400 - 864005 =
    // 86395.
    const auto remaining = _unlockTimestamp + (static_cast<std::int64_t>(_activeDay) + 1) * SecondsInDay - SecondsNow();
    _currentOffer = std::make_shared<StarterPackOffer>(*pack, _dataProvider, _activeDay, static_cast<float>(remaining));
}

void StarterPackController::Update(float deltaSeconds) {
    // Frames are skipped while a background time is set, because OnFocusChanged subtracts the
    // whole absence on return and they would count twice.
    if (_activeDay >= _LastActiveDay || !_currentOffer || _currentOffer->RemainingTime() <= 0 ||
        _backgroundTimestamp >= 0) {
        return;
    }
    _currentOffer->SetRemainingTime(_currentOffer->RemainingTime() - deltaSeconds);
    if (_currentOffer->RemainingTime() > 0) return;
    if (IsOfferIncreaseAvailable()) {
        // The new day is read from the clock, not counted up from the old one.
        SetActiveDay();
        SetCurrentOffer();
    } else {
        _currentOffer->SetActive(false);
    }
}

void StarterPackController::OnFocusChanged(bool hasFocus) {
    if (!_currentOffer || !_currentOffer->Active()) return;
    if (!hasFocus) {
        _backgroundTimestamp = SecondsNow();
        return;
    }
    if (_backgroundTimestamp < 0) return;
    const auto away = static_cast<float>(SecondsNow() - _backgroundTimestamp);
    _backgroundTimestamp = -1;
    if (_currentOffer->RemainingTime() >= away) {
        _currentOffer->SetRemainingTime(_currentOffer->RemainingTime() - away);
        return;
    }
    // The time is zeroed before the event so that listeners already see an expired offer; holders
    // of the shared pointer then see it inactive even after a new offer replaces it.
    _currentOffer->SetRemainingTime(0);
    ForceUpdateOfferTimer.Raise();
    _currentOffer->SetActive(false);
    SetActiveDay();
    if (_activeDay <= _LastActiveDay - 1) SetCurrentOffer();
}

void StarterPackController::OnPurchaseComplete() {
    if (_unlockTimestamp == 0) return;
    // Later purchases must not overwrite the bought day, so the first one after the unlock ends
    // the subscription.
    _purchaseToken.Reset();
    _starterPackDayPurchaseBought = _activeDay;
    _shop.SetSpecialOfferBoughtDay(_activeDay);
    _shop.Save();
}

}  // namespace Harrowdeck::Shop
