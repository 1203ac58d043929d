// The deep links' installer (deeplinks_installer.h).

#include "engine/core/game_object.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/deeplinks/menu_scene_deep_link_handler.h"
#include "game/app/root/deeplinks_installer.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/root/root_ticker.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

using Adapters::Deeplinks::DeeplinkReceiver;
using Adapters::Deeplinks::MenuSceneDeepLinkHandler;

// Receiver is shared because it is also handed out in the installer's outputs, while Menu stays
// private to this state.
struct RootDeeplinks {
    explicit RootDeeplinks(Adapters::Deeplinks::MenuSceneLinks menu) : Menu(std::move(menu)) {}

    std::shared_ptr<DeeplinkReceiver> Receiver = std::make_shared<DeeplinkReceiver>();
    MenuSceneDeepLinkHandler Menu;
};

namespace {

// Runs on each tick. A link stays in the receiver until the menu scene exists and its opened
// screen works with deep links, so one that arrives during a game waits and is tried again on the
// next tick.
void HandleWaitingLink(RootDeeplinks& links) {
    auto& receiver = *links.Receiver;
    if (!receiver.HasDeepLink() || !MenuSceneContext::Current()) return;
    if (!links.Menu.IsOpenedScreenWorksWithDeeplink()) return;
    // Copied out and cleared before processing, so that the next tick does not handle the same
    // link twice.
    const std::string link = receiver.DeepLink();
    receiver.Clear();
    links.Menu.ProcessDeepLink(link);
}

}  // namespace

DeeplinksInstalled InstallDeeplinks(const DeeplinksInput& input) {
    // The lambdas below keep this raw pointer and read its fields at each call, so wrappers set
    // after this install are still seen. A non-null one must outlive the links.
    const InstallerOutputs* features = input.Features;
    auto links = std::make_shared<RootDeeplinks>(Adapters::Deeplinks::MenuSceneLinks{
        [] {
            auto* menu = MenuSceneContext::Current();
            return menu ? menu->Windows() : nullptr;
        },
        [](Quillfern::UI::IWindowController& window) {
            return dynamic_cast<Menus::MainScreenViewController*>(&window) != nullptr;
        },
        [shop = input.Shop] {
            // An expired shop, or one without ads, counts as no ad showing.
            const auto live = shop.lock();
            const auto* ads = live ? live->Ads.get() : nullptr;
            return ads && (ads->IsInterstitialShown() || ads->IsRewardedShown() ||
                           ads->CurrentAdState() == Quillfern::Ads::AdState::showing);
        },
        [features] { return features ? features->Events.Wrapper : nullptr; },
        [features] { return features ? features->LiveOps.Controller : nullptr; },
        [features] { return features ? features->Tournaments.Wrapper : nullptr; }});
    // Takes its share of the receiver before links is moved from in the return.
    DeeplinksOutputs outputs{links->Receiver};
    return {std::move(links), std::move(outputs)};
}

void StartDeeplinks(const std::shared_ptr<RootDeeplinks>& links, RootTicker& ticker) {
    // The desktop build is never started with a launch link: the native
    // utilities' stored link stands for it.
    links->Receiver->Init(std::nullopt);
    // The weak pointer keeps the ticker from prolonging the links' life; once they are gone the
    // callback does nothing.
    ticker.Add([weak = std::weak_ptr<RootDeeplinks>(links)](float) {
        if (auto live = weak.lock()) HandleWaitingLink(*live);
    });
}

}  // namespace Harrowdeck::App
