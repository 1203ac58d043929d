/*
 * Tests the settings types without a bundle or a cache: theme lookup on lists filled by hand, the
 * template choice under two device profiles, and the JSON readers on a large set of damaged texts.
 * The device test changes shared screen state and puts it back itself, as there is no fixture to
 * do so.
 */
#include "sdk/liveops/resources/package_readers/live_ops_bundle_data.h"

#include <gtest/gtest.h>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "sdk/core/screen/screen_utils.h"

namespace LiveOps {
namespace {

TEST(LiveOpsBundleDataTest, ThemeSettingsAreFoundByNameIgnoringCase) {
    LiveOpsBundleData bundle;
    EXPECT_EQ(bundle.GetThemeSettingsPath("dark"), std::nullopt);
    // The list is now present but empty, a different path from the missing list above with the
    // same answer.
    bundle._themeSettings.emplace();
    EXPECT_EQ(bundle.GetThemeSettingsPath("dark"), std::nullopt);
    // "Dark" and "dark" are equal when case is ignored, so the lookup of "DARK" below must give
    // the earlier entry, theme_dark.
    bundle._themeSettings =
        std::vector<LiveOpsThemeData>{{"Light", "theme_light"}, {"Dark", "theme_dark"}, {"dark", "theme_dark_2"}};
    EXPECT_EQ(bundle.GetThemeSettingsPath("DARK"), "theme_dark");
    EXPECT_EQ(bundle.GetThemeSettingsPath("light"), "theme_light");
    EXPECT_EQ(bundle.GetThemeSettingsPath("sepia"), std::nullopt);

    LiveOpsBannerData banner;
    banner._themeSettings = std::vector<LiveOpsThemeData>{{"Dark", "banner_dark"}};
    EXPECT_EQ(banner.GetThemeSettingsPath("dArK"), "banner_dark");
}

TEST(LiveOpsBundleDataTest, TheBannerTemplateFollowsTheDevice) {
    // Restored at the end of the test. The checks in between are EXPECT, not ASSERT, so a failed
    // one still reaches the restore.
    const auto saved = Engine::Screen::Profile();
    LiveOpsBannerData banner;
    banner._bannerPhone = "BannerPhone";
    banner._bannerTablet = "BannerTablet";
    struct Case {
        const char* Profile;
        const char* Expected;
    };
    for (const auto& c : {Case{"phone-portrait", "BannerPhone"}, Case{"tablet-landscape", "BannerTablet"}}) {
        SCOPED_TRACE(c.Profile);
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(c.Profile));
        Quillfern::Core::ScreenUtils::Reset();
        EXPECT_EQ(banner.GetBannerPath(), c.Expected);
    }
    Engine::Screen::SetProfile(saved);
    Quillfern::Core::ScreenUtils::Reset();
}

// The data assets come from downloaded packages: every cut-short or
// damaged text makes an asset or none with a reason, never an exception.
TEST(LiveOpsBundleDataTest, DamagedSettingsTextsGiveNoAssetWithAReason) {
    // Holds the keys of both types. Each reader ignores keys it does not ask for, so the same text
    // can be fed to both.
    const std::string full =
        R"({"_bannerPhone":"P","_bannerTablet":"T","EventTopColor":[1,0.5,0,1],"EventBottomColor":[0,0,0,1],)"
        R"("_qualityAwards":[{"Quality":2,"Sprite":"gold"}],"_themeSettings":[{"ThemeName":"Dark","ThemePath":"d"}],)"
        R"("UiScreenSettings":{"Phone":["MapScreen","Tutorial"],"Tablet":["MapScreenTablet"]}})";
    std::vector<std::string> texts;
    // Every proper prefix, from the empty text up to the one lacking only the final brace, so none
    // is a complete object.
    for (std::size_t n = 0; n < full.size(); ++n) texts.push_back(full.substr(0, n));
    // Puts each of five characters at each position. Some results are still valid, such as Quality
    // 1 in place of 2, which is why the checks below accept either an asset or a reason.
    for (std::size_t i = 0; i < full.size(); ++i) {
        for (const char c : {'"', '[', '{', '1', 'x'}) {
            auto damaged = full;
            damaged[i] = c;
            texts.push_back(damaged);
        }
    }
    // Numbers no field can hold.
    texts.push_back(R"({"_qualityAwards":[{"Quality":184467440737095516162,"Sprite":"gold"}]})");
    // 1e300 fits a double but is far above the largest float, about 3.4e38.
    texts.push_back(R"({"EventTopColor":[1e300,0,0,1]})");
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        std::string error;
        std::shared_ptr<LiveOpsBannerData> banner;
        ASSERT_NO_THROW(banner = LiveOpsBannerData::FromBundleBytes(bytes, error));
        EXPECT_TRUE(banner || !error.empty());
        // A successful read leaves `error` alone, so a reason left by the banner reader would
        // otherwise satisfy the check on the bundle.
        error.clear();
        std::shared_ptr<LiveOpsBundleData> bundle;
        ASSERT_NO_THROW(bundle = LiveOpsBundleData::FromBundleBytes(bytes, error));
        EXPECT_TRUE(bundle || !error.empty());
    }
    // The undamaged text must load, which shows that the failures above come from the damage.
    std::string error;
    const auto bundle = LiveOpsBundleData::FromBundleBytes(std::vector<std::uint8_t>(full.begin(), full.end()), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->EventTopColor, (Engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(bundle->UiScreenSettings.Phone, (std::vector<std::string>{"MapScreen", "Tutorial"}));
    EXPECT_EQ(bundle->UiScreenSettings.Tablet, (std::vector<std::string>{"MapScreenTablet"}));
}

}  // namespace
}  // namespace LiveOps
