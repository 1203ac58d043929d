#pragma once
// GameSceneCoinShop: the coin shop window ("coin_shop") of the game scene.
// It registers the shop's template over the app's coins, store and booster
// stocks in the scene's window settings and opens it over the game screen
// as a normal window sliding up from the bottom. The shop's close action
// runs once, whether the shop closes by its Done button or by the back key
// (the game screen is subscribed again).
//
//   GameSceneCoinShop shop(counts, text);
//   shop.AddTemplates(settings);       // before the windows manager starts
//   shop.Open(windows, "game_screen", onClose);

#include <functional>
#include <memory>
#include <string>

#include "game/shop/ui/shop_services.h"
#include "sdk/core/subscription.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::App {

class GameSceneCoinShop {
public:
    using TextFn = std::function<std::string(const std::string&)>;

    // Reads the app's coins, store, analytics, rewarded videos and sounds; the stocks are the scene's.
    GameSceneCoinShop(Boosters::JokersCountProvider* jokers, Boosters::HintCountProvider* hints,
                      Boosters::UndoCountProvider* undoes, TextFn text);
    ~GameSceneCoinShop();
    GameSceneCoinShop(const GameSceneCoinShop&) = delete;
    GameSceneCoinShop& operator=(const GameSceneCoinShop&) = delete;

    // False without the app's coins or store: the shop cannot open.
    [[nodiscard]] bool Available() const { return _services.Coins != nullptr && _services.Store != nullptr; }
    void AddTemplates(Quillfern::UI::UiSceneSettings& settings);
    // Opens the shop with `placement`; `onClose` runs once when it has closed. False when it
    // could not open (then `onClose` runs at once).
    bool Open(Quillfern::UI::WindowsManager& windows, const std::string& placement, std::function<void()> onClose);

private:
    Shop::ShopServices _services;
    std::shared_ptr<Engine::GameObject> _template;
    std::shared_ptr<std::function<void()>> _pendingClose;
    Quillfern::Core::Subscription _windowClosed;
};

}  // namespace Harrowdeck::App
