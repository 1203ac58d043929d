/*
 * Drives the controller by hand, with a recording view in place of the table and explicit time
 * steps, so no game or real clock is involved. The tests cover the locks across a whole script,
 * the hint timing, and a script shorter than StepsCount. The order of the Update calls matters,
 * since each one spends the countdown the last one left.
 */
#include "game/session/tutorial/spider_tutorial_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harrowdeck::Session {
namespace {

struct RecordingHints final : ISpiderTutorialHintView {
    void ShowMoveHint(std::int32_t from, std::int32_t to, std::int32_t n) override {
        // A move becomes text such as "17>16x1", so one string comparison checks source, target
        // and count together.
        Shown.push_back(std::to_string(from) + ">" + std::to_string(to) + "x" + std::to_string(n));
    }
    void StopMoveHint() override { ++Stops; }
    std::vector<std::string> Shown;
    int Stops = 0;
};

// Seven moves over piles 8-17 (the tableaux after eight foundations); steps 0 and 4 bring a text.
const std::vector<SpiderTutorialStep> Script = {{17, 16, 1, true}, {16, 9, 2, false}, {8, 9, 1, false},
                                                {15, 8, 1, false}, {14, 15, 1, true}, {13, 12, 3, false},
                                                {10, 11, 1, false}};

TEST(SpiderTutorialTest, EachStepFreesOnlyItsMovesPilesAndTheScriptEndsWithEverythingFree) {
    RecordingHints hints;
    SpiderTutorialController tutorial(Script, &hints);
    int texts = 0;
    const auto onText = tutorial.StepTutorialKing.Subscribe([&] { ++texts; });
    tutorial.StartTutorial();
    for (std::size_t i = 0; i < Script.size(); ++i) {
        SCOPED_TRACE(i);
        const SpiderTutorialStep& step = Script[i];
        EXPECT_EQ(tutorial.StepNumber(), static_cast<int>(i) + 1);
        ASSERT_TRUE(tutorial.RegisteredMove().has_value());
        EXPECT_EQ(tutorial.RegisteredMove()->SourceId, step.SourceId);
        // Ids 0 to 18 take in the foundations, the tableaux and one id beyond them, so piles the
        // script never names must be locked too.
        for (std::int32_t id = 0; id < 19; ++id) {
            EXPECT_EQ(tutorial.SourceLocked(id), id != step.SourceId) << id;
            EXPECT_EQ(tutorial.TargetLocked(id), id != step.TargetId) << id;
        }
        tutorial.StepTutorial();  // the move was applied
    }
    EXPECT_EQ(texts, 2);
    EXPECT_TRUE(tutorial.Finished());
    for (std::int32_t id = 0; id < 19; ++id) EXPECT_FALSE(tutorial.SourceLocked(id) || tutorial.TargetLocked(id));
    // The number stays at 7 because the end branch returns before the increment.
    tutorial.StepTutorial();
    EXPECT_EQ(tutorial.StepNumber(), SpiderTutorialController::StepsCount) << "later moves change nothing";
}

TEST(SpiderTutorialTest, TheMoveHintRepeatsStopsWhileACardIsHeldAndStartsAfreshAfterAFailedDrop) {
    RecordingHints hints;
    SpiderTutorialController tutorial(Script, &hints);
    tutorial.StartTutorial();
    tutorial.Update(0.4f);
    EXPECT_TRUE(hints.Shown.empty()) << "the lead-in";
    // 0.5 - 0.4 left 0.1, so 0.2 more takes the countdown below zero; the hint shows and the wait
    // becomes 2.0.
    tutorial.Update(0.2f);
    EXPECT_EQ(hints.Shown, (std::vector<std::string>{"17>16x1"}));
    tutorial.Update(1.9f);
    EXPECT_EQ(hints.Shown.size(), 1u);
    // The 1.9 step left 0.1 of the period, which this one uses up.
    tutorial.Update(0.2f);
    EXPECT_EQ(hints.Shown.size(), 2u);
    tutorial.Update(10.0f);
    EXPECT_EQ(hints.Shown.size(), 3u) << "a long frame shows it once";

    tutorial.StopMove();
    const int stops = hints.Stops;
    // Longer than two periods, yet nothing shows because Update returns early while the hint is
    // stopped.
    tutorial.Update(5.0f);
    EXPECT_EQ(hints.Shown.size(), 3u);
    EXPECT_FALSE(tutorial.HintRunning());
    EXPECT_GE(stops, 1);
    tutorial.ContinueTutorialHintIfNeeded();
    // A restart waits for the 0.5 lead-in rather than the 2.0 period, so 0.6 is enough.
    tutorial.Update(0.6f);
    EXPECT_EQ(hints.Shown.size(), 4u);

    // Registering the next move replaces the remaining wait with a new lead-in.
    tutorial.StepTutorial();
    tutorial.Update(0.6f);
    EXPECT_EQ(hints.Shown.back(), "16>9x2") << "the next step hints its own move";
}

TEST(SpiderTutorialTest, AShortScriptEndsEarlyAndNoViewIsNeeded) {
    SpiderTutorialController tutorial({{8, 9, 1, false}}, nullptr);
    tutorial.StartTutorial();
    // Runs past the lead-in, so the hint falls due with no view to show it.
    tutorial.Update(3.0f);
    EXPECT_TRUE(tutorial.SourceLocked(10));
    tutorial.StepTutorial();
    EXPECT_TRUE(tutorial.Finished());
    EXPECT_FALSE(tutorial.SourceLocked(10));
    // With no registered move left, this call must not start the hint again.
    tutorial.ContinueTutorialHintIfNeeded();
    EXPECT_FALSE(tutorial.HintRunning());
}

}  // namespace
}  // namespace Harrowdeck::Session
