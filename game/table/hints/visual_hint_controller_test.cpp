/*
 * Plays hints over a dealt table by advancing the frame pump by hand and checks what shows from
 * outside: clone positions and visibility, places reserved in the piles, and counts of raised
 * events. Build makes the table, the hint search and the controller, then routes the controller's
 * two events into counters held by the fixture. Tests describe moves by pile number, hand them
 * over as a hint and step time to just before or just after an expected moment. The model is not
 * changed by a hint, so most endings compare the views with it again. The Spider fixture reuses
 * all this with the other routines switched on.
 */
#include "game/table/hints/visual_hint_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::Card;
using Core::CardRank;
using Core::CardSuit;
using Core::ICardsColumn;
using Scripts::Klondike::Hint::HintProvider;

// The dealt table with the visual hints over it; piles 0-3 are the
// foundations, 4-10 the tableaux (1 to 7 cards), 11 the stock.
class VisualHints : public Testing::DealtTable {
protected:
    // The controller keeps a reference to the search, and assigning a new search destroys the old
    // one. A test that builds more than once therefore resets `hints` first. Tests that need a
    // longer pile put the cards in before calling this.
    void Build(const std::string& profile = "phone-portrait") {
        TableOn(profile);
        search = HintProvider::Create(*game);
        hints = std::make_unique<VisualHintController>(*table, *search, nullptr);
        subscriptions.push_back(hints->HintChanged.Subscribe([this](int i, int n) { changed.emplace_back(i, n); }));
        subscriptions.push_back(hints->HintAnimationsFinished.Subscribe([this] { ++finished; }));
    }
    // The controller goes before the table: its destructor gives piles back their reserved places
    // and shows hidden cards through the table reference.
    void TearDown() override {
        hints.reset();
        DealtTable::TearDown();
    }
    // The move of the top `n` cards of pile `from` to pile `to`.
    Core::Move MoveOf(int from, int to, int n = 1) const {
        // Only describes a move: no card changes pile and no rule is consulted. The top of a pile
        // is the end of its vector, so `n` must not exceed the pile's count. With n = 1 on pile 6,
        // which holds three cards, the range is the third card alone.
        ICardsColumn* source = game->Pile(from);
        const auto& cards = source->Cards();
        Core::Move move(source, std::vector<Card*>(cards.end() - n, cards.end()), Core::MoveType::Move);
        move.Target = game->Pile(to);
        return move;
    }
    // Takes the moves by value so that each can be moved into the hint. The type is GeneralMoves;
    // a test that needs another type overwrites it afterwards.
    HintModel HintOf(std::vector<Core::Move> moves, bool multiStage = false) const {
        HintModel hint;
        hint.HintType = HintType::GeneralMoves;
        hint.IsMultiStageHint = multiStage;
        for (auto& m : moves) hint.Hints.emplace_back(std::move(m));
        return hint;
    }
    // Taken clones are not necessarily visible ones: those of a later move wait hidden, and those
    // of a finished move can be hidden yet still taken until the hint ends.
    int VisibleClones() const {
        int n = 0;
        for (const CardCloneView* clone : hints->ActiveClones()) n += clone->Visible() ? 1 : 0;
        return n;
    }
    // Null means that no clone of the card is taken now, which is also the answer once a hint has
    // ended and its clones are back in the pool.
    const CardCloneView* CloneOf(const Card* card) const {
        for (const CardCloneView* clone : hints->ActiveClones()) {
            if (clone->Card() == card) return clone;
        }
        return nullptr;
    }
    const ColumnView& ViewOfPile(int id) const { return *table->ColumnViewOf(game->Pile(id)); }
    // Compares x and y only; depth is left out.
    static void ExpectAt(Core::Vector3 got, Core::Vector3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-4);
        EXPECT_NEAR(got.y, want.y, 1e-4);
    }

    std::unique_ptr<HintProvider> search;
    // Declared after `search`, which it refers to, so it is also destroyed first if TearDown has
    // not already reset it.
    std::unique_ptr<VisualHintController> hints;
    // One pair per HintChanged: the move's index from 0, then the number of moves in the hint.
    std::vector<std::pair<int, int>> changed;
    int finished = 0;
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(VisualHints, OneMoveFliesACloneFromTheCardToThePlaceAboveTheTargetInOneSecond) {
    Build();
    const Card* card = game->Pile(4)->TopCard();
    const Core::Vector3 start = table->ViewOf(card)->Position();
    // Pile 7 holds four cards in slots 0 to 3, so slot 4 is the first free place above them.
    const Core::Vector3 landing = ViewOfPile(7).CardPosition(4);
    hints->ShowOrStopHint(HintOf({MoveOf(4, 7)}));
    EXPECT_TRUE(hints->IsAnimating());
    // Clones stay hidden until their step starts, so a tiny first frame is needed before
    // visibility can be checked.
    pump.Step(0.001);
    const CardCloneView* clone = CloneOf(card);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->Visible());
    ExpectAt(clone->StartPosition, start);
    ExpectAt(clone->TargetPosition, landing);
    pump.StepFor(0.5);
    EXPECT_NE(clone->Position().y, start.y) << "on its way";
    // Brackets the end of a one-second flight: about 0.90 seconds have passed here, still running,
    // and about 1.02 after the next wait, finished.
    pump.StepFor(0.4);
    EXPECT_TRUE(hints->IsAnimating());
    pump.StepFor(0.12);
    EXPECT_FALSE(hints->IsAnimating());
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(VisibleClones(), 0);
    EXPECT_TRUE(hints->ActiveClones().empty()) << "every clone is back in the pool";
    ExpectViewsFollowModel();
}

