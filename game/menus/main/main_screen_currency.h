#pragma once
// The main window's coins, while coins are on (the coin balance service
// says so): the balance ("CoinsBank", a CoinsBankView, whose plus button
// "BankPlus" opens the coin shop through the menu scene) shown with the
// placement "main_screen", the joker, hint and undo counters ("JokerCounter",
// "HintCounter", "UndoCounter", each with a CurrencyShopItem; they show only
// while rewards fly in), and the reward animation ("CurrencyAnimation", its
// items "FlyCoins", "FlyJoker", "FlyHint", "FlyUndo") that plays after a
// starter pack was bought: coins and boosters fly to their counters, which
// count up as each lands. The balance holds back the bought coins until
// they land. Card play is locked while it plays; the forced popups start
// when it ends.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/main/main_screen_services.h"
#include "game/shop/store/shop_data.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"
#include "sdk/store/store_types.h"

namespace Engine {
class Component;
}
namespace Quillfern::UI {
class WindowsManager;
}
namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Boosters {
class JokersCountProvider;
class HintCountProvider;
class UndoCountProvider;
}  // namespace Harrowdeck::Boosters
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Shop {
class CoinsBankView;
class CurrencyAnimation;
class CurrencyShopItem;
class HarrowdeckStoreController;
class StarterPackController;
}  // namespace Harrowdeck::Shop
namespace Harrowdeck::Core::Data {
class AudioManager;
}

namespace Harrowdeck::Menus {

class MainScreenCurrency {
public:
    static constexpr const char* Placement = "main_screen";

    MainScreenCurrency() = default;
    MainScreenCurrency(const MainScreenCurrency&) = delete;
    MainScreenCurrency& operator=(const MainScreenCurrency&) = delete;
    ~MainScreenCurrency();

    // Finds the parts below `window` and keeps the services it needs of `services`; `playing` is the
    // window's flag of a running reward animation, `startPopups` its popup start.
    void Init(Engine::Component& window, const MainScreenServices& services, bool& playing,
              std::function<void()> startPopups);
    [[nodiscard]] bool CoinsOn() const;
    // Offers the starter pack (when one runs) before the popups, else starts
    // the popups; then listens for purchases.
    void Subscribe(Quillfern::UI::WindowsManager* manager);
    void Unsubscribe();
    // Credits the purchases completed meanwhile and shows the balance.
    void Show();
    void OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products);
    // Plays the reward of the last bought starter pack (the popups start when none matches).
    void StartPlayCurrencyAnimation();

    [[nodiscard]] Shop::CoinsBankView* BankView() const { return _bankView; }
    [[nodiscard]] Shop::CurrencyShopItem* Counter(Shop::BundleRewardType type) const;

private:
    void Finish();
    // The plus button: "coin_balance" reported, then the coin shop over the menu.
    void OpenShop(const std::string& placement);

    bool* _playing = nullptr;
    Quillfern::UI::WindowsManager* _manager = nullptr;
    std::function<void()> _startPopups;
    std::shared_ptr<Coins::CoinsController> _coins;
    std::shared_ptr<Shop::HarrowdeckStoreController> _store;
    std::shared_ptr<Shop::StarterPackController> _starterPack;
    std::shared_ptr<Boosters::JokersCountProvider> _jokers;
    std::shared_ptr<Boosters::HintCountProvider> _hints;
    std::shared_ptr<Boosters::UndoCountProvider> _undos;
    std::shared_ptr<Events::EventManagerHarrowdeck> _analytics;
    std::shared_ptr<Core::Data::AudioManager> _audio;
    std::shared_ptr<IMenuScene> _scene;
    Shop::CoinsBankView* _bankView = nullptr;
    Shop::CurrencyAnimation* _animation = nullptr;
    Shop::CurrencyShopItem* _jokerShopItem = nullptr;
    Shop::CurrencyShopItem* _hintShopItem = nullptr;
    Shop::CurrencyShopItem* _undoShopItem = nullptr;
    std::string _lastBoughtProductId;
    Quillfern::Core::Subscription _purchase;
    bool _bound = false;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Menus
