#pragma once
// ShopScreen: the coin shop window ("coin_shop"). From top to bottom: the
// starter-pack cell while an offer runs, the coin grid (free coins, video
// coins, coin packs) and the bundle cells; above them its own balance
// widget and the three booster counters. It credits nothing itself: the
// store credits a purchase, and the window holds the shown values back and
// counts them up to the credited ones. Closing it resets the display offset.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/shop/store/shop_data.h"
#include "game/shop/ui/bonus_cells.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/currency_animation.h"
#include "game/shop/ui/currency_shop_item.h"
#include "game/shop/ui/internal/window_support.h"
#include "game/shop/ui/shop_services.h"
#include "sdk/core/lifetime.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Harrowdeck::Shop {

struct ShopScreenSettings {
    std::function<void()> OnClose;
    // The screen the shop was opened from ("main_screen", "game_screen", "win_screen", …).
    std::string Placement;
};

// The profit a coin-pack cell prints ("shop_more_percents"), set on the template; cells without
// it print none.
class PurchasableCell final : public Engine::Behaviour {
public:
    std::int32_t _profitValue = 0;
};

// One cell's parts, found by name in the window.
struct ShopCell {
    Engine::GameObject* Root = nullptr;
    Engine::UI::Text* Amount = nullptr;  // the coins of a coin-pack or bonus cell
    Engine::UI::Text* Sale = nullptr;    // optional
    Engine::UI::Text* Price = nullptr;   // the button's label, or the countdown
    Engine::UI::Text* Timer = nullptr;   // optional
    Engine::UI::Text* Profit = nullptr;  // optional: a coin pack's "+10%"
    Engine::UI::Button* Button = nullptr;
    // A pack's rewards, one text per kind (empty and hidden when the pack has none of it).
    Engine::UI::Text* Coins = nullptr;
    Engine::UI::Text* Joker = nullptr;
    Engine::UI::Text* Hint = nullptr;
    Engine::UI::Text* Undo = nullptr;
    std::int32_t ProfitValue = 0;

    // The sale label: the sale text with the profit in its "{0}".
    void SetSale(const std::string& saleText, const std::string& profit) const;
    void SetPrice(const std::string& price) const;
    // A coin pack's profit label: the template with the cell's own profit (cells without one print none).
    void SetProfit(const std::string& profitTemplate) const;
};

// What the coin grid asks of the window it sits in.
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
    // The text of a buy button: the store's price when known, else "BUY".
    [[nodiscard]] std::string PriceText(const Quillfern::Store::ProductInfoPtr& product) const;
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
    [[nodiscard]] const ShopCell& FreeCell() const { return _free; }
    [[nodiscard]] const ShopCell& VideoCell() const { return _video; }
    [[nodiscard]] const std::vector<ShopCell>& PackCells() const { return _packs; }
    [[nodiscard]] const std::vector<ShopCell>& BundleCells() const { return _bundles; }
    [[nodiscard]] Engine::UI::Button* DoneButton() const { return _done; }
    [[nodiscard]] CurrencyAnimation* FlyAnimation() const { return _currencyAnimation; }
    [[nodiscard]] FreeCellShop* FreeBonus() const { return _freeCell; }
    [[nodiscard]] RewardedCell* VideoBonus() const { return _rewardedCell; }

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
    void UpdateTimers();
    // The starter pack cell's countdown (each frame, and when the offer controller asks).
    void UpdateStarterPackTimer();
    void UpdateTimerBacks();
    [[nodiscard]] bool NeedBigTimer() const;
    void OnDoneClicked();
    // The back key: the same as Done without the click.
    void OnEscClicked();
    // Reports the return to the screen the shop was opened from (those that report their own display excepted).
    void SendDisplay();
    void StopLoadProducts();
    static void FitProfitBadge(Engine::UI::Text& profit);
    void OnFreeCellClicked();
    void OnRewardedCellClicked();
    // A buy tap: `onPending` marks the purchase as this window's before the store is asked.
    void BuyProduct(const Quillfern::Store::ProductInfoPtr& product, const std::string& productId,
                    const std::function<void()>& onPending);
    void OnBundleCellBuyClicked(std::size_t index);
    void OnStarterPackBuyClicked();
    void OnPurchasableCellClicked(std::size_t index);
    [[nodiscard]] bool AnyPending() const;
    void ClearPending();
    // Takes the input lock for a reward animation (the app's locker when the services name none).
    void LockInput();
    void UnlockInput();
    // A cancelled purchase (error code 1) shows the no-internet dialog when offline.
    void OnPurchaseFailed(const Quillfern::Store::QuillStoreErrorMessage& error);
    void OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products);
    // Holds the shown values back by the pack's rewards and counts them up.
    void AnimatePack(const BundlePackData& pack);
    [[nodiscard]] std::string TimerText(double seconds) const;

    ShopScreenSettings _settings;
    void InitCurrencyAnimation();

    CoinsBankView* _bank = nullptr;
    CurrencyAnimation* _currencyAnimation = nullptr;
    CurrencyShopItem* _joker = nullptr;
    CurrencyShopItem* _hint = nullptr;
    CurrencyShopItem* _undo = nullptr;
    Engine::UI::Button* _done = nullptr;
    FreeCellShop* _freeCell = nullptr;
    RewardedCell* _rewardedCell = nullptr;
    ShopCell _starter, _free, _video;
    std::vector<ShopCell> _packs, _bundles;
    std::vector<std::pair<Engine::UI::Button*, Engine::CallbackList<>::Token>> _links;
    std::vector<Quillfern::Core::Subscription> _storeTokens;
    Engine::RoutineHandle _loadProducts;
    Internal::WindowLabels _labels;
    bool _isAnimationPlaying = false;
    // The purchase this window asked for and not yet heard the end of: a bundle cell, the starter
    // pack or a coin pack.
    std::int32_t _pendingBundleIndex = -1;
    std::string _pendingStarterPackId;
    std::int32_t _pendingIndex = -1;
    Quillfern::Core::Subscription _offerTimerToken;
    // The reward video answers after the video, by which time the window may be gone.
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Shop
