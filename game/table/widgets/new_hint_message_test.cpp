/*
 * Runs the caption through simulated frames of 1/60 s and reads back its height, colours, active
 * flag and state. The check times follow from the default timings: 5 s delay, 0.3 s rise, 0.5 s
 * pause and 0.5 s sink. Changing a default therefore means moving the times in these tests. RunTo
 * counts from the start of the test, not from the latest call on the caption.
 */
#include "game/table/widgets/new_hint_message.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Widgets {
namespace {

using Engine::UI::Testing::UiFixture;
using State = NewHintMessage::State;

// The caption at rest 100 units above the centre, with its backdrop and text.
struct HintMessageTest : ::testing::Test, UiFixture {
    // The anchored y of 100 becomes the rest place, so the shown place is 108.
    std::shared_ptr<Engine::GameObject> root = MakeRect("Hint", *canvasObject, {0, 100}, {300, 40});
    std::shared_ptr<NewHintMessage> message = root->AddComponent<NewHintMessage>();
    Engine::UI::Image* background =
        MakeTarget<Engine::UI::Image>("Backdrop", *root, {0, 0}, {300, 40})->GetComponent<Engine::UI::Image>().get();
    Engine::UI::Text* text =
        MakeTarget<Engine::UI::Text>("Text", *root, {0, 0}, {280, 30})->GetComponent<Engine::UI::Text>().get();
    double now = 0;

    HintMessageTest() {
        // The backdrop is neither black nor at alpha 0.6, so a check can tell the recorded colour
        // from the fixed look of ShowInstant.
        background->SetColor({0.1f, 0.2f, 0.3f, 1});
        text->SetColor({1, 0.9f, 0.8f, 1});
        message->_background = background;
        message->_text = text;
    }
    // Runs frames until `seconds` since the test's start.
    void RunTo(double seconds) {
        // Adding 1/60 repeatedly leaves rounding errors; the tolerance prevents an extra frame
        // when the sum ends a hair below the target. A target already passed runs no frame.
        while (now + 1e-9 < seconds) {
            Step();
            now += 1.0 / 60;
        }
    }
    float Y() const { return RectOf(*root).AnchoredPosition().y; }
    bool Active() const { return root->ActiveSelf(); }
};

// The rise spans 5 to 5.3 s, the pause lasts until 5.8 s and the sink until 6.3 s; the checks fall
// inside each span or just outside it.
TEST_F(HintMessageTest, AutoHidingCaptionRisesAfterTheDelayThenSinksAndHides) {
    message->ShowMessage("hint_open_new_card", true);
    EXPECT_EQ(message->CurrentState(), State::Showing);
    EXPECT_TRUE(Active());
    EXPECT_EQ(message->Message(), "hint_open_new_card");
    EXPECT_FLOAT_EQ(text->GetColor().a, 0);
    EXPECT_FLOAT_EQ(background->GetColor().a, 0);

    RunTo(4.95);
    EXPECT_FLOAT_EQ(Y(), 100);
    RunTo(5.15);
    EXPECT_GT(Y(), 100);
    EXPECT_LT(Y(), 108);
    RunTo(5.4);
    EXPECT_FLOAT_EQ(Y(), 108);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1);
    EXPECT_FLOAT_EQ(background->GetColor().a, 0.6f);
    EXPECT_EQ(message->CurrentState(), State::Showing);  // the pause before hiding is part of the show
    RunTo(5.75);
    EXPECT_FLOAT_EQ(Y(), 108);
    RunTo(6.0);
    EXPECT_EQ(message->CurrentState(), State::Hiding);
    EXPECT_LT(Y(), 108);
    EXPECT_TRUE(Active());
    RunTo(6.35);
    EXPECT_FALSE(Active());
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_EQ(message->CurrentState(), State::None);
    // The backdrop keeps the colour it had at initialisation for the next show.
    message->ShowMessage("again", false);
    // The second show starts at about 6.35 s and needs 5.3 s, so it is finished by 11.65 s.
    RunTo(12);
    EXPECT_EQ(background->GetColor(), (Engine::Color{0.1f, 0.2f, 0.3f, 0.6f}));
}

