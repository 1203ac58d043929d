/*
 * Runs the utilities facade and the static helpers against a scripted SDK. Each test fills
 * Settings, calls Install, and then checks either the values that come back or the calls the
 * Recorder kept. Answers that arrive as messages are collected by subscribed handlers and read
 * only after WaitIdle.
 */
#include "sdk/native/utils/quill_utils.h"

#include <gtest/gtest.h>

#include <thread>

#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_static_utils.h"

namespace Quillfern::Native {
namespace {

class QuillUtilsTest : public Testing::NativeSdkFixture {
protected:
    // The context is reset before and after each test because Create registers the facade there;
    // an instance left by one test must not be the one the next test finds through GetInstance.
    void SetUp() override {
        NativeSdkFixture::SetUp();
        WrapperContext::Reset();
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        WrapperContext::Reset();
    }
    // Keeps the recorded order but only the first argument, so a call with "false" becomes
    // "SetStatusBarStyle false" and a call without arguments is the bare method name. The check
    // for empty Args guards the index.
    std::vector<std::string> Calls(const char* cls) {
        std::vector<std::string> out;
        for (const auto& c : Sdk->Recorder().Calls()) {
            if (c.ClassName == cls) out.push_back(c.Method + (c.Args.empty() ? "" : " " + c.Args[0]));
        }
        return out;
    }
};

TEST_F(QuillUtilsTest, FacadeForwardsToTheNativeModules) {
    Settings.FreeDiskBytes = 123456;
    Settings.PreferredLanguages = R"({"Languages":[{"Code":"en","Country":"US","Variant":"","Script":""},)"
                                  R"({"Code":"de","Country":"DE","Variant":"","Script":"Latn"}]})";
    Settings.LastCrashSeconds = 3600;
    Install();
    auto utils = QuillUtils::Create();
    EXPECT_EQ(WrapperContext::GetInstance<IQuillUtils>(), utils);
    bool initialized = false;
    const auto onInitialized = utils->Initialized().Subscribe([&](Core::IQInitialize&) { initialized = true; });
    utils->Initialize();
    EXPECT_TRUE(initialized);  // synchronous
    EXPECT_TRUE(utils->IsInitialized());

    utils->SetStatusBar(StatusBarStyle::Dark);
    utils->SetStatusBar(StatusBarStyle::Default);  // ignored: no call, style kept
    EXPECT_EQ(utils->StatusBar(), StatusBarStyle::Dark);
    utils->ShowStatusBar();  // shows and applies the style again
    EXPECT_TRUE(utils->IsStatusBarShowLastInvoke());
    // The first entry comes from SetStatusBar(Dark), the second from ShowStatusBar applying the
    // kept style. Had Default been forwarded, there would be a third.
    EXPECT_EQ(Calls("com.quillfern.wrappers.QuillUtils"),
              (std::vector<std::string>{"SetStatusBarStyle false", "SetStatusBarStyle false"}));
    // The module name reaches the plugin in lower case.
    utils->SetActiveScreenToModule("MainMenu", true);
    EXPECT_EQ(Calls("com.quillfern.ads.engine.AdsPlugin"), (std::vector<std::string>{"SetAppScreen mainmenu"}));

    EXPECT_EQ(utils->GetAvailableDiskMemoryBytes(), 123456);
    EXPECT_EQ(utils->GetAvailableDiskCapacityBytes(), 123456);
    EXPECT_EQ(utils->SecondsFromLastCrash(), 3600);
    // This test sets no freezing time, and the answer for that is -1, which cannot be mistaken for
    // zero seconds.
    EXPECT_EQ(utils->SecondsFromLastFreezing(), -1);
    EXPECT_FALSE(utils->IsHapticSupported());
    EXPECT_THROW(utils->GetRemoteNotificationsToken(), std::logic_error);
    const auto languages = utils->GetDevicePreferredLanguages();
    ASSERT_EQ(languages.size(), 2u);
    // ToString leaves out empty parts together with their separator, so the empty variant in the
    // second language makes no double underscore.
    EXPECT_EQ(languages[0].ToString(), "en_US");
    EXPECT_EQ(languages[1].ToString(), "de_DE_Latn");
    // The obsolete form keeps the separator before an empty script, hence "en_US_" where ToString
    // gives "en_US". With a script present both forms agree here.
    EXPECT_EQ(QuillUtilsObsoleteExtensions::GetPreferredLanguages(*utils),
              (std::vector<std::string>{"en_US_", "de_DE_Latn"}));
    EXPECT_EQ(QuillUtilsObsoleteExtensions::GetLocalizationCode(*utils), "en_US_");
}

TEST_F(QuillUtilsTest, RateDialogAndPermissionAnswersArriveOnTheNativeThread) {
    Settings.RateDialogFinalState = "rated";
    Install();
    auto utils = QuillUtils::Create();
    utils->Initialize();
    // The handlers run on the native thread while the test thread goes on sending, so both vectors
    // are filled under the lock.
    std::mutex mutex;
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    const auto onRateDialogStateChanged = utils->RateDialogStateChanged().Subscribe([&](RateDialogState s) {
        std::lock_guard lock(mutex);
        heard.push_back("dialog " + std::to_string(static_cast<int>(s)));
        threads.push_back(std::this_thread::get_id());
    });
    const auto onRequestForNotificationsResult = utils->RequestForNotificationsResult().Subscribe([&](bool granted) {
        std::lock_guard lock(mutex);
        heard.push_back(std::string("permission ") + (granted ? "yes" : "no"));
        threads.push_back(std::this_thread::get_id());
    });
    EXPECT_TRUE(utils->ShowRateDialog(0));
    utils->RequestPermissionForNotifications();
    // Neither message may reach a handler: the first carries a state that is not known, the second
    // answers for a permission other than notifications.
    Sdk->SendMessage("QRDialogStateChanged", R"({"state":"unknown"})");
    Sdk->SendMessage("QPermissionRequestResult", R"({"permission":"android.permission.CAMERA","result":true})");
    // The vectors are read without the lock from here on, which relies on no handler still
    // running.
    Sdk->WaitIdle();
    // The dialog's states come in order; the permission answer is independent of them.
    auto shown = std::find(heard.begin(), heard.end(), "dialog 0");
    auto rated = std::find(heard.begin(), heard.end(), "dialog 2");
    // A missing "dialog 0" fails here too, since end() is never less than rated. A missing "dialog
    // 2" would pass, so the next check covers it.
    EXPECT_LT(shown, rated);
    EXPECT_NE(rated, heard.end());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "permission yes"), 1);
    // Two dialog states and one permission answer; the two messages sent by hand added nothing.
    EXPECT_EQ(heard.size(), 3u);
    for (auto id : threads) EXPECT_EQ(id, Sdk->NativeThreadId());
    EXPECT_EQ(Sdk->Recorder().CallsTo("com.quillfern.rate.engine.RateDialogPlugin", "RateDialogShow")[0].Args[0],
              R"({"show_delay_ms":0})");
}

// No facade is created or initialized here: Install alone is enough for the static helpers.
TEST_F(QuillUtilsTest, StaticUtilsAnswerBeforeAnyService) {
    Settings.DarkMode = true;
    Settings.DeviceScale = 2.5f;
    Settings.LaunchParameters = R"({"level":3})";
    Settings.DebugBuild = true;
    Install();
    EXPECT_TRUE(QuillStaticUtils::IsDarkMode());
    EXPECT_FLOAT_EQ(QuillStaticUtils::GetDeviceScale(), 2.5f);
    EXPECT_EQ(QuillStaticUtils::GetLaunchParametersDictionary()["level"], 3);
    EXPECT_TRUE(QuillStaticUtils::IsDebugBuild());
    // DebugBuild is still true in Settings, so the false comes from the package name alone.
    EXPECT_FALSE(QuillStaticUtilsAndroid("com.other.app").IsDebugBuild());  // no such class: false
    EXPECT_EQ(QuillStaticUtils::GetDeeplink(), std::nullopt);
}

}  // namespace
}  // namespace Quillfern::Native
