/*
 * Tests the decoration and entrance classes on engine objects, stepping the frames by hand so that
 * tween timing can be checked. Components whose Awake or OnEnable needs filled fields are added to
 * an inactive object, which is switched on after the fields are set. The Layout struct stands for
 * the window, and the last test flies the picture copy of NHSWinScreenAnimation into its slot.
 */
#include "game/menus/win/win_screen_decor.h"

#include <gtest/gtest.h>

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "game/menus/win/nhs_win_screen_animation.h"
#include "game/menus/win/win_screen_layout.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::UI::Testing::UiFixture;
using Quillfern::UI::QuillScreenOrientation;

// Counts the reach tests without setting `shown`, so the test itself decides when the target
// counts as reached.
struct Layout final : IWinScreenLayout {
    float side = 210;
    int reachTests = 0;
    bool shown = false;
    [[nodiscard]] float GameViewHeight() const override { return side; }
    [[nodiscard]] Engine::Vector2 TargetShadowSize() const override { return {side, side}; }
    [[nodiscard]] bool IsTargetRectShown() const override { return shown; }
    void SetTargetRectShown() override { ++reachTests; }
};

struct WinScreenDecor : ::testing::Test, UiFixture {
    // Rounds to whole frames at 60 per second: 2.05 seconds become 123 steps.
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Step();
    }
};

// Checks the stagger, the skipping of an inactive row and the single completion. With the default
// timing the four running rows start at 0, 0.7, 1.4 and 2.1 seconds.
TEST_F(WinScreenDecor, TheRevealRunsTheActiveRowsOneAfterAnother) {
    auto root = MakeRect("Content", *canvasObject, {0, 0}, {300, 300});
    // Inactive until the node list is filled, because Awake walks that list to rebind its
    // pointers.
    root->SetActive(false);
    auto reveal = root->AddComponent<WinScreenScrollAnimation>();
    std::vector<std::shared_ptr<Engine::GameObject>> rows;
    for (int i = 0; i < 5; ++i) {
        auto row = MakeRect("Row" + std::to_string(i), *root, {0, 100.0f - i * 50}, {300, 40});
        auto group = row->AddComponent<Engine::UI::CanvasGroup>();
        reveal->_scrollNodes.push_back({&RectOf(*row), group.get()});
        rows.push_back(row);
    }
    // Switched off before Initialize, which is the moment the running rows are chosen.
    rows[2]->SetActive(false);
    root->SetActive(true);
    int completions = 0;
    reveal->OnComplete.Add([&] { ++completions; });

    Core::Data::WinScreenScrollAnimationConfig config;
    reveal->Initialize(config);
    ASSERT_EQ(reveal->NodesToRun(), 4u);
    EXPECT_FLOAT_EQ(RectOf(*rows[0]).AnchoredPosition().y, 100 + config.NodeOffset);
    EXPECT_FLOAT_EQ(rows[0]->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0);

    reveal->Play(false);
    // The fourth row to run (row 4) starts 3 x 0.7 s after the first.
    RunFor(2.05f);
    // At 2.05 seconds row 4 is still 0.05 short of its start, while row 3, started at 1.4, has had
    // its full 0.6.
    EXPECT_FLOAT_EQ(rows[4]->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0);
    EXPECT_GT(rows[3]->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0.9f);
    RunFor(0.2f);
    EXPECT_GT(rows[4]->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0);
    // Brings the clock to 3.25 seconds, past the last row's end at 2.7.
    RunFor(1);
    EXPECT_EQ(completions, 1);
    for (int i : {0, 1, 3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(RectOf(*rows[static_cast<std::size_t>(i)]).AnchoredPosition().y, 100.0f - i * 50);
        EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(i)]->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1);
    }
    EXPECT_FLOAT_EQ(rows[2]->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1) << "an inactive row is left alone";
}