TEST_F(VisualHints, ALongTargetMakesRoomWhileTheCloneFliesAndClosesUpAfter) {
    // Klondike's longest pile (six face down, thirteen face up): squeezed, with room left to make.
    for (int i = 0; i < 12; ++i) game->Put(10, CardSuit::Hearts, CardRank::R5);
    Build("tablet-landscape");
    ASSERT_TRUE(ViewOfPile(10).IsSqueezed());
    const Card* top = game->Pile(10)->TopCard();
    const float before = table->ViewOf(top)->Position().y;
    hints->ShowOrStopHint(HintOf({MoveOf(4, 10)}));
    // Longer than the 0.2 seconds the real cards take to slide, so the pile has settled with one
    // place reserved for the clone. One more place in a squeezed pile tightens the spacing, which
    // lifts the top card.
    pump.StepFor(0.3);
    EXPECT_EQ(ViewOfPile(10).HintCardsCount(), 1);
    EXPECT_GT(table->ViewOf(top)->Position().y, before + 1e-3) << "the pile closed up for the clone";
    // Brings the total to 1.3 seconds, enough for the one-second flight and the 0.2-second slide
    // back.
    pump.StepFor(1.0);
    EXPECT_FALSE(hints->IsAnimating());
    EXPECT_EQ(ViewOfPile(10).HintCardsCount(), 0);
    ExpectViewsFollowModel();
    EXPECT_NEAR(table->ViewOf(top)->Position().y, before, 1e-4);
}

