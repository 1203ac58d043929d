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

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/shop/store/shop_data.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/currency_animation.h"
#include "game/shop/ui/currency_shop_item.h"
#include "game/shop/ui/shop_services.h"
#include "sdk/core/lifetime.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Harrowdeck::Shop {

struct ShopScreenSettings {
    std::function<void()> OnClose;
    // The screen the shop was opened from ("main_screen", "game_screen", "win_screen", …).
    std::string Placement;
};

// One cell's parts, found by name in the window.
struct ShopCell {
    Engine::GameObject* Root = nullptr;
    Engine::UI::Text* Amount = nullptr;  // coins, or the rewards of a pack
    Engine::UI::Text* Sale = nullptr;    // optional
    Engine::UI::Text* Price = nullptr;   // the button's label, or the countdown
    Engine::UI::Text* Timer = nullptr;   // optional
    Engine::UI::Button* Button = nullptr;
};

class ShopScreen final : public Quillfern::UI::AbstractWindowViewController,
                         public Quillfern::UI::IOpen<ShopScreenSettings> {
public:
    static constexpr const char* _OfferSaleKey = "shop_more";
    static constexpr const char* _BundleSaleKey = "shop_off";

    // Set on the template; borrowed from the app.
    ShopServices* Services = nullptr;

    [[nodiscard]] std::string ScreenId() const override { return "coin_shop"; }
    void Open(const ShopScreenSettings& settings) override;

    [[nodiscard]] bool HasActiveOffer() const;
    // The text of a buy button: the store's price when known, else "BUY".
    [[nodiscard]] std::string PriceText(const Quillfern::Store::ProductInfoPtr& product) const;
    // "+5,000 coins  +3 jokers" … for a pack's rewards.
    [[nodiscard]] static std::string RewardsText(const BundlePackData& pack);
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

private:
    void Fill();
    void SetPrices();
    void UpdateTimers();
    void OnDoneClicked();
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
    bool _isAnimationPlaying = false;
    // A purchase this window asked for has not been answered yet.
    bool _purchasePending = false;
    // The reward video answers after the video, by which time the window may be gone.
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Shop
