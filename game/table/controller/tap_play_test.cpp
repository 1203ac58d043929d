// A deal played by mouse clicks on the real controller, as a player plays it
// with a mouse: press and release arrive in the same frame, and every click on
// a card that the rules can place somewhere sends it to the target they pick.
// Runs in both draw modes.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

class TapPlay : public Testing::PlayedTable, public ::testing::WithParamInterface<Core::DrawMode> {
protected:
    [[nodiscard]] Core::DrawMode Draw() const override { return GetParam(); }

    // The table at rest: no flight, no run of automatic foundation moves, and the cards they
    // uncovered turned face up.
    void Rest() {
        Settle(0.05);
        for (int i = 0; i < 600 && controller->AutoFoundationStarted(); ++i) pump.Step(0.02);
        Settle(0.4);
    }

    struct Candidate {
        Core::Card* card = nullptr;
        const Core::ICardsColumn* target = nullptr;
    };
    // The first card on the table, not yet played to the same target, that the rules can place:
    // the waste's top card, every face-up card of a tableau that may be taken with the cards on
    // it, and the foundations' top cards.
    Candidate NextCandidate(const std::set<std::pair<const Core::Card*, int>>& played) const {
        for (Core::ICardsColumn* column : game->ColumnProvider->GetColumns()) {
            for (Core::Card* card : column->Cards()) {
                if (!card->IsOpened() || !core->CanTakeCard(card)) continue;
                auto move = column->GetMove(card);
                if (!move) continue;
                const Core::ICardsColumn* target = core->FindTarget(*move);
                if (target == nullptr || played.count({card, target->Id()}) > 0) continue;
                return {card, target};
            }
        }
        return {};
    }
};

TEST_P(TapPlay, EveryClickedCardThatTheRulesCanPlaceGoesToTheTargetTheyPick) {
    Play();
    std::set<std::pair<const Core::Card*, int>> played;
    int clicks = 0, draws = 0;
    while (clicks < 120 && draws < 80) {
        const Candidate next = NextCandidate(played);
        if (next.card == nullptr) {
            Click(table->ColumnViewOf(game->FirstWaste())->Position());
            Rest();
            ++draws;
            continue;
        }
        SCOPED_TRACE(testing::Message() << "click " << clicks << " on the card of pile " << next.card->ParentId()
                                        << " at place " << next.card->Place() << ", target pile " << next.target->Id());
        played.insert({next.card, next.target->Id()});
        const auto moves = game->Moves.size();
        Core::Vector3 at = table->ViewOf(next.card)->Position();
        // A card under others shows its top strip only (half a card is 0.7 high).
        if (next.card != game->ColumnProvider->GetColumn(next.card->ParentId())->TopCard()) at.y += 0.6f;
        Click(at);
        Rest();
        ++clicks;
        ASSERT_GE(game->Moves.size(), moves + 1) << "the click moved nothing";
        EXPECT_EQ(game->Moves[moves].TargetId, next.target->Id());
    }
    EXPECT_GT(clicks, 10) << "the deal offered too few moves to say much";
}

INSTANTIATE_TEST_SUITE_P(DrawModes, TapPlay, ::testing::Values(Core::DrawMode::Draw1, Core::DrawMode::Draw3),
                         [](const auto& info) { return info.param == Core::DrawMode::Draw3 ? "Draw3" : "Draw1"; });

}  // namespace
}  // namespace Harrowdeck::GameView
