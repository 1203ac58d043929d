/*
 * Sets up the canvas on which a menu scene shows its windows, and opens those windows on request.
 * CreateMenuWindowsCanvas works out the canvas size in units, adds the templates of each window to
 * one settings object at that size, and only then initializes the windows manager. A
 * MenuWindowsHost on the same object owns what the manager and the shop refer to by plain pointer,
 * and takes it down in order. The hub may instead live in a holder of the app's, which AddMeHub
 * reuses from scene to scene while size and device kind stay the same. The openers reach the host
 * through the manager's game object.
 */
#include "game/menus/me_hub/menu_windows.h"

#include <vector>

#include "engine/core/handle.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/customization/customization_screen_vc.h"
#include "game/menus/customization/customization_templates.h"
#include "game/menus/dialogs/dialog_templates.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/menus/me_hub/me_hub_templates.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/menus/settings/settings_services.h"
#include "game/menus/settings/settings_templates.h"
#include "game/menus/statistics/statistics_templates.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/coin_shop_windows.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/ui/screen/awards_screen_templates.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/ui/me/me_window_view.h"
#include "sdk/ui/standard/popup_template.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/transitions/window_swipe_transition.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

namespace {

// Over the game screen's canvas (10), whose top bar would take the taps meant for these windows'
// headers, and under the win screen's (500).
constexpr int SortingOrder = 20;

// Shared by the settings and customization openers. A phone gets a swipe of 0.4 seconds, a tablet
// a null transition.
std::shared_ptr<Quillfern::UI::IWindowTransition> PhoneSlideDown(const Quillfern::UI::WindowsManager& manager) {
    if (manager.IsTablet()) return nullptr;
    return std::make_shared<Quillfern::UI::WindowSwipeTransitionForward>(Quillfern::UI::QSwipeAnimationType::Down,
                                                                         0.4f);
}

// A menu scene's own windows: the localization listener the manager tells its windows' language by.
class MenuWindowsHost final : public Engine::Behaviour {
public:
    // Owned here because the manager receives only a plain pointer to it; it must stay alive until
    // the windows are unloaded.
    std::unique_ptr<Quillfern::Localization::LocalizationListener> listener;
    std::shared_ptr<Quillfern::UI::UiSceneSettings> settings;
    // A handle and not a pointer: the manager is a component of the same object and may already be
    // gone when OnDestroy runs.
    Engine::Handle<Quillfern::UI::WindowsManager> manager;
    // MeHubOf gives out the address of this field, which is good only while the host exists.
    MeHub hub;
    // The app's holder of the hub, which outlives the scene.
    std::shared_ptr<UiElementsWrapper> appHub;
    // The coin shop's services and templates (none without the store or the coin balance), and the
    // services they point to.
    Shop::ShopServices shop;
    // Also the sign that the shop can be opened: OpenMenuCoinShop returns null while this is
    // empty.
    std::shared_ptr<Engine::GameObject> shopTemplate;
    // The trophy room's screen (none while the awards module is not made).
    std::shared_ptr<Engine::GameObject> awardsTemplate;
    // Shop holds bare pointers, so these references are what keeps its services alive. They are
    // stored as const void because only the lifetime matters.
    std::vector<std::shared_ptr<const void>> shopOwners;
    MenuWindowsHost() = default;
    // Copies the base alone, since the listener's unique pointer cannot be copied. A copied host
    // starts with empty members and shares no windows, hub or shop with the first.
    MenuWindowsHost(const MenuWindowsHost& other) : Engine::Behaviour(other) {}

protected:
    // The windows go before the listener and the services they follow.
    void OnDestroy() override {
        if (auto windows = manager.Get()) windows->Unload();
        // Disposes only a wrapper made for this scene. When the app handed one in, AddMeHub puts
        // that same holder into hub.wrapper, the two compare equal, and it is left for the next
        // scene.
        if (hub.wrapper && hub.wrapper != appHub) hub.wrapper->Dispose();
        listener.reset();
        shopTemplate.reset();
        awardsTemplate.reset();
        // Last, because the shop's fields point into these services without owning them.
        shopOwners.clear();
    }
};

// The scene's shared template shelf goes with its scene, and so do the templates' own top objects:
// those on the shelf move to a holder of their size, the others are kept across scene loads.
void KeepAcrossScenes(MeHubTemplates& templates) {
    // Plain pointers are enough here, as the templates own the objects for the whole call.
    std::vector<Engine::GameObject*> objects;
    const auto add = [&objects](const std::shared_ptr<Engine::GameObject>& object) {
        if (object) objects.push_back(object.get());
    };
    for (const auto& part : templates.parts) add(part);
    add(templates.tabBar);
    add(templates.toast);
    if (templates.view) objects.push_back(&templates.view->GetGameObject());
    if (templates.entries)
        for (const auto& entry : templates.entries->Elements)
            if (entry.Settings) add(entry.Settings->ControlTemplate);
    // Both lists are walked whatever the device, since the templates carry the phone's and the
    // tablet's panels together.
    if (templates.panels)
        for (const auto* list : {&templates.panels->TemplatesPhone, &templates.panels->TemplatesTablet})
            for (const auto& panel : *list) add(panel.Content);
    auto& shelf = Quillfern::UI::Templates::Shelf().GetTransform();
    auto holder = Engine::UI::RectTransform::Create("MeHubTemplates");
    // An inactive holder keeps the templates under it from showing or running in any scene.
    holder->SetActive(false);
    // The move below keeps local values, so parts anchored to their parent need one of the size
    // they were built for; otherwise they would stretch or shrink.
    static_cast<Engine::UI::RectTransform&>(holder->GetTransform()).SetSizeDelta(templates.size);
    Engine::DontDestroyOnLoad(*holder);
    for (auto* object : objects) {
        // Climbs to the object right under the shelf, or to the root if the shelf is not above.
        // With shelf > A > B, starting from B stops at A, so A moves whole and B keeps its place
        // inside it.
        Engine::Transform* top = &object->GetTransform();
        while (top->Parent() && top->Parent() != &shelf) top = top->Parent();
        if (top->Parent() == &shelf) {
            top->SetParent(&holder->GetTransform(), Engine::WorldPositionStays::No);
        } else {
            Engine::DontDestroyOnLoad(*object);
        }
    }
    // Hands the holder to the templates, so it lives as long as the parts that now hang under it.
    templates.parts.push_back(std::move(holder));
}

// Fills one settings object at one size for all these windows, and returns the hub because the
// host has to keep its wrapper and templates.
MeHub AddMenuWindows(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 units, bool tablet,
                     const std::string& artDir, std::shared_ptr<UiElementsWrapper> appHub,
                     const MeHubServices& hubServices) {
    AddSettingsWindowTemplates(settings, units);
    AddCustomizationWindowTemplates(settings, units, artDir);
    return AddMeHub(settings, units, tablet, std::move(appHub), hubServices);
}

}  // namespace

