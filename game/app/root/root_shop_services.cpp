// The composition root's shop part (BindShopServices, one step of the second
// phase, after the session services and the localization controller).

#include "game/app/root/root_shop_services.h"

#include <fstream>
#include <sstream>

#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_ticker.h"
#include "game/coins/coins_settings.h"
#include "game/save/player_profile.h"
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

namespace Harrowdeck::App {

namespace {

template <typename T>
std::shared_ptr<T> Shared(const std::shared_ptr<RootShopServices>& owner, T* member) {
    return std::shared_ptr<T>(owner, member);
}

void Report(const std::string& what) {
    Quillfern::Core::QDebug::LogWarning(std::string(ProjectContextHarrowdeck::Tag) + " " + what);
}

// A packaged settings file parsed by `parse`; the defaults, reported with `fallback`, when it is
// missing or damaged.
template <typename T, typename Parse>
T ReadSettings(const std::filesystem::path& configs, const std::string& name, Parse parse, const char* fallback) {
    std::string error;
    const std::string text = RootShopServices::ReadConfig(configs, name, error);
    if (error.empty()) {
        auto parsed = parse(text, (configs / name).string());
        if (parsed.Ok()) return parsed.Value();
        error = parsed.ErrorMessage();
    }
    Report(error + "; " + fallback);
    return T{};
}

}  // namespace

RootShopServices::~RootShopServices() {
    ConfigToken.Reset();
    AdsInitializedToken.Reset();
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

void ProjectContextHarrowdeck::BindShopServices() {
    auto& session = *_sessionServices->Session;
    _shopServices = std::make_shared<RootShopServices>(std::vector<std::shared_ptr<const void>>{
        _sessionServices, _profile, _dataProvider, _eventManager, _configWrapper, _remoteConfig, _config, _ab, _utils,
        _clock, _localization});
    auto& shop = *_shopServices;
    const auto& owner = _shopServices;
    const std::filesystem::path configs =
        !_settings.ConfigsDir.empty() ? _settings.ConfigsDir : _settings.TemplatesDir.parent_path() / "configs";

    // Advertising: the pacing reads the session's counters and the remote config.
    shop.Pacing = std::make_unique<Shop::GsInterDataProvider>(*_configWrapper);
    shop.Ads = Quillfern::Ads::AdsManager::Create<Shop::AdsManagerHarrowdeck>(_utils, *_clock);
    shop.Ads->SetEventManager(_eventManager.get());
    shop.Ads->SetFinishedDealsProvider(&session.FinishedDeals);
    shop.Ads->SetGsInterDataProvider(shop.Pacing.get());
    Bind<Shop::GsInterDataProvider>(Shared(owner, shop.Pacing.get()));
    // Binding starts the ads manager (made just above, so not up yet); the banner's safe-area switch
    // is read once it is up and exists before then, so the ads-ready step never finds it missing.
    shop.SafeAreaBanner = std::make_unique<Shop::SafeAreaBannerEnabledProvider>(*_configWrapper, *shop.Ads);
    shop.AdsInitializedToken = shop.Ads->Initialized().Subscribe(
        [gate = &shop.AdsReady](Quillfern::Core::IQInitialize&) { gate->AdsReady(); });
    if (shop.Ads->IsInitialized()) shop.AdsReady.AdsReady();
    shop.AdsReady.SwitchMade([banner = shop.SafeAreaBanner.get()] { banner->Init(); });
    Bind<Shop::AdsManagerHarrowdeck>(Shared(owner, shop.Ads.get()));
    Bind<Shop::SafeAreaBannerEnabledProvider>(Shared(owner, shop.SafeAreaBanner.get()));

    // Coins and boosters, then the reward flow that pays them.
    shop.CoinsSwitches = std::make_unique<Coins::CoinsProvider>(*_configWrapper, *_ab);
    shop.CoinsSwitches->Init();
    // The config usually arrives after start-up: the switches follow each new one.
    shop.ConfigToken = _config->ConfigUpdated().Subscribe(
        [switches = shop.CoinsSwitches.get(), banner = shop.SafeAreaBanner.get(), ads = shop.Ads.get()] {
            switches->Init();
            if (ads->IsInitialized()) banner->Init();
        });
    const auto coinsSettings = ReadSettings<Coins::CoinsSettings>(
        configs, "coins_settings.json", &Coins::ParseCoinsSettings, "the default coin rewards serve");
    shop.Rewarded = std::make_unique<Shop::HarrowdeckRewardedManager>();
    shop.Coins = std::make_unique<Coins::CoinsController>(_profile->Shop, *shop.CoinsSwitches, coinsSettings.Reward,
                                                          coinsSettings.Boosters, shop.Rewarded.get(),
                                                          _eventManager.get(), _utils.get());
    shop.Jokers = std::make_unique<Boosters::JokersCountProvider>(*_profile, *_eventManager);
    shop.Hints = std::make_unique<Boosters::HintCountProvider>(*_profile, *_eventManager);
    shop.Undos = std::make_unique<Boosters::UndoCountProvider>(*_profile, *_eventManager);
    Bind<Coins::CoinsProvider>(Shared(owner, shop.CoinsSwitches.get()));
    Bind<Coins::CoinsController>(Shared(owner, shop.Coins.get()));
    Bind<Boosters::JokersCountProvider>(Shared(owner, shop.Jokers.get()));
    Bind<Boosters::HintCountProvider>(Shared(owner, shop.Hints.get()));
    Bind<Boosters::UndoCountProvider>(Shared(owner, shop.Undos.get()));

    std::string error;
    auto rewardedSettings =
        Shop::HarrowdeckRewardedManager::LoadSettings((configs / "rewarded_settings.json").string(), error);
    if (!error.empty()) Report(error);
    // One reward flow per app run: a root started again in this process replaces the last one's.
    Quillfern::Ads::RewardedManagerContext::Reset();
    shop.Rewarded->Init(*shop.Ads, _localization.get(), std::move(rewardedSettings), nullptr, _config.get(),
                        std::make_shared<Shop::RewardedUiAdapter>());
    auto* games = session.Manager.get();
    auto* highScore = &session.HighScore;
    Shop::RegisterGameRewardedContents({_localization.get(), shop.Coins.get(), _eventManager.get(),
                                        [games, highScore] {
                                            Shop::RewardedGameInfo info;
                                            if (const auto& game = games->Game()) {
                                                info.Mode = game->Mode();
                                                info.LevelNumber = game->LevelNumber();
                                            }
                                            info.Stage = highScore->CurrentStage();
                                            return info;
                                        },
                                        nullptr});
    Bind<Shop::HarrowdeckRewardedManager>(Shared(owner, shop.Rewarded.get()));

    // The store: the products and shop contents from the packaged files.
    const auto shopSettings = ReadSettings<Shop::ShopSettings>(configs, "shop_settings.json", &Shop::ParseShopSettings,
                                                               "the shop offers nothing");
    error.clear();
    std::string products = RootShopServices::ReadConfig(configs, "IAPs_GP.json", error);
    if (!error.empty()) Report(error);
    shop.Store = std::make_shared<Shop::HarrowdeckStoreController>(
        Shop::StoreServices{*_dataProvider, *_profile, *shop.Coins, *shop.Jokers, *shop.Hints, *shop.Undos,
                            *_eventManager, *_remoteConfig},
        shopSettings.Shop, shopSettings.StarterPack, std::move(products));
    // Binding starts the store (the container initialises what it is given); the purchases
    // left pending by the last run are then completed.
    Bind<Shop::HarrowdeckStoreController>(Shared(owner, shop.Store.get()));
    shop.Store->TryCompletePendingProductsOnStart();

    // The starter-pack offer over the store's packs, on the device's clock.
    shop.StarterPack = std::make_unique<Shop::StarterPackController>(
        *shop.Store, *_dataProvider, shop.Store->StarterPacks(), _profile->Shop,
        [clock = _clock.get()] { return clock->UnixSeconds(); });
    auto* wins = &session.WinCount;
    shop.WinCountToken = wins->WinCountChanged.Subscribe(
        [offer = shop.StarterPack.get(), wins] { offer->OnLevelCompleted(wins->WinCount()); });
    Ticker().Add([alive = std::weak_ptr<RootShopServices>(owner)](float delta) {
        if (auto live = alive.lock(); live && live->StarterPack) live->StarterPack->Update(delta);
    });
    Bind<Shop::StarterPackController>(Shared(owner, shop.StarterPack.get()));
    Quillfern::Core::QDebug::Log(std::string(Tag) + " shop services bound");
}

}  // namespace Harrowdeck::App
