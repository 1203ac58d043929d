/*
 * Runs the splash wait and the safe-area switch through tables of config values, with a real ads
 * manager over the test SDK. The splash test simulates frames of a quarter second and measures
 * when the wait ends; the safe-area test follows the switch through the facade to the inset in the
 * native banner call. Network reachability and the screen profile are global, so both are put back
 * afterwards.
 */
#include "game/shop/ads/banner_switches.h"

#include <gtest/gtest.h>

#include "engine/net/network_reachability.h"
#include "engine/platform/screen.h"
#include "game/shop/ads/testing/pacing_fixture.h"
#include "sdk/ads/testing/ads_fixture.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Shop {
namespace {

class BannerSwitchesTest : public Quillfern::Ads::Testing::AdsFixture {
protected:
    // The reachability override outlives the fixture object, so without this the offline row would
    // leak into later tests.
    void TearDown() override {
        Engine::NetworkReachability::SetOverride(std::nullopt);
        AdsFixture::TearDown();
    }
    // May be called several times in one test: the SDK is installed only the first time, while the
    // wrapper context is reset for every new manager. Nothing is bound here, so a test that shows
    // banners must call Bind itself.
    std::shared_ptr<AdsManagerHarrowdeck> Start() {
        if (!Sdk) Install();
        Quillfern::Native::WrapperContext::Reset();
        auto ads = Quillfern::Ads::AdsManager::Create<AdsManagerHarrowdeck>(nullptr, services.Clock);
        ads->Initialize();
        Pump();
        return ads;
    }
    Testing::PacingServices services;
};

TEST_F(BannerSwitchesTest, SplashWaitsForTheStartInterstitialAsTheSettingsSay) {
    struct Case {
        const char* name;
        const char* timeout;
        const char* readySkip;
        bool online;
        double cachedAfter;  // seconds; negative: never
        double waited;       // seconds until the loading screen goes on
        bool reported;
    };
    // Rejected time-outs fall back to 0, which leaves the fixed second and one or more reports.
    // Ready-skip 2 ignores an interstitial cached from the start and runs all 5 seconds.
    const Case cases[] = {
        {"defaults: no wait beyond the fixed second", nullptr, nullptr, true, 0, 1, false},
        {"time-out 11 is invalid", "11", "1", true, -1, 1, true},
        {"time-out -1 is invalid", "-1", "1", true, -1, 1, true},
        {"cached from the start skips at once", "3", "1", true, 0, 0, false},
        {"ready-skip 0 turns the wait off", "3", "0", true, -1, 1, false},
        {"stops at the first whole second once cached", "5", "1", true, 2.5, 3, false},
        {"never cached: the whole time-out", "5", "1", true, -1, 5, false},
        {"ready-skip 2 always waits", "5", "2", true, 0, 5, false},
        {"offline never waits", "5", "2", false, 0, 1, false},
    };
    auto ads = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.Sink.Events.clear();
        services.Config.Values.clear();
        if (c.timeout) services.Config.Values["ad_splash_inter_cache_timeout"] = c.timeout;
        if (c.readySkip) services.Config.Values["ad_splash_inter_cache_ready_skip"] = c.readySkip;
        Engine::NetworkReachability::SetOverride(c.online ? Engine::Reachability::ReachableViaLocalAreaNetwork
                                                          : Engine::Reachability::NotReachable);
        // Set before the wait is built, since its constructor already checks readiness; that is
        // how the row cached from the start ends with 0 seconds waited.
        ChangeAds([&](nlohmann::json& a) { a["interstitial_ready"] = c.cachedAfter == 0; });
        SplashInterCacheController controller(services.Wrapper, *ads);
        SplashInterWait wait(controller);
        double t = 0;
        // The limit of 20 seconds keeps a wait that never finishes from hanging the test; the
        // longest expected one is 5.
        while (!wait.IsDone() && t < 20) {
            // With 2.5 the interstitial becomes ready in mid-second, but the wait looks only when
            // a second completes, so it ends at 3.
            if (c.cachedAfter > 0 && t >= c.cachedAfter) {
                ChangeAds([](nlohmann::json& a) { a["interstitial_ready"] = true; });
            }
            wait.Step(0.25);
            t += 0.25;
        }
        // Exact comparison holds because 0.25 and its sums here have exact binary forms.
        EXPECT_DOUBLE_EQ(t, c.waited);
        EXPECT_EQ(!services.Reports().empty(), c.reported);
    }
}

TEST_F(BannerSwitchesTest, TheSafeAreaSwitchReachesTheFacadesProvider) {
    const auto profile = Engine::Screen::Profile();
    auto notched = profile;
    notched.width = 1080;
    notched.height = 1920;
    // The inset is deliberately fractional: the expected calls carry 34 for 33.2, so rounding down
    // or to the nearest whole number would fail.
    notched.safeArea = {0, 33.2f, 1080, 1920 - 33.2f};
    Engine::Screen::SetProfile(notched);
    Quillfern::Core::ScreenUtils::Reset();
    Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
    struct Case {
        const char* value;
        bool enabled;
        std::size_t reports;
        const char* show;
    };
    // An absent value and an invalid 7 both end up enabled, but only the 7 is reported.
    const Case cases[] = {{nullptr, true, 0, "ShowBanner bottom BOTTOM 34"},
                          {"0", false, 0, "ShowBanner bottom BOTTOM 0"},
                          {"1", true, 0, "ShowBanner bottom BOTTOM 34"},
                          {"7", true, 1, "ShowBanner bottom BOTTOM 34"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "absent");
        services.Sink.Events.clear();
        services.Config.Values.clear();
        if (c.value) services.Config.Values["safe_area_banner_enabled"] = c.value;
        // A new manager for each row, so the switch set by the previous row cannot carry over.
        auto ads = Start();
        SafeAreaBannerEnabledProvider provider(services.Wrapper, *ads);
        provider.Init();
        EXPECT_EQ(provider.Enabled(), c.enabled);
        EXPECT_EQ(services.Reports().size(), c.reports);
        ads->SetIsBannerEnable(true);
        Sdk->Recorder().ClearCalls();
        services.ReadSettings();
        // Needed before ShowBanner, which drops requests while the pacing collaborators are
        // unbound.
        services.Bind(*ads);
        ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, BannerPlacement::BOTTOM);
        EXPECT_EQ(AdsCalls(), (std::vector<std::string>{c.show}));
    }
    // The saved profile goes back first, then the screen utilities are reset so they do not keep
    // state from the notched screen.
    Engine::Screen::SetProfile(profile);
    Quillfern::Core::ScreenUtils::Reset();
    EXPECT_TRUE(AdaptiveBannerProvider(services.Wrapper).Enabled());
}

}  // namespace
}  // namespace Harrowdeck::Shop