// Has to be complete without the customization templates, as the hub's tests call it alone:
// whatever the settings windows open must be added here too.
void AddSettingsWindowTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 size) {
    AddSettingsTemplates(settings, size, size);
    AddStatisticsTemplates(settings, size, size);
    // The confirmations and notices the settings windows open.
    AddDialogTemplates(settings, size, size);
    Quillfern::UI::Templates::AddStandardPopupTemplate(settings);  // the alerts of the windows opened beside them
}

void AddCustomizationWindowTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 size,
                                     const std::string& artDir) {
    AddCustomizationTemplates(settings, size, size, artDir);
}

Engine::UI::ScalerSettings MenuWindowsScaler() {
    Engine::UI::ScalerSettings settings;
    settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    const bool landscape = Engine::Screen::Width() > Engine::Screen::Height();
    const Engine::Vector2 size = Engine::Screen::IsTablet() ? TabletTemplateSize : PhoneTemplateSize;
    // Turns the template size to match the screen. A template of 400 by 800 on a landscape screen
    // becomes 800 by 400. A square screen counts as portrait.
    settings.referenceResolution = landscape == (size.x > size.y) ? size : Engine::Vector2{size.y, size.x};
    // Halfway, so that width and height weigh the same in the scale.
    settings.matchWidthOrHeight = 0.5f;
    return settings;
}

Engine::Vector2 MenuWindowsUnits() {
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height())};
    // Uses the same scaler settings as the canvas, so templates built at this size fill it
    // exactly. A screen of 1200 by 2400 pixels at scale 3 gives 400 by 800 units.
    const float scale = Engine::UI::ComputeScaleFactor(MenuWindowsScaler(), screen, Engine::Screen::Dpi());
    return {screen.x / scale, screen.y / scale};
}

