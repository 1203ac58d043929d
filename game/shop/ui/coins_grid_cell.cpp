/*
 * Fills the cells of the coin shop and turns clicks on them into free claims, rewarded videos and
 * store purchases. Init has to run first, since it finds the cells and keeps the services that the
 * other methods use; Show then fills the cells, Subscribe connects the buttons and the store
 * events, and UpdateTimers keeps the countdowns current. Gains of each kind are shown the same
 * way: the sum is added to the temporary change, so the displayed balance stays behind, and the
 * screen's currency animation is started from the old balance.
 */
#include "game/shop/ui/coins_grid_cell.h"

#include <algorithm>
#include <memory>

#include "game/shop/ui/internal/template_parts.h"
#include "game/shop/ui/internal/window_support.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Shop {

// Meant to run once for a cell grid, because the packs found are appended to `_packs`.
void CoinsGridCell::Init(ShopServices& services, IShopScreen& screen,
                         const Quillfern::Core::ILocalizationListener* language) {
    _services = &services;
    _screen = &screen;
    _language = language;
    const auto& root = GetTransform();
    _free = ShopCell::Find(root, "Free");
    _video = ShopCell::Find(root, "Video");
    // Packs must be numbered from 0 without a gap: with Pack0, Pack1 and Pack3 in the template,
    // the search stops at 2 and Pack3 is not used.
    for (std::size_t i = 0;; ++i) {
        auto cell = ShopCell::Find(root, "Pack" + std::to_string(i));
        if (cell.Root == nullptr) break;
        _packs.push_back(cell);
    }
    if (_free.Root != nullptr) _freeCell = _free.Root->GetComponent<FreeCellShop>().get();
    if (_video.Root != nullptr) _rewardedCell = _video.Root->GetComponent<RewardedCell>().get();
    if (_freeCell != nullptr) _freeCell->Bind();
    if (_rewardedCell != nullptr) _rewardedCell->Bind();
}

// Returns null both for an index past the configured ids and for a product the store has no
// information on, so callers must check the result.
Quillfern::Store::ProductInfoPtr CoinsGridCell::CoinsInfo(std::size_t index) const {
    const auto& ids = _services->Store->ShopData().CoinsIds;
    return index < ids.size() ? _services->Store->GetProductInfo(ids[index]) : nullptr;
}

bool CoinsGridCell::NeedBigTimer() const {
    return _language != nullptr && IsNeedBigTimer(_language->GetLanguageCode());
}

void CoinsGridCell::Show() {
    auto& coins = *_services->Coins;
    const bool big = NeedBigTimer();
    if (_freeCell != nullptr) {
        _freeCell->Show(Coins::CoinsController::CoinsToStr(coins.CoinsFreeValue()), big);
        // A state of true means the countdown is showing, hence the negation of \"ready\".
        _freeCell->SetState(!coins.IsHourBonusReady());
    }
    if (_rewardedCell != nullptr) {
        _rewardedCell->ShowDeferred(Coins::CoinsController::CoinsToStr(coins.CoinsAdsValue()), big);
        _rewardedCell->SetState(!coins.IsAdsBonusReady());
    }
    const auto profitTemplate = _services->Localize("shop_more_percents");
    // The template and the shop data may differ in length; only pairs that exist in both are
    // filled, and further cells keep what the template gave them.
    const auto count = std::min(_packs.size(), _services->Store->ShopData().CoinsIds.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto product = CoinsInfo(i);
        if (_packs[i].Amount != nullptr) {
            // Without product information the amount reads as 10000 coins instead of staying
            // empty.
            _packs[i].Amount->SetText(Coins::CoinsController::CoinsToStr(product ? product->ProductAmount : 10000));
        }
        _packs[i].SetPrice(Internal::PriceText(*_services, product));
        _packs[i].SetProfit(profitTemplate);
        if (_packs[i].Profit != nullptr) Internal::FitProfitBadge(*_packs[i].Profit);
    }
    SetButtonLabels();
    UpdateTimers();
}

void CoinsGridCell::SetButtonLabels() {
    const auto label = [this](Engine::UI::Text* text, const char* key) {
        if (text != nullptr) text->SetText(Internal::UpperAscii(_services->Localize(key)));
    };
    label(_free.Price, "shop_free");
    // Matches OnRewardedCellClicked, which stops without playing anything when there is no
    // rewarded service.
    label(_video.Price, _services->Rewarded != nullptr ? "shop_watch" : "shop_no_video");
}

