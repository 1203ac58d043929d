#include "sdk/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/ads/testing/ads_fixture.h"
#include "sdk/native/bridge/wrapper_context.h"

namespace Quillfern::Ads {
namespace {

// Start leaves the facade waiting for the native answer, which suits tests of the early state or
// of the flags themselves. StartReady goes on to a facade with every kind enabled.
class AdsManagerTest : public Testing::AdsFixture {
protected:
    std::shared_ptr<AdsManager> Start() {
        Install();
        auto ads = AdsManager::Create();
        ads->Initialize();
        return ads;
    }
    // The first Pump must come before the setters, because enabling throws std::logic_error while
    // the facade is uninitialized. The second runs whatever the enables have queued before the
    // test body starts.
    std::shared_ptr<AdsManager> StartReady() {
        auto ads = Start();
        Pump();
        ads->SetIsBannerEnable(true);
        ads->SetIsInterstitialEnable(true);
        ads->SetIsRewardedEnable(true);
        ads->SetIsCrossPromoEnable(true);
        Pump();
        return ads;
    }
    // Puts a space before every name but the first, so {showing, shown} gives "showing shown" and
    // an empty list gives "".
    static std::string Join(const std::vector<AdState>& states) {
        std::string out;
        for (auto s : states) out += (out.empty() ? "" : " ") + std::string(AdStateName(s));
        return out;
    }
    std::size_t CountCalls(const std::string& method) const {
        const auto calls = AdsCalls();
        return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            // A recorded call is the method name, alone or followed by a space and its arguments.
            // Testing for the name plus the space counts "ShowBanner bottom TOP 0" as ShowBanner
            // but keeps out a longer method name that merely begins the same way.
            return c == method || c.rfind(method + " ", 0) == 0;
        }));
    }
};

TEST_F(AdsManagerTest, BeforeTheNativeModuleAnswersNothingCanBeShownOrEnabled) {
    auto ads = Start();
    EXPECT_EQ(Native::WrapperContext::GetInstance<IAdsManager>(), ads);
    EXPECT_FALSE(ads->IsInitialized());
    try {
        ads->SetIsBannerEnable(true);
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Ads not initialized");
    }
    EXPECT_FALSE(ads->IsInterstitialReady("level_start"));
    EXPECT_FALSE(ads->ShowRewardedVideo("x"));
    std::vector<AdState> heard;
    // The refusal is reported inside the call itself: no Pump stands between this line and the
    // check of what was heard.
    ads->ShowInterstitial("level_start", [&](AdState s) { heard.push_back(s); });
    EXPECT_EQ(Join(heard), "noads");
    // AdsInit being the sole entry proves that the queries and shows above were refused in the
    // facade and did not reach the native side.
    EXPECT_EQ(AdsCalls(), (std::vector<std::string>{"AdsInit {\"logs\": False}"}));

    bool initialized = false;
    // Subscribing after Initialize is still early enough, since the event is raised during Pump.
    const auto onInitialized = ads->Initialized().Subscribe([&](Core::IQInitialize&) { initialized = true; });
    Pump();
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(ads->IsInitialized());
}

