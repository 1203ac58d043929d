// The composition root's shop part: made by its installer in the first
// phase (shop_installer.cpp), bound and started at their places in both
// phases.

#include "game/app/root/root_shop_services.h"

#include <fstream>
#include <sstream>

#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_ticker.h"
#include "game/app/root/root_windows.h"
#include "game/coins/coins_settings.h"
#include "game/save/player_profile.h"
#include "game/screen/popups/give_up_game.h"
#include "game/screen/popups/popup_game_flow.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/local_clock.h"
#include "game/session/ports/native_remote_config.h"
#include "game/session/stages/config_wrapper.h"
#include "game/shop/rewarded/game_rewarded_contents.h"
#include "game/shop/store/shop_data.h"
#include "sdk/ads/rewarded/rewarded_types.h"
#include "sdk/core/q_debug.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

namespace {

template <typename T>
std::shared_ptr<T> Shared(const std::shared_ptr<RootShopServices>& owner, T* member) {
    return std::shared_ptr<T>(owner, member);
}

void Report(const std::string& what) {
    Quillfern::Core::QDebug::LogWarning(std::string(ProjectContextHarrowdeck::Tag) + " " + what);
}

// The reward flow's popup opens over what the player sees: a win screen while one shows, else the game
// screen's windows at a table (the joker offer of a stuck game), else the menu's.
Quillfern::UI::WindowsManager* RewardedPopupWindows() {
    return SceneWindows();
}

}  // namespace

RootShopServices::~RootShopServices() {
    ConfigToken.Reset();
    // The native bridge's locator holds the ads manager past this owner: it stops reaching the
    // pacing collaborators that go with it.
    if (Ads) {
        Ads->SetEventManager(nullptr);
        Ads->SetFinishedDealsProvider(nullptr);
        Ads->SetGsInterDataProvider(nullptr);
    }
    WinCountToken.Reset();
    StarterPack.reset();
    Store.reset();
    Coins.reset();
    Rewarded.reset();
    // The reward flow's popup finds the manager in a process-wide slot: it goes with this root.
    Quillfern::Ads::RewardedManagerContext::Reset();
}

