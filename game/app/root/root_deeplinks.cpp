// The root's part of deep links: the receiver, bound in the second phase's
// binds and started at the head of its initialisations, and a frame step
// that hands a waiting link to the menu's handler once the main screen is
// shown there (the link is cleared whatever the answer), or drops it in the
// game scene unless the game is the first-launch tutorial, which keeps it for
// the menu. Each regained focus reads the native utilities' stored link.

#include "engine/core/game_object.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/deeplinks/menu_scene_deep_link_handler.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_ticker.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/loading_controller.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/session/app/session_root.h"
#include "game/session/core/games_manager.h"
#include "game/session/harrowdeck_game.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

using Adapters::Deeplinks::DeeplinkReceiver;
using Adapters::Deeplinks::MenuSceneDeepLinkHandler;

struct RootDeeplinks {
    std::shared_ptr<DeeplinkReceiver> Receiver = std::make_shared<DeeplinkReceiver>();
    MenuSceneDeepLinkHandler Menu{Adapters::Deeplinks::MenuSceneLinks{
        [] {
            auto* menu = MenuSceneContext::Current();
            return menu ? menu->Windows() : nullptr;
        },
        [](Quillfern::UI::IWindowController& window) {
            return dynamic_cast<Menus::MainScreenViewController*>(&window) != nullptr;
        },
        [] {
            auto ads = Quillfern::Core::ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
            return ads && (ads->IsInterstitialShown() || ads->IsRewardedShown() ||
                           ads->CurrentAdState() == Quillfern::Ads::AdState::showing);
        }}};
};

namespace {

// The first-launch tutorial keeps a link for the menu that follows it.
bool KeepsLinksForTheMenu(const Session::GamesManager* games) {
    const auto* game = games ? games->Game().get() : nullptr;
    return game && game->Mode() == Core::GameMode::Tutorial &&
           game->GameStartPlacement == LoadingController::FirstLaunchPlacement;
}

void HandleWaitingLink(RootDeeplinks& links, const Session::GamesManager* games) {
    auto& receiver = *links.Receiver;
    if (!receiver.HasDeepLink()) return;
    if (MenuSceneContext::Current()) {
        if (!links.Menu.IsOpenedScreenWorksWithDeeplink()) return;
        const std::string link = receiver.DeepLink();
        receiver.Clear();
        links.Menu.ProcessDeepLink(link);
        return;
    }
    if (HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::GameScene) && !KeepsLinksForTheMenu(games))
        receiver.Clear();
}

}  // namespace

void ProjectContextHarrowdeck::BindDeeplinkReceiver() {
    _deeplinks = std::make_shared<RootDeeplinks>();
    BindNoted<DeeplinkReceiver>("DeeplinkReceiver", _deeplinks->Receiver);
}

void ProjectContextHarrowdeck::InitDeeplinkReceiver() {
    // The desktop build is never started with a launch link: the native
    // utilities' stored link stands for it.
    _deeplinks->Receiver->Init(std::nullopt);
    Note("init DeeplinkReceiver");
    Ticker().Add([links = std::weak_ptr<RootDeeplinks>(_deeplinks),
                  services = std::weak_ptr<RootSessionServices>(_sessionServices)](float) {
        auto live = links.lock();
        if (!live) return;
        const auto held = services.lock();
        HandleWaitingLink(*live, held && held->Session ? held->Session->Manager.get() : nullptr);
    });
}

void ProjectContextHarrowdeck::OnDeeplinkFocusChanged(bool hasFocus) {
    if (_deeplinks) _deeplinks->Receiver->OnApplicationFocusChanged(hasFocus);
}

}  // namespace Harrowdeck::App
