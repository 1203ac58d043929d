/*
 * Checks that the tutorial providers offer only what the current step permits, using a small
 * controller whose step the tests set directly. The fixture gives the game a pointer to it, so a
 * new step takes effect on the next provider call without rebuilding the game or the provider.
 */
#include "game/rules/hints/tutorial_moves_providers.h"

#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Scripts::Klondike::Hint {
namespace {

using namespace Harrowdeck::Core;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts, C = CardSuit::Clubs;

struct Script final : ITutorialController {
    [[nodiscard]] int StepNumber() const override { return step; }
    [[nodiscard]] bool SourceColumnLocked(const ICardsColumn&) const override { return false; }
    [[nodiscard]] bool TargetColumnLocked(const ICardsColumn&) const override { return false; }
    void StepTutorial() override { ++step; }
    int step = 1;
};

class TutorialHints : public ::testing::Test {
protected:
    TutorialHints() : game(Testing::LoadRules("klondike.json"), {}) {
        game.GameMode = GameMode::Tutorial;
        game.Services.Tutorial = &script;
    }
    // Declared before the game and so destroyed after it, which keeps the pointer in the game's
    // services valid for the game's whole life.
    Script script;
    Testing::RulesTestGame game;
};

TEST_F(TutorialHints, FoundationStepsProposeOnlyTheScriptedCard) {
    game.Put(0, H, CardRank::A);
    game.Put(5, C, CardRank::A);  // fits a foundation but is not the step's card
    game.Put(6, H, CardRank::R2);
    // With this on top, the two of hearts is found only by looking through the whole column.
    game.Put(6, S, CardRank::A);  // a face-up card lying on it
    script.step = 2;
    auto hints = HintProvider::CreateTutorial(game);
    HintModel hint = hints->GetHint();
    ASSERT_EQ(hint.Hints.size(), 1u);
    EXPECT_EQ(hint.Hints[0].Move.FirstCard()->Rank(), CardRank::R2);
    EXPECT_EQ(hint.Hints[0].Move.Target->Id(), 0);
}

TEST_F(TutorialHints, TableauStepsAllowOnlyTheirPilesAndTheWasteOnlyTheFirstFour) {
    TutorialTableauToTableauMovesProvider provider(game);
    struct Case {
        int step, source, target;
        bool allowed;
    };
    // Step 12 covers both halves of its rule and a refusal; 23 lies past the last step, and 0, the
    // value used when there is no controller, allows every pair.
    for (const Case& c : {Case{12, 8, 5, true}, Case{12, 8, 4, false}, Case{12, 9, 4, true}, Case{21, 9, 10, true},
                          Case{23, 4, 5, false}, Case{4, 10, 6, true}, Case{0, 7, 8, true}}) {
        SCOPED_TRACE(std::to_string(c.step) + ": " + std::to_string(c.source) + " -> " + std::to_string(c.target));
        script.step = c.step;
        EXPECT_EQ(provider.CheckColumns(c.source, c.target), c.allowed);
    }
    TutorialWasteToTableauMovesProvider waste(game);
    EXPECT_EQ(waste.AvailableTableauIds(), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(TutorialHintProvider().GetHint().HintType, HintType::GeneralMoves);
}

}  // namespace
}  // namespace Harrowdeck::Scripts::Klondike::Hint
