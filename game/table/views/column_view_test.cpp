/*
 * Tests the signs inside pile frames and the one-shot delays of a pile's card changes on a dealt
 * table. Both fixtures let DealtTable deal first and then call TableOn for a named device, and the
 * tests reach pile views through PileOf or ColumnViewOf. Expected sprites are fetched from the
 * skin by name and compared with what a renderer holds. Animations and delayed work advance as the
 * test steps the pump, so a check made before a step sees what the call itself did.
 */
#include "game/table/views/column_view.h"

#include <gtest/gtest.h>

#include "game/table/views/testing/dealt_table.h"
#include "sdk/core/event.h"

namespace Harrowdeck::GameView {
namespace {

// The signs inside the pile frames of a dealt Klondike table.
class PileSigns : public Testing::DealtTable {
protected:
    void SetUp() override {
        DealtTable::SetUp();
        TableOn("phone-portrait");
    }
};

TEST_F(PileSigns, TheWasteShowsTheRecycleSignUntilNothingCanBeTurnedBack) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    const auto recycle = skin->SkinSprite("waste_recycle");
    const auto empty = skin->SkinSprite("waste_empty");
    // Two missing sprites would compare equal, so without this check the expectations below could
    // pass while showing nothing.
    ASSERT_TRUE(recycle && empty);
    EXPECT_TRUE(waste.Sign().Enabled());
    EXPECT_EQ(waste.Sign().GetSprite(), recycle);

    bool limit = true;
    // Setting the provider must refresh the sign by itself, as no UpdateView comes before the
    // check. The lambda holds `limit` by reference, so the later change to false reaches the waste
    // when UpdateView asks again.
    waste.SetPassesLimitReachedProvider([&limit] { return limit; });
    EXPECT_EQ(waste.Sign().GetSprite(), empty) << "the passes limit is reached";
    limit = false;
    waste.UpdateView();
    EXPECT_EQ(waste.Sign().GetSprite(), recycle);

    // Auto-solve freezes the empty sign whatever the limit says.
    waste.SetEmptyWasteSprite();
    EXPECT_EQ(waste.Sign().GetSprite(), empty);
    // The provider still answers false here, so a sign that was not frozen would turn back to the
    // recycle sprite on this update.
    waste.UpdateView();
    EXPECT_EQ(waste.Sign().GetSprite(), empty);
}

TEST_F(PileSigns, AWasteWithNoCardShowsTheEmptySign) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    while (waste.Column().CardsCount() > 0) ASSERT_TRUE(waste.Column().Remove(waste.Column().Cards().back()));
    // Nothing here calls UpdateView: the sign has to follow the removals from the model on its
    // own.
    EXPECT_EQ(waste.Sign().GetSprite(), skin->SkinSprite("waste_empty"));
}

TEST_F(PileSigns, FoundationsCarryTheAceSignAndTableauxNoSign) {
    for (const auto& column : table->Columns()) {
        SCOPED_TRACE(testing::Message() << "pile " << column->Column().Id());
        switch (column->Column().ColumnType()) {
            case Core::ColumnType::Foundation:
                // The ace is the sprite of the frame itself, which is why the separate sign
                // renderer stays disabled on a foundation.
                EXPECT_EQ(column->Outline().GetSprite(), skin->SkinSprite("ace_sign"));
                EXPECT_FALSE(column->Sign().Enabled());
                break;
            case Core::ColumnType::Tableau:
                EXPECT_EQ(column->Outline().GetSprite(), skin->SkinSprite("pile_outline"));
                EXPECT_FALSE(column->Sign().Enabled());
                break;
            default:
                break;
        }
    }
}

TEST_F(PileSigns, TheFirstAutoSolveNotificationFreezesTheEmptySignAndTheCounterStaysHidden) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    const auto empty = skin->SkinSprite("waste_empty");
    EXPECT_FALSE(waste.PassLimit().ActiveSelf());
    EXPECT_FALSE(waste.AdView().ActiveSelf());
    Quillfern::Core::Event<bool> autoSolve;
    waste.SubscribeAutoSolveStarted(autoSolve);
    // False is raised on purpose: the freeze must come from the notification, not from its value.
    autoSolve.Raise(false);  // whatever it says
    EXPECT_TRUE(waste.AutoSolveStarted());
    EXPECT_EQ(waste.Sign().GetSprite(), empty);
    EXPECT_TRUE(waste.Outline().Enabled());
    // Either of these two calls would bring the recycle sign back on an unfrozen waste, since the
    // limit is reported as not reached.
    waste.CheckWaste();
    waste.SetPassesLimitReachedProvider([] { return false; });
    EXPECT_EQ(waste.Sign().GetSprite(), empty) << "frozen";
    EXPECT_FALSE(waste.PassLimit().ActiveSelf());
    // Subscribers are counted after one step, which leaves the waste free to drop its subscription
    // later than inside Raise.
    pump.Step(0.02);
    EXPECT_FALSE(autoSolve.HasSubscribers()) << "the waste listens no more";
}

