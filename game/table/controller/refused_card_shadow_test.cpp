// A card that the rules can place nowhere, tapped, clicked or dragged off and
// dropped on the bare table, ends up in its pile as every card at rest there:
// without the drop shadow that a card in flight casts.

#include <gtest/gtest.h>

#include <string>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Kind = Engine::Input::InputEvent::Kind;

enum class Press { Tap, Click, Drag };

struct RefusedCase {
    const char* name;
    Press press;
};

class RefusedCard : public Testing::PlayedTable, public testing::WithParamInterface<RefusedCase> {
protected:
    // The first face-up tableau top card of the deal that no pile takes.
    Core::Card* Stuck() const {
        for (Core::ICardsColumn* pile : game->Tableaux()) {
            Core::Card* top = pile->TopCard();
            if (top == nullptr || !top->IsOpened()) continue;
            auto move = pile->GetMove(top);
            if (move && core->FindTarget(*move) == nullptr) return top;
        }
        return nullptr;
    }
    // Pressed on the card, pulled well below the tableaux and let go there.
    void Drag(Core::Vector3 from) {
        const Core::Vector3 to{from.x, from.y - 9.0f, 0};
        Pull(from, to, 10);
        Touch(Kind::TouchUp, Screen(to));
        pump.Step(1.0 / 60);
    }
};

TEST_P(RefusedCard, SettlesInItsPileWithoutTheShadowOfAFlight) {
    Play();
    Settle();
    Core::Card* card = Stuck();
    ASSERT_NE(card, nullptr) << "the deal has a face-up card with nowhere to go";
    const int pile = card->ParentId();
    CardView& view = *table->ViewOf(card);
    ASSERT_FALSE(view.IsShadowEnabled()) << "a card at rest casts no shadow";

    const Core::Vector3 at = view.Position();
    switch (GetParam().press) {
        case Press::Tap:
            Tap(at);
            break;
        case Press::Click:
            Click(at);
            break;
        case Press::Drag:
            Drag(at);
            break;
    }
    // Past the flight home and the shake of the refused move.
    Settle(1.0);
    EXPECT_EQ(card->ParentId(), pile);
    EXPECT_TRUE(game->Moves.empty()) << "nothing was played";
    EXPECT_FALSE(view.IsShadowEnabled());
    ExpectViewsFollowModel();
}

INSTANTIATE_TEST_SUITE_P(Presses, RefusedCard,
                         testing::Values(RefusedCase{"Tap", Press::Tap}, RefusedCase{"Click", Press::Click},
                                         RefusedCase{"DroppedOnTheBareTable", Press::Drag}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Harrowdeck::GameView