// A press stops the hint, whose pile then closes up again; the cards it slides are still the
// player's: one flown off at once and one held by the pointer go where they are sent, not back
// to their slots when the slide would have ended.
TEST_F(VisualHints, CardsTakenAsTheHintsPileClosesUpGoWhereTheyAreSent) {
    for (int i = 0; i < 20; ++i) game->Put(10, CardSuit::Hearts, CardRank::R5);
    Build("tablet-landscape");
    ASSERT_TRUE(ViewOfPile(10).IsSqueezed());
    const auto& cards = game->Pile(10)->Cards();
    CardView& flown = *table->ViewOf(cards.back());
    CardView& held = *table->ViewOf(cards[cards.size() - 2]);
    hints->ShowOrStopHint(HintOf({MoveOf(4, 10)}));
    pump.StepFor(0.3);
    // Stopping frees the reserved place and starts the 0.2-second slide back. Both cards are taken
    // in the same instant, while that slide still has all its time to run.
    hints->Stop();
    const Core::Vector3 from = flown.Position();
    const Core::Vector3 away{from.x + 3, from.y, from.z};
    // This flight lasts 0.1 seconds, half the slide's time. A slide that still owned the card
    // would drag it back after it had arrived.
    flown.DoMoveSimple(away, 0.1f, Engine::Anim::CubicBezier{0, 0, 1, 1}, 0, false, nullptr);
    const Core::Vector3 grip = held.Position();
    // The card is gripped at its own position, so the following Move is expected to put it exactly
    // at the pointer.
    held.SetMoveOffset(grip);
    const Core::Vector3 pointer{grip.x - 2, grip.y - 1, 0};
    held.Move(pointer);
    pump.StepFor(0.5);
    ExpectAt(flown.Position(), away);
    ExpectAt(held.Position(), pointer);
}

TEST_F(VisualHints, ThreeMovesPlayOneAfterAnotherInFourSeconds) {
    Build();
    hints->ShowOrStopHint(HintOf({MoveOf(4, 8), MoveOf(5, 9), MoveOf(6, 0)}));
    // Three one-second flights leave about a second for the two gaps between moves. At 3.95
    // seconds the last flight, to foundation 0, is still under way, which is when its reserved
    // places are checked.
    pump.StepFor(3.95);
    EXPECT_TRUE(hints->IsAnimating());
    EXPECT_LE(VisibleClones(), 1) << "one move at a time";
    EXPECT_EQ(ViewOfPile(0).HintCardsCount(), 0) << "a foundation reserves no places";
    pump.StepFor(0.1);
    EXPECT_FALSE(hints->IsAnimating());
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(finished, 1);
    // Each move of an ordinary hint takes its own clone, and the clones remain in the pool after
    // the hint ends.
    EXPECT_EQ(hints->PooledClones(), 3u);
    ExpectViewsFollowModel();
}

