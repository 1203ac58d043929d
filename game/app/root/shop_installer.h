#pragma once
// The shop's installer: the coin switches and the coin balance, the booster
// stocks, the reward-for-video manager, the store controller over the
// packaged shop files, and the ads manager with its interstitial pacing, all
// made over the services the first phase has by then. Nothing is bound or
// started here: the root binds the outputs at their places in both phases.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
class PlayerProfile;
}  // namespace Harrowdeck::Core::Data
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class ConfigWrapper;
class NativeRemoteConfig;
class SystemLocalClock;
}  // namespace Harrowdeck::Session
namespace Quillfern::Native {
class QuillConfig;
}

namespace Harrowdeck::App {

class HarrowdeckAbTestsController;
class HarrowdeckQuillUtilsAndroid;
struct RootShopServices;

// What the shop is made over; the shop keeps each of them alive as long as it lives.
struct ShopInput {
    std::shared_ptr<Core::Data::PlayerProfile> Profile;
    std::shared_ptr<Core::Data::DataProviderWrapper> Data;
    std::shared_ptr<Events::EventManagerHarrowdeck> Hub;
    std::shared_ptr<Session::ConfigWrapper> Config;
    std::shared_ptr<Session::NativeRemoteConfig> RemoteConfig;
    std::shared_ptr<Quillfern::Native::QuillConfig> NativeConfig;
    std::shared_ptr<HarrowdeckAbTestsController> Ab;
    std::shared_ptr<HarrowdeckQuillUtilsAndroid> Utils;
    std::shared_ptr<Session::SystemLocalClock> Clock;
    // The packaged settings files (coins_settings.json, shop_settings.json, IAPs_GP.json).
    std::filesystem::path ConfigsDir;
};

struct ShopOutputs {
    std::shared_ptr<RootShopServices> Services;
    // Each packaged file that was missing or damaged, with the fallback that serves instead.
    std::vector<std::string> Problems;
};

// Never fails: a missing or damaged settings file is named in Problems and its defaults serve.
[[nodiscard]] ShopOutputs InstallShop(const ShopInput& input);

}  // namespace Harrowdeck::App
