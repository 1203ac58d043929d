/*
 * Runs the bundle manager end to end. Each test builds bundles in memory, saves them into the
 * fixture's cache and reads them back by cache name, so the container format, the asset lookup and
 * the JSON readers are exercised together. The device profile is shared state that the fixture
 * saves and restores, and ScreenUtils is reset after every profile change. Loads by cache name
 * must leave no bundle open, while a bundle opened by path stays open until UnloadAll.
 */
#include "sdk/liveops/resources/package_readers/asset_bundles_resource_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/resources/package_readers/testing/live_ops_cache_fixture.h"

namespace Quillfern::ResourceManagers {
namespace {

using Bundles::EventAssetBundle;
using Bundles::TextBundleAsset;
using LiveOps::LiveOpsBannerData;
using LiveOps::LiveOpsBannerTemplate;
using LiveOps::LiveOpsBundleData;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

constexpr const char* BannerData =
    R"({"_bannerPhone":"BannerPhone","_bannerTablet":"BannerTablet",
        "_themeSettings":[{"ThemeName":"Dark","ThemePath":"banner_dark"}]})";

// Bundles saved into a real cache folder, read through the manager.
class AssetBundlesResourceManagerTest : public Testing::LiveOpsCacheFixture {
protected:
    void SetUp() override {
        LiveOpsCacheFixture::SetUp();
        // Needs the Cache of the base fixture, so the base SetUp has to run first.
        Manager = std::make_unique<AssetBundlesResourceManager>(Cache);
        SavedProfile = Engine::Screen::Profile();
    }
    void TearDown() override {
        // A test may leave a tablet profile behind. The profile goes back first and ScreenUtils is
        // reset after it, the same order the device test uses.
        Engine::Screen::SetProfile(SavedProfile);
        Core::ScreenUtils::Reset();
        // The manager is let go before the base fixture takes its cache down.
        Manager.reset();
        LiveOpsCacheFixture::TearDown();
    }
    // Keeps the assets in the order given, which matters because a load without a name takes the
    // first asset of its type. It returns void because ASSERT_TRUE needs that.
    void Save(const std::string& name, const std::vector<std::pair<EventAssetBundle::Asset, std::string>>& assets) {
        std::vector<std::pair<EventAssetBundle::Asset, std::vector<std::uint8_t>>> built;
        for (const auto& [asset, text] : assets) built.emplace_back(asset, Bytes(text));
        ASSERT_TRUE(Cache->SaveToCache(name, EventAssetBundle::Build(built), "2024-03-01T10:00:00Z"));
    }

    std::unique_ptr<AssetBundlesResourceManager> Manager;
    Engine::DeviceProfile SavedProfile;
};

TEST_F(AssetBundlesResourceManagerTest, TypedAssetsByFirstOfTypeOrByNameAndEveryBundleClosedAfterwards) {
    Save("ResourcePack/17", {{{"first", "Text"}, "one"},
                             {{"second", "Text"}, "two"},
                             {{"bundle", "LiveOpsBundleData"},
                              R"({"EventTopColor":[1,0,0,1],"_qualityAwards":[{"Quality":2,"Sprite":"gold"}],
                                  "_themeSettings":[{"ThemeName":"Light","ThemePath":"theme_light"}]})"}});
    // Both "first" and "second" are Text assets; with no name given, the earlier one in the bundle
    // wins.
    EXPECT_EQ(Manager->LoadAsset<TextBundleAsset>("ResourcePack/17")->Text, "one");
    EXPECT_EQ(Manager->LoadAsset<TextBundleAsset>("ResourcePack/17", "second")->Text, "two");
    // A name held by an asset of another type, an unknown name, a missing file.
    EXPECT_FALSE(Manager->LoadAsset<TextBundleAsset>("ResourcePack/17", "bundle"));
    EXPECT_FALSE(Manager->LoadAsset<TextBundleAsset>("ResourcePack/17", "third"));
    EXPECT_FALSE(Manager->LoadAsset<TextBundleAsset>("ResourcePack/18"));
    // The type alone finds this asset, although it stands third in the bundle.
    const auto bundle = Manager->LoadAsset<LiveOpsBundleData>("ResourcePack/17");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->EventTopColor, (Engine::Color{1, 0, 0, 1}));
    // The JSON has no EventBottomColor, so ReadColor returns early and the default stays.
    EXPECT_EQ(bundle->EventBottomColor, Engine::Color{});
    ASSERT_EQ(bundle->GetCustomAwards().size(), 1u);
    EXPECT_EQ(bundle->GetCustomAwards()[0].Quality, 2);
    EXPECT_EQ(bundle->GetCustomAwards()[0].SpriteName, "gold");
    EXPECT_EQ(bundle->GetThemeSettingsPath("LIGHT"), "theme_light");
    // Covers the failed lookups above as well as the loads that worked.
    EXPECT_EQ(Manager->OpenBundles(), 0u);
}

