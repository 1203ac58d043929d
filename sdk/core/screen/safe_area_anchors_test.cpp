/*
 * Draws a coloured scene through the real anchors and checks pixels along the middle column,
 * upright, turned and upright again. The fixture installs a listener that the tests trigger by
 * hand, so a turn happens exactly when Turn is called. Two further tests check that the
 * subscription ends with the component and that an object without a layout rectangle never takes
 * one.
 */
#include "sdk/core/screen/safe_area_anchors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Core {
namespace {

using Engine::Color;
using Engine::UI::Testing::UiFixture;

// Four distinct colours let a single pixel tell which element covers it.
const Color kBackdrop{0.15f, 0.15f, 0.18f, 1}, kContent{0.2f, 0.55f, 0.3f, 1}, kHeader{0.2f, 0.35f, 0.85f, 1},
    kFooter{0.95f, 0.55f, 0.1f, 1};

// Stands in for the native side: the test raises the orientation changes.
struct TestOrientationListener final : IDeviceOrientationListener {
    // The callback is public, so a test can raise a change through it or see from its being empty
    // that nobody listens.
    void Subscribe(OrientationCallback c) override { callback = std::move(c); }
    void Unsubscribe() override {
        callback = nullptr;
        ++unsubscribed;
    }
    OrientationCallback callback;
    int unsubscribed = 0;
};

// Builds a backdrop over the whole canvas and, on top of it, the safe area object with a header
// and a footer inside. Each test starts from a portrait phone.
struct SafeAreaAnchorsScreen : ::testing::Test, UiFixture {
    std::shared_ptr<TestOrientationListener> listener = std::make_shared<TestOrientationListener>();
    std::shared_ptr<Engine::GameObject> safeObject;
    std::shared_ptr<SafeAreaAnchors> anchors;

    SafeAreaAnchorsScreen() {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
        // Settings left by an earlier test are cleared first; the detector and the listener are in
        // place before Init runs.
        ScreenUtils::Reset();
        ScreenUtils::SetSafeAreaDetector(std::make_shared<SafeAreaDetectorEngine>());
        ScreenUtils::SetOrientationListener(listener);
        ScreenUtils::Init();

        Stretched(*MakeTarget<Engine::UI::Image>("Backdrop", *canvasObject, {0, 0}, {0, 0}), kBackdrop);
        // Placed anywhere: the anchors decide where it ends up.
        safeObject = MakeTarget<Engine::UI::Image>("SafeArea", *canvasObject, {30, -40}, {200, 300});
        safeObject->GetComponent<Engine::UI::Image>()->SetColor(kContent);
        // The bars are children of the safe area object, so they move with it and mark its upper
        // and lower ends.
        Bar("Header", 1, kHeader);
        Bar("Footer", 0, kFooter);
        anchors = safeObject->AddComponent<SafeAreaAnchors>();
    }
    // ScreenUtils is shared by the whole process, so the test's listener must not stay behind in
    // it.
    ~SafeAreaAnchorsScreen() override { ScreenUtils::Reset(); }

    static void Stretched(Engine::GameObject& object, Color color) {
        auto& rt = RectOf(object);
        // Anchors at opposite corners with a size delta of zero make the rectangle equal to its
        // parent.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({0, 0});
        object.GetComponent<Engine::UI::Image>()->SetColor(color);
    }
    // A full-width bar, 60 high, at the top (edge 1) or bottom (edge 0).
    void Bar(const char* name, float edge, Color color) {
        auto bar = MakeTarget<Engine::UI::Image>(name, *safeObject, {0, 0}, {0, 60});
        auto& rt = RectOf(*bar);
        // The anchors span the parent's width but meet at one height, so the size delta (0, 60)
        // adds nothing to the width and gives the full height of the bar.
        rt.SetAnchorMin({0, edge});
        rt.SetAnchorMax({1, edge});
        // With the pivot on the same edge as the anchors, the bar grows inwards: the header hangs
        // down from the top and the footer stands on the bottom.
        rt.SetPivot({0.5f, edge});
        rt.SetAnchoredPosition({0, 0});
        bar->GetComponent<Engine::UI::Image>()->SetColor(color);
    }