// Redoes the texts and widths that depend on prices or language. Amounts and the state of the
// cells stay as Show and the claims left them.
void CoinsGridCell::UpdatePrice() {
    const auto profitTemplate = _services->Localize("shop_more_percents");
    const auto count = std::min(_packs.size(), _services->Store->ShopData().CoinsIds.size());
    for (std::size_t i = 0; i < count; ++i) {
        _packs[i].SetPrice(Internal::PriceText(*_services, CoinsInfo(i)));
        _packs[i].SetProfit(profitTemplate);
        if (_packs[i].Profit != nullptr) Internal::FitProfitBadge(*_packs[i].Profit);
    }
    SetButtonLabels();
    // The video button's label may have changed its length; the countdown backs follow the language.
    if (_rewardedCell != nullptr) _rewardedCell->SetWidth();
    const bool big = NeedBigTimer();
    if (_freeCell != nullptr) _freeCell->SetTimerBackWidth(big);
    if (_rewardedCell != nullptr) _rewardedCell->SetTimerBackWidth(big);
}

void CoinsGridCell::UpdateTimers() {
    auto& coins = *_services->Coins;
    // Read once, so both countdowns are measured from the same moment.
    const auto now = Engine::DateTime::UtcNow();
    const auto left = [this, &now](Engine::DateTime next) {
        // A tick is 100 ns, so dividing by 1e7 gives seconds: 36,000,000,000 ticks are 3600 s, one
        // hour.
        return _services->TimeSpanText(static_cast<double>(next.Ticks() - now.Ticks()) / 1e7);
    };
    // A cell turns to its countdown through a claim; it turns back on its own once the bonus is ready.
    if (_freeCell != nullptr) {
        if (coins.IsHourBonusReady()) {
            _freeCell->SetState(false);
        } else {
            _freeCell->UpdateTimerText(left(coins.NextHourlyDateTime()));
        }
    }
    if (_rewardedCell != nullptr) {
        if (coins.IsAdsBonusReady()) {
            _rewardedCell->SetState(false);
        } else {
            _rewardedCell->UpdateTimerText(left(coins.NextAdsDateTime()));
        }
    }
}

// Must be paired with Unsubscribe: a second call in a row would add each handler again, and one
// click would then act twice.
void CoinsGridCell::Subscribe() {
    const auto link = [this](Engine::UI::Button* button, std::function<void()> action) {
        // The token is kept together with its button because Unsubscribe needs both to remove the
        // handler; the button must therefore still exist at that time.
        if (button != nullptr) _links.emplace_back(button, button->onClick.Add(std::move(action)));
    };
    link(_free.Button, [this] { OnFreeCellClicked(); });
    link(_video.Button, [this] { OnRewardedCellClicked(); });
    const auto count = std::min(_packs.size(), _services->Store->ShopData().CoinsIds.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The index is captured by value, since the loop variable is gone when the click comes.
        link(_packs[i].Button, [this, i] { OnPurchasableCellClicked(i); });
    }
    auto* store = _services->Store;
    _storeTokens.push_back(store->PurchaseComplete.Subscribe(
        [this](const std::vector<Quillfern::Store::ProductInfoPtr>& products) { OnPurchaseComplete(products); }));
    _storeTokens.push_back(store->PurchaseFailed.Subscribe(
        [this](const Quillfern::Store::QuillStoreErrorMessage& error) { OnPurchaseFailed(error); }));
}

void CoinsGridCell::Unsubscribe() {
    for (auto& [button, token] : _links) button->onClick.Remove(token);
    _links.clear();
    // Dropping the tokens ends the store subscriptions, so no purchase event reaches this object
    // afterwards.
    _storeTokens.clear();
    _pendingIndex = -1;
}

void CoinsGridCell::OnFreeCellClicked() {
    _services->Click();
    auto& coins = *_services->Coins;
    // Read before the claim raises the balance, because the animation counts from here: with 5,000
    // coins and a bonus of 400 it starts at 5,000.
    const auto startValue = coins.Coins();
    const auto amount = coins.ClaimHourBonus();
    // Added to the offset instead of replacing it, as an earlier gain may still be counting up:
    // with 100 held back, a bonus of 400 makes 500.
    coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + amount);
    // The lock is released only in the animation's callback, which also turns the cell to its
    // countdown, so the animation has to run that callback for input to return.
    _services->LockInput();
    _screen->PlayCurrencyAnimation(
        amount, BundleRewardType::Coins,
        [this] {
            if (_freeCell != nullptr) _freeCell->SetState(true);
            UpdateTimers();
            _services->UnlockInput();
        },
        startValue);
    _screen->SendGGotGameCurrency(amount, Events::GotCurrencyType::daily_bonus);
    _screen->SendTapAction("free_Coins");
}

