/*
 * Builds small hints from the piles of a dealt game and checks the three relations of the first
 * move to the rest. Each table row lists moves as pile ids, so a new case needs only a new row.
 */
#include "game/table/hints/hint_move_relations.h"

#include <gtest/gtest.h>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::GameView {
namespace {

using Scripts::Klondike::Hint::HintItem;

// Moves between the piles of a dealt Klondike game, by pile id.
class HintMoveRelations : public ::testing::Test {
protected:
    Core::Move MoveOf(int from, int to) const {
        Core::ICardsColumn* source = game.Pile(from);
        // The source pile must hold a card, since its top card is the one the move carries.
        Core::Move move(source, source->TopCard(), Core::MoveType::Move);
        move.Target = game.Pile(to);
        return move;
    }
    Core::Testing::RulesTestGame game{Core::Testing::LoadRules("klondike.json"),
                                      Core::GameDataProvider::DealGenerator::DealCards(7)};
};

TEST_F(HintMoveRelations, AMoveIsJudgedAgainstTheOtherMovesOfItsHint) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> moves;  // (from, to); the first is judged
        bool sameTarget, sourceForOther, targetForOther;
    };
    // In the third row the judged move takes from pile 4 and the other, 6 to 4, lands there, so
    // only sourceForOther is true.
    const Case cases[] = {
        {"alone", {{4, 7}}, false, false, false},
        {"same target", {{4, 7}, {5, 7}}, true, false, false},
        {"its source is where another goes", {{4, 7}, {6, 4}}, false, true, false},
        {"it goes where another starts", {{4, 7}, {7, 8}}, false, false, true},
        {"unrelated", {{4, 7}, {5, 8}}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HintItems hints;
        for (auto [from, to] : c.moves) hints.emplace_back(MoveOf(from, to));
        // Taken after the loop on purpose: a growing vector relocates its items, and the checks
        // tell the judged move from the others by address.
        const Core::Move& judged = hints.front().Move;
        EXPECT_EQ(CardHasSameTarget(judged, hints), c.sameTarget);
        EXPECT_EQ(IsSourceForOtherMove(judged, hints), c.sourceForOther);
        EXPECT_EQ(IsTargetForOtherMove(judged, hints), c.targetForOther);
    }
}

}  // namespace
}  // namespace Harrowdeck::GameView
