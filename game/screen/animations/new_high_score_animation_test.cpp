/*
 * Checks which moves the celebration answers and which period it names, mostly without playing it.
 * Records sets the day, week, month and all-time records and runs Init; each MoveTo then stands
 * for one move, and its result depends on the moves before it, so the order of calls within a test
 * is part of the case. The last test attaches a view and steps the clock to follow the lock from
 * start to end.
 */
#include "game/screen/animations/new_high_score_animation.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "game/screen/animations/testing/period_records.h"

namespace Harrowdeck::GameScreen {
namespace {

using Engine::UI::Testing::UiFixture;
using Session::HighScorePeriod;

// The player's period records and a run total the test moves.
class Celebration : public ::testing::Test {
protected:
    // Can be called again within a test: it replaces the records and services, and Init starts
    // afresh from the current total.
    void Records(int day, int week, int month, int allTime) {
        records.Set(day, week, month, allTime);
        animation->Setup(records.Services());
        animation->Init();
    }
    // Moves the total to `score` and asks the celebration.
    bool MoveTo(int score) {
        total = score;
        return animation->ShouldPlay(score);
    }

    Testing::PeriodRecords records;
    int& total = records.total;
    Core::InputLocker& locker = records.locker;
    UiFixture screen;
    std::shared_ptr<Engine::GameObject> root = UiFixture::MakeRect("Panel", *screen.canvasObject, {0, 0}, {300, 80});
    std::shared_ptr<NewHighScoreAnimation> animation = root->AddComponent<NewHighScoreAnimation>();
};

TEST_F(Celebration, CrossingTwoRecordsInOneMoveCelebratesOnceWithTheLongerPeriod) {
    Records(100, 150, 300, 500);
    EXPECT_FALSE(MoveTo(90));
    // From 90 to 160 passes both 100 and 150; one celebration answers for both and names the week.
    // 170 then passes nothing, as the next record is the month's 300.
    EXPECT_TRUE(MoveTo(160));
    EXPECT_EQ(animation->PeriodForPlay(), HighScorePeriod::Week);
    EXPECT_FALSE(MoveTo(170));
    EXPECT_TRUE(MoveTo(310));
    EXPECT_EQ(animation->PeriodForPlay(), HighScorePeriod::Month);
    EXPECT_FALSE(animation->IsHighScoreReached());
}

TEST_F(Celebration, WithoutRecordsNothingIsCelebratedAndAfterTheAllTimeRecordNothingMore) {
    // A record of 0 counts as none, so even the first points are not celebrated.
    Records(0, 0, 0, 0);
    EXPECT_FALSE(MoveTo(50));
    EXPECT_FALSE(MoveTo(5000));

    Records(100, 150, 300, 500);
    // Records ran Init while the total was still 5000, already past the all-time 500. The total
    // goes back to 0 and Init runs again so that 600 counts as a crossing.
    total = 0;
    animation->Init();
    EXPECT_TRUE(MoveTo(600));
    EXPECT_EQ(animation->PeriodForPlay(), HighScorePeriod::AllTime);
    EXPECT_TRUE(animation->IsHighScoreReached());
    EXPECT_FALSE(MoveTo(700));
}

TEST_F(Celebration, AnUndoBelowTheLastRecordTakesItBackButNotInTheDayPeriod) {
    Records(100, 150, 300, 500);
    EXPECT_FALSE(MoveTo(80));
    EXPECT_FALSE(MoveTo(60));  // still below the day's record: nothing to take back
    EXPECT_EQ(animation->Resets(), 0);
    // This move starts at 60 and passes 100 and 150. 140 is under 150 but over 100, so the
    // celebration stands; 90 is under both and takes it back.
    EXPECT_TRUE(MoveTo(160));
    EXPECT_FALSE(MoveTo(140));  // the record the move started from (the day's) still stands below
    EXPECT_EQ(animation->Resets(), 0);
    EXPECT_FALSE(MoveTo(90));  // back below it
    EXPECT_EQ(animation->Resets(), 1);
    EXPECT_TRUE(MoveTo(160)) << "the week's record celebrates again";
}

TEST_F(Celebration, AFallenAllTimeRecordLocksTheControlsButNotTheCardsUntilItEnds) {
    auto view = UiFixture::MakeRect("View", *root, {0, 0}, {200, 40});
    // The label sits on the view's own object, so hiding the view hides the text too.
    animation->View = view.get();
    animation->Label = view->AddComponent<Engine::UI::Text>().get();
    Records(100, 150, 300, 500);
    ASSERT_TRUE(MoveTo(600));
    animation->Play();
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(locker.IsLocked());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    EXPECT_EQ(animation->Label->GetText(), "[game_screen_animation_best_score_all_time]");
    screen.pump.StepFor(1.0);
    EXPECT_TRUE(view->ActiveSelf());
    int completed = 0;
    // Added while the celebration runs; the two steps together reach 2.5 s, past its end.
    animation->OnComplete.Add([&] { ++completed; });
    screen.pump.StepFor(1.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_FALSE(locker.IsLocked());
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
