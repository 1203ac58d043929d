// Cards lying exactly under another card are not drawn: on the real controller
// a full foundation shows only its top card, and dragging that card off by
// injected touches brings the one below back into sight until the card,
// dropped where it may not go, has flown home again.

#include <gtest/gtest.h>

#include <vector>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardRank;
using Core::CardSuit;
using Kind = Engine::Input::InputEvent::Kind;

class CoveredCards : public Testing::PlayedTable {
protected:
    // The places of the pile whose card views are drawn.
    std::vector<int> ActivePlaces(const Core::ICardsColumn& pile) const {
        std::vector<int> places;
        for (const Core::Card* card : pile.Cards()) {
            if (table->ViewOf(card)->IsActive()) places.push_back(card->Place());
        }
        return places;
    }
};

TEST_F(CoveredCards, AFullFoundationShowsItsTopCardAndDraggingItOffShowsTheOneBelow) {
    Core::ICardsColumn& foundation = *game->Foundations()[0];
    const CardRank ranks[] = {CardRank::A,  CardRank::R2, CardRank::R3, CardRank::R4, CardRank::R5,
                              CardRank::R6, CardRank::R7, CardRank::R8, CardRank::R9, CardRank::R10,
                              CardRank::J,  CardRank::Q,  CardRank::K};
    Core::Card* king = nullptr;
    for (CardRank rank : ranks) king = game->Put(foundation.Id(), CardSuit::Spades, rank);
    Play();
    Settle();
    EXPECT_EQ(ActivePlaces(foundation), std::vector<int>{12});

    // Off the foundation and down below the tableaux, still pressed.
    const Core::Vector3 from = table->ViewOf(king)->Position();
    const Core::Vector3 to{from.x, from.y - 9.0f, 0};
    Pull(from, to, 10);
    ASSERT_TRUE(controller->HasDrag());
    EXPECT_EQ(ActivePlaces(foundation), (std::vector<int>{11, 12})) << "the queen shows while the king is away";
    Shoot("foundation_top_card_dragged_off");

    Touch(Kind::TouchUp, Screen(to));
    // The release is seen on the next frame; the king then flies home.
    pump.Step(1.0 / 60);
    ASSERT_TRUE(table->ViewOf(king)->IsMoving);
    for (int i = 0; i < 200 && table->ViewOf(king)->IsMoving; ++i) pump.Step(0.02);
    Settle();
    EXPECT_EQ(king->ParentId(), foundation.Id()) << "nothing takes a king there";
    EXPECT_EQ(ActivePlaces(foundation), std::vector<int>{12}) << "back home, the king covers the queen again";
}

}  // namespace
}  // namespace Harrowdeck::GameView
