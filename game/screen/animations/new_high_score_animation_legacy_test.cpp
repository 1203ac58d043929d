/*
 * Drives the older celebration through its public calls on a hand-built panel and checks what the
 * panel shows at chosen moments. A test first calls Records, which fills the stores, hands over
 * the services and runs Init; MoveTo then sets the shared total and asks ShouldPlay, and Play
 * starts the timeline. Time passes only through screen.pump, so the checks between steps see the
 * animation part way. The counters writes, sounds and completed record the calls the animation
 * makes back into the test.
 */
#include "game/screen/animations/new_high_score_animation_legacy.h"

#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "game/screen/animations/testing/period_records.h"

namespace Harrowdeck::GameScreen {
namespace {

using Engine::UI::Testing::UiFixture;
using Session::HighScorePeriod;

// The older celebration on a small panel: the score text with its cup, the
// period label, the last-record view and a particle burst.
class LegacyCelebration : public ::testing::Test {
protected:
    // The body runs after the member initializers, so root and animation exist here. The animation
    // gets bare pointers, which stay good because the objects hang under root, held by the
    // fixture.
    LegacyCelebration() {
        auto score = UiFixture::MakeRect("Score", *root, {20, 0}, {120, 40});
        animation->ScoreText = static_cast<Engine::UI::RectTransform*>(&score->GetTransform());
        animation->ScoreLabel = score->AddComponent<Engine::UI::Text>().get();
        auto cup = UiFixture::MakeRect("CupContainer", *root, {-60, 0}, {40, 40});
        animation->CupContainer = static_cast<Engine::UI::RectTransform*>(&cup->GetTransform());
        animation->CupIcon =
            UiFixture::MakeRect("Cup", *cup, {0, 0}, {30, 30})->AddComponent<Engine::UI::Image>().get();
        auto label = UiFixture::MakeRect("Label", *root, {0, 30}, {200, 30});
        animation->Label = label->AddComponent<Engine::UI::Text>().get();
        animation->LabelGroup = label->AddComponent<Engine::UI::CanvasGroup>().get();
        auto last = UiFixture::MakeRect("LastHighScore", *root, {0, -30}, {200, 20});
        animation->LastHighScore = last->AddComponent<Engine::UI::CanvasGroup>().get();
        auto burst = UiFixture::MakeRect("Burst", *root, {0, 0}, {1, 1});
        animation->Particles = burst->AddComponent<Engine::Anim::ParticleSystem>().get();
        // Neither waking nor an active object may start the burst, so when a test finds the
        // particles playing, the celebration started them.
        animation->Particles->playOnAwake = false;
        burst->SetActive(false);
    }
    // The stores are filled and both sets of services handed over before Init, which reads the
    // records through them. Call it once per test: a second call would add another OnComplete
    // handler and count one completion twice.
    void Records(int day, int week, int month, int allTime) {
        records.Set(day, week, month, allTime);
        auto s = records.Services();
        s.PlaySound = [this] { ++sounds; };
        animation->Setup(std::move(s));
        LegacyCelebrationServices l;
        l.WriteLastHighScore = [this] { ++writes; };
        l.MinimumHighScore = [this] { return records.record.GetMinimumHighscore(); };
        animation->SetupLegacy(l);
        animation->Init();
        animation->OnComplete.Add([this] { ++completed; });
    }
    // The total is set before the question because the services read it by reference; the argument
    // and the total must agree.
    bool MoveTo(int score) {
        total = score;
        return animation->ShouldPlay(score);
    }
    float CupAlpha() const { return animation->CupIcon->GetColor().a; }

