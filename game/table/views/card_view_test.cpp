/*
 * Plays a card view's flips, waste flights, refused-move shake and outline flash on a stepped
 * clock and checks side, width, alpha and position at chosen moments. The fixture finds a
 * face-down card on the dealt table and lets a test set its model's side directly; the view
 * catches up through UpdateState, UpdateSide or a motion. Flip width is 1 for a card lying flat
 * and shrinks as the card nears its edge. A waste flip holds back the ordinary side refresh while
 * it turns, and stopping it hands the side back to the model.
 */
#include "game/table/views/card_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::GameView {
namespace {

// The motions of one card view on the engine clock: the flip open, the waste
// flips, the refused-move shake.
class CardViewMotion : public Testing::DealtTable {
protected:
    void SetUp() override {
        DealtTable::SetUp();
        TableOn("phone-portrait");
    }
    // The lowest card of the first tableau: face down under the others.
    CardView& FaceDownCard() {
        // The search goes by the models' current sides, so once a test opens this card the next
        // call returns another one.
        for (const auto& column : table->Columns()) {
            for (const Core::Card* card : column->Column().Cards()) {
                if (!card->IsOpened()) return *table->ViewOf(card);
            }
        }
        ADD_FAILURE() << "no face-down card";
        // ADD_FAILURE records the failure without leaving the function, so some view must still be
        // returned.
        return *table->Cards().front();
    }
    // The view gives out its card as const; the cast lets a test turn the model without playing a
    // move.
    Core::Card& ModelOf(CardView& view) { return const_cast<Core::Card&>(view.Card()); }
};

TEST_F(CardViewMotion, ACardTurningFaceUpFlipsOpenAfterTheDelayAndOneTurningDownShowsItsBackAtOnce) {
    CardView& view = FaceDownCard();
    ModelOf(view).SetOpened(true);
    view.UpdateState(0.1f, 0.2f);
    pump.StepFor(0.05);
    EXPECT_FALSE(view.ShowsFace()) << "the flip waits for its delay";
    EXPECT_NEAR(view.FlipWidth(), 1, 1e-4);
    pump.StepFor(0.1);
    EXPECT_TRUE(view.ShowsFace());
    EXPECT_LT(view.FlipWidth(), 0.9f) << "the card turns back from its edge";
    // Asked again while it turns, it does not start over.
    view.UpdateState(0.1f, 0.2f);
    // The second request came at 0.15 s. Had it started over, its 0.1 s and 0.2 s would run to
    // 0.45 s, and the card would still be opening at 0.35 s.
    pump.StepFor(0.2);
    EXPECT_TRUE(view.ShowsFace());
    EXPECT_NEAR(view.FlipWidth(), 1, 1e-4);
    EXPECT_FALSE(view.IsOpening());

    ModelOf(view).SetOpened(false);
    // Turning down plays no flip: the back must show before the clock is stepped again.
    view.UpdateState(0.1f, 0.2f);
    EXPECT_FALSE(view.ShowsFace());
    EXPECT_FALSE(view.IsOpening());
}

TEST_F(CardViewMotion, AWasteFlipTurnsTheCardOverOnItsWayAndLandsFlat) {
    struct Case {
        bool isUndo;
        bool faceAtStart;
        bool faceAtEnd;
    };
    for (const Case c : {Case{false, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(c.isUndo ? "undo" : "draw");
        // The draw case leaves its model open, so the undo case gets a different card. That one is
        // still face down, and DoMoveWaste itself must bring up its face for the start.
        CardView& view = FaceDownCard();
        // The model holds the final side from the beginning, while the view shows the opposite one
        // until the card has been on its edge.
        ModelOf(view).SetOpened(c.faceAtEnd);
        const Core::Vector3 from = view.Position();
        const Core::Vector3 to{from.x + 2, from.y + 1, from.z};
        int landed = 0;
        view.DoMoveWaste(to, 0, c.isUndo, [&landed] { ++landed; });
        EXPECT_EQ(view.ShowsFace(), c.faceAtStart);
        EXPECT_TRUE(view.WasteOpenAnimateStart);
        // Until the card stands on its edge the table's side refresh does not change it.
        view.UpdateSide();
        EXPECT_EQ(view.ShowsFace(), c.faceAtStart);
        // The edge falls between 0.1 s, where the narrowed card still shows its starting side, and
        // 0.18 s, where it shows the other. By 0.38 s the flight has ended.
        pump.StepFor(0.1);
        EXPECT_LT(view.FlipWidth(), 0.6f);
        EXPECT_EQ(view.ShowsFace(), c.faceAtStart);
        pump.StepFor(0.08);
        EXPECT_EQ(view.ShowsFace(), c.faceAtEnd) << "the other side shows once it has been edge on";
        pump.StepFor(0.2);
        EXPECT_EQ(landed, 1);
        EXPECT_NEAR(view.Position().x, to.x, 1e-4);
        EXPECT_NEAR(view.Position().y, to.y, 1e-4);
        EXPECT_NEAR(view.FlipWidth(), 1, 1e-4);
        EXPECT_FALSE(view.WasteOpenAnimateStart);
        view.SetPosition(from);
    }
}

TEST_F(CardViewMotion, ADelayedWasteFlipTurnsBeforeTheCardLeaves) {
    CardView& view = FaceDownCard();
    ModelOf(view).SetOpened(true);
    const Core::Vector3 from = view.Position();
    view.DoMoveWaste({from.x + 2, from.y, from.z}, 0.5f, false, nullptr);
    // The 0.5 s delay holds back the flight but not the turn, so at 0.1 s the card is already
    // narrow in its old place.
    pump.StepFor(0.1);
    EXPECT_LT(view.FlipWidth(), 0.6f);
    EXPECT_NEAR(view.Position().x, from.x, 1e-4) << "still waiting for its delay";
}

TEST_F(CardViewMotion, AWasteTurnBackGathersOverTheStockAndOnlyTheBottomCardStaysInSight) {
    struct Case {
        bool staysVisible;
        float alphaOnTheWayUp;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.staysVisible ? "bottom card" : "other card");
        CardView& view = FaceDownCard();
        ModelOf(view).SetOpened(false);
        // The view shows the face over a face-down model, so the turn to the back is left for the
        // motion to make.
        view.ShowSide(true);
        const Core::Vector3 from = view.Position();
        const Core::Vector3 gather{from.x, from.y + 3, 0};
        const Core::Vector3 stock{from.x - 1, from.y, from.z};
        int landed = 0;
        view.DoMoveWasteTurnBack(stock, gather, 0.2f, c.staysVisible, [&landed] { ++landed; });
        // The checks stand at 0.15 s, gathered, at 0.35 s, opaque again, and at 0.65 s, landed
        // with the back showing. Both cases leave the model face down and so use the same card,
        // whose position is restored at the end.
        pump.StepFor(0.15);
        EXPECT_NEAR(view.Position().y, gather.y, 1e-3);
        EXPECT_NEAR(view.Alpha(), c.alphaOnTheWayUp, 1e-4);
        EXPECT_TRUE(view.ShowsFace());
        pump.StepFor(0.2);
        EXPECT_NEAR(view.Alpha(), 1, 1e-4) << "in sight again for the drop";
        pump.StepFor(0.3);
        EXPECT_EQ(landed, 1);
        EXPECT_NEAR(view.Position().x, stock.x, 1e-4);
        EXPECT_NEAR(view.Position().y, stock.y, 1e-4);
        EXPECT_FALSE(view.ShowsFace());
        EXPECT_NEAR(view.FlipWidth(), 1, 1e-4);
        view.SetPosition(from);
    }
}

TEST_F(CardViewMotion, AWasteFlipCutShortEndsFlatOpaqueAndOnTheModelsSide) {
    CardView& view = FaceDownCard();
    ModelOf(view).SetOpened(true);
    const Core::Vector3 from = view.Position();
    view.DoMoveWasteTurnBack({from.x - 1, from.y, 0}, {from.x, from.y + 3, 0}, 0.2f, false, nullptr);
    pump.StepFor(0.05);
    // This check is fatal because finding the card opaque after StopMove proves nothing unless the
    // fade had begun.
    ASSERT_LT(view.Alpha(), 1);
    view.StopMove(false);
    EXPECT_NEAR(view.Alpha(), 1, 1e-4);
    EXPECT_NEAR(view.FlipWidth(), 1, 1e-4);
    EXPECT_TRUE(view.ShowsFace());
    EXPECT_FALSE(view.WasteOpenAnimateStart);
    // Its side follows the model again.
    ModelOf(view).SetOpened(false);
    view.UpdateSide();
    EXPECT_FALSE(view.ShowsFace());
}

TEST_F(CardViewMotion, TheRefusedMoveShakeSwingsAlongItsDirectionAndEndsWhereItStarted) {
    struct Case {
        Core::Vector3 direction;
        float elasticity;
    };
    for (const Case c : {Case{{0.12f, 0, 0}, 1}, Case{{0, 0.2f, 0}, 0}}) {
        SCOPED_TRACE(testing::Message() << "elasticity " << c.elasticity);
        CardView& view = *table->Cards().back();
        const Core::Vector3 start = view.Position();
        view.OnMoveFailed(c.direction, 0.3f, 8, c.elasticity);
        float most = 0, least = 0;
        // 17 frames of 1/60 s come to about 0.283 s, just inside the 0.3 s shake, so the samples
        // are taken before it ends; the 0.1 s step after the loop passes the end.
        for (int frame = 0; frame < 17; ++frame) {
            pump.Step(1.0 / 60);
            // The offset is taken as a share of the shake's reach, so the same limits fit both
            // cases: 0.06 along a direction of 0.12 gives 0.5.
            const float along = c.direction.x != 0 ? (view.Position().x - start.x) / c.direction.x
                                                   : (view.Position().y - start.y) / c.direction.y;
            const float across = c.direction.x != 0 ? view.Position().y - start.y : view.Position().x - start.x;
            EXPECT_NEAR(across, 0, 1e-5);
            most = std::max(most, along);
            least = std::min(least, along);
        }
        EXPECT_GT(most, 0.5f);
        EXPECT_LE(most, 1.0f + 1e-4f);
        if (c.elasticity == 0) {
            EXPECT_GE(least, -1e-4f) << "no swing back past the start";
        } else {
            EXPECT_LT(least, -0.3f);
        }
        pump.StepFor(0.1);
        EXPECT_FALSE(view.IsShaking());
        EXPECT_NEAR(view.Position().x, start.x, 1e-4);
        EXPECT_NEAR(view.Position().y, start.y, 1e-4);
    }
}

// The old-style foundation flash over the top card of the first tableau.
TEST_F(CardViewMotion, TheOutlineFlashFadesInHoldsAndFadesOut) {
    std::string error;
    auto effects = Engine::SpriteAtlas::Load(std::string(HD_ART_DIR) + "/effects/effects.png",
                                             std::string(HD_ART_DIR) + "/effects/effects.json", error);
    ASSERT_TRUE(effects) << error;
    CardView& card = *table->ViewOf(game->Pile(4)->TopCard());
    // The outline renderer does not exist until the first flash asks for it.
    EXPECT_EQ(card.OutlineRenderer(), nullptr);
    card.AnimateOutline(effects->GetSprite("card_outline"));
    // This reference is also read after the second flash, so the card must keep the same renderer
    // between flashes.
    const Engine::SpriteRenderer& outline = *card.OutlineRenderer();
    EXPECT_EQ(outline.SortingLayerName(), card.SortingLayerName());
    // With order 7 the face is at 29 and the outline at 31, still under 32, the base of a card one
    // order higher.
    EXPECT_EQ(outline.SortingOrder(), card.SortingOrder() + 2) << "over the face, under the card above";
    struct Moment {
        float at;  // seconds from the start
        float alpha;
    };
    float now = 0;
    for (const Moment m : {Moment{0.075f, 0.5f}, Moment{0.15f, 1}, Moment{0.4f, 1}, Moment{0.6f, 0.5f}}) {
        // Alpha climbs by 0.5 in 0.075 s, about 0.033 per 0.005 s step, which stays within the
        // 0.05 tolerance; a step of 1/60 s would jump by about 0.11.
        pump.StepFor(m.at - now, 0.005);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_TRUE(outline.Enabled());
        EXPECT_NEAR(outline.GetColor().a, m.alpha, 0.05f);
    }
    // Halfway through the fade-out on screen: the outline's white shows beside the card's edge.
    auto shot = Shoot("card_outline_flash");
    const Core::Vector3 p = card.Position();
    const Engine::Vector3 edge = camera->WorldToScreenPoint({p.x - 0.5f * 1.04f, p.y, 0});
    const Engine::Color32 c = shot->GetPixel(static_cast<int>(edge.x), shot->Height() - 1 - static_cast<int>(edge.y));
    EXPECT_GT(c.g, 110) << "lighter than the table's green";
    pump.StepFor(0.2, 0.01);
    EXPECT_FALSE(card.IsOutlinePlaying());
    EXPECT_FALSE(outline.Enabled());
    // A flash cut short by StopAllEffect hides at once.
    card.AnimateOutline(effects->GetSprite("card_outline"));
    // At 0.1 s the flash is still fading in, so the outline is on when StopAllEffect cuts it.
    pump.StepFor(0.1, 0.01);
    card.StopAllEffect();
    EXPECT_FALSE(outline.Enabled());
    EXPECT_FALSE(card.IsOutlinePlaying());
}

}  // namespace
}  // namespace Harrowdeck::GameView
