#pragma once
// The coins part of a win screen: the balance widget at its top and the
// popup that offers to double the game's coins by a video, after which the
// coins fly into the widget and it counts up. The coins themselves are
// credited elsewhere (the game scene at the end of the game, the coin
// service when the video completes); the widget only counts up what those
// credits hold back in the display offset, so the shown balance never
// passes the stored one. Each window runs the popup at most once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/menus/common/menu_services.h"
#include "game/rules/model/card_enums.h"
#include "sdk/core/lifetime.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine
namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Shop {
class CoinsBankView;
class CurrencyAnimation;
class HarrowdeckStoreController;
}  // namespace Harrowdeck::Shop
namespace Harrowdeck::Session {
class HighScoreProvider;
}
namespace Harrowdeck::Core::Data {
class AudioManager;
}

namespace Harrowdeck::Menus {

struct WinScreenServices;

class WinScreenCoins {
public:
    static constexpr const char* BankViewName = "BankView";
    static constexpr const char* CurrencyAnimationName = "CurrencyAnimation";
    static constexpr const char* PopupScreen = "double_coins_popup";
    static constexpr const char* ShopScreenId = "coin_shop";
    static constexpr const char* Placement = "win_screen";

    // Takes the coin, store and high-score services and finds the widget
    // and the fly below `window`; readies the fly (hidden) when coins are on.
    void Init(const Engine::Component& window, const WinScreenServices& services);
    [[nodiscard]] bool Enabled() const;
    // Credits purchases that completed while pending (coins on only).
    void CompletePendingPurchases() const;
    // Opens the coin shop for a placement, running `onClose` once when it has closed or could
    // not open (then false).
    using ShopOpener = std::function<bool(const std::string& placement, std::function<void()> onClose)>;

    // The widget for this showing: its shop button stays hidden until the
    // popup has run, except at the first stage of a high-score run. Its plus
    // button reports "coin_balance" and opens the shop through `openShop`
    // (placement "win_screen"); it listens again once the shop has closed.
    void Show(Core::GameMode mode, const MenuServices& services, ShopOpener openShop);
    // The popup: `onAction` runs once the coins have landed, at once when
    // the popup already ran for this window or there is nothing to grant.
    void ShowCoinsPopup(Core::GameMode mode, const MenuServices& services, std::function<void()> onAction);
    // The display offset goes back to 0 (the shown balance is the stored one).
    void Destroy() const;

    // The coins offered for a game of `mode` (0: no popup).
    [[nodiscard]] std::int64_t AmountFor(Core::GameMode mode) const;
    [[nodiscard]] bool PopupStarted() const { return _coinsAnimationShown; }
    [[nodiscard]] bool PopupCompleted() const { return _isShownCoinsPopup; }
    [[nodiscard]] Shop::CoinsBankView* BankView() const { return _bankView; }

private:
    void OpenShop();
    void OnOfferEnded(std::int64_t amount, bool rewarded, std::function<void()> onAction);

    std::shared_ptr<Coins::CoinsController> _coins;
    std::shared_ptr<Shop::HarrowdeckStoreController> _store;
    std::shared_ptr<Session::HighScoreProvider> _highScore;
    Shop::CoinsBankView* _bankView = nullptr;
    Shop::CurrencyAnimation* _coinsAnimation = nullptr;
    ShopOpener _openShop;
    MenuServices _services;
    bool _coinsAnimationShown = false;
    bool _isShownCoinsPopup = false;
    bool _bound = false;
    // The offer may answer after the window has gone.
    Quillfern::Core::Lifetime _lifetime;
};

// Adds the balance widget (top right of `layer`) and the coins fly (over
// the whole of `root`) to a win-screen template.
void AddWinScreenCoinsParts(Engine::GameObject& root, Engine::GameObject& layer);

}  // namespace Harrowdeck::Menus
