// Face-down cards take no hits, also after the mover has put them back: a press on the
// uncovered strip of a face-down tableau card is a miss. Driven through the real table
// controller by injected touches.

#include <gtest/gtest.h>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardRank;
using Core::CardSuit;

class FaceDownHits : public Testing::PlayedTable {
protected:
    // Every card of `pile` takes hits exactly when it lies face up.
    void ExpectOnlyFaceUpCardsTakeHits(const Core::ICardsColumn& pile) const {
        for (const Core::Card* card : pile.Cards()) {
            EXPECT_EQ(table->ViewOf(card)->Collider().Enabled(), card->IsOpened())
                << "pile " << pile.Id() << " place " << card->Place();
        }
    }
};

TEST_F(FaceDownHits, AfterAnUndoTheTurnedBackCardsOfThePileTakeNoPress) {
    // A face-down card under a black seven, which goes onto a red eight and comes back.
    Core::ICardsColumn& from = *game->Tableaux()[6];
    Core::ICardsColumn& to = *game->Tableaux()[5];
    Core::Card* hidden = game->Put(from.Id(), CardSuit::Hearts, CardRank::R10, false);
    Core::Card* seven = game->Put(from.Id(), CardSuit::Spades, CardRank::R7);
    game->Put(to.Id(), CardSuit::Hearts, CardRank::R8);
    Play();
    int misses = 0;
    auto token = controller->MissTap.Subscribe([&](Core::Vector3, bool) { ++misses; });
    // The strip of the lowest face-down card that no other card covers.
    const Core::Card* lowest = from.Cards().front();
    const Core::Vector3 strip = table->ViewOf(lowest)->Position() + Core::Vector3{0, 0.6f, 0};
    Tap(strip);
    ASSERT_EQ(misses, 1) << "a fresh deal: the press on a face-down card is a miss";

    Tap(table->ViewOf(seven)->Position());  // the seven's one place is on the eight
    Settle();
    ASSERT_EQ(seven->ParentId(), to.Id());
    ASSERT_TRUE(hidden->IsOpened()) << "the card under the seven turned up";
    ASSERT_TRUE(controller->Undo());
    Settle();
    ASSERT_EQ(seven->ParentId(), from.Id());
    ASSERT_FALSE(hidden->IsOpened());
    ExpectOnlyFaceUpCardsTakeHits(from);

    Tap(strip);
    EXPECT_EQ(misses, 2) << "after the undo the press on a face-down card is still a miss";
    EXPECT_FALSE(controller->CardsMover().GameMove.has_value());
    EXPECT_EQ(lowest->ParentId(), from.Id());
}

}  // namespace
}  // namespace Harrowdeck::GameView
