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
    bundle._themeSettings.emplace();
    EXPECT_EQ(bundle.GetThemeSettingsPath("dark"), std::nullopt);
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

}  // namespace
}  // namespace LiveOps