TEST_F(AssetBundlesResourceManagerTest, DamagedBundlesAndAssetsGiveNothing) {
    // The cache stores these bytes without complaint; the damage shows only when the bundle is
    // opened.
    ASSERT_TRUE(Cache->SaveToCache("Banner/1", Bytes("not a bundle"), "v"));
    EXPECT_FALSE(Manager->LoadAsset<TextBundleAsset>("Banner/1"));
    // In turn: valid JSON that is not an object, JSON cut short, a number where a string belongs,
    // and an object where a list belongs.
    const char* broken[] = {"[]", "{", R"({"_bannerPhone":7})", R"({"_themeSettings":{"a":1}})"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        Save("Banner/2", {{{"data", "LiveOpsBannerData"}, text}});
        EXPECT_FALSE(Manager->LoadAsset<LiveOpsBannerData>("Banner/2"));
        // The call inside decltype is never run. It only names the result type, whose default
        // value is no data and no view.
        EXPECT_EQ(Manager->LoadBannerDataAndView("Banner/2"), (decltype(Manager->LoadBannerDataAndView("")){}));
    }
    // Two channels instead of four make ReadColor throw, which Make turns into a null asset.
    Save("ResourcePack/3", {{{"bundle", "LiveOpsBundleData"}, R"({"EventTopColor":[1,0]})"}});
    EXPECT_FALSE(Manager->LoadAsset<LiveOpsBundleData>("ResourcePack/3"));
    EXPECT_EQ(Manager->OpenBundles(), 0u);
}

TEST_F(AssetBundlesResourceManagerTest, BannerDataAndTheTemplateOfTheDevice) {
    // The templates stand on both sides of the data, the tablet one last, so taking the first
    // Template would fail the tablet case.
    Save("Banner/44", {{{"BannerPhone", "Template"}, "phone template"},
                       {{"data", "LiveOpsBannerData"}, BannerData},
                       {{"BannerTablet", "Template"}, "tablet template"}});
    struct Case {
        const char* Profile;
        const char* Name;
        const char* Text;
    };
    for (const auto& c : {Case{"phone-portrait", "BannerPhone", "phone template"},
                          Case{"tablet-landscape", "BannerTablet", "tablet template"}}) {
        SCOPED_TRACE(c.Profile);
        // The lookup result is dereferenced unchecked, so a case must use a profile name the
        // engine knows.
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(c.Profile));
        Core::ScreenUtils::Reset();
        const auto [data, view] = Manager->LoadBannerDataAndView("Banner/44");
        ASSERT_TRUE(data && view);
        EXPECT_EQ(data->GetThemeSettingsPath("dark"), "banner_dark");
        // FromBundleBytes fills only Text, so the name must have been set by the code that loads
        // the asset.
        EXPECT_EQ(view->Name, c.Name);
        EXPECT_EQ(view->Text, c.Text);
        EXPECT_EQ(Manager->OpenBundles(), 0u);
    }
    // Banner data naming a template the bundle lacks, and a bundle without banner data.
    Save("Banner/45", {{{"data", "LiveOpsBannerData"}, BannerData}});
    // The loop ended on the tablet profile, so the name looked up here is "BannerTablet". The data
    // is still returned without its view.
    const auto [data, view] = Manager->LoadBannerDataAndView("Banner/45");
    EXPECT_TRUE(data);
    EXPECT_FALSE(view);
    // A template alone is not enough: without banner data there is no name to look it up by.
    Save("Banner/46", {{{"BannerPhone", "Template"}, "phone template"}});
    EXPECT_EQ(Manager->LoadBannerDataAndView("Banner/46"), (decltype(Manager->LoadBannerDataAndView("")){}));
    EXPECT_EQ(Manager->OpenBundles(), 0u);
}

TEST_F(AssetBundlesResourceManagerTest, AnOpenBundleIsSharedUntilClosed) {
    Save("Localization/9", {{{"texts", "Text"}, "hello"}});
    // LoadAssetBundle takes the path of the file, not the cache name that LoadAsset takes.
    const auto path = Manager->GetFilePath("Localization/9");
    const auto first = Manager->LoadAssetBundle(path);
    ASSERT_TRUE(first);
    // The second load returns the same bundle, so the count below is 1 and not 2.
    EXPECT_EQ(Manager->LoadAssetBundle(path), first);
    // Reading from a bundle that is already open does not close it.
    EXPECT_EQ(Manager->LoadAsset<TextBundleAsset>(*first)->Text, "hello");
    EXPECT_EQ(Manager->OpenBundles(), 1u);
    Manager->UnloadAll();
    EXPECT_EQ(Manager->OpenBundles(), 0u);
    EXPECT_FALSE(Manager->LoadAssetBundle(path + "-missing"));
}

}  // namespace
}  // namespace Quillfern::ResourceManagers
