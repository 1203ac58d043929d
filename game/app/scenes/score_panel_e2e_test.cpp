// The game screen's score panel in the running app: a fresh deal shows the
// score the deal itself gave (a Vegas deal starts below zero) before the
// first move, and the panel's text is what is drawn on screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/screen/stats_panels.h"
#include "game/session/core/game_mode_provider.h"
#include "game/table/widgets/numbers_formatter.h"

namespace Harrowdeck::App {
namespace {

using Testing::GameScreenApp;

TEST_F(GameScreenApp, AFreshDealsPanelShowsTheDealsOwnScoreBeforeTheFirstMove) {
    struct Case {
        const char* name;
        Core::ETypeScore scoring;
        int dealScore;
    };
    for (const Case& c :
         {Case{"Vegas", Core::ETypeScore::Vegas, -52}, Case{"Standard", Core::ETypeScore::Standard, 0}}) {
        SCOPED_TRACE(c.name);
        if (!Scene()) {
            StartApp();
            Deliver();
        }
        Testing::Service<Session::GameModeProvider>()->SetGameMode(Core::GameMode::Random);
        auto deal = Klondike(20261227);
        deal.ScoreMode = c.scoring;
        OpenTable(deal);
        ASSERT_NE(GameSceneUi::Current(), nullptr);
        ASSERT_NE(Window().Stats(), nullptr);
        pump.StepFor(1);
        ASSERT_TRUE(Game().Moves.empty()) << "no move was made";
        ASSERT_EQ(Game().Stats.Score, c.dealScore);
        ExpectPanelMatchesTheRulesEngine();

        // What is drawn: the panel's score label holds the deal's score.
        auto* panel = dynamic_cast<GameScreen::StatsPanelBase*>(Window().Stats());
        ASSERT_NE(panel, nullptr);
        auto* scorePart = Engine::FindDescendant(panel->Object().GetTransform(), GameScreen::StatsParts::Score);
        ASSERT_NE(scorePart, nullptr);
        auto* label = scorePart->GetGameObject().GetComponent<Engine::UI::Text>().get();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->GetGameObject().ActiveInHierarchy());
        EXPECT_NE(label->GetText().find(Widgets::NumbersFormatter::GetFormattedNumber(c.dealScore)), std::string::npos)
            << label->GetText();
        if (c.scoring == Core::ETypeScore::Vegas) Shoot("game_screen_vegas_fresh_deal_phone-portrait_en");

        // The first move keeps it in step.
        PlayOneMove();
        ExpectPanelMatchesTheRulesEngine();
    }
}

}  // namespace
}  // namespace Harrowdeck::App
