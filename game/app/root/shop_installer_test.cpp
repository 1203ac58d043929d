// The shop's installer over the stand-in SDK: every part is made whatever
// state the packaged shop files are in, and each file that is missing or
// damaged is named with the fallback that serves instead.

#include "game/app/root/shop_installer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/save/testing/memory_save_files.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/events/native_analytics_sink.h"
#include "game/session/ports/local_clock.h"
#include "game/session/ports/native_remote_config.h"
#include "game/session/stages/config_wrapper.h"
#include "hd_source_dir.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/testing/manual_delay.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;

class ShopInstallerTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    void TearDown() override {
        // The ads managers bind themselves to the native bridge's locator.
        Quillfern::Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }

    // The input as the root's first phase makes it, over the configs folder `configs`.
    ShopInput Input(const fs::path& configs) {
        ShopInput input;
        input.Data = std::make_shared<Core::Data::DataProviderWrapper>(files, "save");
        input.Profile = std::make_shared<Core::Data::PlayerProfile>(*input.Data);
        input.Clock = std::make_shared<Session::SystemLocalClock>();
        input.Hub = std::make_shared<Events::EventManagerHarrowdeck>(sink, *input.Clock);
        input.NativeConfig = Quillfern::Native::QuillConfig::Create("1.0.0");
        input.RemoteConfig = std::make_shared<Session::NativeRemoteConfig>(*input.NativeConfig);
        input.Config = std::make_shared<Session::ConfigWrapper>(*input.RemoteConfig, input.Hub.get());
        input.Ab = std::make_shared<AndroidHarrowdeckAbTestsController>();
        input.Utils = Quillfern::Native::QuillUtils::Create<HarrowdeckQuillUtilsAndroid>();
        input.ConfigsDir = configs;
        return input;
    }

    // The config's time-out runs on it (no application runs here).
    Quillfern::Native::Testing::ManualDelay delay;
    Core::Data::Testing::MemorySaveFiles files;
    Events::NativeAnalyticsSink sink;
};

TEST_F(ShopInstallerTest, EveryPartIsMadeAndEachMissingOrDamagedFileIsNamedWithItsFallback) {
    const fs::path packaged = fs::path(HD_SOURCE_DIR) / "data/configs";
    const fs::path damaged = Folder / "damaged";
    fs::create_directories(damaged);
    for (const char* name : {"shop_settings.json", "IAPs_GP.json"}) fs::copy_file(packaged / name, damaged / name);
    std::ofstream(damaged / "coins_settings.json") << "{\"rewards\": [";

    struct Case {
        const char* name;
        fs::path configs;
        // The start of each problem, in the order the files are read.
        std::vector<std::string> problems;
        // How the first problem ends (the fallback it names), when that is not in its start.
        std::string firstEnds = {};
    };
    const std::vector<Case> cases = {
        {"the packaged files", packaged, {}},
        {"no folder",
         Folder / "none",
         {(Folder / "none" / "coins_settings.json").string() + ": cannot be read; the default coin rewards serve",
          (Folder / "none" / "shop_settings.json").string() + ": cannot be read; the shop offers nothing",
          (Folder / "none" / "IAPs_GP.json").string() + ": cannot be read"}},
        {"a damaged coins file",
         damaged,
         {(damaged / "coins_settings.json").string()},
         "; the default coin rewards serve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes the native facades again, and they bind themselves once per process.
        Quillfern::Native::WrapperContext::Reset();
        const auto out = InstallShop(Input(c.configs));
        ASSERT_EQ(out.Problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i)
            EXPECT_TRUE(out.Problems[i].starts_with(c.problems[i])) << out.Problems[i];
        if (!c.firstEnds.empty()) EXPECT_TRUE(out.Problems[0].ends_with(c.firstEnds)) << out.Problems[0];
        ASSERT_NE(out.Services, nullptr);
        const auto& shop = *out.Services;
        EXPECT_NE(shop.CoinsSwitches, nullptr);
        EXPECT_NE(shop.Rewarded, nullptr);
        EXPECT_NE(shop.Coins, nullptr);
        EXPECT_NE(shop.Jokers, nullptr);
        EXPECT_NE(shop.Hints, nullptr);
        EXPECT_NE(shop.Undos, nullptr);
        EXPECT_NE(shop.Store, nullptr);
        EXPECT_NE(shop.Pacing, nullptr);
        EXPECT_NE(shop.Ads, nullptr);
    }
}

}  // namespace
}  // namespace Harrowdeck::App
