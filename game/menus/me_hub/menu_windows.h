#pragma once
// How the app opens the settings screen, the customization window and the
// Me hub: their templates go into a scene's window templates once, then
// each opener shows its window on that scene's windows manager the way the
// callers of these windows do (a popup on tablets; on phones a full window
// sliding down over 0.4 s).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/ui/canvas_scaler.h"
#include "game/menus/main/main_screen_services.h"

namespace Quillfern::UI {
class UiSceneSettings;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Quillfern::UI {
class MeWindowController;
}
namespace Harrowdeck::Shop {
class HarrowdeckRewardedManager;
class ShopScreen;
struct ShopServices;
}  // namespace Harrowdeck::Shop
namespace Quillfern::Native {
class IQuillZendesk;
}

namespace Harrowdeck::Menus {

class UiElementsWrapper;
struct MeHubServices;
struct MeHubTemplates;
class CustomizationScreenVc;
class SettingsScreenVc;
struct MenuServices;
struct SettingsServices;

// What the coin shop opened over the menus sells and counts with: the main menu's balance, booster
// counters and starter-pack offer, and the videos it rewards; the shop is left out without the store
// or the coin balance.
struct MenuShopServices {
    MainScreenCurrencyServices Currency;
    std::shared_ptr<Shop::HarrowdeckRewardedManager> Rewarded;
};

// What a scene gives the menu windows' canvas it makes: the settings windows' services (handed
// down to the windows, the Me hub's panels and the customization window), the coin shop's, and
// the app's holder of the Me hub (none while the Me tab is off).
struct MenuWindowsServices {
    std::shared_ptr<const SettingsServices> Settings;
    MenuShopServices Shop;
    std::shared_ptr<UiElementsWrapper> MeHub;
};

// The reference sizes of the menu canvas on phones and tablets (portrait
// phone, landscape tablet; turned for the other orientation).
inline constexpr Engine::Vector2 PhoneTemplateSize{375, 667};
inline constexpr Engine::Vector2 TabletTemplateSize{1024, 768};

// Adds the templates of the settings screen and its sub-windows, built for a
// windows root of `size` (copies keep the layout of their template).
void AddSettingsWindowTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 size);
// Adds the customization window's template; its previews come from the card art under `artDir`.
void AddCustomizationWindowTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 size,
                                     const std::string& artDir);

// How the menu windows' canvas scales on the current screen, and its size in units there.
Engine::UI::ScalerSettings MenuWindowsScaler();
Engine::Vector2 MenuWindowsUnits();

// A canvas over the scene with a windows manager that knows every window
// above (and the coin shop while the store and the coin balance are given),
// and an event system when the scene has none; the windows take the menu
// windows' and the settings services handed down on it. The canvas lives
// until the scene goes.
std::shared_ptr<Engine::GameObject> CreateMenuWindowsCanvas(const std::string& artDir, MenuWindowsServices services);

// The Me hub of a windows root of `size`: its templates in `settings` and
// the app's holder of its sender over the game's entry list.
struct MeHub {
    std::shared_ptr<MeHubTemplates> templates;
    std::shared_ptr<UiElementsWrapper> wrapper;
};
// The hub's templates and its window's view added to `settings`. The holder is the app's `appHub`
// when there is one (its templates reused when they were built at `size`), else a new one; a hub
// made here reports through `services`.
MeHub AddMeHub(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 size, bool isTablet,
               std::shared_ptr<UiElementsWrapper> appHub, const MeHubServices& services);
// The hub's templates built at `size` and a factory over them reporting through `services`, given
// to `wrapper` (a new one when null); with `acrossScenes` the templates outlive the scene they are
// made in.
MeHub MakeMeHub(Engine::Vector2 size, bool isTablet, const MeHubServices& services,
                std::shared_ptr<UiElementsWrapper> wrapper = nullptr, bool acrossScenes = false);
// The hub of the menu windows' canvas that holds `manager`, or null.
MeHub* MeHubOf(Quillfern::UI::WindowsManager& manager);
// Opens the hub (its tab bar without the screencast tabs); null when it cannot be made.
Quillfern::UI::MeWindowController* OpenMeHub(MeHub& hub, Quillfern::UI::WindowsManager& manager);

// Opens the settings screen with `placement`; null when it cannot be made.
SettingsScreenVc* OpenSettingsScreen(Quillfern::UI::WindowsManager& manager, const std::string& placement);
// Opens the customization window with `placement` (the opener's screen id).
CustomizationScreenVc* OpenCustomization(Quillfern::UI::WindowsManager& manager, const std::string& placement);
// Fills the coin shop's services from `shop`, the menu windows' `menu` services and the support desk
// (`showNoInternet` opens the no-internet dialog); `owners` keeps the services they point to. False,
// with nothing set, without the store or the coin balance.
bool FillShopServices(Shop::ShopServices& services, std::vector<std::shared_ptr<const void>>& owners,
                      const MenuShopServices& shop, const MenuServices& menu,
                      std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk,
                      std::function<void(const std::string& placement)> showNoInternet);
// Opens the coin shop of the menu windows' canvas that holds `manager` with `placement` (the screen it
// was opened from); `onClose` runs when it closes. Null when that canvas has no coin shop.
Shop::ShopScreen* OpenMenuCoinShop(Quillfern::UI::WindowsManager& manager, const std::string& placement,
                                   std::function<void()> onClose);

}  // namespace Harrowdeck::Menus
