#include "nativesdk/ads_windows.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/android/android_java_class.h"
#include "engine/android/android_jni.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "nativesdk/native_screen_window.h"
#include "nativesdk/native_sdk.h"
#include "nativesdk/store_window.h"

namespace NativeSdk {
namespace {

using Engine::Android::AndroidJavaClass;
using Engine::Android::AndroidJavaProxy;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

// The message handler the game registers: notes every callback message.
struct Messages : AndroidJavaProxy {
    Messages() : AndroidJavaProxy("com.quillfern.wrappers.JavaMessageHandler") {}
    JavaValue Invoke(std::string_view, const JavaArgs& args) override {
        std::lock_guard lock(mutex);
        if (args.size() >= 2) {
            heard.push_back(Engine::Android::ToDebugString(args[0]) + " " + Engine::Android::ToDebugString(args[1]));
        }
        return JavaValue{};
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex);
        auto out = std::move(heard);
        heard.clear();
        return out;
    }
    std::mutex mutex;
    std::vector<std::string> heard;
};

// The stand-in's ads as windows of the app, on a phone-sized test screen.
class AdWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("nativesdk_ads_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        NativeSettings settings;
        settings.Store = StoreSettings();
        settings.Ads["interstitial_seconds"] = 3;
        settings.Ads["rewarded_seconds"] = 4;
        settings.Ads["banner_height"] = 100;
        NativeSdkOptions options;
        options.DataFolder = folder;
        options.Settings = settings;
        options.AppVersion = "1.0.0";
        auto result = NativeSdk::Install(options);
        ASSERT_TRUE(result.Ok());
        sdk = result.Value();
        NativeSdk::SetMessageHandler(messages);
    }
    // The billing settings the stand-in starts with.
    virtual nlohmann::json StoreSettings() const { return nlohmann::json::object(); }
    void TearDown() override {
        StoreWindow::Press("cancel");
        StoreWindow::Reset();
        NativeScreenWindow::Close();
        NativeScreenWindow::Reset();
        AdWindows::HideBanner();
        AdWindows::PressClose();
        screen.Step();
        sdk->WaitIdle();
        NativeSdk::SetMessageHandler(nullptr);
        sdk.reset();
        AdWindows::Reset();
        std::filesystem::remove_all(folder);
    }
    bool Show(const char* method, const char* placement) {
        AndroidJavaClass ads("com.quillfern.ads.engine.AdsPlugin");
        return Engine::Android::FromJava<bool>(
            ads.CallStaticRaw(method, Engine::Android::MakeArgs(std::string(placement))));
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) screen.Step();
    }
    std::vector<std::string> Heard() {
        sdk->WaitIdle();
        return messages->Take();
    }
    void Shoot(const char* name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }
    // Taps the button named `name` of `panel` (the last button when no name is given).
    void Tap(const std::shared_ptr<Engine::GameObject>& panel, const std::string& name = {}) {
        ASSERT_TRUE(panel);
        Engine::UI::Button* button = nullptr;
        for (auto& b : panel->GetComponentsInChildren<Engine::UI::Button>()) {
            if (name.empty() || b->GetGameObject().Name() == name) button = b.get();
        }
        ASSERT_NE(button, nullptr) << name;
        const auto c = static_cast<Engine::UI::RectTransform&>(button->GetTransform()).GetWorldCorners();
        screen.Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    void PressCloseButton() { Tap(AdWindows::FullScreenObject()); }

    Engine::UI::Testing::UiFixture screen{360, 640};
    std::filesystem::path folder;
    std::shared_ptr<NativeSdk> sdk;
    std::shared_ptr<Messages> messages = std::make_shared<Messages>();
};

const char* const Shown = R"(QAInterstitialStateChanged {"state":"shown"})";
const char* const Closed = R"(QAInterstitialStateChanged {"state":"closed"})";

TEST_F(AdWindowsTest, AnInterstitialIsAPanelWithACountdownThatTheCloseButtonEnds) {
    ASSERT_TRUE(Show("ShowInterstitial", "level_start"));
    EXPECT_TRUE(AdWindows::IsFullScreenOpen());
    EXPECT_EQ(Heard(), (std::vector<std::string>{Shown}));
    Run(1.0);
    Shoot("StandInInterstitial");
    PressCloseButton();
    screen.Step();
    EXPECT_FALSE(AdWindows::IsFullScreenOpen());
    EXPECT_EQ(Heard(), (std::vector<std::string>{Closed}));
}

