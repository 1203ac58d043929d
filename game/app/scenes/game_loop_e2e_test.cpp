// The game loop in the whole app, driven by injected pointer events: the
// main menu's new game deals a table, the game is played to a win (a won
// position finished by auto-solve after one tap), the win screen of the
// game's mode shows that game's score, time and statistics, and its main
// button leads back to the menu (a won high-score stage goes on to the run's
// next stage instead; its screen comes when the run ends). After a session of
// such games the statistics window, opened from the settings screen over the
// next table, shows the games played and won.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/testing/win_app.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/statistics/statistics_format.h"
#include "game/menus/statistics/statistics_vc.h"
#include "game/menus/win/endless_mode_win_screen_vc.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/rules/model/stats_controller.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/stats_panels.h"
#include "game/session/stages/high_score_provider.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;

// The player's new-loop group decides the mode of the menu's new game.
struct Loop {
    const char* group;
};

class GameLoopApp : public Testing::WinApp, public ::testing::WithParamInterface<Loop> {
protected:
    void SetUp() override {
        WinApp::SetUp();
        Settings.AbGroups = {{"ab_newloop", GetParam().group}};
    }
    static Scripts::Klondike::Statistics::StatsController& Stats() {
        return *ProjectContext::GetInstance<Scripts::Klondike::Statistics::StatsController>();
    }
    // From the main menu: a new game, played to a win; waits for its win screen's entrance and popups.
    Menus::WinScreenVcBase& NewGameWon() {
        NewGameFromTheMenu();
        SolveTable();
        auto& window = EnteredWindow();
        // The coins popup, when coins are on, ends with the coins in the balance widget.
        pump.StepFor(4);
        return window;
    }
    // At the menu as a player who has finished the first-launch tutorial and the high-score
    // panel's tour (which a high-score game after a record would otherwise open over the table).
    void StartAtMenuAsAReturningPlayer() {
        StartAtMenuPastTheTutorial();
        Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishVariables2Tutorial();
    }
    // The win screen's main button, then frames until the main menu is on screen.
    void BackToTheMenuFrom(const Menus::WinScreenVcBase& window) {
        Press(window, "MainButton");
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600)) << "the main menu did not come back";
        EXPECT_TRUE(HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene));
        pump.StepFor(0.6);
    }
    // The game scene's top window (the game screen, or the settings windows over it).
    static Quillfern::UI::IWindowController* Top() {
        auto* ui = GameSceneUi::Current();
        return ui && ui->Windows() ? ui->Windows()->GetTop() : nullptr;
    }
    static std::string TopId() {
        auto* top = Top();
        return top ? top->ScreenId() : "";
    }
    static Engine::UI::RectTransform* TopPart(const char* name) {
        auto* top = dynamic_cast<Engine::Component*>(Top());
        auto* part = top ? Engine::FindDescendant(top->GetTransform(), name) : nullptr;
        return part && part->GetGameObject().ActiveInHierarchy() ? static_cast<Engine::UI::RectTransform*>(part)
                                                                 : nullptr;
    }
};

TEST_P(GameLoopApp, TheMenusNewGameWonShowsTheWinScreenOfItsModeAndLeadsBackToTheMenu) {
    StartAtMenuAsAReturningPlayer();
    ASSERT_NE(MainMenu(), nullptr);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        NewGameFromTheMenu();
        const auto before = Stats().GetStats(Game().DrawMode);
        SolveTable();
        auto& window = EnteredWindow();
        pump.StepFor(4);
        const auto& game = Game();
        ASSERT_EQ(game.State(), Core::GameState::Finished);
        // The statistics count the won game before its screen shows them.
        const auto record = Stats().GetStats(game.DrawMode);
        EXPECT_EQ(record.TotalGames, before.TotalGames + 1);
        EXPECT_EQ(record.Wins, before.Wins + 1);
        if (game.GameMode == Core::GameMode::HighScore) {
            auto* highScore = dynamic_cast<Menus::EndlessModeWinScreenVcNHS*>(&window);
            ASSERT_NE(highScore, nullptr) << "a high-score game shows the high-score win screen";
            // The run's total as the provider keeps it; the first run has no records before it, so a total of
            // 1 or more beats them all (the all-time title), and 0 beats none.
            const auto provider = ProjectContext::GetInstance<Session::HighScoreProvider>();
            EXPECT_EQ(TextOf(window, "ScoreText"),
                      Widgets::NumbersFormatter::GetFormattedNumber(provider->TotalScore()));
            if (round == 1) {
                const bool beaten = provider->TotalScore() >= 1;
                EXPECT_EQ(highScore->ScreenId(), beaten ? "new_highscore" : "no_highscore");
                EXPECT_EQ(TextOf(window, "RecordText"), beaten ? "Best score ever!" : "Well done!");
            }
        } else {
            ASSERT_EQ(game.GameMode, Core::GameMode::Random);
            ASSERT_NE(dynamic_cast<Menus::WinScreenVc*>(&window), nullptr) << "a random deal shows the classic screen";
            EXPECT_EQ(TextOf(window, "ScoreText"), Widgets::NumbersFormatter::GetFormattedNumber(game.Stats.Score));
            EXPECT_EQ(TextOf(window, "MovesText"), std::to_string(game.Stats.MovesCount));
            EXPECT_EQ(TextOf(window, "TimeText"), Menus::BestTimeText(game.Stats.TimeInSeconds));
            EXPECT_EQ(TextOf(window, "BestTimeText"), Menus::BestTimeText(record.BestTime));
        }
        BackToTheMenuFrom(window);
    }
}

