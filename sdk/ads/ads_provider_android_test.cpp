#include "sdk/ads/ads_provider_android.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "sdk/ads/testing/ads_fixture.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Ads {
namespace {

class AdsProviderAndroidTest : public Testing::AdsFixture {
protected:
    // The profile is saved before a test can call ScreenOf, and TearDown puts it back so that
    // later tests do not inherit a changed screen.
    void SetUp() override {
        AdsFixture::SetUp();
        Install();
        _profile = Engine::Screen::Profile();
    }
    void TearDown() override {
        Engine::Screen::SetProfile(_profile);
        Core::ScreenUtils::Reset();
        AdsFixture::TearDown();
    }
    // A provider whose callbacks write what they hear into `heard`.
    std::unique_ptr<AdsProviderAndroid> Make() {
        // The callbacks capture the fixture, which outlives the provider because each test holds
        // the provider in a local variable.
        auto p = std::make_unique<AdsProviderAndroid>();
        p->SetInterstitialStateChanged([this](AdState s) { heard.push_back("inter " + std::string(AdStateName(s))); });
        p->SetRewardedStateChanged([this](AdState s) { heard.push_back("rew " + std::string(AdStateName(s))); });
        p->SetCrossPromoStateChanged(
            [this](CrossPromoState s) { heard.push_back("cross " + std::string(CrossPromoStateName(s))); });
        p->SetAdsStatusChanged([this](const std::string& json) { heard.push_back("status " + json); });
        p->SetBannerShowHideCall([this](bool show) { heard.push_back(show ? "banner shown" : "banner hidden"); });
        p->SetInitialized([this] { heard.push_back("initialized"); });
        return p;
    }
    void ScreenOf(int width, int height, float safeBottom) {
        auto profile = Engine::Screen::Profile();
        profile.width = width;
        profile.height = height;
        // The safe area starts at y = safeBottom, so its y is the bottom inset, and the height
        // shrinks by the same amount.
        profile.safeArea = {0, safeBottom, static_cast<float>(width), height - safeBottom};
        Engine::Screen::SetProfile(profile);
        // ScreenUtils is reset and given an engine detector on every change, so that SafeArea is
        // worked out from the profile just set.
        Core::ScreenUtils::Reset();
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
    }
    // One list for all kinds, so that the order between different callbacks is checked too.
    std::vector<std::string> heard;

private:
    Engine::DeviceProfile _profile;
};

TEST_F(AdsProviderAndroidTest, MessagesReachTheCallbacksOnTheMainThreadAndBadOnesAreDropped) {
    auto provider = Make();
    provider->Initialize(false);
    Pump();
    ASSERT_EQ(heard, (std::vector<std::string>{"initialized"}));
    heard.clear();
    const std::pair<const char*, const char*> messages[] = {
        {"QAInterstitialStateChanged", R"({"state":"shown"})"},
        {"QAInterstitialStateChanged", R"({"state":"Closed"})"},  // not an exact name
        {"QARewardedStateChanged", R"({"state":"completed"})"},
        {"QARewardedStateChanged", R"({"other":"closed"})"},
        {"QARewardedStateChanged", "{not json"},
        {"qarewardedstatechanged", R"({"state":"closed"})"},  // another module's name
        {"QCrossPromoCallbackChanged", R"({"state":"noAds"})"},
        {"QAAdsStatusChanged", R"({"banner_enabled":true})"},
    };
    for (const auto& [name, data] : messages) Sdk->SendMessage(name, data);
    Sdk->WaitIdle();
    EXPECT_TRUE(heard.empty()) << "nothing runs on the native thread";
    Pump();
    // Four of the eight messages survive, in the order sent. "Closed" fails on its capital, the
    // lower-case message name matches no entry, one object has no state, and one text is not JSON.
    EXPECT_EQ(heard, (std::vector<std::string>{"inter shown", "rew completed", "cross noAds",
                                               R"(status {"banner_enabled":true})"}));
    bool reported = false;
    // The report carries the message data in its text, which is what the search relies on.
    for (const auto& [id, json] : Events()) {
        if (id == "game_handled_exception" && json.find("{not json") != std::string::npos) reported = true;
    }
    EXPECT_TRUE(reported) << "unreadable message data is reported";
}

TEST_F(AdsProviderAndroidTest, BannerHeightIsTheRectShareOfTheScreenRoundedHalfToEven) {
    ChangeAds([](nlohmann::json& a) { a["banner_height"] = 1000; });  // the stand-in answers the maximum
    struct Case {
        int screenHeight;
        float rectHeight;
        const char* wanted;
    };
    // The two half cases only work as a pair: rounding half up would give 101 and 102, cutting off
    // would give 100 and 101, and only half to even gives 100 and 102.
    const Case cases[] = {
        {1920, 0.1f, "GetBannerHeight 192"},
        {201, 0.5f, "GetBannerHeight 100"},  // 100.5
        {203, 0.5f, "GetBannerHeight 102"},  // 101.5
    };
    auto provider = Make();
    provider->Initialize(false);
    Pump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        ScreenOf(1080, c.screenHeight, 0);
        Sdk->Recorder().ClearCalls();
        // The provider is already initialized, so the native question goes out within this call.
        // Only the rect's height counts; its y of 0.9 has no effect.
        provider->SetBannerNormalizedRect({0, 0.9f, 1, c.rectHeight}, false);
        EXPECT_EQ(AdsCalls(), (std::vector<std::string>{c.wanted}));
    }
}

