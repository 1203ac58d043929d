#pragma once
// One run of the app's store side over folders that outlive it: the native
// stand-in (its purchases kept in the data folder), the save folder on disk,
// the profile, coins, boosters and the game's store controller, started as
// the composition root starts them. A test makes a new world over the same
// folders to restart the app, in the same process or in a forked child.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/preference_store.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/save/recording_reporter.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/testing/memory_stores.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/shop/store/testing/disk_save_files.h"
#include "hd_source_dir.h"
#include "nativesdk/native_sdk.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/storage/wrapper_save_helper.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Shop::Testing {

// The text of a shipped file of data/configs.
inline std::string ReadShippedConfig(const std::string& name) {
    std::ifstream in(std::string(HD_SOURCE_DIR) + "/data/configs/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const char* TestProductFile = R"({"Products":[
  {"ProductId":"coins_1","StoreProductType":0,"ProductAmount":1000,"GooglePlayProductID":"coins_1"},
  {"ProductId":"bundle_1","StoreProductType":0,"GooglePlayProductID":"bundle_1"},
  {"ProductId":"starter_1","StoreProductType":0,"GooglePlayProductID":"starter_1"}]})";

inline ShopSettings TestShopSettings() {
    ShopSettings s;
    s.Shop.CoinsIds = {"coins_1"};
    s.Shop.BundlePacks = {{40, "bundle_1", {{BundleRewardType::Coins, 500}, {BundleRewardType::Hint, 3}}}};
    s.StarterPack.StarterPackData = {
        {60,
         "starter_1",
         {{BundleRewardType::Coins, 2000}, {BundleRewardType::Joker, 2}, {BundleRewardType::Undo, 4}}}};
    return s;
}

struct StoreWorld {
    // `folder` holds the stand-in's data, the save files and the preferences.
    explicit StoreWorld(const std::filesystem::path& folder, nlohmann::json billing = nlohmann::json::object(),
                        int killAtWrite = 0, const std::string& productFile = TestProductFile,
                        const ShopSettings& shop = TestShopSettings())
        : files(folder / "save") {
        files.KillAtWrite = killAtWrite;
        Engine::PreferenceStore::UseFile((folder / "prefs.json").string());
        Quillfern::Native::WrapperSaveHelper::SetRootFolder(folder / "wrappers");
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = folder;
        NativeSdk::NativeSettings settings;
        settings.AbDelayMs = 0;
        settings.ConfigDelayMs = 0;
        // Purchases answer from the settings, not from the stand-in's purchase window.
        if (billing.is_object() && !billing.contains("window")) billing["window"] = false;
        settings.Store = std::move(billing);
        options.Settings = settings;
        options.AppVersion = "1.0.0";
        auto installed = NativeSdk::NativeSdk::Install(options);
        if (!installed.Ok()) throw std::runtime_error(installed.ErrorMessage());
        sdk = installed.Value();
        // Not bound in the wrapper context: a test's own screen may bind its own.
        utils = std::make_shared<Quillfern::Native::QuillUtils>();
        utils->Initialize();
        provider = std::make_unique<Core::Data::DataProviderWrapper>(files, "/save", reporter.Lazy());
        profile = std::make_unique<Core::Data::PlayerProfile>(*provider);
        abTests.Group = Session::NewLoopGroup::ab_newloop_on;
        config.Values = {{"shop_variant", "1"}};
        coinsProvider.Init();
        coins =
            std::make_unique<Coins::CoinsController>(profile->Shop, coinsProvider, Coins::CoinsRewardDataContainer{},
                                                     Coins::BoostersPerCoinsBalance{}, nullptr, &hub, utils.get());
        jokers = std::make_unique<Boosters::JokersCountProvider>(*profile, hub);
        hints = std::make_unique<Boosters::HintCountProvider>(*profile, hub);
        undos = std::make_unique<Boosters::UndoCountProvider>(*profile, hub);
        store = std::make_unique<HarrowdeckStoreController>(
            StoreServices{*provider, *profile, *coins, *jokers, *hints, *undos, hub, config}, shop.Shop,
            shop.StarterPack, productFile);
        store->Initialize();
        store->TryCompletePendingProductsOnStart();
        Pump();
    }
    ~StoreWorld() {
        if (sdk) sdk->WaitIdle();
        store.reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
    }

    // Delivers every native message and runs what the main thread was handed.
    void Pump() {
        for (int i = 0; i < 50; ++i) {
            sdk->WaitIdle();
            if (Quillfern::Core::MainThreadDispatcher::PendingCount() == 0) return;
            Quillfern::Core::MainThreadDispatcher::DrainQueue();
        }
    }
    void Send(const std::string& name, const nlohmann::json& data) {
        sdk->SendMessage(name, data.dump());
        Pump();
    }

    std::shared_ptr<NativeSdk::NativeSdk> sdk;
    // The device utilities over the stand-in (the status bar).
    std::shared_ptr<Quillfern::Native::IQuillUtils> utils;
    DiskSaveFiles files;
    Core::Data::RecordingReporter reporter;
    std::unique_ptr<Core::Data::DataProviderWrapper> provider;
    std::unique_ptr<Core::Data::PlayerProfile> profile;
    Session::Testing::RecordingAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    Events::EventManagerHarrowdeck hub{sink, clock};
    Session::Testing::MemoryRemoteConfig config;
    Session::ConfigWrapper wrapper{config, &hub};
    Session::Testing::FixedAbTests abTests;
    Coins::CoinsProvider coinsProvider{wrapper, abTests};
    std::unique_ptr<Coins::CoinsController> coins;
    std::unique_ptr<Boosters::JokersCountProvider> jokers;
    std::unique_ptr<Boosters::HintCountProvider> hints;
    std::unique_ptr<Boosters::UndoCountProvider> undos;
    std::unique_ptr<HarrowdeckStoreController> store;
};

}  // namespace Harrowdeck::Shop::Testing