TEST_F(AdWindowsTest, ARewardedVideoCompletesAtTheEndOfItsCountdownOrClosesEarly) {
    struct Case {
        const char* name;
        double watch;
        std::vector<std::string> states;
    };
    const Case cases[] = {
        {"watched", 4.1, {"shown", "completed", "closed"}},
        {"closed early", 2.0, {"shown", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Show("ShowRewarded", "game_hint"));
        Run(c.watch);
        PressCloseButton();
        screen.Step();
        std::vector<std::string> want;
        for (const auto& s : c.states) want.push_back(std::string("QARewardedStateChanged {\"state\":\"") + s + "\"}");
        EXPECT_EQ(Heard(), want);
    }
}

TEST_F(AdWindowsTest, NoFillAndFailedShowsOpenNothing) {
    sdk->UpdateSettings([](NativeSettings& s) { s.Ads["interstitial_ready"] = false; });
    EXPECT_FALSE(Show("ShowInterstitial", "gamescreen_progress_is_ready_false"));
    sdk->UpdateSettings([](NativeSettings& s) {
        s.Ads["interstitial_ready"] = true;
        s.Ads["interstitial_show_fails"] = true;
    });
    EXPECT_FALSE(Show("ShowInterstitial", "level_start"));
    EXPECT_FALSE(AdWindows::IsFullScreenOpen());
    EXPECT_TRUE(Heard().empty());
}

TEST_F(AdWindowsTest, TheBannerIsAStripAboveTheInset) {
    AndroidJavaClass ads("com.quillfern.ads.engine.AdsPlugin");
    ads.CallStaticRaw("ShowBanner", Engine::Android::MakeArgs(std::string("bottom"), std::string("BOTTOM"), 20));
    EXPECT_TRUE(AdWindows::IsBannerShown());
    screen.Step();
    Shoot("StandInBanner");
    ads.CallStaticRaw("HideBanner", {});
    screen.Step();
    EXPECT_FALSE(AdWindows::IsBannerShown());
}

// The app reserves room for the banner at the height the stand-in answers within the most it
// gives: the strip drawn has that height, not the configured one (100 here).
TEST_F(AdWindowsTest, TheBannerDrawnIsAsHighAsTheHeightAnsweredWithinTheAppsMost) {
    AndroidJavaClass ads("com.quillfern.ads.engine.AdsPlugin");
    // A start of the ads module forgets the most given before.
    ads.CallStaticRaw("AdsInit", Engine::Android::MakeArgs(std::string("{}")));
    EXPECT_EQ(Engine::Android::FromJava<std::int32_t>(ads.CallStaticRaw("GetBannerHeight", {})), 100);
    EXPECT_EQ(Engine::Android::FromJava<std::int32_t>(
                  ads.CallStaticRaw("GetBannerHeight", Engine::Android::MakeArgs(std::int32_t{60}))),
              60);
    ads.CallStaticRaw("ShowBanner", Engine::Android::MakeArgs(std::string("bottom"), std::string("BOTTOM"), 20));
    screen.Step();
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    // Rows from the top: the strip spans 20..80 pixels above the bottom edge.
    const auto yellow = [&](int fromBottom) {
        const auto c = shot->GetPixel(5, 640 - 1 - fromBottom);
        return c.r > 200 && c.g > 180 && c.b < 140;
    };
    EXPECT_FALSE(yellow(15));
    EXPECT_TRUE(yellow(25));
    EXPECT_TRUE(yellow(75));
    EXPECT_FALSE(yellow(85)) << "the strip keeps within the height answered";
}

void Buy(const char* productId) {
    AndroidJavaClass store("com.quillfern.billing.engine.BillingPlugin");
    store.CallStaticRaw("QuillStoreBuy",
                        Engine::Android::MakeArgs(std::string(R"({"productId":")") + productId + "\"}"));
}

// A purchase waits for the player's answer in the stand-in's window.
TEST_F(AdWindowsTest, APurchaseAsksWhichAnswerTheStoreGivesAndSendsIt) {
    struct Case {
        const char* button;
        const char* message;
        const char* detail;
    };
    const Case cases[] = {
        {"purchase", "QSPaymentTransactionFinished", R"("purchaseState":1)"},
        {"pending", "QSPaymentTransactionFinished", R"("purchaseState":2)"},
        {"cancel", "QSPaymentTransactionFailed", R"("errorCode":1)"},
        {"fail", "QSPaymentTransactionFailed", R"("errorCode":6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Buy("coins_pack_1");
        ASSERT_TRUE(StoreWindow::IsOpen());
        EXPECT_TRUE(Heard().empty()) << "nothing is answered before the player chooses";
        screen.Step();  // laid out before it takes a touch
        if (std::string(c.button) == "purchase") Shoot("StandInPurchase");
        Tap(StoreWindow::Object(), c.button);
        screen.Step();
        EXPECT_FALSE(StoreWindow::IsOpen());
        const auto heard = Heard();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front().rfind(c.message, 0), 0u) << heard.front();
        EXPECT_NE(heard.front().find(c.detail), std::string::npos) << heard.front();
        if (std::string(c.message) == "QSPaymentTransactionFinished") {
            EXPECT_NE(heard.front().find("coins_pack_1"), std::string::npos) << heard.front();
        }
    }
}

TEST_F(AdWindowsTest, TheWindowNamesTheProductItsPriceAndThatNoMoneyIsCharged) {
    Buy("coins_pack_2");
    auto panel = StoreWindow::Object();
    ASSERT_TRUE(panel);
    std::string texts;
    for (auto& t : panel->GetComponentsInChildren<Engine::UI::Text>()) texts += t->GetText() + "|";
    EXPECT_NE(texts.find("coins_pack_2"), std::string::npos) << texts;
    EXPECT_NE(texts.find("$0.99"), std::string::npos) << texts;
    EXPECT_NE(texts.find("no money"), std::string::npos) << texts;
    Buy("coins_pack_3");  // a second purchase cancels the first
    EXPECT_NE(Heard().front().find(R"("errorCode":1)"), std::string::npos);
    EXPECT_TRUE(StoreWindow::IsOpen());
    EXPECT_FALSE(StoreWindow::Press("refund"));
}

// The support desk's and the consent module's screens, which a device shows
// over the game, are a page of the stand-in saying what would show; the app
// is out of focus until its Close.
TEST_F(AdWindowsTest, NativeScreensShowAStandInPageUntilItsClose) {
    struct Case {
        const char* Class;
        const char* Method;
        const char* Title;
    };
    const Case cases[] = {
        {"com.quillfern.wrappers.ZendeskUtils", "ShowHelpCenter", "Help center"},
        {"com.quillfern.wrappers.ZendeskUtils", "ShowUserTickets", "My tickets"},
        {"com.quillfern.consent2.engine.ConsentPlugin", "ShowPrivacyPreferences", "Privacy preferences"},
        {"com.quillfern.consent2.engine.ConsentPlugin", "ShowPrivacySettings", "Privacy rights"},
    };
    std::mutex mutex;
    std::vector<bool> focus;
    sdk->FocusSimulator = [&](bool focused) {
        std::lock_guard lock(mutex);
        focus.push_back(focused);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Method);
        AndroidJavaClass native(c.Class);
        native.CallStaticRaw(c.Method, Engine::Android::MakeArgs());
        ASSERT_TRUE(NativeScreenWindow::IsOpen());
        std::string texts;
        for (auto& t : NativeScreenWindow::Object()->GetComponentsInChildren<Engine::UI::Text>())
            texts += t->GetText() + "|";
        EXPECT_NE(texts.find(c.Title), std::string::npos) << texts;
        EXPECT_NE(texts.find("This desktop build has no"), std::string::npos) << texts;
        screen.Step();
        if (std::string(c.Method) == "ShowHelpCenter") Shoot("StandInHelpCenter");
        Tap(NativeScreenWindow::Object(), "Close");
        screen.Step();
        EXPECT_FALSE(NativeScreenWindow::IsOpen());
        sdk->WaitIdle();
        std::lock_guard lock(mutex);
        EXPECT_EQ(focus, (std::vector<bool>{false, true}));
        focus.clear();
    }
    sdk->FocusSimulator = nullptr;
}

// An answer set in the settings is given at once, without a window.
class FixedStoreAnswerTest : public AdWindowsTest {
protected:
    nlohmann::json StoreSettings() const override { return {{"purchase", "fail"}, {"error_code", 4}}; }
};

TEST_F(FixedStoreAnswerTest, ASetAnswerComesAtOnce) {
    Buy("coins_pack_1");
    EXPECT_FALSE(StoreWindow::IsOpen());
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find(R"("errorCode":4)"), std::string::npos) << heard[0];
}

}  // namespace
}  // namespace NativeSdk
