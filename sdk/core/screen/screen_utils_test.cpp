/*
 * Tests ScreenUtils and its detectors against a simulated screen, whose size, density and safe
 * area come from a device profile. Tests that need status bar, keyboard or orientation notices
 * also install a native SDK in a temporary folder and drive frames by hand with a frame pump.
 * Screen profile, ScreenUtils state and dispatcher queue are shared by the whole process, so the
 * fixture clears them around each test. A test that depends on the remembered height must set its
 * profile first and then call Reset.
 */
#include "sdk/core/screen/screen_utils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/platform/screen.h"
#include "nativesdk/native_sdk.h"
#include "sdk/core/hosts/main_thread_dispatcher_host.h"
#include "sdk/core/main_thread_dispatcher.h"

namespace Quillfern::Core {
namespace {

// Builds a profile whose orientation follows from its sides; a safe area without width stands for
// the full screen, so 1080x2400 gets {0, 0, 1080, 2400}.
Engine::DeviceProfile Profile(int width, int height, float dpi, Engine::Rect safe = {}) {
    Engine::DeviceProfile profile;
    profile.name = "test";
    profile.width = width;
    profile.height = height;
    profile.dpi = dpi;
    profile.safeArea =
        safe.width > 0 ? safe : Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    profile.orientation =
        width > height ? Engine::ScreenOrientation::LandscapeLeft : Engine::ScreenOrientation::Portrait;
    return profile;
}

// Holds what a test must give back: the former screen profile, the native SDK and its folder. The
// last two stay empty unless the test calls InstallNative.
class ScreenUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Engine::Screen::Profile();
        ScreenUtils::Reset();
        MainThreadDispatcher::Clear();
    }
    void TearDown() override {
        // Comes before the SDK is released, because Reset may still have to unsubscribe the native
        // orientation listener.
        ScreenUtils::Reset();
        MainThreadDispatcher::Clear();
        sdk.reset();
        Engine::Screen::SetProfile(saved);
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    void InstallNative(std::int32_t statusBar, std::int32_t keyboard, float pointScale) {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("screen_utils_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        NativeSdk::NativeSettings settings;
        settings.StatusBarHeight = statusBar;
        settings.KeyboardHeight = keyboard;
        settings.PointsToPixelsScale = pointScale;
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = folder;
        options.Settings = settings;
        options.AppVersion = "1.0.0";
        auto installed = NativeSdk::NativeSdk::Install(options);
        ASSERT_TRUE(installed.Ok()) << installed.ErrorMessage();
        sdk = installed.Value();
    }

    Engine::DeviceProfile saved;
    std::filesystem::path folder;
    std::shared_ptr<NativeSdk::NativeSdk> sdk;
};

TEST_F(ScreenUtilsTest, DeviceClassFollowsAspectAndDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        TypeOfMobileDevice expected;
    };
    const std::vector<Case> cases = {
        {1080, 1920, 420, TypeOfMobileDevice::Phone5},  // aspect 1.7778 is not above 1.778
        {1080, 2400, 400, TypeOfMobileDevice::PhoneX}, {1080, 2000, 440, TypeOfMobileDevice::Phone},
        {1536, 2048, 264, TypeOfMobileDevice::Tablet},  // aspect 1.333
        {1200, 2000, 200, TypeOfMobileDevice::Tablet},  // diagonal 11.7 inches
        {1080, 2400, 0, TypeOfMobileDevice::Tablet},    // unknown density: infinite diagonal
        {2400, 1080, 400, TypeOfMobileDevice::PhoneX},  // landscape counts the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " @" << c.dpi);
        Engine::Screen::SetProfile(Profile(c.width, c.height, c.dpi));
        // Drops the class kept from the previous case; without it each case would get the first
        // answer again.
        ScreenUtils::Reset();
        EXPECT_EQ(ScreenUtils::DeviceType(), c.expected);
        EXPECT_GE(ScreenUtils::ScreenAspect(), 1.0);
        EXPECT_EQ(DeviceTypeProvider().IsTablet(), c.expected == TypeOfMobileDevice::Tablet);
    }
    EXPECT_EQ(DeviceTypeDetectorIos::Classify(1.4, "iPhone"), TypeOfMobileDevice::Phone5);
    // The iOS rule also takes a model string: with an iPad model even the long aspect 2.1 must
    // give a tablet.
    EXPECT_EQ(DeviceTypeDetectorIos::Classify(2.1, "iPad8,1"), TypeOfMobileDevice::Tablet);
}

TEST_F(ScreenUtilsTest, ClassIsKeptUntilTheDetectorChanges) {
    Engine::Screen::SetProfile(Profile(1080, 2400, 400));
    std::vector<TypeOfMobileDevice> changes;
    const auto onDeviceTypeChanged =
        ScreenUtils::DeviceTypeChanged().Subscribe([&](TypeOfMobileDevice t) { changes.push_back(t); });
    // This first read classifies: 2400 / 1080 = 2.22, and the step from None to PhoneX is the
    // first recorded change.
    EXPECT_EQ(ScreenUtils::DeviceType(), TypeOfMobileDevice::PhoneX);
    Engine::Screen::SetProfile(Profile(1536, 2048, 264));
    EXPECT_EQ(ScreenUtils::DeviceType(), TypeOfMobileDevice::PhoneX);  // computed once
    auto detector = std::make_shared<DeviceTypeDetectorCommon>();
    // The flag is lowered and Init runs inside this call, so the 1536x2048 profile set above takes
    // effect here.
    ScreenUtils::SetDeviceTypeDetector(detector);
    EXPECT_EQ(ScreenUtils::DeviceType(), TypeOfMobileDevice::Tablet);
    ScreenUtils::SetDeviceTypeDetector(detector);  // the same one: nothing
    EXPECT_EQ(changes, (std::vector<TypeOfMobileDevice>{TypeOfMobileDevice::PhoneX, TypeOfMobileDevice::Tablet}));
}

TEST_F(ScreenUtilsTest, ScaledSafeAreaAndExpandScale) {
    Engine::Screen::SetProfile(Profile(1000, 2000, 400, Engine::Rect{0, 100, 1000, 1800}));
    // Takes the safe area from the profile, so the test needs no native SDK.
    ScreenUtils::SetSafeAreaDetector(std::make_shared<SafeAreaDetectorEngine>());
    const Engine::Rect scaled = ScreenUtils::ScaledSafeArea(Engine::Rect{50, 50, 500, 1000});
    // Both factors are 0.5 (500 / 1000 and 1000 / 2000): y 100 becomes 50 and height 1800 becomes
    // 900. The rectangle's own offset of 50, 50 plays no part.
    EXPECT_EQ(scaled, (Engine::Rect{0, 50, 500, 900}));
    // Reference 375x667 (aspect 1.779) is below the screen's 2.0: width rules.
    EXPECT_FLOAT_EQ(ScreenUtils::GetScaleForExpandMode(ScreenUtils::PhoneReferenceResolution), 1000.0f / 375.0f);
    // Aspect 3 is above the screen's 2, so the height decides.
    EXPECT_FLOAT_EQ(ScreenUtils::GetScaleForExpandMode({100, 300}), 2000.0f / 300.0f);
}

TEST_F(ScreenUtilsTest, AndroidSafeAreaUsesTheNativeQueries) {
    InstallNative(48, 300, 2.5f);
    Engine::FramePump pump;
    Engine::Screen::SetProfile(Profile(1080, 2400, 400));
    SafeAreaDetectorAndroid detector(16, 60);
    // The 16 bottom points become 16 * 2.5 = 40 pixels, while the status bar's 48 is taken as
    // pixels already. The height left is 2312.
    EXPECT_EQ(detector.SafeArea(false), (Engine::Rect{0, 40, 1080, 2400 - 48 - 40}));
    // The keyboard's 300 pixels take the place of the 40 at the bottom, they do not add to them:
    // 2400 - 48 - 300 = 2052.
    EXPECT_EQ(detector.SafeAreaWithoutKeyboard(), (Engine::Rect{0, 300, 1080, 2400 - 48 - 300}));
    // The default detector is the minimum-size wrapper around this one.
    EXPECT_EQ(ScreenUtils::SafeArea(), (Engine::Rect{0, 40, 1080, 2400 - 48 - 40}));
}

TEST_F(ScreenUtilsTest, MinSizeWrapperKeepsTheSmallestValidAreaPerScreenSize) {
    // Answers with whatever the test put in Next and ignores force, so the wrapper's own choice is
    // all that is tested.
    struct Scripted final : ISafeAreaDetector {
        bool PauseSafeAreaUpdate() const override { return false; }
        void SetPauseSafeAreaUpdate(bool) override {}
        Engine::Rect SafeArea(bool) override { return Next; }
        Engine::Rect SafeAreaWithoutKeyboard() override { return Next; }
        Engine::Rect Next;
    };
    Engine::Screen::SetProfile(Profile(1000, 2000, 400));
    auto scripted = std::make_shared<Scripted>();
    SafeAreaMinSizeDetector wrapper(scripted);
    struct Step {
        Engine::Rect reported;
        Engine::Rect answered;
    };
    // One wrapper sees all steps on the same screen size, so the order matters: each answer
    // depends on the areas reported before it. The last area is the smallest of all, yet 1700
    // stays because 1000x500 is landscape.
    const std::vector<Step> steps = {
        {{0, 0, 1000, 1900}, {0, 0, 1000, 1900}},
        {{0, 0, 1000, 1950}, {0, 0, 1000, 1900}},  // larger: the kept one
        {{0, 0, 1000, 1700}, {0, 0, 1000, 1700}},  // smaller: taken
        {{0, 0, 1000, 500}, {0, 0, 1000, 1700}},   // wider than high on a portrait screen: invalid
    };
    for (const Step& step : steps) {
        scripted->Next = step.reported;
        EXPECT_EQ(wrapper.SafeArea(false), step.answered);
    }
}

TEST_F(ScreenUtilsTest, NativeOrientationChangeArrivesOnTheMainThreadAfterTheResize) {
    InstallNative(0, 0, 1.0f);
    Engine::FramePump pump;
    Engine::Screen::SetProfile(Profile(1080, 2400, 400));
    // SetUp remembered the height of the former profile. This takes 2400 instead, so that the
    // notice finds an unturned screen and has to wait.
    ScreenUtils::Reset();
    MainThreadDispatcherHost::Create();
    std::vector<Engine::ScreenOrientation> seen;
    auto token = ScreenUtils::SubscribeOrientationChanged([&](Engine::ScreenOrientation o) { seen.push_back(o); });
    // The device code 3 is expected to arrive as LandscapeLeft, and 1 further down as Portrait.
    sdk->SetDeviceOrientation(3);
    sdk->WaitIdle();
    pump.Step();  // handed over; the screen has not turned yet
    pump.Step();
    // The routine is waiting: the live height is still the remembered 2400.
    EXPECT_TRUE(seen.empty());
    // The height drops to 1080, which ends the wait at the next step.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    pump.Step();
    EXPECT_EQ(seen, std::vector<Engine::ScreenOrientation>{Engine::ScreenOrientation::LandscapeLeft});
    // Ends the only subscription. Its handler goes, the count falls to zero and the native
    // listener stops, so the next device turn must add nothing.
    token.Reset();
    sdk->SetDeviceOrientation(1);
    sdk->WaitIdle();
    pump.StepFrames(2);
    EXPECT_EQ(seen.size(), 1U);
}

TEST_F(ScreenUtilsTest, ATurnThatLandsBeforeItsNoticeIsRelayedAndSoIsTheTurnBack) {
    InstallNative(0, 0, 1.0f);
    Engine::FramePump pump;
    Engine::Screen::SetProfile(Profile(1080, 2400, 400));
    ScreenUtils::Reset();
    MainThreadDispatcherHost::Create();
    std::vector<Engine::ScreenOrientation> seen;
    auto token = ScreenUtils::SubscribeOrientationChanged([&](Engine::ScreenOrientation o) { seen.push_back(o); });
    using O = Engine::ScreenOrientation;
    // Each turn: the screen turns first, then the native notice comes.
    for (auto [screen, device] :
         {std::pair{O::LandscapeLeft, 3}, std::pair{O::Portrait, 1}, std::pair{O::LandscapeLeft, 3}}) {
        Engine::Screen::SetOrientation(screen);
        // Lets a frame pass with the screen already turned, so that the notice surely comes
        // second.
        pump.Step();
        sdk->SetDeviceOrientation(device);
        sdk->WaitIdle();
        pump.StepFrames(2);
    }
    EXPECT_EQ(seen, (std::vector<O>{O::LandscapeLeft, O::Portrait, O::LandscapeLeft}));
}

}  // namespace
}  // namespace Quillfern::Core
