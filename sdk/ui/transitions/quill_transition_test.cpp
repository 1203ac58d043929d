/*
 * Checks sliding, fading, empty and modal transitions on a 400 x 300 screen whose time the tests
 * advance themselves. Most tests start a transition, check the state it sets at once, step to a
 * point inside the 0.3 s movement, then step past its end and check the resting state. `done`
 * counts completions, so it also shows that a callback ran exactly once. Time scale and device
 * profile are global, and the fixtures put them back after each test.
 */
#include "sdk/ui/transitions/quill_transition.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/transitions/modal_window_transition.h"

namespace Quillfern::UI {
namespace {

using Engine::Vector2;
using Engine::UI::Testing::UiFixture;

// Two plain windows on one canvas. `screen` must stay declared before them, as their initialisers
// use its canvas, and "Old" is made first so that it starts behind "New".
class TransitionTest : public ::testing::Test {
protected:
    UiFixture screen{400, 300};
    std::shared_ptr<Engine::GameObject> oldWindow = Window("Old");
    std::shared_ptr<Engine::GameObject> newWindow = Window("New");
    int done = 0;
    // The callback refers to the fixture, so it can be handed to transitions that finish later in
    // the test.
    Callback Done() {
        return [this] { ++done; };
    }

    std::shared_ptr<Engine::GameObject> Window(const std::string& name) {
        return UiFixture::MakeRect(name, *screen.canvasObject, {0, 0}, {400, 300});
    }
    static Engine::UI::RectTransform& Rect(Engine::GameObject& o) { return UiFixture::RectOf(o); }
    // Steps of 1/60 s, `seconds` long.
    void Run(float seconds) { screen.pump.StepFor(seconds); }

