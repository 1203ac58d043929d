#include "game/app/root/game_end_pipeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Harrowdeck::App {
namespace {

using Step = GameEndPipeline::Step;

// Every step filled with a recorder, the latest-running steps filled first: the order comes from
// the pipeline, not from who filled a step when.
struct GameEndPipelineTest : ::testing::Test {
    GameEndPipeline pipeline;
    std::vector<std::string> ran;
    std::shared_ptr<Session::HarrowdeckGame> game = std::make_shared<Session::HarrowdeckGame>();

    GameEndPipelineTest() {
        const auto& order = GameEndPipeline::Order();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            pipeline.Set(it->Which, [this, name = std::string(it->Name)](const Session::HarrowdeckGame& finished) {
                EXPECT_EQ(&finished, game.get());
                ran.push_back(name);
            });
        }
        pipeline.Follow(game);
    }
    void Finish(Core::GameMode mode, Core::GameResult result) {
        game->SetGameMode(mode);
        game->Result = result;
        game->ChangeState(Core::GameState::Finished);
    }
};

TEST_F(GameEndPipelineTest, AFinishedGameRunsItsStepsInTheWrittenOrder) {
    using Names = std::vector<std::string>;
    struct Case {
        Core::GameMode mode;
        Core::GameResult result;
        Names steps;
    };
    const Case cases[] = {
        {Core::GameMode::Random, Core::GameResult::Won, {"screen time", "not live-ops level", "events level"}},
        {Core::GameMode::LiveOps, Core::GameResult::Won, {"screen time", "live-ops level", "events level"}},
        // The daily day is completed before live-ops hears of a game outside it.
        {Core::GameMode::DailyChallenge,
         Core::GameResult::Won,
         {"screen time", "daily level", "not live-ops level", "events level"}},
        {Core::GameMode::Bramble, Core::GameResult::Won, {"screen time", "not live-ops level", "events level"}},
        {Core::GameMode::HighScore, Core::GameResult::Lost, {"screen time"}},
        {Core::GameMode::DailyChallenge, Core::GameResult::NoResult, {"screen time"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(static_cast<int>(c.result)));
        game = std::make_shared<Session::HarrowdeckGame>();
        pipeline.Follow(game);
        ran.clear();
        Finish(c.mode, c.result);
        EXPECT_EQ(ran, c.steps);
    }
}

TEST_F(GameEndPipelineTest, AStartedGameRunsTheStartStepsAndItsEndTheEndSteps) {
    using Names = std::vector<std::string>;
    struct Case {
        Core::GameMode mode;
        bool isNew;
        Names steps;
    };
    const Case cases[] = {
        {Core::GameMode::Random, true, {"events level start"}},
        {Core::GameMode::LiveOps, true, {"events level start", "live-ops level start"}},
        // A continued live-ops game is no new level start for live-ops.
        {Core::GameMode::LiveOps, false, {"events level start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.isNew ? " new" : " continued"));
        game = std::make_shared<Session::HarrowdeckGame>();
        game->SetGameMode(c.mode);
        game->IsNewGame = c.isNew;
        pipeline.Follow(game);
        ran.clear();
        game->ChangeState(Core::GameState::Start);
        EXPECT_EQ(ran, c.steps);
    }

    // A game followed while it is at its start runs the start steps at once; its end runs the end steps only.
    game = std::make_shared<Session::HarrowdeckGame>();
    game->ChangeState(Core::GameState::Start);
    ran.clear();
    pipeline.Follow(game);
    EXPECT_EQ(ran, Names{"events level start"});
    ran.clear();
    game->ChangeState(Core::GameState::InProgress);
    Finish(Core::GameMode::Random, Core::GameResult::Won);
    EXPECT_EQ(ran, (Names{"screen time", "not live-ops level", "events level"}));
}

TEST_F(GameEndPipelineTest, OnlyTheFollowedGameRunsItAndAClearedStepIsSkipped) {
    // Another game's end is not the current game's.
    auto other = std::make_shared<Session::HarrowdeckGame>();
    other->Result = Core::GameResult::Won;
    other->ChangeState(Core::GameState::Finished);
    EXPECT_TRUE(ran.empty());
    // A game followed once it was over is not reported again.
    pipeline.Follow(other);
    EXPECT_TRUE(ran.empty());
    pipeline.Follow(game);
    // States between the start and the end run nothing.
    game->ChangeState(Core::GameState::Ready);
    game->ChangeState(Core::GameState::InProgress);
    EXPECT_TRUE(ran.empty());

    // A scene that goes clears its own filling only: a later scene's stays.
    const auto first = pipeline.Set(Step::ScreenTime, [this](const Session::HarrowdeckGame&) { ran.push_back("old"); });
    const auto second =
        pipeline.Set(Step::ScreenTime, [this](const Session::HarrowdeckGame&) { ran.push_back("new"); });
    pipeline.Clear(Step::ScreenTime, first);
    pipeline.Clear(Step::EventsLevel, second);  // not that step's filling
    Finish(Core::GameMode::Random, Core::GameResult::Won);
    EXPECT_EQ(ran, (std::vector<std::string>{"new", "not live-ops level", "events level"}));

    ran.clear();
    pipeline.Clear(Step::ScreenTime, second);
    pipeline.Follow(nullptr);
    game = std::make_shared<Session::HarrowdeckGame>();
    pipeline.Follow(game);
    Finish(Core::GameMode::Random, Core::GameResult::Won);
    EXPECT_EQ(ran, (std::vector<std::string>{"not live-ops level", "events level"}));
}

}  // namespace
}  // namespace Harrowdeck::App