std::string RootShopServices::ReadConfig(const std::filesystem::path& configsDir, const std::string& name,
                                         std::string& error) {
    std::ifstream in(configsDir / name);
    if (!in) {
        error = (configsDir / name).string() + ": cannot be read";
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ProjectContextHarrowdeck::OnAdsManagerHarrowdeckInitialized() {
    auto& shop = *_shopServices;
    Note("ads callback");
    shop.Ads->SetIsCrossPromoEnable(true);
    _sessionServices->Focus.AddListener(*shop.Ads);
    shop.SafeAreaBanner->Init();
    BindNoted<Shop::AdaptiveBannerProvider>("AdaptiveBannerProvider",
                                            std::make_shared<Shop::AdaptiveBannerProvider>(*_configWrapper));
}

void ProjectContextHarrowdeck::BindBoosterCounts() {
    auto& shop = *_shopServices;
    const auto& owner = _shopServices;
    BindNoted<Boosters::HintCountProvider>("HintCountProvider", Shared(owner, shop.Hints.get()));
    BindNoted<Boosters::UndoCountProvider>("UndoCountProvider", Shared(owner, shop.Undos.get()));
    BindNoted<Boosters::JokersCountProvider>("JokersCountProvider", Shared(owner, shop.Jokers.get()));
    BindNoted<Shop::ShopDataContainer>("ShopDataContainer",
                                       std::make_shared<Shop::ShopDataContainer>(shop.Store->ShopData()));
}

void ProjectContextHarrowdeck::BindAdsPacing() {
    auto& shop = *_shopServices;
    const auto& owner = _shopServices;
    // The session's counters and the services the shop reaches from now on stay alive with it.
    shop.Collaborators.push_back(_sessionServices);
    shop.Collaborators.push_back(_localization);
    shop.Ads->SetFinishedDealsProvider(&_sessionServices->Session->FinishedDeals);
    shop.SplashInter = std::make_shared<Shop::SplashInterCacheController>(*_configWrapper, *shop.Ads);
    BindNoted<Shop::SplashInterCacheController>("SplashInterCacheController", Shared(owner, shop.SplashInter.get()));
    BindNoted<Shop::GsInterDataProvider>("GsInterDataProvider", Shared(owner, shop.Pacing.get()));
}

void ProjectContextHarrowdeck::BindSafeAreaBanner() {
    auto& shop = *_shopServices;
    shop.SafeAreaBanner = std::make_unique<Shop::SafeAreaBannerEnabledProvider>(*_configWrapper, *shop.Ads);
    BindNoted<Shop::SafeAreaBannerEnabledProvider>("SafeAreaBannerEnabledProvider",
                                                   Shared(_shopServices, shop.SafeAreaBanner.get()));
    // The ads manager's steps run now when it is already up, else once it is.
    shop.AdsReady.SwitchMade(_lifetime.Guard([this] { OnAdsManagerHarrowdeckInitialized(); }));
}

void ProjectContextHarrowdeck::InitCoins() {
    auto& shop = *_shopServices;
    shop.CoinsSwitches->Init();
    Note("init CoinsProvider");
    // The config usually arrives after start-up: the switches follow each new one.
    shop.ConfigToken = _config->ConfigUpdated().Subscribe(
        [switches = shop.CoinsSwitches.get(), banner = shop.SafeAreaBanner.get(), ads = shop.Ads.get()] {
            switches->Init();
            if (ads->IsInitialized()) banner->Init();
        });
    // The purchases left pending by the last run are credited while coins are on.
    if (shop.CoinsSwitches->CoinsEnabled()) {
        shop.Store->TryCompletePendingProductsOnStart();
        Note("TryCompletePendingProductsOnStart");
    }
}

void ProjectContextHarrowdeck::BindCoinsController() {
    BindNoted<Coins::CoinsController>("CoinsController", Shared(_shopServices, _shopServices->Coins.get()));
}

void ProjectContextHarrowdeck::InitRewarded() {
    auto& shop = *_shopServices;
    auto& session = *_sessionServices->Session;
    const auto configs = _settings.ConfigsFolder();
    std::string error;
    auto rewardedSettings =
        Shop::HarrowdeckRewardedManager::LoadSettings((configs / "rewarded_settings.json").string(), error);
    if (!error.empty()) Report(error);
    // One reward flow per app run: a root started again in this process replaces the last one's.
    Quillfern::Ads::RewardedManagerContext::Reset();
    shop.Rewarded->Init(*shop.Ads, _localization.get(), std::move(rewardedSettings), nullptr, _config.get(),
                        std::make_shared<Shop::RewardedUiAdapter>(&RewardedPopupWindows));
    auto* games = session.Manager.get();
    auto* highScore = &session.HighScore;
    Shop::RegisterGameRewardedContents(
        {_localization.get(), shop.Coins.get(), _eventManager.get(),
         [games, highScore] {
             Shop::RewardedGameInfo info;
             if (const auto& game = games->Game()) {
                 info.Mode = game->Mode();
                 info.LevelNumber = game->LevelNumber();
             }
             info.Stage = highScore->CurrentStage();
             return info;
         },
         nullptr,
         [this] {
             // As the coins popup's new-game button: the table's game is
             // given up and its mode's way on taken.
             auto* flow = GameScreen::PopupGameFlow::Current();
             if (!flow) return;
             auto* events = _eventManager.get();
             GameScreen::GiveUpGame(
                 *flow,
                 [events](const std::string& action) {
                     if (events) events->SendAlertAction("no_more_moves", action);
                 },
                 [this](const std::string& placement) { CurrentUIPlacement = placement; });
         }});
    Note("init HarrowdeckRewardedManager");
}

void ProjectContextHarrowdeck::CreateStarterPackController() {
    auto& shop = *_shopServices;
    auto& session = *_sessionServices->Session;
    // The starter-pack offer over the store's packs, on the device's clock.
    shop.StarterPack = std::make_unique<Shop::StarterPackController>(
        *shop.Store, *_dataProvider, shop.Store->StarterPacks(), _profile->Shop,
        [clock = _clock.get()] { return clock->UnixSeconds(); });
    auto* wins = &session.WinCount;
    shop.WinCountToken = wins->WinCountChanged.Subscribe(
        [offer = shop.StarterPack.get(), wins] { offer->OnLevelCompleted(wins->WinCount()); });
    Ticker().Add([alive = std::weak_ptr<RootShopServices>(_shopServices)](float delta) {
        if (auto live = alive.lock(); live && live->StarterPack) live->StarterPack->Update(delta);
    });
    BindNoted<Shop::StarterPackController>("StarterPackController", Shared(_shopServices, shop.StarterPack.get()));
}

std::function<bool()> ProjectContextHarrowdeck::RewardedAdsSwitch() const {
    return [shop = std::weak_ptr<RootShopServices>(_shopServices)] {
        const auto live = shop.lock();
        return live && live->Ads && live->Ads->IsRewardedEnable();
    };
}

void ProjectContextHarrowdeck::LoadStoreProducts() {
    auto& store = *_shopServices->Store;
    store.LoadProducts();
    Note("LoadProducts");
    store.TryGetPurchaseFromConfig();
    Note("TryGetPurchaseFromConfig");
}

}  // namespace Harrowdeck::App