    // One test sets the scale to 0; without this the tests after it would run with game time
    // stopped.
    void TearDown() override { Engine::Time::SetTimeScale(1); }
};

TEST_F(TransitionTest, SlidesStartAndEndOneContentSizeAwayInTheirDirectionOnUnscaledTime) {
    struct Case {
        QuillTransitionDirection direction;
        Vector2 offset;  // where forward starts and back ends mirrored
    };
    // Offsets follow from the 400 x 300 windows. The value 9 is no enumerator and covers the
    // fallback: no displacement, but the same timing.
    const Case cases[] = {
        {QuillTransitionDirection::FromLeftToRight, {-400, 0}}, {QuillTransitionDirection::FromRightToLeft, {400, 0}},
        {QuillTransitionDirection::UpToDown, {0, 300}},         {QuillTransitionDirection::DownToUp, {0, -300}},
        {static_cast<QuillTransitionDirection>(9), {0, 0}},
    };
    Engine::Time::SetTimeScale(0);  // the game paused: transitions still run
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        done = 0;
        // The transition is a temporary that is gone after this statement, so the slide must
        // finish without it.
        QuillTransition(QuillTransitionType::Forward, c.direction).Transition(oldWindow.get(), newWindow.get(), Done());
        EXPECT_EQ(Rect(*newWindow).AnchoredPosition(), c.offset);
        // 0.25 s is still inside the 0.3 s slide, and the further 0.1 s takes it to 0.35 s, past
        // the end.
        Run(0.25f);
        EXPECT_EQ(done, 0);
        Run(0.1f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Rect(*newWindow).AnchoredPosition(), (Vector2{0, 0}));

        Vector2 atComplete{};
        // The position is sampled inside the callback because the reset follows immediately; after
        // Run it would read {0, 0}. FromLeftToRight has offset -400, so the sample should be 400.
        QuillTransition(QuillTransitionType::Back, c.direction).Transition(oldWindow.get(), newWindow.get(), [&] {
            ++done;
            atComplete = Rect(*oldWindow).AnchoredPosition();
        });
        EXPECT_EQ(oldWindow->GetTransform().GetSiblingIndex(), 1u);  // drawn in front
        Run(0.35f);
        EXPECT_EQ(done, 2);
        EXPECT_NEAR(atComplete.x, -c.offset.x, 1e-3);
        EXPECT_NEAR(atComplete.y, -c.offset.y, 1e-3);
        EXPECT_EQ(Rect(*oldWindow).AnchoredPosition(), (Vector2{0, 0}));  // snapped back after the callback
    }
    // The value 2 is accepted by the constructor and rejected by Transition.
    EXPECT_THROW(QuillTransition(static_cast<QuillTransitionType>(2), QuillTransitionDirection::DownToUp)
                     .Transition(oldWindow.get(), newWindow.get(), Done()),
                 std::out_of_range);
}

TEST_F(TransitionTest, TheFadingSlideDarkensTheCoveredWindowAndBrightensTheUncoveredOne) {
    auto content = UiFixture::MakeRect("Content", *oldWindow, {0, 0}, {400, 200});
    auto blackoutObject = UiFixture::MakeRect("Blackout", *oldWindow, {0, 0}, {400, 300});
    auto blackout = blackoutObject->AddComponent<Engine::UI::Image>();
    // The alpha of 0.6 is the level the fade has to reach and later restore, not full black.
    blackout->SetColor({0, 0, 0, 0.6f});
    blackoutObject->SetActive(false);
    auto behaviour = oldWindow->AddComponent<TransitionWindowBehaviour>();
    // Raw pointers into objects that this test's shared pointers keep alive.
    behaviour->_contentRect = &Rect(*content);
    behaviour->_contentBlackout = blackout.get();

    // Forward over the old window: its blackout fades in to its own alpha and hides at the end.
    QuillTransitionWithFading(QuillTransitionType::Forward, QuillTransitionDirection::FromRightToLeft)
        .Transition(oldWindow.get(), newWindow.get(), Done());
    // Both hold before any time has passed: the fade switches the blackout on and clears its alpha
    // within the call.
    EXPECT_TRUE(blackoutObject->ActiveSelf());
    EXPECT_EQ(blackout->GetColor().a, 0);
    // Halfway through, the alpha must have left 0; the loose bound avoids depending on the exact
    // curve.
    Run(0.15f);
    EXPECT_GT(blackout->GetColor().a, 0.1f);
    Run(0.2f);
    EXPECT_EQ(done, 1);
    // Hidden but back at 0.6, so the colour alone does not tell whether the blackout is visible.
    EXPECT_FALSE(blackoutObject->ActiveSelf());
    EXPECT_NEAR(blackout->GetColor().a, 0.6f, 1e-4);

    // Back to the old window: only the old window's content moves, the blackout fades out from its alpha.
    QuillTransitionWithFading(QuillTransitionType::Back, QuillTransitionDirection::UpToDown)
        .Transition(newWindow.get(), oldWindow.get(), Done());
    // The windows are swapped in this call: "New" leaves and "Old" is uncovered. A Back fade
    // starts from the full 0.6 instead of 0.
    EXPECT_NEAR(blackout->GetColor().a, 0.6f, 1e-4);
    Run(0.35f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(blackoutObject->ActiveSelf());
    EXPECT_NEAR(blackout->GetColor().a, 0.6f, 1e-4);  // restored for the next fade
    EXPECT_THROW(
        behaviour->PlayContentBlackoutFade(static_cast<QuillTransitionType>(5), 0.3f, AnimationUtils::DefaultCurve()),
        std::out_of_range);
}

TEST_F(TransitionTest, AnEmptyTransitionCompletesAtOnce) {
    // No time is stepped here, so the count shows that the callback ran inside the call.
    EmptyTransition().Transition(oldWindow.get(), newWindow.get(), Done());
    EXPECT_EQ(done, 1);
}

// A modal window: a sheet of 400 x 200 with its backdrop and blackouts.
struct Modal {
    std::shared_ptr<Engine::GameObject> window, sheet, backdrop, full, content;
    std::shared_ptr<ModalWindowBehaviour> behaviour;
    std::shared_ptr<Engine::UI::CanvasGroup> fullGroup, contentGroup;
    std::shared_ptr<Engine::UI::Image> backdropImage;
};

class ModalTransitionTest : public TransitionTest {
protected:
    // Builds the window with its sheet resting at y -50; tests that measure vertical movement
    // first set it to 0. Backdrop and blackouts start invisible. `_mask` and `_maskGraphic` stay
    // null, so SetMask has no effect until a test assigns one.
    Modal MakeModal(const std::string& name) {
        Modal m;
        m.window = Window(name);
        m.backdrop = UiFixture::MakeRect("Backdrop", *m.window, {0, 0}, {400, 300});
        m.backdropImage = m.backdrop->AddComponent<Engine::UI::Image>();
        m.backdropImage->SetColor({0, 0, 0, 0.5f});
        m.backdrop->SetActive(false);
        m.sheet = UiFixture::MakeRect("Sheet", *m.window, {0, -50}, {400, 200});
        m.content = UiFixture::MakeRect("ContentBlackout", *m.sheet, {0, 0}, {400, 200});
        m.contentGroup = m.content->AddComponent<Engine::UI::CanvasGroup>();
        m.contentGroup->alpha = 0;
        m.full = UiFixture::MakeRect("FullBlackout", *m.window, {0, 0}, {400, 300});
        m.fullGroup = m.full->AddComponent<Engine::UI::CanvasGroup>();
        m.fullGroup->alpha = 0;
        m.behaviour = m.window->AddComponent<ModalWindowBehaviour>();
        m.behaviour->_contentRect = &Rect(*m.sheet);
        m.behaviour->_background = m.backdropImage.get();
        m.behaviour->_modalFullBlackoutCanvasGroup = m.fullGroup.get();
        m.behaviour->_modalContentBlackoutCanvasGroup = m.contentGroup.get();
        return m;
    }
    void SetDevice(const char* profile) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        // Reset follows the profile change so that IsTablet, which decides whether the backdrop
        // stays, answers for the new device.
        Core::ScreenUtils::Reset();
    }
    void TearDown() override {
        // The profile is put back before the base restores the time scale, so later tests begin on
        // a phone.
        SetDevice("phone-portrait");
        TransitionTest::TearDown();
    }
};

// Runs the same transition on both devices. The window below has no modal component, which is the
// case where the new modal's own backdrop fades in.
TEST_F(ModalTransitionTest, ANewModalOverAPlainWindowRisesAndItsBackdropStaysOnlyOnTablets) {
    for (const auto& [profile, staysVisible] : {std::pair{"phone-portrait", false}, {"tablet-portrait", true}}) {
        SCOPED_TRACE(profile);
        SetDevice(profile);
        screen.pump.Step();
        auto modal = MakeModal("Modal");
        done = 0;
        Rect(*modal.sheet).SetAnchoredPosition({0, 0});
        ModalWindowTransition(QuillTransitionType::Forward, ModalOpenType::New)
            .Transition(oldWindow.get(), modal.window.get(), Done());
        // The distance is the 300 of the old window, not the 200 of the sheet.
        EXPECT_EQ(Rect(*modal.sheet).AnchoredPosition(), (Vector2{0, -300}));  // one old-window height below
        EXPECT_TRUE(modal.backdrop->ActiveSelf());
        EXPECT_EQ(modal.backdropImage->GetColor().a, 0);
        Run(0.35f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Rect(*modal.sheet).AnchoredPosition(), (Vector2{0, 0}));
        // The alpha ends at its own 0.5 on both devices; on the phone the object is inactive all
        // the same.
        EXPECT_NEAR(modal.backdropImage->GetColor().a, 0.5f, 1e-4);
        EXPECT_EQ(modal.backdrop->ActiveSelf(), staysVisible);
    }
}

TEST_F(ModalTransitionTest, AModalOverAModalShrinksAndDarkensTheOneBelowAndBackRestoresIt) {
    auto below = MakeModal("Below");
    auto top = MakeModal("Top");
    Rect(*top.sheet).SetAnchoredPosition({0, 0});
    // The lift is added to the sheet's current y, so starting from 0 makes the expected value
    // below exact.
    Rect(*below.sheet).SetAnchoredPosition({0, 0});
    ModalWindowTransition(QuillTransitionType::Forward, ModalOpenType::New)
        .Transition(below.window.get(), top.window.get(), Done());
    // 0.14 s is just short of the delay. The next 0.2 s brings the total to 0.34 s, past both the
    // 0.15 s delay and the 0.15 s fade.
    Run(0.14f);
    EXPECT_EQ(below.fullGroup->alpha, 0);  // the darkening waits 0.15 s
    Run(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(Rect(*below.sheet).LocalScale().x, 0.95f, 1e-5);
    // 12.631579 is 12 / 0.95, and 0.025 * 200 = 5 is half the height lost by scaling to 0.95:
    // 17.631579 in all.
    EXPECT_NEAR(Rect(*below.sheet).AnchoredPosition().y, 12.631579f + 0.025f * 200, 1e-3);
    EXPECT_NEAR(below.fullGroup->alpha, 1, 1e-5);

    ModalWindowTransition(QuillTransitionType::Back, ModalOpenType::New)
        .Transition(top.window.get(), below.window.get(), Done());
    EXPECT_TRUE(below.backdrop->ActiveSelf());
    // At 0.16 s the blackout is already gone while the sheets are still moving; the next 0.2 s
    // finishes them.
    Run(0.16f);
    EXPECT_NEAR(below.fullGroup->alpha, 0, 1e-5);  // removed in 0.15 s
    Run(0.2f);
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(Rect(*below.sheet).LocalScale().x, 1, 1e-5);
    EXPECT_NEAR(Rect(*below.sheet).AnchoredPosition().y, 0, 1e-4);
    EXPECT_EQ(Rect(*top.sheet).AnchoredPosition(), (Vector2{0, 0}));  // reset after sinking away
}

TEST_F(ModalTransitionTest, AChangeSlidesTheFollowUpInFromTheRightBehindAMaskAndBackTakesItOut) {
    auto first = MakeModal("First");
    auto second = MakeModal("Second");
    auto maskGraphic = second.sheet->AddComponent<Engine::UI::Image>();
    // Just the graphic is assigned, which also covers a window that has no Mask.
    second.behaviour->_maskGraphic = maskGraphic.get();
    ModalWindowTransition(QuillTransitionType::Forward, ModalOpenType::Change)
        .Transition(first.window.get(), second.window.get(), Done());
    // x is the sheet's own width, and y goes from the resting -50 to 0 as the start position is
    // set.
    EXPECT_EQ(Rect(*second.sheet).AnchoredPosition(), (Vector2{400, 0}));
    EXPECT_TRUE(maskGraphic->Enabled());
    Run(0.15f);
    // The sheet being covered darkens during the slide, so this has to be read before the end,
    // where the alpha is cleared.
    EXPECT_GT(first.contentGroup->alpha, 0.1f);
    Run(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(maskGraphic->Enabled());
    EXPECT_EQ(first.contentGroup->alpha, 0);  // reset once the sheet is covered
    // The backdrops have changed places by the time the slide is over.
    EXPECT_FALSE(first.backdrop->ActiveSelf());
    EXPECT_TRUE(second.backdrop->ActiveSelf());

    Vector2 atComplete{};
    // This callback records the position instead of counting, since the sheet returns to {0, 0}
    // right after it.
    ModalWindowTransition(QuillTransitionType::Back, ModalOpenType::Change)
        .Transition(second.window.get(), first.window.get(),
                    [&] { atComplete = Rect(*second.sheet).AnchoredPosition(); });
    // On the way back the first window's backdrop is on from the start, before any step.
    EXPECT_TRUE(first.backdrop->ActiveSelf());
    Run(0.35f);
    EXPECT_NEAR(atComplete.x, 400, 1e-3);
    EXPECT_EQ(Rect(*second.sheet).AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_FALSE(maskGraphic->Enabled());
}

TEST_F(ModalTransitionTest, AHiddenModalReturnsToFullScaleWithoutBlackout) {
    auto modal = MakeModal("Modal");
    // Sets by hand the scale and blackout a covered modal would have; deactivating the window then
    // has to clear them through OnDisable, with no time stepped.
    Rect(*modal.sheet).SetLocalScale({0.95f, 0.95f, 1});
    modal.fullGroup->alpha = 1;
    modal.window->SetActive(false);
    EXPECT_EQ(Rect(*modal.sheet).LocalScale().x, 1);
    EXPECT_EQ(modal.fullGroup->alpha, 0);
    // A wrong type is rejected before the alpha is touched.
    EXPECT_THROW(modal.behaviour->PlayModalFullBlackout(static_cast<QuillTransitionType>(3), 0.1f,
                                                        AnimationUtils::DefaultCurve()),
                 std::out_of_range);
}

}  // namespace
}  // namespace Quillfern::UI