TEST_F(VisualHints, ASecondCallOnlyStopsAndStopWhileIdleRaisesNothing) {
    Build();
    hints->Stop();
    EXPECT_EQ(finished, 0);
    hints->ShowOrStopHint(HintOf({MoveOf(4, 8), MoveOf(5, 9)}));
    pump.StepFor(0.3);
    // Passes a different hint on purpose: the call must only stop the running one, not replace it.
    hints->ShowOrStopHint(HintOf({MoveOf(4, 8)}));
    EXPECT_FALSE(hints->IsAnimating());
    EXPECT_EQ(VisibleClones(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(changed.size(), 1u) << "the unplayed move is not announced";
    // Long enough for the stopped two-move hint to have played out, so a step left alive would
    // show up in the count or in pile 8's reserved places.
    pump.StepFor(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ViewOfPile(8).HintCardsCount(), 0);
    ExpectViewsFollowModel();

    hints->ShowOrStopHint(HintOf({MoveOf(4, 8)}));
    pump.StepFor(0.2);
    hints->Stop();
    // One report came from the stop through ShowOrStopHint above; Stop adds two more, giving 3.
    EXPECT_EQ(finished, 3) << "the stopped hint's end and Stop itself both report";
}

TEST_F(VisualHints, AChainKeepsAStepsClonesWhenTheNextMoveHasTheSameTarget) {
    Build();
    const Card* first = game->Pile(5)->TopCard();
    hints->ShowOrStopHint(HintOf({MoveOf(5, 8), MoveOf(6, 8)}, true));
    // Falls in the gap between the moves: the first flight ended at one second and the second has
    // not begun. Whether the first clone stays is decided by then.
    pump.StepFor(1.05);
    ASSERT_NE(CloneOf(first), nullptr);
    EXPECT_TRUE(CloneOf(first)->Visible());
    EXPECT_TRUE(table->ViewOf(first)->Object().ActiveSelf()) << "pile 5 is not emptied";
    pump.StepFor(1.0);
    ExpectAt(CloneOf(first)->Position(), ViewOfPile(8).CardPosition(game->Pile(8)->CardsCount()));
    EXPECT_TRUE(CloneOf(game->Pile(6)->TopCard())->Visible());
    pump.StepFor(0.6);
    EXPECT_FALSE(hints->IsAnimating());
    ExpectViewsFollowModel();
}

TEST_F(VisualHints, ACardMovedTwiceInAChainKeepsOneCloneAndItsRealCardHides) {
    Build();
    // The top of pile 4 goes to pile 8, then on to pile 9; the first move empties pile 4.
    Card* card = game->Pile(4)->TopCard();
    // Built by hand because the card still lies in pile 4 in the model. MoveOf(8, 9) would pick
    // pile 8's own top card instead of the one the chain has just brought there.
    Core::Move second(game->Pile(8), card, Core::MoveType::Move);
    second.Target = game->Pile(9);
    hints->ShowOrStopHint(HintOf({MoveOf(4, 8), second}, true));
    pump.StepFor(1.05);
    const CardCloneView* clone = CloneOf(card);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(hints->ActiveClones().size(), 1u);
    EXPECT_FALSE(table->ViewOf(card)->Object().ActiveSelf()) << "the chain emptied pile 4: its card hides";
    const Core::Vector3 between = clone->Position();
    ExpectAt(between, ViewOfPile(8).CardPosition(game->Pile(8)->CardsCount()));
    pump.StepFor(0.5);
    // About 1.57 seconds in, the second flight has only just begun, so the clone must still be
    // nearer to its start than to its goal.
    pump.Step(0.02);
    EXPECT_TRUE(clone->Visible());
    const float landing = ViewOfPile(9).CardPosition(game->Pile(9)->CardsCount()).x;
    EXPECT_LT(std::fabs(clone->Position().x - between.x), std::fabs(landing - clone->Position().x))
        << "the second flight starts where the first ended";
    pump.StepFor(1.0);
    EXPECT_FALSE(hints->IsAnimating());
    EXPECT_TRUE(table->ViewOf(card)->Object().ActiveSelf()) << "shown again at the end";
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    ExpectViewsFollowModel();
}

TEST_F(VisualHints, AChainHidesAStepsClonesWhenTheNextMoveSharesNoPile) {
    Build();
    hints->ShowOrStopHint(HintOf({MoveOf(5, 8), MoveOf(6, 9)}, true));
    // The first clone has landed, and the next move, from pile 6 to pile 9, touches neither pile 5
    // nor pile 8. The clone is hidden but stays taken, so CloneOf still finds it.
    pump.StepFor(1.05);
    const CardCloneView* firstClone = CloneOf(game->Pile(5)->TopCard());
    ASSERT_NE(firstClone, nullptr);
    EXPECT_FALSE(firstClone->Visible());
    EXPECT_TRUE(table->ViewOf(game->Pile(5)->TopCard())->Object().ActiveSelf());
    pump.StepFor(2);
    EXPECT_FALSE(hints->IsAnimating());
    ExpectViewsFollowModel();
}

TEST_F(VisualHints, TheStockCueShakesTheNextStockCardAlongXOnly) {
    Build();
    const auto& stock = game->FirstWaste()->Cards();
    const CardView* next = table->ViewOf(stock.back());
    const Core::Vector3 start = next->Position();
    hints->PlayOpenCardHint(*game);
    float maxDx = 0;
    // Samples each frame because the punch returns to its start: looking only at the end would not
    // tell a shake from no movement at all.
    for (int f = 0; f < 20; ++f) {
        pump.Step(0.02);
        maxDx = std::max(maxDx, std::fabs(next->Position().x - start.x));
        EXPECT_NEAR(next->Position().y, start.y, 1e-5);
    }
    EXPECT_GT(maxDx, 0.02f);
    EXPECT_LE(maxDx, 0.2f + 1e-4);
    pump.StepFor(0.05);
    ExpectAt(next->Position(), start);
    // The cue runs outside the hint state, so it does not make the next ShowOrStopHint act as a
    // stop.
    EXPECT_FALSE(hints->IsAnimating());
}

TEST_F(VisualHints, AControllerDestroyedMidHintLeavesNothingRunning) {
    Build();
    hints->ShowOrStopHint(HintOf({MoveOf(4, 8), MoveOf(5, 9)}, true));
    pump.StepFor(0.6);
    hints.reset();
    pump.StepFor(3);  // no step of the killed hint may run
    // The counter belongs to the fixture and outlives the controller. Zero shows that destruction
    // kills the hint without raising its end.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(ViewOfPile(8).HintCardsCount(), 0);
}

TEST_F(VisualHints, ClonesCopyTheirRealCardAndShowOnlyWhenTheirStepStarts) {
    Build();
    const Card* first = game->Pile(4)->TopCard();
    const Card* second = game->Pile(5)->TopCard();
    hints->ShowOrStopHint(HintOf({MoveOf(4, 7), MoveOf(5, 8)}));
    // Checked before any frame has passed: the clones of both moves are taken and laid out within
    // the call itself.
    ASSERT_EQ(hints->ActiveClones().size(), 2u);
    for (const Card* card : {first, second}) {
        const CardCloneView* clone = CloneOf(card);
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->Object().Name(), "HintCard" + table->ViewOf(card)->Object().Name());
        EXPECT_EQ(clone->SortingOrder(), 0) << "each move's clones count their order from 0";
        ExpectAt(clone->Position(), table->ViewOf(card)->Position());
        EXPECT_FALSE(clone->Visible());
    }
    pump.Step(0.01);
    EXPECT_TRUE(CloneOf(first)->Visible());
    EXPECT_FALSE(CloneOf(second)->Visible()) << "its step has not started";
    ExpectAt(CloneOf(second)->TargetPosition, ViewOfPile(8).CardPosition(game->Pile(8)->CardsCount()));
}

// A chain of two moves to one pile: the first clone stays on the target while the second flies.
TEST_F(VisualHints, ScreenshotsOfAChainWithTwoClones) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        Build(profile);
        const Card* first = game->Pile(4)->TopCard();
        const Card* second = game->Pile(5)->TopCard();
        hints->ShowOrStopHint(HintOf({MoveOf(4, 10), MoveOf(5, 10)}, true));
        // One flight plus the gap after it is when the second move starts. Half a second more
        // catches the second clone in mid-flight with the first one landed.
        const float step = hints->Settings().SingleHintDurationKlondike + hints->Settings().NextHintDelayKlondike;
        pump.StepFor(step + 0.5f, 0.01);
        const CardCloneView* landed = CloneOf(first);
        const CardCloneView* flying = CloneOf(second);
        ASSERT_TRUE(landed && flying);
        EXPECT_TRUE(landed->Visible());
        EXPECT_TRUE(flying->Visible());
        ExpectAt(landed->Position(), landed->TargetPosition);
        auto shot = Shoot(std::string("visual_hint_chain_") + profile);
        // Both clones show card paper just above the middle of their bottom edge.
        for (const CardCloneView* clone : {landed, flying}) {
            const Engine::Vector3 at =
                camera->WorldToScreenPoint({clone->Position().x, clone->Position().y - 0.66f, 0});
            // Screen y is turned over to index image rows: y = 0 maps to the last row, Height() -
            // 1.
            const Engine::Color32 c =
                shot->GetPixel(static_cast<int>(at.x), shot->Height() - 1 - static_cast<int>(at.y));
            // The three channels sum to at most 765, so passing 450 means an average above 150, a
            // light pixel.
            EXPECT_GT(c.r + c.g + c.b, 450);
        }
        // Must precede the next pass's Build, which replaces the search this controller refers to.
        hints.reset();
    }
}

