#pragma once
// ShopScreen: the coin shop window ("coin_shop"). From top to bottom: the
// starter-pack cell while an offer runs, the coin grid (free coins, video
// coins, coin packs) and the bundle cells; above them its own balance
// widget and the three booster counters. It credits nothing itself: the
// store credits a purchase, and the window holds the shown values back and
// counts them up to the credited ones. Closing it resets the display offset.
//
// Without an offer the cells below the starter-pack row move up into it. The
// video cell hides the status bar while its video plays and pays the bonus
// even when the window is gone by the end. Closing drops a purchase still
// waiting for prices; failures of purchases the window did not start are
// ignored. Touches are locked (the services' Locker, else the app's current
// one) while rewards fly, and a close mid-flight ends the flight and its
// lock. Done slides the window down.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/shop/store/shop_data.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/bonus_cells.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/coins_grid_cell.h"
#include "game/shop/ui/currency_animation.h"
#include "game/shop/ui/currency_shop_item.h"
#include "game/shop/ui/i_shop_screen.h"
#include "game/shop/ui/internal/window_support.h"
#include "game/shop/ui/shop_cell.h"
#include "game/shop/ui/shop_services.h"
#include "sdk/core/lifetime.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Harrowdeck::Shop {

struct ShopScreenSettings {
    std::function<void()> OnClose;
    // The screen the shop was opened from ("main_screen", "game_screen", "win_screen", …).
    std::string Placement;
};

class ShopScreen final : public Quillfern::UI::AbstractWindowViewController,
                         public Quillfern::UI::IOpen<ShopScreenSettings>,
                         public IShopScreen {
public:
    static constexpr const char* _OfferSaleKey = "shop_more";
    static constexpr const char* _BundleSaleKey = "shop_off";
    // While the prices are missing the shown window asks the store again this often (real time).
    static constexpr float _StoreLoadRequestTimeout = 5.0f;

    // Set on the template; borrowed from the app.
    ShopServices* Services = nullptr;

    [[nodiscard]] std::string ScreenId() const override { return "coin_shop"; }
    void Open(const ShopScreenSettings& settings) override;

    [[nodiscard]] bool HasActiveOffer() const;
    // Fills a cell's reward texts from a pack and lines the shown ones up from the left.
    static void ShowRewards(const ShopCell& cell, const BundlePackData& pack);
    // The sale label of a pack: the key's text with the profit in its "{0}".
    [[nodiscard]] std::string FormatProfitStr(const std::string& key, std::int32_t value) const;
    [[nodiscard]] bool IsAnimationPlaying() const { return _isAnimationPlaying; }

    void PlayCurrencyAnimation(std::int64_t value, BundleRewardType rewardType, std::function<void()> onComplete,
                               std::int64_t startValue) override;
    void SendTapAction(const std::string& itemName) override;
    void SendGGotGameCurrency(std::int64_t amount, Events::GotCurrencyType type) override;
    void OpenAlertPopup() override;
    bool TryShowNoInternetPopup() override;
    void TryRemovePendingPurchasedProduct(const std::string& productId) override;

    // Parts, for tests and the screenshot.
    [[nodiscard]] CoinsBankView* Bank() const { return _bank; }
    [[nodiscard]] CurrencyShopItem* Counter(BundleRewardType type) const;
    [[nodiscard]] const ShopCell& StarterCell() const { return _starter; }
    [[nodiscard]] CoinsGridCell* Grid() const { return _coinsGrid; }
    [[nodiscard]] const ShopCell& FreeCell() const { return _coinsGrid->FreeCell(); }
    [[nodiscard]] const ShopCell& VideoCell() const { return _coinsGrid->VideoCell(); }
    [[nodiscard]] const std::vector<ShopCell>& PackCells() const { return _coinsGrid->PackCells(); }
    [[nodiscard]] const std::vector<ShopCell>& BundleCells() const { return _bundles; }
    [[nodiscard]] Engine::UI::Button* DoneButton() const { return _done; }
    [[nodiscard]] CurrencyAnimation* FlyAnimation() const { return _currencyAnimation; }
    [[nodiscard]] FreeCellShop* FreeBonus() const { return _coinsGrid->FreeBonus(); }
    [[nodiscard]] RewardedCell* VideoBonus() const { return _coinsGrid->VideoBonus(); }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    // Back over the game screen, its bottom banner shows again.
    void AfterHide() override;
    void Update() override;
    // A language change while the window is up refreshes its texts and prices.
    void ApplyLocalization(const std::string& languageCode) override;
    void OnDestroyed() override;

private:
    void Fill();
    void SetPrices();
    // The starter pack cell's countdown: the time left of the offer the window showed (each frame
    // while it runs, and when the offer controller says it ran out in the background).
    void UpdateStarterPackTimer();
    void OnDoneClicked();
    // The back key: the same as Done without the click.
    void OnEscClicked();
    // Reports the return to the screen the shop was opened from (those that report their own display excepted).
    void SendDisplay();
    void StopLoadProducts();
    // A buy tap: `onPending` marks the purchase as this window's before the store is asked.
    void BuyProduct(const Quillfern::Store::ProductInfoPtr& product, const std::string& productId,
                    const std::function<void()>& onPending);
    void OnBundleCellBuyClicked(std::size_t index);
    void OnStarterPackBuyClicked();
    [[nodiscard]] bool AnyPending() const;
    void ClearPending();
    // A cancelled purchase (error code 1) shows the no-internet dialog when offline.
    void OnPurchaseFailed(const Quillfern::Store::QuillStoreErrorMessage& error);
    void OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products);
    // Holds the shown values back by the pack's rewards and counts them up.
    void AnimatePack(const BundlePackData& pack);

    ShopScreenSettings _settings;
    void InitCurrencyAnimation();

    CoinsBankView* _bank = nullptr;
    CurrencyAnimation* _currencyAnimation = nullptr;
    CurrencyShopItem* _joker = nullptr;
    CurrencyShopItem* _hint = nullptr;
    CurrencyShopItem* _undo = nullptr;
    Engine::UI::Button* _done = nullptr;
    CoinsGridCell* _coinsGrid = nullptr;
    ShopCell _starter;
    std::vector<ShopCell> _bundles;
    // The offer the starter-pack cell shows, from the window's showing on.
    std::shared_ptr<StarterPackOffer> _starterPackOffer;
    std::vector<std::pair<Engine::UI::Button*, Engine::CallbackList<>::Token>> _links;
    std::vector<Quillfern::Core::Subscription> _storeTokens;
    Engine::RoutineHandle _loadProducts;
    Internal::WindowLabels _labels;
    bool _isAnimationPlaying = false;
    // The purchase this window asked for and not yet heard the end of: a bundle cell or the
    // starter pack (the coin grid keeps its own).
    std::int32_t _pendingBundleIndex = -1;
    std::string _pendingStarterPackId;
    Quillfern::Core::Subscription _offerTimerToken;
};

}  // namespace Harrowdeck::Shop
