// A card that the rules can place nowhere, tapped, clicked or dragged off and
// dropped on the bare table, ends up in its pile as every card at rest there:
// without the drop shadow that a card in flight casts, drawn as it was before
// the press (a drawn card refused on the waste too).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/texture.h"
#include "game/rules/model/cards_column.h"
#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Kind = Engine::Input::InputEvent::Kind;

enum class Press { Tap, Click, Drag, WasteClick };

struct RefusedCase {
    const char* name;
    Press press;
    const char* profile;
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
    // Draws from the stock until the waste's top card has nowhere to go; null when no draw gives one.
    Core::Card* StuckOnTheWaste() {
        Core::Waste* waste = game->FirstWaste();
        for (int draw = 0; draw < 24; ++draw) {
            if (Core::Card* top = waste->TopCard()) {
                auto move = waste->GetMove(top);
                if (move && core->FindTarget(*move) == nullptr) return top;
            }
            Tap(table->ColumnViewOf(waste)->Position());
            Settle();
        }
        return nullptr;
    }
    // The pixels that differ between two frames in the card's box and a margin round it for its shadow.
    int ChangedAround(const CardView& view, const Engine::Texture& before, const Engine::Texture& after) const {
        const Engine::Vector2 size = view.Collider().Size();
        const Engine::Vector3 scale = view.Object().GetTransform().LossyScale();
        const Core::Vector3 at = view.Position();
        const float halfX = size.x * std::fabs(scale.x) / 2 + 0.2f, halfY = size.y * std::fabs(scale.y) / 2 + 0.2f;
        const Engine::Vector2 low = Screen({at.x - halfX, at.y - halfY, 0}),
                              high = Screen({at.x + halfX, at.y + halfY, 0});
        int changed = 0;
        for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                const int row = before.Height() - 1 - y;
                if (x < 0 || row < 0 || x >= before.Width() || row >= before.Height()) continue;
                const auto a = before.GetPixel(x, row), b = after.GetPixel(x, row);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
            }
        }
        return changed;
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
    Play(GetParam().profile);
    Settle();
    const bool waste = GetParam().press == Press::WasteClick;
    Core::Card* card = waste ? StuckOnTheWaste() : Stuck();
    ASSERT_NE(card, nullptr) << "the deal has a face-up card with nowhere to go";
    const int pile = card->ParentId();
    const auto played = game->Moves.size();
    CardView& view = *table->ViewOf(card);
    // The waste's cards keep the shadow they lie with; a tableau card at rest casts none.
    const bool shadow = view.IsShadowEnabled();
    if (!waste) {
        ASSERT_FALSE(shadow) << "a card at rest casts no shadow";
    }
    const auto before = Shoot(std::string("refused_card_before_") + GetParam().name);

    const Core::Vector3 at = view.Position();
    switch (GetParam().press) {
        case Press::Tap:
            Tap(at);
            break;
        case Press::Click:
        case Press::WasteClick:
            Click(at);
            break;
        case Press::Drag:
            Drag(at);
            break;
    }
    // Past the flight home and the shake of the refused move.
    Settle(1.0);
    EXPECT_EQ(card->ParentId(), pile);
    EXPECT_EQ(game->Moves.size(), played) << "nothing was played";
    EXPECT_EQ(view.IsShadowEnabled(), shadow);
    ExpectViewsFollowModel();
    const auto after = Shoot(std::string("refused_card_after_") + GetParam().name);
    EXPECT_EQ(ChangedAround(view, *before, *after), 0) << "the refused card is not drawn as before the press";
}

INSTANTIATE_TEST_SUITE_P(Presses, RefusedCard,
                         testing::Values(RefusedCase{"Tap", Press::Tap, "phone-portrait"},
                                         RefusedCase{"Click", Press::Click, "phone-portrait"},
                                         RefusedCase{"DroppedOnTheBareTable", Press::Drag, "phone-portrait"},
                                         RefusedCase{"WasteClick", Press::WasteClick, "phone-portrait"},
                                         RefusedCase{"WasteClickOnATablet", Press::WasteClick, "tablet-landscape"}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Harrowdeck::GameView
