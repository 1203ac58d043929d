/*
 * Builds the coin shop's window templates and registers them with a scene, then opens the shop
 * through the scene's window manager. A template has to be in the settings before OpenCoinShop can
 * find it.
 */
#include "game/shop/ui/coin_shop_windows.h"

#include <utility>

#include "game/shop/ui/shop_screen_template.h"
#include "game/shop/ui/starter_pack_offer_popup.h"
#include "sdk/ui/transitions/window_swipe_transition.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Shop {

namespace {
constexpr const char* ShopScreenId = "coin_shop";
constexpr float SlideSeconds = 0.4f;
}  // namespace

std::shared_ptr<Engine::GameObject> AddCoinShopTemplate(Quillfern::UI::UiSceneSettings& settings,
                                                        const ShopDataContainer& shop, ShopServices* services) {
    auto made = MakeShopScreenTemplate(shop, services);
    // Both devices find it in the phone list.
    settings.phone.ViewControllers.push_back(made->GetComponent<ShopScreen>());
    // Handed back because the caller has to keep the template alive as long as the settings are in
    // use.
    return made;
}

std::shared_ptr<Engine::GameObject> AddStarterPackPopupTemplate(Quillfern::UI::UiSceneSettings& settings,
                                                                ShopServices* services) {
    auto made = MakeStarterPackPopupTemplate(services);
    settings.phone.ViewControllers.push_back(made->GetComponent<StarterPackOfferPopup>());
    return made;
}

ShopScreen* OpenCoinShop(Quillfern::UI::WindowsManager& manager, const std::string& placement,
                         std::function<void()> onClose, Events::EventManagerHarrowdeck* analytics) {
    // A new transition is made for each opening; it slides from the bottom up in 0.4 s.
    auto slideUp = std::make_shared<Quillfern::UI::WindowSwipeTransitionForward>(
        Quillfern::UI::QSwipeAnimationType::DownUp, SlideSeconds);
    // The close callback is moved into the screen's settings, while the placement is copied and
    // can still be reported below.
    auto* shop = manager.Open<ShopScreen, ShopScreenSettings>({std::move(onClose), placement}, false, slideUp);
    // Reported only after a successful opening; without analytics the shop opens all the same.
    if (shop != nullptr && analytics != nullptr) analytics->SendScreenDisplay(ShopScreenId, placement);
    return shop;
}

}  // namespace Harrowdeck::Shop