std::shared_ptr<Engine::GameObject> CreateMenuWindowsCanvas(const std::string& artDir, MenuWindowsServices services) {
    Engine::UI::EventSystem::EnsureCurrent();
    auto object = Engine::UI::RectTransform::Create("MenuWindows");
    // Without settings services an empty set stands in, so the code below can read its fields
    // without checking the pointer.
    const auto settings = services.Settings ? services.Settings : std::make_shared<const SettingsServices>();
    // Both sets are handed down before any window exists under this object.
    HandDown(*object, std::make_shared<const MenuServices>(settings->Menu));
    HandDown(*object, settings);
    auto canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = SortingOrder;
    object->AddComponent<Engine::UI::CanvasScaler>()->settings = MenuWindowsScaler();
    const bool tablet = Engine::Screen::IsTablet();
    // The canvas's size in units: the templates are built at it.
    const Engine::Vector2 units = MenuWindowsUnits();
    object->AddComponent<Engine::UI::GraphicRaycaster>();
    object->AddComponent<Quillfern::UI::DefaultBackButtonListener>();
    auto host = object->AddComponent<MenuWindowsHost>();
    host->listener = std::make_unique<Quillfern::Localization::LocalizationListener>();
    host->settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    auto manager = object->AddComponent<Quillfern::UI::WindowsManager>();
    // Kept apart from hub.wrapper so that OnDestroy can tell the app's holder from one made for
    // this scene.
    host->appHub = services.MeHub;
    host->hub = AddMenuWindows(*host->settings, units, tablet, artDir, services.MeHub,
                               MeHubServices{settings->Menu, settings->Zendesk, settings->App});
    // The shop keeps the callback below, which may run after the manager is gone. Through the
    // handle it then does nothing.
    Engine::Handle<Quillfern::UI::WindowsManager> windows(*manager);
    const auto noInternet = [windows](const std::string& placement) {
        if (auto live = windows.Get()) live->Open<DialogNoInternet, std::string>(placement, true);
    };
    // The services must be filled first: the template takes the store's data and the address of
    // host->shop, which therefore has to stay in the host.
    if (FillShopServices(host->shop, host->shopOwners, services.Shop, settings->Menu, settings->Zendesk, noInternet))
        host->shopTemplate = Shop::AddCoinShopTemplate(*host->settings, host->shop.Store->ShopData(), &host->shop);
    // Skipped unless the awards manager exists and has its localization, which the screen's
    // template is built with.
    if (auto* awards = Quillfern::Awards::AwardsManager::Instance(); awards && awards->Localization())
        host->awardsTemplate =
            Quillfern::Awards::ScreenTemplates::AddAwardsScreen(*host->settings, *awards->Localization());
    // Runs once all templates are in the settings, the shop's and the awards screen's included.
    manager->Initialize({host->settings}, nullptr, host->listener.get());
    host->manager = manager;
    return object;
}

MeHub MakeMeHub(Engine::Vector2 size, bool isTablet, const MeHubServices& services,
                std::shared_ptr<UiElementsWrapper> wrapper, bool acrossScenes) {
    MeHub hub;
    hub.templates = std::make_shared<MeHubTemplates>(BuildMeHubTemplates(size));
    // Only a hub meant to outlive its scene has its templates moved off the shelf.
    if (acrossScenes) KeepAcrossScenes(*hub.templates);
    // A holder passed in is initialized again with the new templates, so whoever else keeps it
    // sees the new ones. Without one the hub gets a wrapper of its own.
    hub.wrapper = wrapper ? std::move(wrapper) : std::make_shared<UiElementsWrapper>();
    hub.wrapper->Init(
        std::make_shared<MeSettingsFactoryScriptable>(hub.templates->entries, hub.templates->panels,
                                                      hub.templates->toast, hub.templates->tabBar, isTablet, services),
        services, hub.templates);
    return hub;
}

