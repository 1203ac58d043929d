// A move's points float over the table in the whole app: with the new loop and
// the player's score setting on, a scoring tap shows a "+N" label that rises
// and goes; with the setting off no label shows.

#include <gtest/gtest.h>

#include "game/app/scenes/testing/table_app.h"
#include "game/save/player_profile.h"
#include "game/table/scores/scores_visualizer.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

class ScorePopupsApp : public Testing::TableApp {
protected:
    GameView::ScoresVisualizer* Scores() {
        auto scores = Table().GetGameObject().GetComponent<GameView::ScoresVisualizer>();
        return scores.get();
    }
    // Taps the open waste card when it has a target: a deal whose tableau
    // tops never move still scores from the waste.
    bool TapTheOpenWasteCardWhenItMoves() {
        auto& controller = *Scene()->CoreGameController();
        auto* waste = Game().FirstWaste();
        Core::Card* top = waste ? waste->TopCard() : nullptr;
        if (top == nullptr || !top->IsOpened() || !controller.CanTakeCard(top)) return false;
        auto move = waste->GetMove(top);
        if (!move || controller.FindTarget(*move) == nullptr) return false;
        Tap(Table().Table().ColumnViewOf(waste)->GetCardPosition(*top));
        return true;
    }
    // Taps tableau tops that have a target (else the stock), up to `moves` times, and
    // reports whether a score label showed within a second of a tap.
    bool ALabelFloatsWithin(int moves) {
        for (int i = 0; i < moves; ++i) {
            if (!TapTheOpenWasteCardWhenItMoves()) TapOneMove();
            if (pump.StepUntil([this] { return !Scores()->ActiveScores().empty(); }, 60)) return true;
            Settle();
        }
        return false;
    }
};

TEST_F(ScorePopupsApp, AScoringMoveFloatsItsPointsOnlyWhileTheSettingIsOn) {
    UseNewLoopScreen("phone-portrait");
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    ASSERT_NE(Scores(), nullptr);
    ASSERT_TRUE(ALabelFloatsWithin(40)) << "no move of the game showed its points";
    pump.StepFor(0.3);
    Shoot("ScorePopupOverTheTable");
    // The label rises and goes.
    ASSERT_TRUE(pump.StepUntil([this] { return Scores()->ActiveScores().empty(); }, 180));
    Settle();

    Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>()->Settings.SetIsScoreVisualiser(false);
    EXPECT_FALSE(ALabelFloatsWithin(10));
}

}  // namespace
}  // namespace Harrowdeck::App
