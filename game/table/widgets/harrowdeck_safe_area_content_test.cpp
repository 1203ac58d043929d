/*
 * Checks where the content lands by comparing its world corners with its parent's, on made-up
 * profiles with easy numbers and on the engine's own device list. A test picks a screen, steps a
 * frame, builds the content and steps again so that it starts. The screen and ScreenUtils hold
 * state shared by the whole process, so UseScreen sets both up anew and the fixture's destructor
 * resets ScreenUtils.
 */
#include "game/table/widgets/harrowdeck_safe_area_content.h"

#include <gtest/gtest.h>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Utils::UI {
namespace {

using Engine::UI::Testing::UiFixture;
using Quillfern::UI::QuillScreenOrientation;

// A full-screen parent (the canvas at scale 1, so units are pixels) holding
// the content, given the screen's device-type provider.
struct SafeAreaTest : ::testing::Test, UiFixture {
    std::shared_ptr<Engine::GameObject> parent;
    std::shared_ptr<Engine::GameObject> contentObject;
    std::shared_ptr<HarrowdeckSafeAreaContent> content;

    ~SafeAreaTest() override { Quillfern::Core::ScreenUtils::Reset(); }

    void UseScreen(const Engine::DeviceProfile& profile) {
        Engine::Screen::SetProfile(profile);
        // The reset comes first so that it cannot drop the detector set next, and Init comes last
        // so that it runs with that detector in place.
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        Quillfern::Core::ScreenUtils::Init();
    }

    // Builds the parent and the content (not yet started).
    void Build(bool ignoreTop = false, bool ignoreBottom = false, bool manual = false) {
        parent = Engine::UI::RectTransform::Create("Screen", &canvasObject->GetTransform());
        auto& pr = RectOf(*parent);
        // Full anchors with a zero size delta make the parent exactly as large as the canvas.
        pr.SetAnchors({0, 0}, {1, 1});
        pr.SetSizeDelta({0, 0});
        contentObject = Engine::UI::RectTransform::Create("Content", &parent->GetTransform());
        content = contentObject->AddComponent<HarrowdeckSafeAreaContent>();
        // The flags, the parent and the device type are set before the first frame, because Start
        // already applies with them.
        content->_ignoreTop = ignoreTop;
        content->_ignoreBottom = ignoreBottom;
        content->_manualApply = manual;
        content->_parentRectTransform = &pr;
        content->SetDeviceType(std::make_shared<Quillfern::Core::DeviceTypeProvider>());
    }

    // The content's distance from the parent's bottom and its height.
    [[nodiscard]] std::pair<float, float> Placement() const {
        // Corner 0 is the bottom left and corner 1 the top left, so their difference in y is the
        // height.
        const auto p = RectOf(*parent).GetWorldCorners();
        const auto c = RectOf(*contentObject).GetWorldCorners();
        return {c[0].y - p[0].y, c[1].y - c[0].y};
    }
};

// The screen is 2340 high with a safe area from 100 to 2250, which leaves 90 at the top. The
// heights are 2150 with both insets, 2250 down to the bottom edge, 2240 up to the top edge and
// 2340 for the whole parent. The reported safe area sizes stay 100 and 90 whatever is ignored.
TEST_F(SafeAreaTest, PlacesTheContentOverTheSafeAreaOrToTheIgnoredEdges) {
    struct Case {
        bool ignoreTop, ignoreBottom;
        float inset, height;
    } cases[] = {
        {false, false, 100, 2150},
        {false, true, 0, 2250},
        {true, false, 100, 2240},
        {true, true, 0, 2340},
    };
    Engine::DeviceProfile tall{"tall-phone",
                               1080,
                               2340,
                               400,
                               Engine::Rect{0, 100, 1080, 2150},
                               Engine::ScreenOrientation::Portrait,
                               "Tall",
                               Engine::DeviceKind::Phone};
    UseScreen(tall);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ignoreTop) + std::to_string(c.ignoreBottom));
        Step();
        Build(c.ignoreTop, c.ignoreBottom);
        Step();
        ASSERT_TRUE(content->IsApplied());
        EXPECT_FLOAT_EQ(content->BottomSafeAreaSize(), 100);
        EXPECT_FLOAT_EQ(content->TopSafeAreaSize(), 90);
        const auto [inset, height] = Placement();
        EXPECT_FLOAT_EQ(inset, c.inset);
        EXPECT_FLOAT_EQ(height, c.height);
        // Removes the content together with its parent, so the next case has only its own under
        // the canvas.
        Engine::DestroyImmediate(*parent);
    }
}