    // As on a device: the native notice comes first, the screen turns a
    // frame later, and the change is relayed once the size has caught up.
    void Turn(Engine::ScreenOrientation orientation) {
        // An empty callback would throw when called, so the helper stops here if nobody has
        // subscribed.
        ASSERT_TRUE(listener->callback);
        listener->callback(orientation);
        Step();
        Engine::Screen::SetOrientation(orientation);
        Step();
    }

    // Captures the screen, keeps it under `name` and probes the pixel
    // columns at the middle: `at` is from the bottom.
    void ExpectColumn(const std::string& name, const std::vector<std::pair<float, Color>>& probes) {
        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
        for (const auto& [y, want] : probes) {
            SCOPED_TRACE(name + " at y " + std::to_string(y));
            // Image rows count from the top, so y is flipped: with a height of 1170, y 1165 is row
            // 4.
            const auto got = shot->GetPixel(w / 2, h - 1 - static_cast<int>(y));
            const auto c = want.ToColor32();
            // A difference of up to 3 out of 255 per channel is accepted.
            EXPECT_NEAR(got.r, c.r, 3);
            EXPECT_NEAR(got.g, c.g, 3);
            EXPECT_NEAR(got.b, c.b, 3);
        }
    }
};

TEST_F(SafeAreaAnchorsScreen, FitsTheSafeAreaOnStartAndAfterEachTurn) {
    // The first step runs Start and with it the first Fit.
    Step();
    const Engine::Rect safe = Engine::Screen::SafeArea();  // 17 at the bottom, 44 under the notch
    // Both ends need a free margin, or the probes for the backdrop beyond the safe area would have
    // nothing to hit.
    ASSERT_GT(safe.y, 0);
    ASSERT_LT(safe.y + safe.height, 1170);
    const float top = safe.y + safe.height;
    // Here top is 1126, so the header covers 1066 to 1126 and the footer 17 to 77. The probes sit
    // a few pixels to either side of these edges: 1128 is backdrop, 1123 and 1068 header, 1062
    // content, 81 content, 20 footer and 14 backdrop.
    ExpectColumn("SafeAreaAnchors-portrait", {{1165, kBackdrop},
                                              {top + 2, kBackdrop},
                                              {top - 3, kHeader},
                                              {top - 58, kHeader},
                                              {top - 64, kContent},
                                              {600, kContent},
                                              {safe.y + 64, kContent},
                                              {safe.y + 3, kFooter},
                                              {safe.y - 3, kBackdrop}});

    Turn(Engine::ScreenOrientation::LandscapeLeft);
    const Engine::Rect wide = Engine::Screen::SafeArea();
    // The new height proves that the screen has turned before the pixels are compared.
    ASSERT_EQ(Engine::Screen::Height(), 540);
    ExpectColumn("SafeAreaAnchors-landscape",
                 {{wide.y + wide.height - 3, kHeader}, {270, kContent}, {wide.y + 3, kFooter}});

    Turn(Engine::ScreenOrientation::Portrait);
    // The values measured before the first turn are used again, so the layout must return to
    // exactly where it was.
    ExpectColumn("SafeAreaAnchors-portrait-again", {{top + 2, kBackdrop}, {top - 3, kHeader}, {safe.y - 3, kBackdrop}});
}

TEST_F(SafeAreaAnchorsScreen, StopsFollowingTurnsOnceDestroyed) {
    Step();
    ASSERT_TRUE(listener->callback);
    Engine::Destroy(*anchors);
    // The step lets the destruction take effect.
    Step();
    // It was the only subscriber: the native listener is let go.
    EXPECT_EQ(listener->unsubscribed, 1);
    EXPECT_FALSE(listener->callback);
}

TEST_F(SafeAreaAnchorsScreen, WithoutALayoutRectangleItLeavesTheObjectAlone) {
    auto plain = Engine::GameObject::Create("plain");
    plain->AddComponent<SafeAreaAnchors>();
    // The fixture's own component is removed before the first step, so it cannot be the one
    // holding a subscription when the listener is checked.
    Engine::Destroy(*anchors);
    Step();
    EXPECT_FALSE(listener->callback);  // nothing subscribed
}

}  // namespace
}  // namespace Quillfern::Core