    // The order matters: total and locker refer into records, root needs screen, and animation
    // needs root. Being first, records is also destroyed last, after the panel whose services call
    // into it.
    Testing::PeriodRecords records;
    int& total = records.total;
    Core::InputLocker& locker = records.locker;
    UiFixture screen;
    std::shared_ptr<Engine::GameObject> root = UiFixture::MakeRect("Panel", *screen.canvasObject, {0, 0}, {300, 80});
    std::shared_ptr<NewHighScoreAnimationLegacy> animation = root->AddComponent<NewHighScoreAnimationLegacy>();
    int writes = 0, sounds = 0, completed = 0;
};

TEST_F(LegacyCelebration, TheCupPopsTheLabelComesAndGoesAndTheLastRecordViewShowsTheNextRecord) {
    Records(100, 150, 300, 500);
    // 50 is below the day's record of 100, so the panel starts with no cup and with a record still
    // to name.
    total = 50;
    animation->PlayInstant();
    EXPECT_FLOAT_EQ(CupAlpha(), 0) << "no record beaten yet";
    EXPECT_TRUE(animation->LastHighScore->GetGameObject().ActiveSelf());
    // 160 passes the day's 100 and the week's 150 but not the month's 300, so the label must name
    // the week.
    ASSERT_TRUE(MoveTo(160));
    // Taken after PlayInstant and ShouldPlay, so writes made by those calls don't count as the
    // celebration's own.
    const int writesBefore = writes;
    animation->Play();
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(animation->Label->GetText(), "[game_screen_animation_best_score_week]");
    EXPECT_FALSE(locker.IsLocked()) << "the all-time record stands";

    const auto& c = NHSBeatenAnimationConfig{};
    const float delay = 0.525f;
    screen.pump.StepFor(delay + c.LabelFadeInDuration + 0.02f);
    EXPECT_TRUE(animation->Particles->IsPlaying());
    EXPECT_NEAR(animation->LabelGroup->alpha, 1, 0.01);
    // The fade-in time already stepped is taken off, so the clock now stands at delay +
    // ScaleDuration + 0.02 s, just past the cup's growth.
    screen.pump.StepFor(c.ScaleDuration - c.LabelFadeInDuration);
    EXPECT_NEAR(CupAlpha(), 1, 0.01);
    EXPECT_NEAR(animation->CupIcon->GetTransform().LocalScale().x, c.IconScale, 0.05);
    EXPECT_NEAR(animation->ScoreLabel->GetColor().a, 0, 0.05);

    // The last-record view fades out, takes the next record and fades back in.
    screen.pump.StepFor(c.Pause + c.LastHighscoreDelay + c.LastHighscoreFadeDuration);
    EXPECT_GT(writes, writesBefore);
    EXPECT_NEAR(animation->LastHighScore->alpha, 0, 0.15);
    screen.pump.StepFor(c.LastHighscoreFadeDuration + 0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->LastHighScore->alpha, 1);
    EXPECT_NEAR(animation->ScoreLabel->GetColor().a, 1, 0.01);
    EXPECT_NEAR(animation->CupIcon->GetTransform().LocalScale().x, 1, 0.01);
    // The score text began at x = 20 and rests at 15 beside the cup; after a take-back it rests at
    // 0.
    EXPECT_EQ(animation->ScoreText->AnchoredPosition().x, 15);
    EXPECT_FALSE(animation->Label->GetGameObject().ActiveSelf());
    EXPECT_FALSE(animation->Particles->GetGameObject().ActiveSelf());
}

TEST_F(LegacyCelebration, AFallenAllTimeRecordHidesTheLastRecordViewAndLocksOnlyTheControls) {
    Records(100, 150, 300, 500);
    // 600 is above all four records, the largest being 500, so no next record is left to show.
    ASSERT_TRUE(MoveTo(600));
    animation->Play();
    EXPECT_TRUE(locker.IsLocked());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    // Stopped early it still completes: the lock goes and the view is hidden.
    screen.pump.StepFor(1.0);
    animation->Stop();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_FALSE(animation->LastHighScore->GetGameObject().ActiveSelf());
    EXPECT_FALSE(MoveTo(700)) << "nothing after the all-time record";
}

TEST_F(LegacyCelebration, ATakeBackResetsTheCupAndTheScoreAnimatedAndIgnoresASecondResetMeanwhile) {
    Records(100, 150, 300, 500);
    // 120 beats the day's 100 alone, so the later drop to 90 leaves no record beaten.
    ASSERT_TRUE(MoveTo(120));
    animation->Play();
    screen.pump.StepFor(4);
    ASSERT_EQ(completed, 1);
    // ShouldPlay itself starts the reset when the score falls back: it returns false, yet the
    // reset count goes up and the animation is under way.
    EXPECT_FALSE(MoveTo(90));
    EXPECT_EQ(animation->Resets(), 1);
    EXPECT_TRUE(animation->IsResetting());
    // Counted once the animated reset has begun, so the comparison covers just the Reset(false)
    // call that follows.
    const int writesBefore = writes;
    animation->Reset(false);
    EXPECT_EQ(writes, writesBefore) << "ignored while the animated reset runs";
    screen.pump.StepFor(NHSBeatenAnimationConfig{}.ScaleDuration + 0.1f);
    EXPECT_FALSE(animation->IsResetting());
    // No record beaten any more: the cup went and the score text is back at its place.
    EXPECT_NEAR(CupAlpha(), 0, 0.01);
    EXPECT_FALSE(animation->CupContainer->GetGameObject().ActiveSelf());
    EXPECT_EQ(animation->ScoreText->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