TEST_F(SafeAreaTest, KeepsTheContentInsideTheSafeAreaAcrossRotationsOnEveryDevice) {
    const auto turned = [](Engine::ScreenOrientation o) {
        return o == Engine::ScreenOrientation::Portrait ? Engine::ScreenOrientation::LandscapeLeft
                                                        : Engine::ScreenOrientation::Portrait;
    };
    for (const auto& profile : Engine::DeviceProfiles()) {
        SCOPED_TRACE(profile.name);
        UseScreen(profile);
        Step();
        Build();
        // Counts the applied events. Only Start's apply may have run after the first frame, since
        // it recorded the screen that LateUpdate then compares.
        int applied = 0;
        const auto onApplied = content->Applied().Subscribe([&] { ++applied; });
        Step();
        auto expectInSafeArea = [&](const char* when) {
            SCOPED_TRACE(when);
            const Engine::Rect safe = Engine::Screen::SafeArea();
            const auto [inset, height] = Placement();
            EXPECT_FLOAT_EQ(inset, safe.y);
            EXPECT_FLOAT_EQ(height, safe.height);
            EXPECT_FLOAT_EQ(content->TopSafeAreaSize(), Engine::Screen::Height() - safe.y - safe.height);
        };
        expectInSafeArea("at start");
        ASSERT_EQ(applied, 1);

        for (int turn = 0; turn < 2; ++turn) {
            // The screen turns before the content is told, since the delayed Apply reads the
            // screen's width and height to order the sides.
            Engine::Screen::SetOrientation(turned(Engine::Screen::Orientation()));
            content->OnRotate(Engine::Screen::Width() > Engine::Screen::Height() ? QuillScreenOrientation::Landscape
                                                                                 : QuillScreenOrientation::Portrait);
            // One frame would do for the apply that OnRotate asks for; the others leave time for
            // the one LateUpdate asks for when it sees the new width or safe area.
            for (int frame = 0; frame < 4; ++frame) Step();
            expectInSafeArea(turn == 0 ? "turned" : "turned back");
        }
        Engine::DestroyImmediate(*parent);
    }
}

// The three calls meet the retry count at 0, 1 and 2, and only the last passes. Manual mode keeps
// Start from using up a try, and no frame passes between the calls, so no delayed apply can add
// one.
TEST_F(SafeAreaTest, ASquareParentIsRetriedTwiceThenAccepted) {
    Engine::DeviceProfile square{"square",
                                 600,
                                 600,
                                 160,
                                 Engine::Rect{0, 50, 600, 500},
                                 Engine::ScreenOrientation::Portrait,
                                 "Square",
                                 Engine::DeviceKind::Tablet};
    UseScreen(square);
    Step();
    Build(false, false, true);
    Step();
    content->Apply();
    EXPECT_FALSE(content->IsApplied());
    content->Apply();
    EXPECT_FALSE(content->IsApplied());
    content->Apply();
    EXPECT_TRUE(content->IsApplied());
    EXPECT_EQ(Placement(), (std::pair<float, float>{50, 500}));
}

TEST_F(SafeAreaTest, ARotationToTheCurrentOrientationChangesNothing) {
    UseScreen(*Engine::FindDeviceProfile("tablet-portrait"));
    Step();
    Build();
    Step();
    // The stored orientation starts as Nothing, so this first call is a real change: it swaps the
    // sides, and the apply a frame later orders them for the screen again. Only the second call
    // below is a repeat, which returns before the swap.
    content->OnRotate(QuillScreenOrientation::Portrait);
    Step();
    const auto rect = content->InitialRect();
    const auto placement = Placement();
    content->OnRotate(QuillScreenOrientation::Portrait);
    Step();
    Step();
    EXPECT_EQ(content->InitialRect(), rect);
    EXPECT_EQ(Placement(), placement);
}

TEST_F(SafeAreaTest, AChangedSafeAreaIsAppliedTheFrameAfterItIsSeen) {
    Engine::DeviceProfile phone = *Engine::FindDeviceProfile("phone-portrait");
    UseScreen(phone);
    Step();
    Build();
    Step();
    // The change is made on a copy of the profile, with the same screen width, so only the safe
    // area can set off the new apply.
    phone.safeArea = Engine::Rect{0, 80, 540, 1000};
    UseScreen(phone);
    Step();  // seen after the frame's updates
    EXPECT_NE(Placement().first, 80);
    Step();
    EXPECT_EQ(Placement(), (std::pair<float, float>{80, 1000}));
    // The flag is set only on the path from LateUpdate, and only for a device that is not a
    // tablet.
    EXPECT_TRUE(content->ForceReInit());
}

}  // namespace
}  // namespace Harrowdeck::Utils::UI