TEST_F(HintMessageTest, CaptionWithoutAutoHideStaysShownEightUnitsUp) {
    message->ShowMessage("hint_move_x_of_y", false);
    // The show completes at 5.3 s and nothing follows it, so by now the state is back at None with
    // the caption still up.
    RunTo(8);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Y(), 108);
    EXPECT_EQ(message->CurrentState(), State::None);
    EXPECT_EQ(message->StartPosition(), (Engine::Vector2{0, 100}));
    EXPECT_EQ(message->EndPosition(), (Engine::Vector2{0, 108}));

    bool completed = false;
    message->Hide([&] { completed = true; });
    EXPECT_EQ(message->CurrentState(), State::Hiding);
    // The hide began at 8 s and takes 0.5 s.
    RunTo(8.6);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Active());
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(HintMessageTest, ASecondShowRestartsWithTheFullDelayAndOnlyItsText) {
    message->ShowMessage("first", true);
    RunTo(5.2);  // half way up
    // Restarted at 5.2 s, the rise now spans 10.2 to 10.5 s and the sink 11 to 11.5 s. Had the
    // first sequence survived, the caption would have moved before 10.1 s.
    message->ShowMessage("second", true);
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0);
    RunTo(10.1);
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_EQ(message->Message(), "second");
    RunTo(10.6);
    EXPECT_FLOAT_EQ(Y(), 108);
    RunTo(11.6);
    EXPECT_FALSE(Active());
}

TEST_F(HintMessageTest, HidingAHiddenCaptionDoesNothingAndInstantFormsKeepTheState) {
    bool completed = false;
    // Init deactivates the caption, which makes it hidden for the Hide call below.
    message->Init();
    message->Hide([&] { completed = true; });
    RunTo(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(message->CurrentState(), State::None);

    message->ShowInstant("shown at once");
    EXPECT_TRUE(Active());
    EXPECT_EQ(background->GetColor(), (Engine::Color{0, 0, 0, 0.6f}));
    EXPECT_EQ(text->GetColor(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(message->CurrentState(), State::None);

    // This show starts at 1 s and would be up at 6.3 s. It is killed at 3 s, still inside its
    // delay, so the height at 7 s is the rest height.
    message->ShowMessage("shown", false);
    RunTo(3);
    message->HideInstant();
    EXPECT_FALSE(Active());
    EXPECT_EQ(message->CurrentState(), State::Showing);
    RunTo(7);  // the killed show does not finish
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(HintMessageTest, SettingTheStateToNonePutsTheCaptionAtTheEndOfItsMove) {
    message->ShowMessage("x", false);
    // The caption jumps to 108 although the rise has not begun. The show itself is not killed, and
    // it has ended by the time Hide is called at 6 s.
    message->SetCurrentState(State::None);
    EXPECT_FLOAT_EQ(Y(), 108);
    RunTo(6);
    message->Hide();
    RunTo(6.2);
    // At 6.2 s the sink is under way, so None from Hiding places the caption at rest at once.
    message->SetCurrentState(State::None);
    EXPECT_FLOAT_EQ(Y(), 100);
    // The state is already None, so this call returns without moving anything.
    message->SetCurrentState(State::None);
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(HintMessageTest, ACaptionUnderAnInactiveParentShowsWithoutErrorsOnceThePanelOpens) {
    std::vector<std::string> errors;
    pump.GetWorld().SetErrorHandler([&](std::exception_ptr, std::string_view where) { errors.emplace_back(where); });
    message->Init();
    // With the parent inactive, ShowMessage must take the branch that rebuilds the backdrop at
    // once, without starting a routine.
    canvasObject->SetActive(false);
    message->ShowMessage("while hidden", false);
    EXPECT_TRUE(errors.empty());
    // No frame has run yet, so the whole 5.3 s show fits before the check at 5.5 s.
    canvasObject->SetActive(true);
    RunTo(5.5);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Y(), 108);
    EXPECT_TRUE(errors.empty());
}

TEST_F(HintMessageTest, OwnCanvasDrawsTheCaptionAboveTheWindows) {
    message->ShowAboveUI();
    auto canvas = root->GetComponent<Engine::UI::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 1000);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    // The second call has to find the first canvas again; the count below would be 2 if it added
    // another.
    message->ShowAboveUI();
    EXPECT_EQ(root->GetComponents<Engine::UI::Canvas>().size(), 1u);
    message->RemoveCanvas();
    Step();
    EXPECT_FALSE(root->GetComponent<Engine::UI::Canvas>());
}

}  // namespace
}  // namespace Harrowdeck::Widgets