TEST_F(AdsProviderAndroidTest, BannerHeightAskedBeforeInitializationIsAskedAgainAfterIt) {
    ChangeAds([](nlohmann::json& a) { a["banner_height"] = 150; });
    ScreenOf(1080, 1920, 0);
    auto provider = Make();
    provider->SetBannerNormalizedRect({0, 0.9f, 1, 0.1f}, false);
    // The provisional value, 0.1 of 1920, as the native side has not been asked yet.
    EXPECT_EQ(provider->GetBannerHeight(), 192);
    provider->Initialize(false);
    Pump();
    // The action set by Make must run before the chained rect is applied.
    EXPECT_EQ(heard.front(), "initialized");
    // The native answer of 150 has replaced the provisional 192.
    EXPECT_EQ(provider->GetBannerHeight(), 150);
}

TEST_F(AdsProviderAndroidTest, BottomBannerSitsAboveTheSafeInsetOnlyWithTheSwitchOn) {
    ScreenOf(1080, 1920, 33.2f);
    auto provider = Make();
    provider->Initialize(false);
    Pump();
    heard.clear();
    Sdk->Recorder().ClearCalls();
    // The same request is made with the switch off and then on: the inset goes from 0 to 34, which
    // is 33.2 rounded up. The top banner after them keeps 0 although the switch is still on.
    provider->ShowBanner(QuillBannerPosition::bottom, "bottom");
    provider->SetSafeAreaBannerEnabledValue(true);
    provider->ShowBanner(QuillBannerPosition::bottom, "bottom");
    provider->ShowBanner(QuillBannerPosition::top, "bottom");
    provider->HideBanner();
    EXPECT_EQ(AdsCalls(), (std::vector<std::string>{"ShowBanner bottom BOTTOM 0", "ShowBanner bottom BOTTOM 34",
                                                    "ShowBanner bottom TOP 0", "HideBanner"}));
    // Heard without a Pump, since the provider raises these itself during ShowBanner and
    // HideBanner.
    EXPECT_EQ(heard, (std::vector<std::string>{"banner shown", "banner shown", "banner shown", "banner hidden"}));
}

TEST_F(AdsProviderAndroidTest, InitTextWritesTheSwitchWithACapital) {
    // Compared as exact text, because a JSON parser would reject the capitalized words.
    EXPECT_EQ(AdsProviderAndroid::InitJson(false), "{\"logs\": False}");
    EXPECT_EQ(AdsProviderAndroid::InitJson(true), "{\"logs\": True}");
}

}  // namespace
}  // namespace Quillfern::Ads
