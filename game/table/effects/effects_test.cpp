/*
 * Plays the table effects with the packaged art under a bare root object and moves time on by hand
 * in 10 ms frames. Most tests look at an effect shortly before and shortly after a moment at which
 * it should change, taking that moment from the settings where they define it. End callbacks raise
 * a local counter or flag, so a missing, early or repeated report shows up.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "game/table/effects/effect_pool.h"
#include "game/table/effects/highlight_effects.h"
#include "game/table/effects/tap_animation.h"
#include "game/table/effects/win_effects.h"

namespace Harrowdeck::GameView {
namespace {

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        sprites = EffectSprites::Load(HD_ART_DIR, error);
        // A fatal failure in SetUp skips the test body, so no test dereferences null sprites.
        ASSERT_TRUE(sprites) << error;
        root = Engine::GameObject::Create("Table");
    }
    // Frames of 10 ms until `seconds` have passed.
    void Run(double seconds) { pump.StepFor(seconds, 0.01); }

    Engine::FramePump pump;
    std::shared_ptr<EffectSprites> sprites;
    std::shared_ptr<Engine::GameObject> root;
    WinAnimationSettings settings;
};

TEST_F(Effects, TheCardOutlineGrowsTowardItsEndSizeAndEndsAfterThreeTenths) {
    CardOutlineAnimation outline(*sprites, &root->GetTransform());
    int done = 0;
    outline.PlayAnimation("Card", 1000, [&] { ++done; });
    float lastW = 0;
    // 28 frames make 0.28 s, just short of the end; the 0.05 s run after the loop carries it to
    // 0.33 s.
    for (int f = 0; f < 28; ++f) {
        pump.Step(0.01);
        const Engine::Vector2 size = outline.OutlineSize();
        // The small tolerances here and below absorb float rounding, not real shrinking or
        // overshoot.
        EXPECT_GE(size.x, lastW - 1e-6f);
        EXPECT_LE(size.x, 4.2f + 1e-5f);
        EXPECT_LE(size.y, 5.2f + 1e-5f);
        lastW = size.x;
    }
    EXPECT_GT(lastW, 3.4f);
    EXPECT_EQ(done, 0);
    Run(0.05);
    EXPECT_EQ(done, 1);
}

TEST_F(Effects, TheParticleBurstEndsATenthAfterItsSystem) {
    CardParticlesNew particles(*sprites, &root->GetTransform());
    int done = 0;
    particles.PlayParticles(Core::CardSuit::Hearts, 1000, [&] { ++done; });
    const double end = particles.Particles().duration + 0.1;
    Run(0.1);
    EXPECT_FALSE(particles.Particles().Particles().empty()) << "the burst plays";
    // Together with the 0.1 s already run this stops 0.03 s before `end`; the next 0.05 s go 0.02
    // s past it.
    Run(end - 0.13);
    EXPECT_EQ(done, 0);
    Run(0.05);
    EXPECT_EQ(done, 1);
}

TEST_F(Effects, TheFoundationArcShowsItsHelpArcOnlyInPartTwoAndEndsReset) {
    FoundationOutlineAnimation frame(*sprites, &root->GetTransform());
    frame.Pause();  // idle: nothing happens
    EXPECT_FALSE(frame.IsPlaying());
    EXPECT_EQ(frame.Outline().VisibleDots(), 0) << "nothing is drawn before it plays";
    int done = 0;
    frame.PlayAnimation(settings, [&] { ++done; });
    // Each run stops in the middle of a part, well away from the switches between parts: first
    // half of part one, then the rest of it and half of part two, then the rest of that and half
    // of part three.
    Run(settings.FramePart1Duration * 0.5);
    EXPECT_FALSE(frame.HelpOutline().Enabled());
    EXPECT_GT(frame.Outline().VisibleDots(), 0) << "the arc draws itself";
    Run(settings.FramePart1Duration * 0.5 + settings.FramePart2Duration * 0.5);
    EXPECT_TRUE(frame.HelpOutline().Enabled());
    Run(settings.FramePart2Duration * 0.5 + settings.FramePart3Duration * 0.5);
    EXPECT_FALSE(frame.HelpOutline().Enabled());
    // Half of part three is left, so a full part's length is sure to pass the end.
    Run(settings.FramePart3Duration);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(frame.Outline().Angle(), 30);
    EXPECT_EQ(frame.Outline().Arc1(), 0);
    EXPECT_EQ(frame.Outline().Arc2(), 360);
    EXPECT_EQ(frame.HelpOutline().Arc2(), 170);
}

TEST_F(Effects, KillingAnEffectWithoutCompletingNeverReportsItsEnd) {
    auto holder = Engine::GameObject::Create("Holder");
    int done = 0;
    CardOutlineAnimation outline(*sprites, &root->GetTransform());
    CardsGlowWinAnimation glow(*sprites, &root->GetTransform());
    WasteGlowWinAnimation waste(*sprites, &root->GetTransform());
    WinGlow trail(*sprites, &root->GetTransform());
    outline.PlayAnimation("Card", 1, [&] { ++done; });
    glow.PlayAnimation(settings, [&] { ++done; });
    waste.PlayAnimation(settings, nullptr, [&] { ++done; });
    trail.PlayTrail(settings, holder->GetTransform(), root->GetTransform(), false, [&] { ++done; });
    Run(0.1);
    // The four effects share one counter and are killed through their common interface, so a late
    // report from any of them would make it non-zero.
    for (Scripts::GameView::IKillTween* e :
         std::initializer_list<Scripts::GameView::IKillTween*>{&outline, &glow, &waste, &trail})
        e->KillTween(false);
    Run(10);
    EXPECT_EQ(done, 0);
    // An effect killed without completing can be played again. No frame runs before the second
    // kill, so the report must come from KillTween itself.
    glow.PlayAnimation(settings, [&] { ++done; });
    glow.KillTween(true);
    EXPECT_EQ(done, 1) << "killing with completion reports at once";
}

TEST_F(Effects, TheWasteBackWaitsTheOldWinDurationsAndItsDelay) {
    WasteGlowWinAnimation waste(*sprites, &root->GetTransform());
    waste.PlayAnimation(settings, nullptr, {});
    // The glow plays no movement of its own during this time: it sits out the three win movements
    // and then its own start delay.
    const double wait = settings.WinMoveToCenterDuration + settings.WinRotateAroundCenterDuration +
                        settings.WinMoveToWasteDuration + settings.WasteGlowStartDelay;
    Run(wait - 0.02);
    EXPECT_EQ(waste.BackAlpha(), 0);
    // From 0.02 s before the fade starts to 0.02 s after it should have ended.
    Run(0.04 + settings.WasteCardFadeOnDuration);
    EXPECT_NEAR(waste.BackAlpha(), 1, 1e-4);
}

TEST_F(Effects, LeftHandedWinEffectsTurnByTheAbsoluteAngleAndOvershootLeft) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left hand" : "right hand");
        // A new holder for each hand starts unturned, so the angle read below belongs to this pass
        // alone.
        auto holder = Engine::GameObject::Create("Holder");
        WinParticles particles(*sprites, &root->GetTransform());
        const Engine::Vector3 waste{5, 20, 0};
        bool done = false;
        particles.PlayParticles(settings, holder->GetTransform(), root->GetTransform(), left, waste,
                                [&] { done = true; });
        Run(settings.ParticleStartDelay + settings.ParticleRotateAroundCenterDuration + 0.02);
        const float turned = holder->GetTransform().LocalEulerAngles().z;
        EXPECT_NEAR(turned, left ? 150 : -150, 1e-3);
        Run(settings.ParticleMoveToWasteDuration + 0.5);
        EXPECT_TRUE(done);
        // The overshoot is 3 units from the waste's x of 5: 5 - 3 = 2 for the left hand, 5 + 3 = 8
        // for the right.
        EXPECT_NEAR(particles.Transform().Position().x, left ? 2 : 8, 1e-3);
    }
}

TEST_F(Effects, PausedParticlesRestartOnlyWhenTheyHadStarted) {
    auto holder = Engine::GameObject::Create("Holder");
    WinParticles particles(*sprites, &root->GetTransform());
    particles.PlayParticles(settings, holder->GetTransform(), root->GetTransform(), false, {5, 20, 0}, {});
    // Half the start delay: the sequence is running but has not started the particle systems yet.
    Run(settings.ParticleStartDelay / 2);
    particles.Pause();
    particles.Play();
    EXPECT_FALSE(particles.Left().IsPlaying()) << "not started: only the sequence resumes";
    // Half of the delay was used before the pause, so a full one more passes the start by the
    // other half.
    Run(settings.ParticleStartDelay);
    EXPECT_TRUE(particles.Started());
    particles.Pause();
    EXPECT_TRUE(particles.Left().IsPaused());
    // Long enough for a sequence that ignored the pause to move on.
    Run(5);
    EXPECT_TRUE(particles.Started()) << "the paused sequence does not move on";
    particles.Play();
    EXPECT_TRUE(particles.Left().IsPlaying());
}

TEST_F(Effects, ATapWhileEveryRingPlaysShowsNothingAndRingsComeBackReset) {
    TapAnimationsHandler taps(*sprites, &root->GetTransform(), 2);
    taps.CreateTap({1, 2, 5});
    taps.CreateTap({3, 4, 0});
    // Both rings of this two-ring handler are busy, so the third tap is dropped rather than queued
    // or given a new ring.
    taps.CreateTap({5, 6, 0});
    EXPECT_EQ(taps.Playing(), 2u);
    EXPECT_EQ(taps.Idle(), 0u);
    // The rings are still playing at 0.74 s and idle again at 0.77 s.
    Run(0.74);
    EXPECT_EQ(taps.Playing(), 2u);
    Run(0.03);
    EXPECT_EQ(taps.Playing(), 0u);
    EXPECT_EQ(taps.Idle(), 2u);

    TapAnimation tap(*sprites, &root->GetTransform());
    bool done = false;
    // The callback receives a ring that has already been reset, so whoever takes it back there can
    // reuse it as it is.
    tap.Play([&](TapAnimation& t) {
        done = true;
        EXPECT_EQ(t.Border1Scale(), 0);
        EXPECT_EQ(t.Border2Alpha(), 1);
    });
    Run(0.8);
    EXPECT_TRUE(done);
}

TEST_F(Effects, ThePoolReusesReturnedEffects) {
    EffectPool pool(sprites, &root->GetTransform());
    auto& a = pool.Get<CardOutlineAnimation>(PoolObjectType::CardOutlineAnimation);
    auto& b = pool.Get<CardOutlineAnimation>(PoolObjectType::CardOutlineAnimation);
    EXPECT_NE(&a, &b);
    pool.Return(PoolObjectType::CardOutlineAnimation, a);
    EXPECT_EQ(pool.Taken(PoolObjectType::CardOutlineAnimation), 1u);
    // `b` is still taken, which leaves `a` as the single spare; the same address shows that no
    // third effect was made.
    EXPECT_EQ(&pool.Get<CardOutlineAnimation>(PoolObjectType::CardOutlineAnimation), &a);
}

}  // namespace
}  // namespace Harrowdeck::GameView