TEST_P(GameLoopApp, TheStatisticsWindowShowsTheGamesPlayedAndWonAfterASession) {
    StartAtMenuAsAReturningPlayer();
    ASSERT_NE(MainMenu(), nullptr);
    // Two games won, then a third one dealt and played one move (unfinished: not counted yet).
    for (int i = 0; i < 2; ++i) BackToTheMenuFrom(NewGameWon());
    NewGameFromTheMenu();
    const auto mode = Game().DrawMode;
    PlayOneMove();

    // The game screen's settings button, then the settings screen's statistics row.
    auto* screen = GameSceneUi::Current() ? GameSceneUi::Current()->GameScreen() : nullptr;
    ASSERT_NE(screen, nullptr);
    Press(*screen, GameScreen::GameScreenTemplates::SettingsButton);
    ASSERT_TRUE(pump.StepUntil([] { return TopId() == "settings"; }, 300)) << "no settings screen";
    pump.StepFor(0.6);
    auto* row = TopPart("StatisticsButton");
    ASSERT_NE(row, nullptr) << "the settings screen has no statistics row";
    TapUi(*row);
    ASSERT_TRUE(pump.StepUntil([] { return TopId() == Menus::StatisticsVc::ScreenName; }, 300))
        << "the statistics row did not open the statistics window";
    pump.StepFor(0.6);
    auto* window = dynamic_cast<Menus::StatisticsVc*>(Top());
    ASSERT_NE(window, nullptr);
    if (mode == Core::DrawMode::Draw3) Press(*window, "Draw3Button");
    const auto record = Stats().GetStats(mode);
    EXPECT_EQ(record.TotalGames, 2);
    EXPECT_EQ(record.Wins, 2);
    EXPECT_EQ(TextOf(*window, "TotalGamesValue"), "2");
    EXPECT_EQ(TextOf(*window, "WinsValue"), "100%");
    EXPECT_EQ(TextOf(*window, "BestTimeValue"), Menus::BestTimeText(record.BestTime));
    EXPECT_EQ(TextOf(*window, "CurrentStreakValue"), "2");
    EXPECT_EQ(TextOf(*window, "LongestStreakValue"), "2");
    // The rows read the app's texts.
    EXPECT_EQ(TextOf(*window, "Title"), "Statistics");
    Shoot(std::string("statistics_after_a_session_phone-portrait_") + GetParam().group);

    // The other page has no games; back returns to the settings screen.
    Press(*window, mode == Core::DrawMode::Draw1 ? "Draw3Button" : "Draw1Button");
    EXPECT_EQ(TextOf(*window, "TotalGamesValue"), "0");
    EXPECT_EQ(TextOf(*window, "WinsValue"), "0");
    Press(*window, "BackButton");
    EXPECT_TRUE(pump.StepUntil([] { return TopId() == "settings"; }, 300));
}

// In the new loop the menu's new game is a high-score run.
class HighScoreRunApp : public Testing::WinApp {
protected:
    void SetUp() override {
        WinApp::SetUp();
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    }
    static Scripts::Klondike::Statistics::StatsController& Stats() {
        return *ProjectContext::GetInstance<Scripts::Klondike::Statistics::StatsController>();
    }
    // The stage line of the game screen's panel.
    static std::string HeaderStage() {
        auto* screen = GameSceneUi::Current() ? GameSceneUi::Current()->GameScreen() : nullptr;
        auto* panel = screen ? dynamic_cast<GameScreen::StatsPanelBase*>(screen->Stats()) : nullptr;
        if (!panel) return "<no panel>";
        auto* stage = Engine::FindPart<Engine::UI::Text>(panel->Object().GetTransform(), GameScreen::StatsParts::Stage);
        return stage ? stage->GetText() : "<no stage line>";
    }
};

TEST_F(HighScoreRunApp, AWonStageGoesOnToTheNextStagesTableAndTheRunsScreenComesAtItsEnd) {
    StartAtMenuPastTheTutorial();
    ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishVariables2Tutorial();
    NewGameFromTheMenu();
    ASSERT_EQ(Game().GameMode, Core::GameMode::HighScore);
    EXPECT_EQ(HeaderStage(), "Stage 1");
    const auto provider = ProjectContext::GetInstance<Session::HighScoreProvider>();
    const auto mode = Game().DrawMode;
    const auto before = Stats().GetStats(mode);

    WinTheStage();
    ASSERT_EQ(Game().GameMode, Core::GameMode::HighScore);
    EXPECT_EQ(provider->CurrentStage(), 2);
    EXPECT_EQ(HeaderStage(), "Stage 2");
    const auto afterStage = Stats().GetStats(mode);
    EXPECT_EQ(afterStage.TotalGames, before.TotalGames + 1);
    EXPECT_EQ(afterStage.Wins, before.Wins + 1);
    const auto runScore = provider->TotalScore();
    EXPECT_GT(runScore, 0) << "the won stage's score belongs to the run";

    // The run's end shows its screen with the run's total.
    EndTheRun();
    auto& window = EnteredWindow();
    ASSERT_NE(dynamic_cast<Menus::EndlessModeWinScreenVcNHS*>(&window), nullptr);
    EXPECT_EQ(TextOf(window, "ScoreText"), Widgets::NumbersFormatter::GetFormattedNumber(runScore));
}

INSTANTIATE_TEST_SUITE_P(NewLoop, GameLoopApp, ::testing::Values(Loop{"ab_newloop_off"}, Loop{"ab_newloop_on"}),
                         [](const auto& info) {
                             return std::string(info.param.group) == "ab_newloop_on" ? "On" : "Off";
                         });

}  // namespace
}  // namespace Harrowdeck::App
