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
};

class ShopScreen final : public Quillfern::UI::AbstractWindowViewController,
                         public Quillfern::UI::IOpen<ShopScreenSettings> {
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

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void Update() override;
    // A language change while the window is up refreshes its texts and prices.
    void ApplyLocalization(const std::string& languageCode) override;
    void OnDestroyed() override;

private:
    void Fill();
    void SetPrices();
    void UpdateTimers();
    void OnDoneClicked();
    // The back key: the same as Done without the click.
    void OnEscClicked();
    // Reports the return to the screen the shop was opened from (those that report their own display excepted).
    void SendDisplay();
    void StopLoadProducts();
    static void FitProfitBadge(Engine::UI::Text& profit);
    void OnFreeCellClicked();
    void OnRewardedCellClicked();
    void BuyProduct(const std::string& productId);
    // A cancelled purchase (error code 1) shows the no-internet dialog when offline.
    void OnPurchaseFailed(const Quillfern::Store::QuillStoreErrorMessage& error);
    void OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products);
    // Holds the shown values back by the pack's rewards and counts them up.
    void AnimatePack(const BundlePackData& pack);
    void AnimateCoins(std::int64_t amount, std::function<void()> onComplete = {});
    void SendTapAction(const std::string& itemName);
    [[nodiscard]] std::string TimerText(double seconds) const;

    ShopScreenSettings _settings;
    void InitCurrencyAnimation();

    CoinsBankView* _bank = nullptr;
    CurrencyAnimation* _currencyAnimation = nullptr;
    CurrencyShopItem* _joker = nullptr;
    CurrencyShopItem* _hint = nullptr;
    CurrencyShopItem* _undo = nullptr;
    Engine::UI::Button* _done = nullptr;
    ShopCell _starter, _free, _video;
    std::vector<ShopCell> _packs, _bundles;
    std::vector<std::pair<Engine::UI::Button*, Engine::CallbackList<>::Token>> _links;
    std::vector<Quillfern::Core::Subscription> _storeTokens;
    Engine::RoutineHandle _loadProducts;
    Internal::WindowLabels _labels;
    bool _isAnimationPlaying = false;
    // A purchase this window asked for has not been answered yet.
    bool _purchasePending = false;
    // The reward video answers after the video, by which time the window may be gone.
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Shop
