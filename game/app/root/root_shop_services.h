#pragma once
// What the composition root's second phase builds for the shop: the game's
// ads manager (its interstitial pacing bound to the session's counters and
// the remote config), the coin switches and the coin balance, the booster
// stocks, the reward-for-video manager (its packaged settings loaded, the
// game's popup contents registered) and the game's store controller (pending
// purchases completed at start). Every binding shares this owner, which
// keeps the root's services it reaches alive.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/app/root/ads_ready_gate.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/coins/coins_provider.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/banner_switches.h"
#include "game/shop/ads/gs_inter_data_provider.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/shop/store/starter_pack_controller.h"

namespace Harrowdeck::App {

struct RootShopServices {
    explicit RootShopServices(std::vector<std::shared_ptr<const void>> collaborators)
        : Collaborators(std::move(collaborators)) {}
    ~RootShopServices();
    RootShopServices(const RootShopServices&) = delete;
    RootShopServices& operator=(const RootShopServices&) = delete;

    // The packaged settings file `name` of `configsDir`, or empty with `error` naming it.
    [[nodiscard]] static std::string ReadConfig(const std::filesystem::path& configsDir, const std::string& name,
                                                std::string& error);

    std::vector<std::shared_ptr<const void>> Collaborators;
    // The coin and safe-area switches are read again from each new remote config.
    Quillfern::Core::Subscription ConfigToken;
    std::unique_ptr<Shop::GsInterDataProvider> Pacing;
    // How long the loading scene waits for the splash interstitial.
    std::shared_ptr<Shop::SplashInterCacheController> SplashInter;
    std::shared_ptr<Shop::AdsManagerHarrowdeck> Ads;
    // Read once the ads manager is up (at once when it already is).
    std::unique_ptr<Shop::SafeAreaBannerEnabledProvider> SafeAreaBanner;
    // Starts the switch once both it exists and the ads manager is up.
    AdsReadyGate AdsReady;
    std::unique_ptr<Coins::CoinsProvider> CoinsSwitches;
    std::unique_ptr<Shop::HarrowdeckRewardedManager> Rewarded;
    std::unique_ptr<Coins::CoinsController> Coins;
    std::unique_ptr<Boosters::JokersCountProvider> Jokers;
    std::unique_ptr<Boosters::HintCountProvider> Hints;
    std::unique_ptr<Boosters::UndoCountProvider> Undos;
    std::shared_ptr<Shop::HarrowdeckStoreController> Store;
    // Unlocked by the second won game; the main menu offers it while coins are on.
    std::unique_ptr<Shop::StarterPackController> StarterPack;
    Quillfern::Core::Subscription WinCountToken;
};

// A part of the shop, kept alive with the whole shop.
template <typename T>
std::shared_ptr<T> ShopPart(const std::shared_ptr<RootShopServices>& shop, T* part) {
    return std::shared_ptr<T>(shop, part);
}

}  // namespace Harrowdeck::App
