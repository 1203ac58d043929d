// The game's clock in the running app: once a game is under way its seconds
// run with the frames and the panel's time label shows them.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/screen/stats_panels.h"
#include "game/session/core/game_mode_provider.h"

namespace Harrowdeck::App {
namespace {

using Testing::GameScreenApp;

TEST_F(GameScreenApp, AGameUnderWayCountsItsSecondsOnThePanel) {
    StartApp();
    Deliver();
    Testing::Service<Session::GameModeProvider>()->SetGameMode(Core::GameMode::Random);
    auto deal = Klondike(20261227);
    deal.ScoreMode = Core::ETypeScore::Standard;
    OpenTable(deal);
    ASSERT_NE(GameSceneUi::Current(), nullptr);
    PlayOneMove();
    // The baseline is taken after the move, so seconds already counted by then drop out of the
    // difference checked below.
    const int startSeconds = Game().Stats.TimeInSeconds;
    auto* panel = dynamic_cast<GameScreen::StatsPanelBase*>(Window().Stats());
    ASSERT_NE(panel, nullptr);
    const std::string startTime = panel->TimeText();

    pump.StepFor(25.0);

    const int seconds = Game().Stats.TimeInSeconds;
    // The 25 seconds stepped may show as 23 to 26 whole ones: from a start of 1, readings of 24 to
    // 27 pass.
    EXPECT_GE(seconds - startSeconds, 23) << "the game's seconds follow the frames";
    EXPECT_LE(seconds - startSeconds, 26);

    auto* timePart = Engine::FindDescendant(panel->Object().GetTransform(), GameScreen::StatsParts::Time);
    ASSERT_NE(timePart, nullptr);
    auto* label = timePart->GetGameObject().GetComponent<Engine::UI::Text>().get();
    ASSERT_NE(label, nullptr);
    // Differing from the text read before the frames ran shows that the label itself was redrawn,
    // not just the counter.
    EXPECT_NE(label->GetText(), startTime);
    const int second = seconds % 60;
    // Tens and units are joined separately to keep a leading zero: 65 seconds gives 5, then "05".
    // The search accepts these digits anywhere in the label, so minutes go unchecked.
    const std::string twoDigits = std::to_string(second / 10) + std::to_string(second % 10);
    EXPECT_NE(label->GetText().find(twoDigits), std::string::npos) << label->GetText() << " after " << seconds << " s";
}

}  // namespace
}  // namespace Harrowdeck::App
