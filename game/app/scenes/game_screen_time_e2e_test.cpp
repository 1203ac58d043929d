// The player's time on the game screen in the running app: it is stored in
// whole minutes while a game is played, and the seconds in between are added
// when the player leaves the table.

#include <gtest/gtest.h>

#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/session/core/game_counters.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

class GameScreenTimeE2eTest : public Testing::GameScreenApp {};

TEST_F(GameScreenTimeE2eTest, PlayingStoresWholeMinutesAndLeavingTheTableAddsTheRest) {
    OpenIn(Core::GameMode::Random, 7);
    ASSERT_TRUE(Scene()->Running());
    // The game's clock runs once the game is under way.
    PlayOneMove();
    auto total = Quillfern::Core::ProjectContext::GetInstance<Session::TimeGameScreenProvider>();
    ASSERT_NE(total, nullptr);
    const auto before = total->TimeGameScreen();
    const auto clockBefore = Scene()->Game()->Stats.TimeInSeconds;

    for (int i = 0; i < 280; ++i) pump.Step(0.25);
    const auto played = Scene()->Game()->Stats.TimeInSeconds - clockBefore;
    ASSERT_GE(played, 65) << "the game's clock did not run";
    EXPECT_GT(total->TimeGameScreen(), before) << "a minute of play was not stored";
    EXPECT_EQ(total->TimeGameScreen() % 60, 0) << "only whole minutes are stored while playing";

    BackToMenu();
    // Every second of the game's clock is in the total once.
    EXPECT_NEAR(total->TimeGameScreen(), before + played, 1);
}

}  // namespace
}  // namespace Harrowdeck::App
