#include "game/app/root/shop_installer.h"

#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/coins/coins_settings.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/local_clock.h"
#include "game/session/ports/native_remote_config.h"
#include "game/session/stages/config_wrapper.h"
#include "game/shop/store/shop_data.h"
#include "sdk/native/config/quill_config.h"

namespace Harrowdeck::App {

namespace {

// A packaged settings file parsed by `parse`; the defaults, named in `problems` with `fallback`,
// when it is missing or damaged.
template <typename T, typename Parse>
T ReadSettings(const std::filesystem::path& configs, const std::string& name, Parse parse, const char* fallback,
               std::vector<std::string>& problems) {
    std::string error;
    const std::string text = RootShopServices::ReadConfig(configs, name, error);
    if (error.empty()) {
        auto parsed = parse(text, (configs / name).string());
        if (parsed.Ok()) return parsed.Value();
        error = parsed.ErrorMessage();
    }
    problems.push_back(error + "; " + fallback);
    return T{};
}

}  // namespace

ShopOutputs InstallShop(const ShopInput& input) {
    ShopOutputs out;
    out.Services = std::make_shared<RootShopServices>(
        std::vector<std::shared_ptr<const void>>{input.Profile, input.Data, input.Hub, input.Config, input.RemoteConfig,
                                                 input.NativeConfig, input.Ab, input.Utils, input.Clock});
    auto& shop = *out.Services;
    const auto& configs = input.ConfigsDir;
    auto& profile = *input.Profile;
    auto& hub = *input.Hub;

    // The coin switches, read once the groups and the remote config are known.
    shop.CoinsSwitches = std::make_unique<Coins::CoinsProvider>(*input.Config, *input.Ab);
    // Coins and boosters, and the reward flow that pays them (started in the second phase).
    const auto coinsSettings = ReadSettings<Coins::CoinsSettings>(
        configs, "coins_settings.json", &Coins::ParseCoinsSettings, "the default coin rewards serve", out.Problems);
    shop.Rewarded = std::make_unique<Shop::HarrowdeckRewardedManager>();
    shop.Coins =
        std::make_unique<Coins::CoinsController>(profile.Shop, *shop.CoinsSwitches, coinsSettings.Reward,
                                                 coinsSettings.Boosters, shop.Rewarded.get(), &hub, input.Utils.get());
    shop.Jokers = std::make_unique<Boosters::JokersCountProvider>(profile, hub);
    shop.Hints = std::make_unique<Boosters::HintCountProvider>(profile, hub);
    shop.Undos = std::make_unique<Boosters::UndoCountProvider>(profile, hub);

    // The store: the products and shop contents from the packaged files.
    const auto shopSettings = ReadSettings<Shop::ShopSettings>(configs, "shop_settings.json", &Shop::ParseShopSettings,
                                                               "the shop offers nothing", out.Problems);
    std::string error;
    std::string products = RootShopServices::ReadConfig(configs, "IAPs_GP.json", error);
    if (!error.empty()) out.Problems.push_back(error);
    shop.Store = std::make_shared<Shop::HarrowdeckStoreController>(
        Shop::StoreServices{*input.Data, profile, *shop.Coins, *shop.Jokers, *shop.Hints, *shop.Undos, hub,
                            *input.RemoteConfig},
        shopSettings.Shop, shopSettings.StarterPack, std::move(products));

    // Advertising: the pacing reads the session's counters (given once they exist) and the remote config.
    shop.Pacing = std::make_unique<Shop::GsInterDataProvider>(*input.Config);
    shop.Ads = Quillfern::Ads::AdsManager::Create<Shop::AdsManagerHarrowdeck>(input.Utils, *input.Clock);
    shop.Ads->SetEventManager(&hub);
    shop.Ads->SetGsInterDataProvider(shop.Pacing.get());
    return out;
}

}  // namespace Harrowdeck::App
