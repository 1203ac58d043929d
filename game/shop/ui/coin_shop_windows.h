#pragma once
// The coin shop's windows in a scene: their templates added to the scene's
// window templates, and the way a balance widget's plus button opens the
// shop (a screen, not a popup, sliding up from the bottom; reported as shown
// with the placement it was opened from).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game/shop/store/shop_data.h"
#include "game/shop/ui/shop_screen.h"
#include "game/shop/ui/shop_services.h"

namespace Quillfern::UI {
class UiSceneSettings;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Harrowdeck::Shop {

// Adds the coin shop's template, made for `services` (borrowed by the
// template and its windows), to `settings`; returns the template, to be
// kept for as long as `settings` is used.
[[nodiscard]] std::shared_ptr<Engine::GameObject> AddCoinShopTemplate(Quillfern::UI::UiSceneSettings& settings,
                                                                      const ShopDataContainer& shop,
                                                                      ShopServices* services);
// The same for the starter-pack offer popup.
[[nodiscard]] std::shared_ptr<Engine::GameObject> AddStarterPackPopupTemplate(Quillfern::UI::UiSceneSettings& settings,
                                                                              ShopServices* services);

// Opens the coin shop on `manager` with `placement` (the screen it was
// opened from); `onClose` runs when it closes. Null when the manager has no
// shop template.
ShopScreen* OpenCoinShop(Quillfern::UI::WindowsManager& manager, const std::string& placement,
                         std::function<void()> onClose, Events::EventManagerHarrowdeck* analytics);

}  // namespace Harrowdeck::Shop
