#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/testing/ui_fixture.h"
#include "nativesdk/native_sdk.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/layout/safe_area.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::RectTransform;

// The native stand-in answers the screen queries (no status bar, no keyboard).
struct NativeScreen {
    // The process id keeps test runs side by side from sharing a folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sdk_ui_layout_test_" + std::to_string(::getpid()));
    std::shared_ptr<NativeSdk::NativeSdk> sdk;
    NativeScreen() {
        std::filesystem::create_directories(folder);
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = folder;
        NativeSdk::NativeSettings settings;
        settings.StatusBarHeight = 0;
        settings.KeyboardHeight = 0;
        settings.PointsToPixelsScale = 1;
        options.Settings = settings;
        options.AppVersion = "1.0.0";
        sdk = NativeSdk::NativeSdk::Install(options).Value();
    }
    ~NativeScreen() {
        // Order matters: the screen utilities are reset while the native object still exists, and
        // the folder goes last because that object uses it for its data.
        Core::ScreenUtils::Reset();
        sdk.reset();
        std::filesystem::remove_all(folder);
    }
};

TEST(CanvasAndSafeArea, EachDeviceProfileGetsItsReferenceResolutionScaleAndInsets) {
    NativeScreen native;
    struct Case {
        const char* profile;
        Engine::Vector2 reference;
        float scale;
        float top, bottom, left, right;  // border strips, pixels of the full screen
    };
    // Turning the phone moves the insets with it: 44 on top and 17 at the bottom become 44 on the
    // left and 17 on the right. The phone scale is screen width over reference width, 540 / 375 =
    // 1.44 in portrait; the tablets have a scale of 1.
    const Case cases[] = {
        {"phone-portrait", {375, 667}, 540.0f / 375, 44, 17, 0, 0},
        {"phone-landscape", {667, 375}, 1170.0f / 667, 0, 0, 44, 17},
        {"tablet-portrait", {768, 1024}, 1, 0, 0, 0, 0},
        {"tablet-landscape", {1024, 768}, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        const auto* profile = Engine::FindDeviceProfile(c.profile);
        ASSERT_NE(profile, nullptr);
        Engine::UI::Testing::UiFixture screen(profile->width, profile->height);
        Engine::Screen::SetProfile(*profile);
        Core::ScreenUtils::Reset();
        // The insets of the device profile itself.
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());

        // Added before CanvasScalerUtil, which looks for the scaler on its own object.
        auto scaler = screen.canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        auto util = screen.canvasObject->AddComponent<CanvasScalerUtil>();
        util->ApplyDefaultReferenceResolution();
        EXPECT_EQ(scaler->settings.referenceResolution.x, c.reference.x);
        EXPECT_EQ(scaler->settings.referenceResolution.y, c.reference.y);
        EXPECT_NEAR(screen.canvas->ScaleFactor(), c.scale, 1e-4);
        // The dynamic form never changes the reference resolution.
        scaler->settings.referenceResolution = {100, 100};
        // 100 x 100 is no profile's reference, so a write would show; the next call puts the real
        // one back for the checks that follow.
        util->ApplyDynamicReferenceResolution(2);
        EXPECT_EQ(scaler->settings.referenceResolution.x, 100);
        util->ApplyDefaultReferenceResolution();

        auto full = screen.MakeRect("Full", *screen.canvasObject, {0, 0},
                                    {static_cast<float>(profile->width), static_cast<float>(profile->height)});
        // Zero size delta leaves a strip as long as the edge it is anchored to and with no
        // thickness, so the thickness measured later comes from Apply.
        auto strip = [&](const char* name, Engine::Vector2 min, Engine::Vector2 max) {
            auto o = RectTransform::Create(name, &full->GetTransform());
            auto& rt = static_cast<RectTransform&>(o->GetTransform());
            rt.SetAnchors(min, max);
            rt.SetSizeDelta({0, 0});
            return &rt;
        };
        auto borders = full->AddComponent<SafeAreaBorders>();
        borders->SetFullScreen(&static_cast<RectTransform&>(full->GetTransform()));
        borders->top = strip("Top", {0, 1}, {1, 1});
        borders->bottom = strip("Bottom", {0, 0}, {1, 0});
        borders->left = strip("Left", {0, 0}, {0, 1});
        borders->right = strip("Right", {1, 0}, {1, 1});
        int applied = 0;
        // The token is kept so that the subscription outlives Apply.
        const auto onApplied = borders->Applied().Subscribe([&] { ++applied; });
        borders->Apply();
        EXPECT_EQ(applied, 1);
        EXPECT_TRUE(borders->IsApplied());
        EXPECT_NEAR(borders->top->Size().y, c.top, 1e-3);
        EXPECT_NEAR(borders->bottom->Size().y, c.bottom, 1e-3);
        EXPECT_NEAR(borders->left->Size().x, c.left, 1e-3);
        EXPECT_NEAR(borders->right->Size().x, c.right, 1e-3);

        // Content inset from the bottom edge by the bottom inset, as high as the safe area.
        auto content = screen.MakeRect("Content", *full, {0, 0},
                                       {static_cast<float>(profile->width), static_cast<float>(profile->height)});
        auto safe = content->AddComponent<SafeAreaContent>();
        safe->Apply();
        const auto& rt = static_cast<RectTransform&>(content->GetTransform());
        EXPECT_NEAR(safe->BottomSafeAreaSize, c.bottom, 1e-3);
        EXPECT_NEAR(safe->TopSafeAreaSize, c.top, 1e-3);
        // On the upright phone this is the profile height less 44 + 17 = 61.
        EXPECT_NEAR(rt.Size().y, profile->height - c.top - c.bottom, 1e-3);
        Core::ScreenUtils::Reset();
    }
}

TEST(Easing, TheDefaultCurveAndOthersGiveTheirValuesAtFixedSteps) {
    struct Case {
        float x1, y1, x2, y2, t, expected;
    };
    // The input is time along the curve, not the Bezier parameter: for the default curve the
    // parameter 0.5 would give 0.375 * 0.1 + 0.375 * 1 + 0.125 = 0.5375, while time 0.5 gives
    // 0.8024. The symmetric curve crosses 0.5 halfway.
    const Case cases[] = {
        {0.25f, 0.1f, 0.25f, 1, 0, 0},          {0.25f, 0.1f, 0.25f, 1, 0.25f, 0.4094f},
        {0.25f, 0.1f, 0.25f, 1, 0.5f, 0.8024f}, {0.25f, 0.1f, 0.25f, 1, 0.75f, 0.9604f},
        {0.25f, 0.1f, 0.25f, 1, 1, 1},          {0.42f, 0, 0.58f, 1, 0.5f, 0.5f},
        {0.42f, 0, 0.58f, 1, 0.25f, 0.1291f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " @" << c.t);
        EXPECT_NEAR(AnimationUtils::CreateCurve(c.x1, c.y1, c.x2, c.y2).Evaluate(c.t), c.expected, 2e-3);
    }
    // An overshooting curve goes above 1 on the way.
    EXPECT_GT(AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f).Evaluate(0.5f), 1.0f);
}

}  // namespace
}  // namespace Quillfern::UI