MeHub AddMeHub(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 size, bool isTablet,
               std::shared_ptr<UiElementsWrapper> appHub, const MeHubServices& services) {
    // The app's holder serves every scene; its templates are made again only for a root of another size.
    MeHub hub;
    // The conditional makes a shared pointer of its own, so `kept` stays good after appHub is
    // moved from below. It is null without a holder or before the holder's first Init.
    const auto& kept = appHub ? appHub->Templates() : nullptr;
    // All of it has to match: a holder built for 400 by 800 is not reused at 800 by 400, nor a
    // phone's factory on a tablet. `services` goes only into a hub that is made anew.
    if (kept && kept->size == size && appHub->Factory() && appHub->Factory()->IsTablet() == isTablet) {
        hub.templates = kept;
        hub.wrapper = std::move(appHub);
    } else {
        hub = MakeMeHub(size, isTablet, services, std::move(appHub));
    }
    // Needed in both cases, because each scene has its own settings even when the templates are
    // reused.
    AddMeHubWindow(settings, *hub.templates);
    return hub;
}

MeHub* MeHubOf(Quillfern::UI::WindowsManager& manager) {
    // Only a manager on a canvas from CreateMenuWindowsCanvas has this host beside it; any other
    // gives null.
    auto host = manager.GetGameObject().GetComponent<MenuWindowsHost>();
    return host ? &host->hub : nullptr;
}

Quillfern::UI::MeWindowController* OpenMeHub(MeHub& hub, Quillfern::UI::WindowsManager& manager) {
    // Null for a hub that was never made, so callers check the result before using the window.
    return hub.wrapper ? hub.wrapper->Sender()->OpenMeWindow(manager, false) : nullptr;
}

SettingsScreenVc* OpenSettingsScreen(Quillfern::UI::WindowsManager& manager, const std::string& placement) {
    return manager.Open<SettingsScreenVc, std::string>(placement, manager.IsTablet(), PhoneSlideDown(manager));
}

CustomizationScreenVc* OpenCustomization(Quillfern::UI::WindowsManager& manager, const std::string& placement) {
    return manager.Open<CustomizationScreenVc, std::string>(placement, manager.IsTablet(), PhoneSlideDown(manager));
}

bool FillShopServices(Shop::ShopServices& shop, std::vector<std::shared_ptr<const void>>& owners,
                      const MenuShopServices& from, const MenuServices& services,
                      std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk,
                      std::function<void(const std::string& placement)> showNoInternet) {
    // Coins and store are the two the shop cannot do without. If either is missing, shop and
    // owners stay as they were; the other services may be null.
    if (!from.Currency.Coins || !from.Currency.Store) return false;
    shop.Coins = from.Currency.Coins.get();
    shop.Store = from.Currency.Store.get();
    shop.Jokers = from.Currency.Jokers.get();
    shop.Hints = from.Currency.Hints.get();
    shop.Undos = from.Currency.Undos.get();
    shop.Analytics = services.analytics.get();
    shop.Rewarded = from.Rewarded.get();
    shop.StarterPack = from.Currency.StarterPack.get();
    shop.Audio = services.audio.get();
    shop.IsInternet = [] { return Quillfern::Core::ApplicationUtils::IsInternetConnection(); };
    shop.ShowNoInternet = std::move(showNoInternet);
    // Holds its own reference to zendesk, and does nothing when there is none.
    shop.ShowSupportTickets = [zendesk] {
        if (zendesk) zendesk->ShowUserTickets(0);
    };
    // Captures the services by value, since the reference passed in may be gone by the time the
    // shop calls.
    shop.SetCurrentUIPlacement = [services](const std::string& placement) {
        services.SetCurrentUIPlacement(placement);
    };
    // Texts the language lacks fall back to the shop's English ones.
    shop.Text = [services](const std::string& key) {
        return services.localization ? services.Text(key) : std::string();
    };
    // Replaces whatever was held before. Each service whose bare pointer went into the shop above
    // is listed, and a new one has to be added here too. Null entries do no harm.
    owners = {
        from.Currency.Coins, from.Currency.Store,       from.Currency.Jokers, from.Currency.Hints, from.Currency.Undos,
        from.Rewarded,       from.Currency.StarterPack, services.analytics,   services.audio,      zendesk};
    return true;
}

Shop::ShopScreen* OpenMenuCoinShop(Quillfern::UI::WindowsManager& manager, const std::string& placement,
                                   std::function<void()> onClose) {
    auto host = manager.GetGameObject().GetComponent<MenuWindowsHost>();
    // No host or no shop template means there is nothing to open. onClose is then dropped without
    // being called, so a caller waiting for it has to check for null.
    if (!host || !host->shopTemplate) return nullptr;
    return Shop::OpenCoinShop(manager, placement, std::move(onClose), host->shop.Analytics);
}

}  // namespace Harrowdeck::Menus
