/*
 * Checks the ads manager from its start-up to the native calls it makes. Start builds a manager
 * over the test SDK and wipes the calls recorded so far; a test then requests an ad, pumps, and
 * compares the states its callback heard and the calls the recorder kept. The bind flag lets a
 * test begin without the pacing collaborators, which decides whether banner requests go through.
 */
#include "game/shop/ads/ads_manager_harrowdeck.h"

#include <gtest/gtest.h>

#include "game/shop/ads/testing/pacing_fixture.h"
#include "sdk/ads/testing/ads_fixture.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Shop {
namespace {

constexpr const char* EnginePluginClass = "com.quillfern.modules.engine.EnginePlugin";

class AdsManagerHarrowdeckTest : public Quillfern::Ads::Testing::AdsFixture {
protected:
    // Order matters: the SDK is installed before anything uses it, binding comes before
    // Initialize, and the recorder is cleared last, so exact comparisons of recorded calls see
    // only what the test itself caused.
    std::shared_ptr<AdsManagerHarrowdeck> Start(bool bind = true) {
        Install();
        utils = Quillfern::Native::QuillUtils::Create();
        utils->Initialize();
        services.ReadSettings();
        auto ads = Quillfern::Ads::AdsManager::Create<AdsManagerHarrowdeck>(utils, services.Clock);
        if (bind) services.Bind(*ads);
        ads->Initialize();
        Pump();
        Sdk->Recorder().ClearCalls();
        return ads;
    }
    // The separator goes in only once the output has text, so showing and shown become "showing
    // shown" with no leading space; an empty list gives an empty string.
    static std::string Join(const std::vector<AdState>& states) {
        std::string out;
        for (auto s : states) out += (out.empty() ? "" : " ") + std::string(Quillfern::Ads::AdStateName(s));
        return out;
    }
    Testing::PacingServices services;
    std::shared_ptr<Quillfern::Native::IQuillUtils> utils;
};

TEST_F(AdsManagerHarrowdeckTest, EveryKindIsSwitchedOnWhenTheNativeModuleIsUp) {
    auto ads = Start();
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_TRUE(ads->IsBannerEnable());
    EXPECT_TRUE(ads->IsInterstitialEnable());
    EXPECT_TRUE(ads->IsRewardedEnable());
    EXPECT_TRUE(ads->IsCrossPromoEnable());
}

TEST_F(AdsManagerHarrowdeckTest, PlacementsShowUnderTheirNamesAndSpiderOnesNever) {
    auto ads = Start();
    int tries = 0;
    ads->OnTryInterstitialStart = [&] { ++tries; };
    struct Case {
        AdPlacement placement;
        const char* call;  // the native show, or null for none
        const char* states;
        int tries;
    };
    // Waste and Foundation share one native placement and are the only rows that raise the start
    // hook. The two Spider placements are absent from the manager's list, so they expect noads and
    // no native call.
    const Case cases[] = {
        {AdPlacement::LevelStart, "ShowInterstitial level_start", "showing shown closed", 0},
        {AdPlacement::GameWin, "ShowInterstitial level_completed", "showing shown closed", 0},
        {AdPlacement::Waste, "ShowInterstitial gamescreen_progress", "showing shown closed", 1},
        {AdPlacement::Foundation, "ShowInterstitial gamescreen_progress", "showing shown closed", 1},
        {AdPlacement::SpiderDealCards, nullptr, "noads", 0},
        {AdPlacement::SpiderFoundation, nullptr, "noads", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AdsManagerHarrowdeck::PlacementName(c.placement));
        Sdk->Recorder().ClearCalls();
        tries = 0;
        std::vector<AdState> heard;
        ads->ShowInterstitial(c.placement, [&](AdState s) { heard.push_back(s); });
        Pump();
        EXPECT_EQ(Join(heard), c.states);
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(AdsCalls(), c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
    // The last two rows were refused, yet the state is still the closed left by Foundation: a
    // refusal reaches the callback without touching the manager's own state.
    EXPECT_EQ(ads->CurrentAdState(), AdState::closed);
    try {
        (void)AdsManagerHarrowdeck::GetPlacementStringByPlacement(AdPlacement::None);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No implementation for None");
    }
}

TEST_F(AdsManagerHarrowdeckTest, TheStatusBarIsHiddenWhileAnInterstitialIsOnScreen) {
    auto ads = Start();
    utils->ShowStatusBar();
    // Drops the ShowStatusBar just made, so that the first call checked below is the hide.
    Sdk->Recorder().ClearCalls();
    // Only shown is scripted, so the ad stays on screen until the test sends closed itself and the
    // hidden bar can be observed in between.
    ChangeAds([](nlohmann::json& a) { a["interstitial_states"] = nlohmann::json::array({"shown"}); });
    ads->ShowInterstitial(AdPlacement::LevelStart, nullptr);
    Pump();
    EXPECT_FALSE(utils->IsStatusBarShowLastInvoke());
    Sdk->SendMessage("QAInterstitialStateChanged", R"({"state":"closed"})");
    Pump();
    EXPECT_TRUE(utils->IsStatusBarShowLastInvoke());
    const auto calls = Calls(EnginePluginClass);
    // An assertion that stops the test, because front and back on an empty vector are undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "HideStatusBar");
    EXPECT_EQ(calls.back(), "ShowStatusBar");
}

TEST_F(AdsManagerHarrowdeckTest, BannerRequestsBeforeThePacingIsBoundAreDropped) {
    auto ads = Start(false);
    ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, BannerPlacement::BOTTOM);
    EXPECT_TRUE(AdsCalls().empty());
    services.Bind(*ads);
    Pump();
    EXPECT_TRUE(AdsCalls().empty()) << "not replayed later";
    ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, BannerPlacement::BOTTOM);
    // Exactly one call is expected, so a request kept from before the binding would show up as a
    // second one.
    EXPECT_EQ(AdsCalls(), (std::vector<std::string>{"ShowBanner bottom BOTTOM 0"}));
}

}  // namespace
}  // namespace Harrowdeck::Shop
