#include "game/screen/panel_coins_bank.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "game/coins/coins_controller.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/stats_panels.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/shop/ui/coins_bank_view.h"

namespace Harrowdeck::GameScreen {

Shop::CoinsBankView* PanelCoinsBank::Find(Engine::Transform& statsRoot) {
    return statsRoot.GetGameObject().GetComponentInChildren<Shop::CoinsBankView>(Engine::IncludeInactive::Yes).get();
}

void PanelCoinsBank::Bind(Shop::CoinsBankView& view, PanelCoinsBankServices services) {
    if (!services.Coins) return;
    view.SetAudio(services.Audio);
    view.SetPlacement(Placement);
    const Engine::Handle<Shop::CoinsBankView> handle(view);
    view.Bind(*services.Coins, [handle, s = std::move(services)](const std::string& placement) {
        // The screen takes no touches until the shop has closed; then the plus listens again.
        const auto closed = [handle] {
            GameScreenInputLocker::SetGameScreenInputLock(false);
            if (auto bank = handle.Get()) bank->OnShopScreenClosed();
        };
        if (!s.OpenCoinShop) return closed();
        GameScreenInputLocker::SetGameScreenInputLock(true);
        if (s.Analytics) s.Analytics->SendScreenAction(placement, ClickAction);
        const std::string from = s.TopScreenId ? s.TopScreenId() : placement;
        s.OpenCoinShop(from, closed);
        if (s.Analytics) s.Analytics->SendScreenDisplay(ShopScreenId, from);
    });
}

void PanelCoinsBank::SetOnTop(Shop::CoinsBankView& view, bool onTop) {
    // Raised, the widget sorts on a canvas of its own (over the popups, its own touch receiver
    // taking its touches); in its place it has none, so that it draws and is touched in the
    // panel's order, under any popup.
    auto& object = view.GetGameObject();
    if (onTop && !view._canvas) {
        auto canvas = object.GetComponent<Engine::UI::Canvas>();
        if (!canvas) canvas = object.AddComponent<Engine::UI::Canvas>();
        canvas->overrideSorting = true;
        view._canvas = canvas.get();
    }
    view.SetShowOnTop(onTop);
    if (!onTop && view._canvas) {
        Engine::DestroyImmediate(*view._canvas);
        view._canvas = nullptr;
    }
}

}  // namespace Harrowdeck::GameScreen
