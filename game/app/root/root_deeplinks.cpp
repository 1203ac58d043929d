// The root's part of deep links: the receiver, bound in the second phase's
// binds and started at the head of its initialisations, and a frame step
// that hands a waiting link to the menu's handler once the main screen is
// shown there (the link is cleared whatever the answer). The game scene drops
// the links that reach it (GameSceneContext::ClearDeepLink). Each regained
// focus reads the native utilities' stored link.

#include "engine/core/game_object.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/deeplinks/menu_scene_deep_link_handler.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/root/root_ticker.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

using Adapters::Deeplinks::DeeplinkReceiver;
using Adapters::Deeplinks::MenuSceneDeepLinkHandler;

struct RootDeeplinks {
    explicit RootDeeplinks(Adapters::Deeplinks::MenuSceneLinks menu) : Menu(std::move(menu)) {}

    std::shared_ptr<DeeplinkReceiver> Receiver = std::make_shared<DeeplinkReceiver>();
    MenuSceneDeepLinkHandler Menu;
};

namespace {

void HandleWaitingLink(RootDeeplinks& links) {
    auto& receiver = *links.Receiver;
    if (!receiver.HasDeepLink() || !MenuSceneContext::Current()) return;
    if (!links.Menu.IsOpenedScreenWorksWithDeeplink()) return;
    const std::string link = receiver.DeepLink();
    receiver.Clear();
    links.Menu.ProcessDeepLink(link);
}

}  // namespace

void ProjectContextHarrowdeck::BindDeeplinkReceiver() {
    // The features are read when a link comes: the live-event framework is installed after this step.
    const auto& features = _installed;
    _deeplinks = std::make_shared<RootDeeplinks>(Adapters::Deeplinks::MenuSceneLinks{
        [] {
            auto* menu = MenuSceneContext::Current();
            return menu ? menu->Windows() : nullptr;
        },
        [](Quillfern::UI::IWindowController& window) {
            return dynamic_cast<Menus::MainScreenViewController*>(&window) != nullptr;
        },
        [shop = std::weak_ptr(_shopServices)] {
            const auto live = shop.lock();
            const auto* ads = live ? live->Ads.get() : nullptr;
            return ads && (ads->IsInterstitialShown() || ads->IsRewardedShown() ||
                           ads->CurrentAdState() == Quillfern::Ads::AdState::showing);
        },
        [&features] { return features.Events.Wrapper; }, [&features] { return features.LiveOps.Controller; },
        [&features] { return features.Tournaments.Wrapper; }});
    _installed.Deeplinks.Receiver = _deeplinks->Receiver;
    BindNoted<DeeplinkReceiver>("DeeplinkReceiver", _deeplinks->Receiver);
}

void ProjectContextHarrowdeck::InitDeeplinkReceiver() {
    // The desktop build is never started with a launch link: the native
    // utilities' stored link stands for it.
    _deeplinks->Receiver->Init(std::nullopt);
    Note("init DeeplinkReceiver");
    Ticker().Add([links = std::weak_ptr<RootDeeplinks>(_deeplinks)](float) {
        if (auto live = links.lock()) HandleWaitingLink(*live);
    });
}

void ProjectContextHarrowdeck::OnDeeplinkFocusChanged(bool hasFocus) {
    if (_deeplinks) _deeplinks->Receiver->OnApplicationFocusChanged(hasFocus);
}

}  // namespace Harrowdeck::App
