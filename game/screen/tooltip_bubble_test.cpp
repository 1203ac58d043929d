// The tooltip bubble over the high-score bar's undo button, by injected taps
// on the app's table: its arrow points at the button's top edge while the
// bubble stays inside the screen, it pops up over the test clock, closes on a
// tap anywhere without keeping that tap from the table, and a show time closes
// it by itself.

#include <gtest/gtest.h>

#include <string>

#include "game/boosters/booster_count_providers.h"
#include "game/screen/testing/screen_app.h"
#include "game/screen/tooltip_game_screen.h"

namespace Harrowdeck::GameScreen {
namespace {

class TooltipBubble : public Testing::ScreenApp {
protected:
    // A high-score game with the counted bar (no coin shop), two moves played and one undone:
    // the next undo waits for a move and explains itself in the bubble.
    void OpenAfterAnUndo() {
        OpenIn(Core::GameMode::HighScore, [](GameScreenServices& s, GameScreenHooks&) { s.ShopEnabled = false; });
        Window().Services().UndoCount->SetUndoCount(3);
        // Two moves: with one undone the game still has a move, so the refusal is explained.
        PlayOneMove();
        PlayOneMove();
        const auto moves = Game().Moves.size();
        ASSERT_GT(moves, 0u);
        TapPart(BottomBarParts::Undo);
        ASSERT_EQ(Game().Moves.size(), moves - 1) << "the undo did not run";
    }
    TooltipGameScreen& Bubble() const { return *Window().Tooltip(); }
    Engine::UI::RectTransform& UndoButton() const { return *Part(BottomBarParts::Undo); }
    // The bubble's left and right edges and the screen's, in canvas world units.
    void ExpectInsideTheScreen() const {
        const auto bubble = Bubble()._bubble->GetWorldCorners();
        const auto screen = Window().GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
        EXPECT_GE(bubble[0].x, screen[0].x);
        EXPECT_LE(bubble[2].x, screen[2].x);
    }
};

TEST_F(TooltipBubble, TheArrowPointsAtTheUndoButtonAndTheBubbleStaysOnScreen) {
    struct Case {
        const char* profile;
        const char* shot;
    };
    for (const Case& c : {Case{"phone-portrait", "tooltip_undo_phone-portrait"},
                          Case{"tablet-landscape", "tooltip_undo_tablet-landscape"}}) {
        SCOPED_TRACE(c.profile);
        OnDevice(c.profile);
        OpenAfterAnUndo();
        if (HasFatalFailure()) return;
        TapPart(BottomBarParts::Undo);
        ASSERT_TRUE(Bubble().IsShown());
        EXPECT_EQ(Bubble().Text(), Text("undo_description"));
        // It pops up over 0.3 s from nothing.
        pump.StepFor(0.5f);
        ASSERT_NE(Bubble()._arrow, nullptr);
        EXPECT_FLOAT_EQ(Bubble()._arrow->LocalScale().x, 1);
        const auto undo = UndoButton().GetWorldCorners();
        const Engine::Vector3 tip = Bubble().TipPosition();
        EXPECT_NEAR(tip.x, (undo[1].x + undo[2].x) / 2, 0.5f);
        EXPECT_NEAR(tip.y, undo[1].y, 0.5f);
        // The bubble sits above the tip, inside the screen's sides.
        EXPECT_GT(Bubble()._bubble->GetWorldCorners()[0].y, tip.y);
        ExpectInsideTheScreen();
        Shoot(c.shot);
        // A tap anywhere closes it; it scales away and the bubble goes back over the tip.
        TapScreen({Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f});
        EXPECT_FALSE(Bubble().IsShown());
        pump.StepFor(0.5f);
        EXPECT_FALSE(Bubble().GetGameObject().ActiveSelf());
        EXPECT_EQ(Bubble()._bubble->AnchoredPosition().x, 0);
    }
}

// The undo bubble up after an undo never takes a tap meant for the table: a click on a card (press and
// release in one frame, as a mouse gives them) plays the card and closes the bubble.
TEST_F(TooltipBubble, AClickOnTheTableUnderTheBubblePlaysTheCardAndClosesIt) {
    OpenAfterAnUndo();
    if (HasFatalFailure()) return;
    TapPart(BottomBarParts::Undo);
    pump.StepFor(0.5f);
    ASSERT_TRUE(Bubble().IsShown());
    auto& controller = *Scene()->CoreGameController();
    const Core::Card* card = nullptr;
    for (Core::ICardsColumn* column : Game().Tableaux()) {
        Core::Card* top = column->TopCard();
        if (top == nullptr || !top->IsOpened() || !controller.CanTakeCard(top)) continue;
        auto move = column->GetMove(top);
        if (move && controller.FindTarget(*move) != nullptr) card = top;
    }
    ASSERT_NE(card, nullptr) << "the deal has a card to play";
    const int from = card->ParentId();
    const auto moves = Game().Moves.size();
    ClickScreen(ToScreen(Table().Table().ColumnViewOf(from)->GetCardPosition(*card)));
    EXPECT_FALSE(Bubble().IsShown()) << "the press closed the bubble";
    Settle();
    EXPECT_EQ(Game().Moves.size(), moves + 1) << "the click played the card";
    EXPECT_NE(card->ParentId(), from);
}

TEST_F(TooltipBubble, ABubbleNearTheEdgeMovesInWhileTheArrowStaysOnItsSpot) {
    OpenIn(Core::GameMode::Random);
    const auto screen = Window().GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    for (float x : {screen[0].x + 4, screen[2].x - 4}) {
        SCOPED_TRACE(x);
        const Engine::Vector3 spot{x, (screen[0].y + screen[1].y) / 2, 0};
        Window().ShowTooltipAtPositionWithShowTime(spot, "undo_description", 3, false);
        pump.StepFor(0.4f);
        EXPECT_NEAR(Bubble().TipPosition().x, x, 0.5f);
        ExpectInsideTheScreen();
        // Gone by itself 3 s after it has popped up, not before.
        pump.StepFor(2.7f);
        EXPECT_TRUE(Bubble().IsShown());
        pump.StepFor(0.4f);
        EXPECT_FALSE(Bubble().IsShown());
        pump.StepFor(0.4f);
    }
}

// A show time set once stays for the undo bubble's later shows; a bubble shown at a part points at its
// middle and takes no closing tap; the bubble alone shows again with the text it had.
TEST_F(TooltipBubble, TheShowTimeStaysAndABubbleAtAPartIsNotClosedByATap) {
    OpenIn(Core::GameMode::Random);
    const auto screen = Window().GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    const Engine::Vector3 middle{(screen[0].x + screen[2].x) / 2, (screen[0].y + screen[1].y) / 2, 0};
    Window().ShowTooltipAtPositionWithShowTime(middle, "undo_description", 1, false);
    pump.StepFor(1.6f);
    ASSERT_FALSE(Bubble().IsShown());
    // The undo forms keep that show time: gone by themselves again.
    Window().ShowUndoTooltipAtPosition(middle, "undo_description", false);
    pump.StepFor(0.4f);
    EXPECT_TRUE(Bubble().IsShown());
    pump.StepFor(1.2f);
    EXPECT_FALSE(Bubble().IsShown());
    Window().ShowUndoTooltip("undo_description", true);
    EXPECT_TRUE(Bubble().IsShown());
    EXPECT_EQ(Bubble().Text(), Text("undo_description"));
    pump.StepFor(1.6f);
    EXPECT_FALSE(Bubble().IsShown());
    Window().ShowUndoBubble(false);
    pump.StepFor(0.4f);
    EXPECT_TRUE(Bubble().IsShown());
    EXPECT_EQ(Bubble().Text(), Text("undo_description"));
    pump.StepFor(1.6f);

    // At the hint button: the tip on the button's middle, a tap on the screen leaves it.
    auto& hint = *Part(BottomBarParts::Hint);
    Window().ShowTooltipAtParent(hint, "undo_description");
    pump.StepFor(0.5f);
    EXPECT_TRUE(Bubble().IsShown());
    EXPECT_FALSE(Bubble().CloseButtonInteractable());
    const Engine::Vector2 at = CentreOf(hint);
    EXPECT_NEAR(Bubble().TipPosition().x, at.x, 0.5f);
    EXPECT_NEAR(Bubble().TipPosition().y, at.y, 0.5f);
    ExpectInsideTheScreen();
    Shoot("tooltip_at_part_phone-portrait");
    TapScreen({Engine::Screen::Width() / 2.0f, Engine::Screen::Height() * 0.6f});
    pump.StepFor(0.5f);
    EXPECT_TRUE(Bubble().IsShown());
    Bubble().ReturnToInitialParent();
    EXPECT_EQ(Bubble()._arrow->Parent(), &Bubble().GetTransform());
}

// The tap catcher moved over the rest of the bubble still closes it on a tap on the bubble; without
// touches it lets taps through and the bubble stays.
TEST_F(TooltipBubble, TheTapCatcherOverTheBubbleClosesItAndWithoutTouchesLetsTapsThrough) {
    OpenIn(Core::GameMode::Random);
    const auto screen = Window().GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    const Engine::Vector3 middle{(screen[0].x + screen[2].x) / 2, (screen[0].y + screen[1].y) / 2, 0};
    Bubble().SetCloseButtonAsLastSibling();
    const auto& over = *Bubble()._close->GetTransform().Parent();
    EXPECT_EQ(&over.GetChild(over.ChildCount() - 1), &Bubble()._close->GetTransform());
    Window().ShowUndoTooltipAtPosition(middle, "undo_description", true);
    pump.StepFor(0.1f);
    ASSERT_TRUE(Bubble().IsShown());
    Shoot("tooltip_catcher_last_phone-portrait");
    TapScreen(CentreOf(*Bubble()._bubble));
    EXPECT_FALSE(Bubble().IsShown());

    Window().ShowUndoTooltipAtPosition(middle, "undo_description", true);
    pump.StepFor(0.1f);
    ASSERT_TRUE(Bubble().IsShown());
    Bubble().SetRaycastTarget(false);
    TapScreen(CentreOf(*Bubble()._bubble));
    EXPECT_TRUE(Bubble().IsShown());
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
