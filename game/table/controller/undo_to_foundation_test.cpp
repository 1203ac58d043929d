// Undoing a card taken off a foundation, on the real controller: the card is
// dragged by injected touches from its foundation onto a tableau, and the
// undo sends it back with the foundation's landing (CardMovedToFoundation).

#include <gtest/gtest.h>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardRank;
using Core::CardSuit;

class UndoToFoundation : public Testing::PlayedTable {
protected:
    void Drag(Core::Vector3 from, Core::Vector3 to) {
        Pull(from, to, 20);
        Touch(Engine::Input::InputEvent::Kind::TouchUp, Screen(to));
    }
};

TEST_F(UndoToFoundation, TheUndoneCardLandsOnItsFoundationWithTheFoundationsLanding) {
    Core::ICardsColumn& foundation = *game->Foundations()[0];
    Core::ICardsColumn& tableau = *game->Tableaux()[6];
    game->Put(foundation.Id(), CardSuit::Spades, CardRank::A);
    Core::Card* two = game->Put(foundation.Id(), CardSuit::Spades, CardRank::R2);
    Core::Card* three = game->Put(tableau.Id(), CardSuit::Hearts, CardRank::R3);
    Play();
    int landed = 0;
    auto token = controller->CardsMover().CardMovedToFoundation.Subscribe([&](CardView& view) {
        if (&view.Card() == two) ++landed;
    });
    Drag(table->ViewOf(two)->Position(), table->ViewOf(three)->Position());
    Settle();
    ASSERT_EQ(two->ParentId(), tableau.Id()) << "the two was dragged onto the three";
    EXPECT_EQ(landed, 0);

    ASSERT_TRUE(controller->Undo());
    EXPECT_EQ(two->ParentId(), foundation.Id());
    EXPECT_TRUE(table->ViewOf(two)->IsMoving);
    pump.StepFor(0.05, 0.01);
    EXPECT_EQ(landed, 0) << "the landing waits for the card";
    Shoot("undo_to_foundation_flight");
    Settle();
    EXPECT_EQ(landed, 1);
    const Core::Vector3 home = table->ColumnViewOf(&foundation)->GetCardPosition(*two);
    EXPECT_NEAR(table->ViewOf(two)->Position().x, home.x, 1e-3);
    EXPECT_NEAR(table->ViewOf(two)->Position().y, home.y, 1e-3);
}

}  // namespace
}  // namespace Harrowdeck::GameView
