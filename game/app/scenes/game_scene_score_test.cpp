// The running app keeps the score of the game on the table: the moves a
// player makes reach the scoring, in a random deal through the game's own
// keeper and in a high-score game through the run's keeper.

#include <gtest/gtest.h>

#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

class GameSceneScoreTest : public Testing::TableApp {
protected:
    // Finishes the table's game by a laid-out won position and one tap that starts auto-solve.
    void WinByAutoSolve() {
        Testing::LayOutWonPosition(Game());
        for (Core::ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
        ASSERT_TRUE(Scene()->CoreGameController()->CheckAutoSolve(true));
        Table().Table().PlaceCards();
        Tap(Table().Table().ViewOf(Game().Tableaux()[0]->TopCard())->Position());
        AutoSolveIfStillOpen();
        Settle();
        ASSERT_EQ(Game().Result, Core::GameResult::Won);
    }
};

TEST_F(GameSceneScoreTest, ARandomDealScoresTheCardsSentHome) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    StartApp();
    Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
    OpenTable(Klondike(7));
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Random);
    EXPECT_EQ(Game().Stats.Score, 0);
    WinByAutoSolve();
    // Sixteen cards went to the foundations by auto-solve.
    EXPECT_GT(Game().Stats.Score, 0) << "the table's moves never reached the scoring";
}

TEST_F(GameSceneScoreTest, AHighScoreGameAddsItsScoreToTheRun) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    ASSERT_NE(Scene(), nullptr);
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::HighScore);
    auto highScore = Quillfern::Core::ProjectContext::GetInstance<Session::HighScoreProvider>();
    const auto before = highScore->TotalScore();
    WinByAutoSolve();
    EXPECT_GT(Game().Stats.Score, 0);
    EXPECT_GT(highScore->TotalScore(), before) << "the run's keeper never heard of the game's score";
}

}  // namespace
}  // namespace Harrowdeck::App
