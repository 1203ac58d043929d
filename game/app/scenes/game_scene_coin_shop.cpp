#include "game/app/scenes/game_scene_coin_shop.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_menu_services.h"
#include "game/menus/common/menu_services.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/shop_screen.h"
#include "game/shop/ui/shop_screen_template.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/ui/transitions/quill_transition.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

GameSceneCoinShop::GameSceneCoinShop(Boosters::JokersCountProvider* jokers, Boosters::HintCountProvider* hints,
                                     Boosters::UndoCountProvider* undoes, TextFn text) {
    // The app's services; the root keeps them while the scene lives.
    const auto& app = GameSceneContext::AppServices();
    _services.Coins = app.Coins.Get().get();
    _services.Store = app.Store.Get().get();
    _services.Jokers = jokers;
    _services.Hints = hints;
    _services.Undos = undoes;
    _services.Analytics = app.Hub.Get().get();
    _services.Rewarded = app.Rewarded.Get().get();
    // Its bottom banner shows again when the shop closes over the game screen.
    _services.Ads = app.Ads.Get().get();
    // The same offer as the menu's shop, and the same connection check before a purchase.
    _services.StarterPack = app.StarterPack.Get().get();
    _services.IsInternet = [] { return Quillfern::Core::ApplicationUtils::IsInternetConnection(); };
    _services.Audio = app.Audio.Get().get();
    _services.SetCurrentUIPlacement = [menu = MenuServicesOf(app)](const std::string& placement) {
        menu.SetCurrentUIPlacement(placement);
    };
    _services.Text = std::move(text);
}

GameSceneCoinShop::~GameSceneCoinShop() {
    _windowClosed.Reset();
    if (_template) Engine::Destroy(*_template);
}

void GameSceneCoinShop::AddTemplates(Quillfern::UI::UiSceneSettings& settings) {
    if (!Available() || _template) return;
    _template = Shop::MakeShopScreenTemplate(_services.Store->ShopData(), &_services);
    auto shop = _template->GetComponent<Shop::ShopScreen>();
    settings.phone.ViewControllers.push_back(shop);
    settings.tablet.ViewControllers.push_back(shop);
}

bool GameSceneCoinShop::Open(Quillfern::UI::WindowsManager& windows, const std::string& placement,
                             std::function<void()> onClose) {
    // One close action per opening, run by whichever comes first: the shop's own (Done) or the
    // shop leaving the stack (the back key closes it without its own action).
    auto pending = std::make_shared<std::function<void()>>(std::move(onClose));
    _pendingClose = pending;
    const auto close = [pending] {
        auto action = std::move(*pending);
        *pending = nullptr;
        if (action) action();
    };
    auto transition = std::make_shared<Quillfern::UI::QuillTransition>(
        Quillfern::UI::QuillTransitionType::Forward, Quillfern::UI::QuillTransitionDirection::DownToUp);
    auto* shop = Available() ? windows.Open<Shop::ShopScreen, Shop::ShopScreenSettings>({close, placement}, false,
                                                                                        std::move(transition))
                             : nullptr;
    if (!shop) {
        std::fprintf(stderr, "%s the coin shop could not be opened\n", GameSceneContext::Tag);
        close();
        return false;
    }
    _windowClosed = windows.WindowClosed().Subscribe([close, shop](Quillfern::UI::IWindowController* window) {
        if (window == shop) close();
    });
    return true;
}

}  // namespace Harrowdeck::App