TEST_F(PileSigns, UpdateViewEmptyShowsTheEmptySignAndTheWasteRuleDecidesAgain) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    waste.UpdateViewEmpty();
    EXPECT_EQ(waste.Sign().GetSprite(), skin->SkinSprite("waste_recycle")) << "cards left: the rule wins";
    ColumnView& tableau = PileOf(Core::ColumnType::Tableau);
    tableau.UpdateViewEmpty();
    // The sprite and the enabled flag are separate: the tableau takes the empty sprite, but its
    // renderer stays off.
    EXPECT_EQ(tableau.Sign().GetSprite(), skin->SkinSprite("waste_empty"));
    EXPECT_FALSE(tableau.Sign().Enabled()) << "a tableau shows no sign";
    EXPECT_EQ(tableau.CountCards(), tableau.Column().CardsCount());
}

TEST_F(PileSigns, TheCounterTakesTheAsianFontForAsianLanguagesAndTabletsScaleIt) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    waste.SetPassLimitFonts("Default", "Asian");
    waste.ChangeFont(true);
    EXPECT_EQ(waste.PassLimitFont(), "Asian");
    waste.ChangeFont(false);
    EXPECT_EQ(waste.PassLimitFont(), "Default");
    EXPECT_EQ(waste.PassLimit().GetTransform().LocalScale().x, 1) << "a phone keeps the template's counter";

    TableOn("tablet-portrait");
    // The piles are looked up again after the change of device; `waste` from the phone table is
    // not used past this point.
    const Engine::Transform& counter = PileOf(Core::ColumnType::Waste).PassLimit().GetTransform();
    EXPECT_FLOAT_EQ(counter.LocalScale().x, ColumnView::TabletCounterScale.x);
    EXPECT_FLOAT_EQ(counter.LocalPosition().y, ColumnView::TabletCounterPos.y);
    EXPECT_FLOAT_EQ(PileOf(Core::ColumnType::Waste).PassLimitFontSize(), ColumnView::TabletCounterFontSize);
}

TEST_F(PileSigns, CoveredCardsLoseTheirShadowWhenThePileHidesThem) {
    ColumnView& tableau = *table->ColumnViewOf(10);
    const Core::Card* top = tableau.Column().TopCard();
    // Shows that shadows were on beforehand; otherwise the loop below could pass without
    // HideInvisibleCards doing anything. That loop takes in the top card too, not just the ones it
    // covers.
    ASSERT_TRUE(table->ViewOf(top)->IsShadowEnabled());
    tableau.HideInvisibleCards();
    for (const Core::Card* card : tableau.Column().Cards()) EXPECT_FALSE(table->ViewOf(card)->IsShadowEnabled());
}

TEST_F(PileSigns, TheSignsDrawUnderTheCardsAndOverTheFrame) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    EXPECT_LT(waste.Outline().SortingOrder(), waste.Sign().SortingOrder());
    // The first card in the model lies at the bottom of the pile, directly over the sign, so both
    // its shadow and its back must sort above the sign.
    const CardView& bottom = *table->ViewOf(waste.Column().Cards().front());
    EXPECT_LT(waste.Sign().SortingOrder(), bottom.ShadowSortingOrder());
    EXPECT_LT(waste.Sign().SortingOrder(), bottom.BackSortingOrder());
}

TEST_F(PileSigns, ASignRippleShrinksTheSignThreeTimesAndEndsWhereItStarted) {
    ColumnView& waste = PileOf(Core::ColumnType::Waste);
    const Engine::Transform& sign = waste.Sign().GetGameObject().GetTransform();
    // Scale and alpha are read before the ripple starts, because the end of the test compares
    // against them.
    const float s0 = sign.LocalScale().x;
    const float a0 = waste.Sign().GetColor().a;
    waste.SignRipple();
    // Each round lasts two steps: one down to the small scale, one back to the starting scale.
    // Alpha is held at 1 during the ripple and returns to its old value only at the end.
    for (int time = 0; time < ColumnView::SignRippleTimes; ++time) {
        pump.StepFor(ColumnView::SignRippleStep, 0.01);
        EXPECT_NEAR(sign.LocalScale().x, s0 * ColumnView::SignRippleScale, 0.01f) << "ripple " << time;
        EXPECT_NEAR(waste.Sign().GetColor().a, 1, 1e-3);
        pump.StepFor(ColumnView::SignRippleStep, 0.01);
        EXPECT_NEAR(sign.LocalScale().x, s0, 0.01f) << "ripple " << time;
    }
    // One more step carries the ripple past its last moment, so the final values can be compared
    // closely instead of within the 0.01 allowed in mid-movement.
    pump.Step(0.02);
    EXPECT_FALSE(waste.IsSignRippling());
    EXPECT_FLOAT_EQ(sign.LocalScale().x, s0);
    EXPECT_FLOAT_EQ(waste.Sign().GetColor().a, a0);
}