TEST_F(VisualHints, TheTurnOverCueRipplesTheStockSign) {
    Build();
    hints->PlayTurnWasteHint(*game);
    EXPECT_TRUE(table->ColumnViewOf(game->FirstWaste())->IsSignRippling());
    // The wait is computed from the view's own constants, so changing the ripple's length does not
    // break the test.
    pump.StepFor(ColumnView::SignRippleStep * 2 * ColumnView::SignRippleTimes + 0.05, 0.01);
    EXPECT_FALSE(table->ColumnViewOf(game->FirstWaste())->IsSignRippling());
}

TEST_F(VisualHints, ScreenshotsOfAHintInFlight) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        Build(profile);
        const Card* card = game->Pile(6)->TopCard();
        hints->ShowOrStopHint(HintOf({MoveOf(6, 10)}));
        pump.StepFor(0.5);
        const CardCloneView* clone = CloneOf(card);
        ASSERT_NE(clone, nullptr);
        auto shot = Shoot(std::string("visual_hint_in_flight_") + profile);
        // Just above the middle of the clone's bottom edge shows card paper.
        const Engine::Vector3 at = camera->WorldToScreenPoint({clone->Position().x, clone->Position().y - 0.66f, 0});
        const Engine::Color32 c = shot->GetPixel(static_cast<int>(at.x), shot->Height() - 1 - static_cast<int>(at.y));
        EXPECT_GT(c.r + c.g + c.b, 450);
        hints.reset();
    }
}

}  // namespace
}  // namespace Harrowdeck::GameView