void CoinsGridCell::OnRewardedCellClicked() {
    auto& coins = *_services->Coins;
    if (!coins.IsAdsBonusReady()) return;
    _services->Click();
    const auto startValue = coins.Coins();
    // Sent before the check for a rewarded service, so taps are reported even where no video can
    // be played.
    _screen->SendTapAction("rewarded_Coins");
    if (_services->Rewarded == nullptr) return;  // no rewarded video on this build: the cell says so
    // Shared between the handlers, which run after this method has returned: CompletedAd writes
    // the amount and FinallyDone reads it. It stays 0 if no video was completed.
    auto amount = std::make_shared<std::int64_t>(0);
    // The status bar stays hidden only while the video plays. The coins and the
    // utilities live as long as the app; the window may be gone before the end.
    auto* utils = coins.QuillUtils();
    const auto statusBar = [utils](bool shown) {
        if (utils == nullptr) return;
        if (shown) {
            utils->ShowStatusBar();
        } else {
            utils->HideStatusBar();
        }
    };
    // The coins are credited even when the window is gone; only a shown window
    // holds its display back to count them up.
    auto holdBack =
        _lifetime.Guard([amount, &coins] { coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + *amount); });
    // False once the window is gone.
    auto countUp = _lifetime.Guard([this, amount, startValue]() -> bool {
        _services->LockInput();
        _screen->SendGGotGameCurrency(*amount, Events::GotCurrencyType::rewarded);
        _screen->PlayCurrencyAnimation(
            *amount, BundleRewardType::Coins,
            [this] {
                if (_rewardedCell != nullptr) _rewardedCell->SetState(true);
                UpdateTimers();
                _services->UnlockInput();
            },
            startValue);
        return true;
    });
    // A local copy of the pointer lets the state handler do without `this`, which may be gone by
    // then. What needs the window goes through the two guarded callbacks.
    auto* services = _services;
    auto onState = [amount, &coins, services, statusBar, holdBack, countUp](Coins::RewardedState state) mutable {
        switch (state) {
            case Coins::RewardedState::PopupShown:
            case Coins::RewardedState::ClosedAd:
            case Coins::RewardedState::Error:
                statusBar(true);
                break;
            case Coins::RewardedState::ShownAd:
                statusBar(false);
                break;
            case Coins::RewardedState::CompletedAd:
                *amount = coins.ClaimAdsBonus();
                // Has to follow the claim, which sets the amount. Doing it right away keeps the
                // display at the old value until the count-up at FinallyDone.
                holdBack();
                break;
            case Coins::RewardedState::FinallyDone:
                // Shown once more here, so the status bar is back at the end whichever states came
                // before.
                statusBar(true);
                // Without the window the gain is still reported; with it, the window reports it.
                if (!countUp() && *amount > 0 && services->Analytics != nullptr) {
                    services->Analytics->SendGotGameCoins(*amount, Events::GotCurrencyType::rewarded);
                }
                break;
            default:
                break;
        }
    };
    _services->Rewarded->GetReward("get_bonus", std::move(onState));
}

void CoinsGridCell::OnPurchasableCellClicked(std::size_t index) {
    const auto& ids = _services->Store->ShopData().CoinsIds;
    if (index >= ids.size()) return;
    _services->Click();
    const auto product = CoinsInfo(index);
    if (!product) {
        _screen->OpenAlertPopup();
        return;
    }
    const auto& id = ids[index];
    _screen->SendTapAction(id);
    // Checked before the pending index is set, so an attempt that ends here leaves no purchase
    // pending.
    if (_screen->TryShowNoInternetPopup()) return;
    // Set before the store call, because a failure may be reported while that call is still
    // running, and OnPurchaseFailed ignores failures when nothing is pending.
    _pendingIndex = static_cast<std::int32_t>(index);
    if (_services->Store->BuyProductHarrowdeck(id)) return;
    _screen->OpenAlertPopup();
    _services->Store->LoadProducts();
}

void CoinsGridCell::OnPurchaseFailed(const Quillfern::Store::QuillStoreErrorMessage& error) {
    // The store's events reach this handler for other purchases too; without a pending coin pack
    // the failure is not this window's concern.
    if (_pendingIndex == -1) return;
    if (error.errorCode == 1) _screen->TryShowNoInternetPopup();
    _pendingIndex = -1;
}

void CoinsGridCell::OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products) {
    auto& coins = *_services->Coins;
    const auto count = _services->Store->ShopData().CoinsIds.size();
    // Animated even when no coin pack of this window was pending (credited from the pending list).
    for (std::size_t i = 0; i < count; ++i) {
        const auto info = CoinsInfo(i);
        if (!info) continue;
        // Matched by product id and not by the pending index, so one event can complete several
        // packs. Null entries in the list are passed over.
        const bool completed = std::any_of(products.begin(), products.end(), [&info](const auto& product) {
            return product && product->ProductId == info->ProductId;
        });
        if (!completed) continue;
        const auto amount = info->ProductAmount;
        coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + amount);
        // The balance already contains the purchase at this point, so the old value is found by
        // subtracting: 15,000 coins after a pack of 10,000 start the count at 5,000.
        _screen->PlayCurrencyAnimation(amount, BundleRewardType::Coins, {}, coins.Coins() - amount);
        _pendingIndex = -1;
        _screen->TryRemovePendingPurchasedProduct(info->ProductId);
    }
}

}  // namespace Harrowdeck::Shop