TEST_F(PileSigns, HidingThePilesLeavesTheCardsShown) {
    table->HideColumns();
    for (const auto& column : table->Columns()) EXPECT_FALSE(column->Object().ActiveSelf());
    for (const auto& card : table->Cards()) EXPECT_TRUE(card->Object().ActiveSelf());
}

// The delays the mover sets on a pile for its next card-count change.
class PileDelays : public Testing::DealtTable {
protected:
    static constexpr int Pile = 4;
    static constexpr int Extra = 40;
    void SetUp() override {
        DealtTable::SetUp();
        // A long tableau that squeezes its cards.
        for (int i = 0; i < Extra; ++i) game->Put(Pile, Core::CardSuit::Spades, Core::CardRank::R2);
        // The extra cards are already in the model, so the table is laid out with the long pile
        // from the start.
        TableOn("phone-portrait");
    }
    ColumnView& View() const { return *table->ColumnViewOf(Pile); }
    Core::ICardsColumn& Column() const { return *game->Pile(Pile); }
    // The pile's bottom card shown bright, then no longer movable in the model.
    CardView& Bottom() const {
        Core::Card* card = Column().Cards().front();
        card->CanMove = true;
        CardView& view = *table->ViewOf(card);
        view.UpdateCanMoveCard();
        // The view is not told of this change, so the card stays bright until the pile's next
        // brightness update dims it.
        card->CanMove = false;
        return view;
    }
};

TEST_F(PileDelays, TheBrightnessOfThePileWaitsForItsDelayOnce) {
    struct Case {
        float delay;
        bool dimmedAtOnce;
    };
    for (const Case c : {Case{0, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.delay);
        // Needed again in each round, since the case before left this card dimmed.
        CardView& below = Bottom();
        ASSERT_FALSE(below.IsDimmed());
        // The delay must be set before the removal, because the removal is the change that uses it
        // up. With 0 the card dims inside Remove; with 0.5 it is still bright right after and dim
        // by 0.55 seconds.
        View().SetDelayForUpdateCanMove(c.delay);
        ASSERT_TRUE(Column().Remove(Column().TopCard()));
        EXPECT_EQ(below.IsDimmed(), c.dimmedAtOnce);
        pump.StepFor(c.delay + 0.05, 0.01);
        EXPECT_TRUE(below.IsDimmed());
    }
}

TEST_F(PileDelays, TheCardsLeftBehindWaitForTheSqueezeDelayBeforeTheySlide) {
    ASSERT_TRUE(View().IsSqueezed());
    // The card that becomes the top one moves the most as the pile opens up.
    const Core::Card* second = Column().Cards()[Column().Cards().size() - 2];
    const Core::Vector3 before = table->ViewOf(second)->Position();
    View().SetDelayForNextCardsSqueeze(0.5f);
    ASSERT_TRUE(Column().Remove(Column().TopCard()));
    // The slot is read after the removal and is already the new target, while the card's view has
    // not yet moved.
    const Core::Vector3 slot = View().GetCardPosition(*second);
    ASSERT_GT(std::fabs(slot.y - before.y), 1e-3f) << "the pile opens up";
    // 0.45 seconds stops just short of the 0.5 delay, so the card must not have moved. The next
    // step runs to 0.05 seconds past the delay plus the slide, when it must be in its slot.
    pump.StepFor(0.45, 0.01);
    EXPECT_FLOAT_EQ(table->ViewOf(second)->Position().y, before.y);
    pump.StepFor(0.05 + ColumnView::RelayoutDuration + 0.05, 0.01);
    EXPECT_NEAR(table->ViewOf(second)->Position().y, slot.y, 1e-4);
    // The delay was for that change only: the next one (a card arriving) slides at once.
    const Core::Vector3 resting = table->ViewOf(second)->Position();
    game->Put(Pile, Core::CardSuit::Hearts, Core::CardRank::R3);
    ASSERT_GT(std::fabs(View().GetCardPosition(*second).y - resting.y), 1e-3f) << "the pile closes up";
    // 0.05 seconds is far less than the old 0.5 delay, so any movement by now proves that the
    // delay was not kept.
    pump.StepFor(0.05, 0.01);
    EXPECT_NE(table->ViewOf(second)->Position().y, resting.y);
}

}  // namespace
}  // namespace Harrowdeck::GameView