namespace Harrowdeck::GameView {
namespace {

// The Spider routines, played over the dealt table.
class SpiderVisualHints : public VisualHints {
protected:
    // Hides the base Build rather than overriding it, and takes no profile. The switch is set each
    // time because a new controller starts with the Klondike routines.
    void Build() {
        VisualHints::Build();
        hints->SetSpiderRoutines(true);
    }
    [[nodiscard]] float StepSeconds() const {
        return hints->Settings().SingleHintDurationKlondike + hints->Settings().NextHintDelayKlondike;
    }
};

TEST_F(SpiderVisualHints, MovesPlayOneAtATimeAndACardKeepsOneCloneForTheWholeHint) {
    Build();
    // The top of pile 4 goes to pile 8 and then on to pile 9.
    Card* card = game->Pile(4)->TopCard();
    Core::Move second(game->Pile(8), card, Core::MoveType::Move);
    second.Target = game->Pile(9);
    hints->ShowOrStopHint(HintOf({MoveOf(4, 8), second}));
    pump.Step(0.001);
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(ViewOfPile(8).HintCardsCount(), 1) << "the target makes room while the move plays";
    const CardCloneView* clone = CloneOf(card);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->Visible());
    // Just past the first flight but before the second move, so the clone should rest on pile 8's
    // first free slot.
    pump.StepFor(hints->Settings().SingleHintDurationKlondike + 0.01);
    ExpectAt(clone->Position(), ViewOfPile(8).CardPosition(game->Pile(8)->CardsCount()));
    // Adds the gap, which puts the clock about 0.01 seconds into the second move: pile 8 has given
    // up its place and pile 9 holds one.
    pump.StepFor(StepSeconds() - hints->Settings().SingleHintDurationKlondike);
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(ViewOfPile(8).HintCardsCount(), 0) << "the first target closed up";
    EXPECT_EQ(ViewOfPile(9).HintCardsCount(), 1);
    EXPECT_EQ(CloneOf(card), clone);
    EXPECT_EQ(hints->ActiveClones().size(), 1u);
    pump.StepFor(StepSeconds());
    EXPECT_FALSE(hints->IsAnimating());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(hints->ActiveClones().empty());
    ExpectViewsFollowModel();
}

TEST_F(SpiderVisualHints, AMultiStageHintHidesTheFirstMovesCardsUntilItsEnd) {
    Build();
    Card* first = game->Pile(5)->TopCard();
    Card* later = game->Pile(6)->TopCard();
    hints->ShowOrStopHint(HintOf({MoveOf(5, 8), MoveOf(6, 9)}, true));
    // Hidden within the call, before any frame. Pile 5 keeps another card, so unlike in the
    // Klondike chain a pile need not be emptied for its card to hide.
    EXPECT_FALSE(table->ViewOf(first)->Object().ActiveSelf()) << "its clone stands in for it";
    EXPECT_TRUE(table->ViewOf(later)->Object().ActiveSelf());
    // Moves of this sequence follow each other with a short gap of about 0.1 seconds rather than
    // the settings' delay. The first wait thus ends just inside the second move.
    const float flights = hints->Settings().SingleHintDurationKlondike + 0.1f;
    pump.StepFor(flights + 0.05);
    // The first move raises no event here; only index 1 of 2 is reported.
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{1, 2}})) << "the later moves are announced";
    ExpectAt(CloneOf(first)->Position(), ViewOfPile(8).CardPosition(game->Pile(8)->CardsCount()));
    pump.StepFor(flights);
    EXPECT_FALSE(hints->IsAnimating());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(table->ViewOf(first)->Object().ActiveSelf());
    EXPECT_EQ(ViewOfPile(8).HintCardsCount(), 0);
    EXPECT_EQ(ViewOfPile(9).HintCardsCount(), 0);
    ExpectViewsFollowModel();
}