// `instant` shortens the background and picture fades to nothing, but completion still has to wait
// for the half second of the overlay.
TEST_F(WinScreenDecor, AnInstantTransitionStillWaitsForTheOverlaysOwnFade) {
    auto window = MakeRect("Window", *canvasObject, {0, 0}, {400, 300});
    auto background = MakeTarget<Engine::UI::Image>("Background", *window, {0, 0}, {400, 300});
    auto picture = MakeRect("Picture", *window, {0, 0}, {100, 100});
    auto transition = window->AddComponent<WinScreenTransitionAnimation>();
    transition->_background = background->GetComponent<Engine::UI::Image>().get();
    transition->_gameViewFakeCanvasGroup = picture->AddComponent<Engine::UI::CanvasGroup>().get();
    transition->_winLayerCanvasGroup = window->AddComponent<Engine::UI::CanvasGroup>().get();
    // The overlay takes half a second to fade out.
    transition->FadeOutOverlay = [](std::function<void()> done) { Engine::Anim::DelayedCall(0.5f, std::move(done)); };
    transition->Init({});
    EXPECT_FLOAT_EQ(transition->_background->GetColor().a, 0);
    bool done = false;
    transition->Play(true, [&] { done = true; });
    // The background is already opaque at 0.3 seconds, while the overlay needs 0.2 more.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(transition->_background->GetColor().a, 1);
    EXPECT_FALSE(done);
    RunFor(0.4f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(transition->_gameViewFakeCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(transition->_winLayerCanvasGroup->alpha, 0) << "the fly-in brings the win layer in";
}

// Runs one spacing element through the four device cases and checks that its shadow is resized in
// the same call.
TEST_F(WinScreenDecor, SpacingsFollowTheDeviceAndTheDailyShadowFollowsItsSpacing) {
    auto gap = MakeRect("Gap", *canvasObject, {0, 0}, {10, 10});
    auto layout = gap->AddComponent<Engine::UI::LayoutElement>();
    auto spacing = gap->AddComponent<SpacingElement>();
    spacing->_layoutElement = layout.get();
    spacing->_phoneHeight = 40;
    spacing->_longPhoneHeight = 60;
    spacing->_portraitHeight = 80;
    spacing->_landscapeHeight = 50;
    spacing->_heightEqualWidth = true;
    auto shadowObject = MakeRect("Shadow", *canvasObject, {0, 0}, {10, 10});
    // OnEnable subscribes only if the spacing element is set, so the object stays off until both
    // fields are filled.
    shadowObject->SetActive(false);
    auto shadow = shadowObject->AddComponent<DailyWinScreenShadow>();
    shadow->_rectTransform = &RectOf(*shadowObject);
    shadow->_spacingElement = spacing.get();
    shadowObject->SetActive(true);

    // The first case sits exactly on the 0.56 limit, which belongs to the phone height.
    struct Case {
        float aspect;
        bool tablet;
        QuillScreenOrientation orientation;
        float height;
    } cases[] = {{0.56f, false, QuillScreenOrientation::Portrait, 40},
                 {0.5f, false, QuillScreenOrientation::Portrait, 60},
                 {0.75f, true, QuillScreenOrientation::Portrait, 80},
                 {1.33f, true, QuillScreenOrientation::Landscape, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        spacing->ApplyHeight(c.aspect, c.tablet, c.orientation);
        EXPECT_FLOAT_EQ(layout->PreferredHeight(), c.height);
        EXPECT_FLOAT_EQ(layout->PreferredWidth(), c.height);
        EXPECT_FLOAT_EQ(layout->FlexibleWidth(), 0);
        // No frame is stepped in between: a height of 40 gives a shadow of 47.8 at once.
        EXPECT_FLOAT_EQ(RectOf(*shadowObject).SizeDelta().x, c.height * DailyWinScreenShadow::SizeMultiplier);
    }
}

TEST_F(WinScreenDecor, TheShadowHalvesAndTheBorderInsetFollowThePicture) {
    Layout layout;
    auto root = MakeRect("Shadow", *canvasObject, {0, 0}, {10, 10});
    auto left = MakeRect("Left", *root, {0, 0}, {5, 30});
    auto right = MakeRect("Right", *root, {0, 0}, {5, 30});
    auto shadow = root->AddComponent<NHSShadow>();
    shadow->_root = &RectOf(*root);
    shadow->_left = &RectOf(*left);
    shadow->_right = &RectOf(*right);
    shadow->Init(layout);
    shadow->SetSize();
    EXPECT_NEAR(RectOf(*root).SizeDelta().x, 210 * 1.2286f, 1e-3);
    EXPECT_NEAR(RectOf(*root).SizeDelta().y, 210 * 1.2857f, 1e-3);
    EXPECT_NEAR(RectOf(*left).SizeDelta().x, 210 * 1.2286f / 2, 1e-3);
    // Only the width of a half follows the picture; its height of 30 must survive.
    EXPECT_FLOAT_EQ(RectOf(*left).SizeDelta().y, 30);
    EXPECT_NEAR(RectOf(*right).AnchoredPosition().x, -210 * 1.2286f / 2, 1e-3);

    auto frame = MakeRect("Border", *canvasObject, {0, 0}, {220, 220});
    auto picture = MakeRect("Picture", *frame, {0, 0}, {0, 0});
    // The anchors are stretched over the frame so that the offsets act as an inset: 220 - 2 x 10 =
    // 200.
    RectOf(*picture).SetAnchorMin({0, 0});
    RectOf(*picture).SetAnchorMax({1, 1});
    auto border = frame->AddComponent<GameViewBorder>();
    border->_gameView = &RectOf(*picture);
    border->SetSize();
    EXPECT_FLOAT_EQ(RectOf(*picture).GetRect().width, 200);

    auto drag = frame->AddComponent<WinScreenScrollDragHandler>();
    Engine::UI::PointerEventData data;
    // Ends a drag before Init, when there is no window to ask; it must pass without effect. Of the
    // three drags only the second one counts.
    drag->OnEndDrag(data);
    drag->Init(layout);
    drag->OnEndDrag(data);
    layout.shown = true;
    drag->OnEndDrag(data);
    EXPECT_EQ(layout.reachTests, 1);
}

}  // namespace
}  // namespace Harrowdeck::Menus

namespace Harrowdeck::Menus {
namespace {

// Follows the flight frame by frame, then checks the hand-over: the copy is hidden but has taken
// the slot's size and place, and the real picture and shadow are visible.
TEST_F(WinScreenDecor, ThePictureReachesItsSlotTwoSecondsAfterTheStartWithParticlesFromOnePointEight) {
    Layout layout;
    auto window = MakeRect("Window", *canvasObject, {0, 0}, {400, 300});
    auto slot = MakeRect("Slot", *window, {0, 80}, {210, 210});
    auto realShadow = MakeRect("RealShadow", *window, {0, 80}, {250, 250});
    auto fake = MakeRect("Fake", *window, {0, 0}, {120, 120});
    window->SetActive(false);
    auto fly = window->AddComponent<NHSWinScreenAnimation>();
    fly->_gameViewFake = &RectOf(*fake);
    fly->_canvasGroup = window->AddComponent<Engine::UI::CanvasGroup>().get();
    window->SetActive(true);
    fly->Init(nullptr, 300, {{200, 150}, {200, 150}}, layout, &RectOf(*slot), realShadow.get(), {});

    float firstParticle = -1, elapsed = 0;
    int finished = 0;
    fly->PlayParticle.Add([&] {
        // Keeps the time of the first particle request only. `elapsed` is raised after each step,
        // so the value lags by a frame, which the tolerance of 2.5 frames absorbs.
        if (firstParticle < 0) firstParticle = elapsed;
    });
    fly->Finished.Add([&] { ++finished; });
    fly->Play();
    // 150 frames are 2.5 seconds, enough for the two-second flight to end.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        elapsed += 1.0f / 60;
        if (frame == 90) {
            EXPECT_FALSE(slot->ActiveSelf()) << "the real picture hides while the copy flies";
        }
    }
    EXPECT_NEAR(firstParticle, 1.8f, 2.5f / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(slot->ActiveSelf());
    EXPECT_TRUE(realShadow->ActiveSelf());
    EXPECT_FALSE(fake->ActiveSelf());
    EXPECT_FLOAT_EQ(RectOf(*fake).GetRect().height, 210);
    EXPECT_NEAR(RectOf(*fake).Position().y, RectOf(*slot).Position().y, 1e-3);
    EXPECT_FLOAT_EQ(fly->_canvasGroup->alpha, 1);
}

}  // namespace
}  // namespace Harrowdeck::Menus
