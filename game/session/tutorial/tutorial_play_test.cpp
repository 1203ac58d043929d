// The tutorial deal played step by step to its end by calls, through the
// games manager and the tutorial rules controller, with the piles each step
// leaves unlocked.

#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"
#include "game/session/testing/session_app.h"

namespace Harrowdeck::Session {
namespace {

using Testing::SessionApp;
using Testing::SessionDisk;

std::vector<std::int32_t> UnlockedIds(const Core::GameBase& game, const std::vector<TutorialColumn>& locked) {
    std::vector<std::int32_t> ids;
    for (const auto* column : game.ColumnProvider->GetColumns()) {
        const TutorialColumn c{column->ColumnType(), column->Id()};
        if (std::find(locked.begin(), locked.end(), c) == locked.end()) ids.push_back(c.Id);
    }
    return ids;
}

class TutorialPlayTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<SessionApp>(disk, Core::Testing::LoadRules("klondike.json")); }

    // The moves the tutorial lets the player make now: from an unlocked
    // source to an unlocked target (the stock tap counts for the stock).
    std::vector<Core::Move> AllowedMoves() {
        auto& game = *app->Manager->Game();
        auto& tutorial = *app->Scene.Tutorial;
        std::vector<Core::Move> allowed;
        for (auto& move : Core::Testing::LegalMoves(game, *app->Scene.Controller)) {
            const auto* target = move.Target != nullptr ? move.Target : move.Source();
            if (tutorial.SourceColumnLocked(*move.Source()) || tutorial.TargetColumnLocked(*target)) continue;
            allowed.push_back(move);
        }
        return allowed;
    }

    SessionDisk disk;
    std::unique_ptr<SessionApp> app;
};

TEST_F(TutorialPlayTest, ScriptedDealPlayedToItsEndWithEachStepsLocks) {
    app->Manager->StartTutorial("first_launch", std::nullopt);
    ASSERT_TRUE(app->Pump());
    auto& game = *app->Manager->Game();
    auto& tutorial = *app->Scene.Tutorial;
    const auto config = TutorialConfigModel::KlondikeDefault();
    // The layout: two suits home, one card short on each tableau, five in the stock.
    EXPECT_EQ(game.Foundations()[2]->CardsCount(), 13);
    EXPECT_EQ(game.Foundations()[3]->CardsCount(), 13);
    EXPECT_EQ(game.Tableaux()[0]->CardsCount(), 0);
    EXPECT_EQ(game.Tableaux()[6]->CardsCount(), 6);
    EXPECT_EQ(game.FirstWaste()->CardsCount(), 5);
    int texts = 0;
    const auto onStepTutorialKing = tutorial.StepTutorialKing.Subscribe([&] { ++texts; });

    for (int step = 0; step <= 21; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        ASSERT_EQ(tutorial.StepNumber(), step + 1);
        EXPECT_EQ(UnlockedIds(game, tutorial.LockedSources()),
                  config.UnlockedSourceColumns.TutorialSteps[step].ColumnsIds);
        EXPECT_EQ(UnlockedIds(game, tutorial.LockedTargets()),
                  config.UnlockedTargetColumns.TutorialSteps[step].ColumnsIds);
        auto moves = AllowedMoves();
        ASSERT_FALSE(moves.empty()) << "the step's move must be possible";
        // A move onto a locked pile is refused and does not advance the script.
        for (auto move : Core::Testing::LegalMoves(game, *app->Scene.Controller)) {
            if (move.Target == nullptr || !tutorial.TargetColumnLocked(*move.Target)) continue;
            app->Scene.Controller->ApplyMove(move);
            EXPECT_EQ(tutorial.StepNumber(), step + 1);
            break;
        }
        app->Scene.Controller->ApplyMove(moves.front());
    }
    EXPECT_TRUE(tutorial.LockedSources().empty());
    EXPECT_TRUE(tutorial.LockedTargets().empty());
    EXPECT_EQ(texts, 5) << "the text events of steps 6, 10, 14, 15 and 22";
    EXPECT_EQ(game.State(), GameState::InProgress);

    // Unlocked, the rest of the deal is played to a win.
    Core::Testing::SearchPlayer player(game, *app->Scene.Controller, 20000);
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(game.Result, GameResult::Won);
    EXPECT_EQ(game.State(), GameState::Finished);
    // The tutorial counts nothing and sends no game events.
    EXPECT_EQ(disk.Analytics.Saved.StartCount, 0);
    EXPECT_EQ(disk.Analytics.Saved.WinCount, 0);
    EXPECT_EQ(disk.Analytics.Saved.LevelAttempts, 0);
    for (const auto& e : disk.Sink.Events) EXPECT_NE(e.Name.rfind("g_game", 0), 0u) << e.Name;
}

}  // namespace
}  // namespace Harrowdeck::Session