TEST_F(SpiderVisualHints, AnEmptyColumnHintShowsItsMessageOnceAfterTheMovesAndAStopDropsIt) {
    for (const bool stopEarly : {false, true}) {
        SCOPED_TRACE(stopEarly ? "stopped during the flights" : "played out");
        // Both passes share one fixture, so counters and subscriptions start afresh, and the old
        // controller goes before Build replaces its search.
        changed.clear();
        finished = 0;
        subscriptions.clear();
        hints.reset();
        Build();
        auto hint = HintOf({MoveOf(4, 8)}, true);
        hint.HintType = HintType::EmptyColumn;
        int messages = 0;
        hints->ShowSpiderEmptyColumnMultiHint(hint, [&] { ++messages; });
        const auto& s = hints->Settings();
        if (stopEarly) {
            pump.StepFor(0.3);
            // Stops through this call rather than Stop, which would report twice and break the
            // expected single finish.
            hints->ShowOrStopHint(hint);
            EXPECT_FALSE(hints->IsAnimating());
        }
        pump.StepFor(s.SingleHintDurationKlondike + 0.15);
        EXPECT_EQ(messages, stopEarly ? 0 : 1);
        // Covers showing the message, its stay and its hiding. After an early stop the same wait
        // proves that the message was dropped and not merely late.
        pump.StepFor(s.ShowMessageDurationKlondike + s.AutoHideDelayKlondike + s.HideMessageDurationKlondike);
        EXPECT_FALSE(hints->IsAnimating());
        EXPECT_EQ(messages, stopEarly ? 0 : 1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(VisibleClones(), 0);
        ExpectViewsFollowModel();
    }
}

// The stock's hint wiggles the card it would turn up; a draw that takes that card mid-wiggle carries it
// to where it is sent, and a wiggle played out leaves the card where it lay.
TEST_F(VisualHints, TheStocksWiggleEndsWhereTheCardLiesOrGivesWayToItsFlight) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn while it wiggles" : "left alone");
        hints.reset();
        Build();
        const auto& stock = game->FirstWaste()->Cards();
        ASSERT_FALSE(stock.empty());
        CardView& card = *table->ViewOf(stock.back());
        const Core::Vector3 rest = card.Position();
        const Core::Vector3 sent{rest.x - 2, rest.y, rest.z};
        hints->PlayOpenCardHint(*game);
        // Early in the punch, while the card is measurably off its resting place, so the draw
        // below interrupts a wiggle in progress.
        pump.StepFor(0.05);
        EXPECT_GT(std::fabs(card.Position().x - rest.x), 1e-3) << "the card does not wiggle";
        // The flight takes only 0.1 seconds, so a punch that went on writing x would pull the card
        // away from where it was sent.
        if (drawn) card.DoMoveSimple(sent, 0.1f, {}, 0, false, nullptr);
        pump.StepFor(1.0);
        ExpectAt(card.Position(), drawn ? sent : rest);
    }
}

}  // namespace
}  // namespace Harrowdeck::GameView
