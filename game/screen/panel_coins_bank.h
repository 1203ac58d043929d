#pragma once
// PanelCoinsBank: the coin balance on the game screen's top panel (the shop
// layouts of the panels). Bound to the balance service it shows the display
// value and follows its changes; its plus opens the coin shop over a locked
// screen (the plus listens again, and the screen unlocks, when the shop has
// closed); a popup that covers the panel raises it above itself.

#include <functional>
#include <string>

namespace Engine {
class Transform;
}
namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Core::Data {
class AudioManager;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Shop {
class CoinsBankView;
}

namespace Harrowdeck::GameScreen {

struct PanelCoinsBankServices {
    Coins::CoinsController* Coins = nullptr;
    // Opens the coin shop with a placement; `onClose` runs once when it has closed. Empty: the
    // plus only listens again.
    std::function<void(const std::string& placement, std::function<void()> onClose)> OpenCoinShop;
    // The screen id of the scene's top window (the shop's placement).
    std::function<std::string()> TopScreenId;
    Events::EventManagerHarrowdeck* Analytics = nullptr;  // may be null
    Core::Data::AudioManager* Audio = nullptr;            // may be null: silent
};

class PanelCoinsBank {
public:
    static constexpr const char* ShopScreenId = "coin_shop";
    static constexpr const char* ClickAction = "coin_balance";
    // The placement its click reports.
    static constexpr const char* Placement = "game_screen";

    // The widget under the window's stats root; null when the panel shows none.
    [[nodiscard]] static Shop::CoinsBankView* Find(Engine::Transform& statsRoot);
    // Registers the widget as the balance service's bank view and binds its plus. Nothing without
    // the balance service.
    static void Bind(Shop::CoinsBankView& view, PanelCoinsBankServices services);
    // Raised, the widget draws above the popups (white, with black text); back in its place with
    // the look it was made with.
    static void SetOnTop(Shop::CoinsBankView& view, bool onTop);
};

}  // namespace Harrowdeck::GameScreen