TEST_F(AdsManagerTest, OnlyTheLastBannerShowBeforeInitializationIsReplayedAndAHideDropsIt) {
    struct Case {
        const char* name;
        std::vector<std::string> before;  // "show top", "show bottom", "hide"
        std::size_t shows;
        const char* lastShow;
    };
    const Case cases[] = {
        {"show then hide", {"show bottom", "hide"}, 0, ""},
        {"two shows", {"show top", "show bottom"}, 1, "ShowBanner bottom BOTTOM 0"},
        {"hide then show", {"hide", "show top"}, 1, "ShowBanner bottom TOP 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Native::WrapperContext::Reset();
        if (!Sdk) Install();
        // The banner is enabled from the initialization hook because the setter would throw any
        // earlier, and the test has no chance to act between initialization and the replay within
        // one Pump.
        struct Enabling : AdsManager {
            void OnNativeModuleInitialized() override { SetIsBannerEnable(true); }
        };
        auto ads = AdsManager::Create<Enabling>();
        ads->Initialize();
        // Besides AdsInit this removes the calls of the previous case. Without it the third case
        // would count the second one's ShowBanner too and see 2 instead of 1.
        Sdk->Recorder().ClearCalls();
        for (const auto& step : c.before) {
            if (step == "hide") {
                ads->HideBanner();
            } else {
                ads->ShowBanner(step == "show top" ? QuillBannerPosition::top : QuillBannerPosition::bottom, "bottom");
            }
        }
        // A show asked for before initialization is only remembered, so the banner does not count
        // as shown yet.
        EXPECT_FALSE(ads->IsBannerShown());
        Pump();
        EXPECT_EQ(CountCalls("ShowBanner"), c.shows);
        if (c.shows > 0) {
            // The replayed show is the last call of the case, coming after the enable. With two
            // shows, top then bottom, only the bottom one is sent.
            EXPECT_EQ(AdsCalls().back(), c.lastShow);
            EXPECT_TRUE(ads->IsBannerShown());
        }
        // Drops the test's reference, then runs what is still queued so that it cannot spill into
        // the next case.
        ads.reset();
        Pump();
    }
}

TEST_F(AdsManagerTest, EnableFlagsReachTheNativeSideOnlyWhenTheyChange) {
    auto ads = Start();
    Pump();
    Sdk->Recorder().ClearCalls();
    ads->SetIsBannerEnable(false);  // the flag starts false: nothing to send
    ads->SetIsBannerEnable(true);
    ads->SetIsBannerEnable(true);
    ads->SetIsInterstitialEnable(true);
    ads->SetIsInterstitialEnable(false);
    ads->SetIsCrossPromoEnable(true);
    ads->SetIsCrossPromoEnable(false);
    ads->SetIsCrossPromoEnable(true);  // the module starts once
    // Five banner and interstitial setter calls leave three native calls: the false on a false
    // flag and the repeated true are swallowed, while the interstitial's true and false are both
    // real changes.
    EXPECT_EQ(AdsCalls(), (std::vector<std::string>{"EnableBanner", "EnableInterstitial", "DisableInterstitial"}));
    // Cross promotion is a separate native class with its own record. Of true, false, true only
    // the first is sent, as the provider has no call for turning it off.
    EXPECT_EQ(Calls(CrossPromoClass), (std::vector<std::string>{"CrossPromoInit"}));
    EXPECT_TRUE(ads->IsBannerEnable());
    EXPECT_FALSE(ads->IsInterstitialEnable());
}

TEST_F(AdsManagerTest, NativeStatusRaisesEachKindsEventOnlyOnAChange) {
    auto ads = Start();
    Pump();
    std::vector<std::string> heard;
    const auto onModuleBannerEnableChanged = ads->ModuleBannerEnableChanged().Subscribe(
        [&](bool v) { heard.push_back(std::string("banner ") + (v ? "1" : "0")); });
    const auto onModuleInterstitialEnableChanged = ads->ModuleInterstitialEnableChanged().Subscribe(
        [&](bool v) { heard.push_back(std::string("inter ") + (v ? "1" : "0")); });
    const auto onModuleRewardedEnableChanged = ads->ModuleRewardedEnableChanged().Subscribe(
        [&](bool v) { heard.push_back(std::string("rew ") + (v ? "1" : "0")); });
    const auto onModuleCrossPromoEnableChanged = ads->ModuleCrossPromoEnableChanged().Subscribe(
        [&](bool v) { heard.push_back(std::string("cross ") + (v ? "1" : "0")); });
    struct Step {
        const char* json;
        std::vector<std::string> events;
    };
    // The steps build on each other, as an event depends on the state the previous step left. A
    // missing cross-promotion key counts as enabled, hence "cross 1" in the first step, while a
    // missing banner or rewarded key counts as disabled. Unreadable text turns banner and rewarded
    // off but leaves cross promotion on.
    const Step steps[] = {
        {R"({"banner_enabled":false})", {"cross 1"}},
        {R"({"banner_enabled":true,"rewarded_enabled":true})", {"banner 1", "rew 1"}},
        {R"({"banner_enabled":true,"rewarded_enabled":true})", {}},
        {"not json", {"banner 0", "rew 0"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.json);
        heard.clear();
        Sdk->SendMessage("QAAdsStatusChanged", step.json);
        Pump();
        EXPECT_EQ(heard, step.events);
    }
    EXPECT_FALSE(ads->IsNativeBannerEnabled());
    EXPECT_TRUE(ads->IsNativeCrossPromoEnabled());
}

TEST_F(AdsManagerTest, RewardedOutcomesFromTheStandIn) {
    struct Case {
        const char* name;
        bool ready;
        bool watched;
        const char* states;
    };
    // Only "completed" tells a watched video from one closed early; both end in "closed". Without
    // a fill the sequence is the single state "noads".
    const Case cases[] = {
        {"watched", true, true, "showing shown completed closed"},
        {"closed early", true, false, "showing shown closed"},
        {"no fill", false, true, "noads"},
    };
    auto ads = StartReady();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are written for each case, so nothing carries over from the one before.
        ChangeAds([&](nlohmann::json& a) {
            a["rewarded_ready"] = c.ready;
            a["rewarded_watched"] = c.watched;
        });
        EXPECT_EQ(ads->IsRewardedReady("game_hint"), c.ready);
        std::vector<AdState> heard;
        ads->ShowRewardedVideo("game_hint", [&](AdState s) { heard.push_back(s); });
        Pump();
        EXPECT_EQ(Join(heard), c.states);
        EXPECT_FALSE(ads->IsRewardedShown());
    }
}

TEST_F(AdsManagerTest, TheOneCallbackSlotIsSharedByBothKinds) {
    auto ads = StartReady();
    // Keep the interstitial open: the stand-in answers shown only.
    ChangeAds([](nlohmann::json& a) { a["interstitial_states"] = nlohmann::json::array({"shown"}); });
    std::vector<AdState> inter, rewarded, second;
    ads->ShowInterstitial("level_start", [&](AdState s) { inter.push_back(s); });
    Pump();
    EXPECT_TRUE(ads->IsInterstitialShown());
    const auto showsBefore = CountCalls("ShowRewarded");
    // The slot is taken, so the rewarded show is answered with "noads" at once and no ShowRewarded
    // call goes out.
    ads->ShowRewardedVideo("game_hint", [&](AdState s) { second.push_back(s); });
    EXPECT_EQ(Join(second), "noads");
    EXPECT_EQ(CountCalls("ShowRewarded"), showsBefore);

    // A rewarded state reaches the interstitial's callback, and the
    // interstitial's closed releases the slot.
    Sdk->SendMessage("QARewardedStateChanged", R"({"state":"clicked"})");
    Sdk->SendMessage("QAInterstitialStateChanged", R"({"state":"closed"})");
    Pump();
    EXPECT_EQ(Join(inter), "showing shown clicked closed");
    ChangeAds([](nlohmann::json& a) { a.erase("interstitial_states"); });
    ads->ShowRewardedVideo("game_hint", [&](AdState s) { rewarded.push_back(s); });
    Pump();
    EXPECT_EQ(Join(rewarded), "showing shown completed closed");
}

TEST_F(AdsManagerTest, CrossPromotionHasItsOwnSlot) {
    auto ads = StartReady();
    std::vector<std::string> heard;
    ads->ShowCrossPromo([&](CrossPromoState s) { heard.emplace_back(CrossPromoStateName(s)); });
    Pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"noAds"}));  // nothing to promote by default
    heard.clear();
    ChangeAds([](nlohmann::json& a) { a["cross_promo"] = true; });
    // The "noAds" answer must have ended the first request, as this second show on the same facade
    // is accepted.
    ads->ShowCrossPromo([&](CrossPromoState s) { heard.emplace_back(CrossPromoStateName(s)); });
    Pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"showing", "shown", "closed"}));
    EXPECT_FALSE(ads->IsCrossPromoShown());
}

}  // namespace
}  // namespace Quillfern::Ads
