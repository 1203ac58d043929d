/*
 * Drives particle systems by hand with Simulate and checks how many particles live, how they move
 * and where they are drawn. A test sets its fields, calls Play, then advances in chosen steps, so
 * the expected counts can be worked out on paper. The drawing tests build a real frame through a
 * camera and look at the resulting draw list. The last test leaves particles aside and plays
 * animation clips by stepping the frame pump.
 */
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"

namespace Engine::Anim {
namespace {

// Gives each test a fresh system on its own object, to be configured before the test's own Play
// call.
class ParticleSystemTest : public ::testing::Test {
protected:
    FramePump pump;
    std::shared_ptr<GameObject> emitter = GameObject::Create("Sparks");
    std::shared_ptr<ParticleSystem> ps;

    void SetUp() override {
        ps = emitter->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        // A fixed seed makes the random draws the same on every run.
        ps->SetSeed(7);
    }
};

// The lifetime of 10 outlasts the 3.25 seconds simulated in all, so no particle dies and the size
// of the list equals the number emitted. The steps are sums of powers of two, which floats hold
// exactly, so they land on the burst at 0.5 and on the cycle's end without rounding.
TEST_F(ParticleSystemTest, RateAndBurstsPerCycle) {
    ps->rateOverTime = 10;
    ps->bursts = {{0, 5}, {0.5f, 3}};
    ps->duration = 1;
    ps->startLifetime = 10;
    ps->Play();
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->Particles().size(), 5u + 2u);  // burst at 0, 2.5 from the rate
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->Particles().size(), 5u + 3u + 5u);  // burst at 0.5, rate total 5
    ps->Simulate(0.5f);
    // The clock stands exactly at the end of the cycle: 8 from bursts and 10 from the rate. The
    // burst at time 0 of the next cycle is not due until time moves on.
    EXPECT_EQ(ps->Particles().size(), 5u + 3u + 10u);
    ps->Simulate(0.25f);  // the next cycle starts with its burst
    EXPECT_EQ(ps->Particles().size(), 5u + 3u + 10u + 5u + 2u);
    ps->loop = false;
    // Looping is switched off 0.25 seconds into the second cycle, so this step runs past that
    // cycle's end at 2 seconds.
    ps->Simulate(1);
    EXPECT_FALSE(ps->IsPlaying()) << "a one-shot cycle ends";
    const auto count = ps->Particles().size();
    ps->Simulate(1);
    EXPECT_EQ(ps->Particles().size(), count) << "no emission after the end";
}

TEST_F(ParticleSystemTest, LifetimeGravityAndSpeed) {
    ps->rateOverTime = 0;
    ps->bursts = {{0, 1}};
    ps->startLifetime = 1;
    ps->startSpeed = {2, 2};
    ps->shapeAngle = 0;  // straight up
    ps->gravityModifier = 1;
    ps->Play();
    // A tiny step that only brings the burst's particle into being. Gravity over 0.001 seconds
    // would change its speed by about 0.0098, far more than the 1e-4 allowed below, so the check
    // also demands that a particle is not moved in the step that emits it.
    ps->Simulate(0.001f);
    ASSERT_EQ(ps->Particles().size(), 1u);
    ps->Simulate(0.5f);
    // This refers into the system's own list, so it must not be used after the next Simulate,
    // which removes the particle.
    const Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.velocity.y, 2 - 9.81f * 0.5f, 1e-4);
    EXPECT_NEAR(p.position.x, 0, 1e-5);
    ps->Simulate(0.5f);
    // The two half-second steps bring the age to exactly 1, so reaching the lifetime is enough to
    // die.
    EXPECT_TRUE(ps->Particles().empty()) << "died at its lifetime";
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhenTheEmitterMoves) {
    ps->rateOverTime = 0;
    ps->bursts = {{0, 1}};
    ps->startSpeed = {0, 0};
    ps->startLifetime = 5;
    Screen::SetSize(100, 100);  // the camera's aspect is the screen's
    for (auto space : {ParticleSystem::Space::World, ParticleSystem::Space::Local}) {
        SCOPED_TRACE(static_cast<int>(space));
        // The second pass must start without the first one's particle and from the start of a
        // cycle, so that its burst at 0 fires again and exactly one is drawn.
        ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
        emitter->GetTransform().SetPosition({0, 0, 0});
        ps->simulationSpace = space;
        ps->Play();
        ps->Simulate(0.01f);
        // The emitter moves after the particle was emitted and no Simulate follows, so only the
        // drawing can make a difference between the two spaces.
        emitter->GetTransform().SetPosition({3, 0, 0});
        FrameRenderer renderer;
        auto cam = GameObject::Create("Camera");
        cam->AddComponent<Camera>();
        const DrawList& list = renderer.BuildFrame(100, 100);
        ASSERT_EQ(list.Items().size(), 1u);
        // In Local space the particle follows the emitter 3 units to the right, 50 + 3 * 10 = 80
        // px; in World space it stays at 50.
        const float centerX = list.Items()[0].bounds.Center().x;
        // 10 units high on 100 px: 10 px a unit, the origin at 50.
        EXPECT_NEAR(centerX, space == ParticleSystem::Space::World ? 50 : 80, 0.5);
        // Each pass makes its own camera, so this one has to go before the next frame is built.
        DestroyImmediate(*cam);
    }
    // The screen size is set through a static call and outlives the test, so a known profile is
    // put back for the tests that follow.
    Screen::SetProfile(*FindDeviceProfile("phone-portrait"));
}

TEST_F(ParticleSystemTest, PauseStopAndPlayOnAwake) {
    ps->bursts = {{0, 4}};
    ps->Play();
    ps->Simulate(0.1f);
    ps->Pause();
    EXPECT_TRUE(ps->IsPaused());
    const auto before = ps->Particles()[0].age;
    // A paused system ignores even a direct Simulate call, so the age must not change at all.
    ps->Simulate(1);
    EXPECT_EQ(ps->Particles()[0].age, before);
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive()) << "stopping lets the living particles finish";
    ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());

    auto other = GameObject::Create("Auto");
    // The system plays as soon as AddComponent returns; no frame has to pass first.
    auto autoPlay = other->AddComponent<ParticleSystem>();
    EXPECT_TRUE(autoPlay->IsPlaying());
}

// A rate beyond what maxParticles holds fills the system and drops the rest, instead of overflowing the count
// it emits (which emitted nothing) or owing the excess for later frames.
TEST_F(ParticleSystemTest, AHugeRateFillsUpToMaxParticles) {
    ps->maxParticles = 50;
    ps->startLifetime = 0.05f;
    // 1e12 a second over 0.02 seconds asks for 2e10 particles, beyond what a 32-bit int can count.
    ps->rateOverTime = 1e12f;
    ps->Play();
    ps->Simulate(0.02f);
    EXPECT_EQ(ps->Particles().size(), 50U);
    ps->Simulate(0.04f);  // the first ones die; the gap fills again
    EXPECT_EQ(ps->Particles().size(), 50U);
    ps->rateOverTime = 0;
    // Twice the lifetime with no rate: everything living dies, and any emission carried over from
    // before would show up as new particles.
    ps->Simulate(0.1f);
    EXPECT_TRUE(ps->Particles().empty()) << "nothing was owed from the huge rate";
}

// A copy of a system that a UI canvas draws is drawn by the cameras when no canvas holds the copy.
TEST_F(ParticleSystemTest, ACopyOutsideTheCanvasIsDrawnByTheCameras) {
    Screen::SetSize(100, 100);
    ps->bursts = {{0, 3}};
    ps->startSpeed = {0, 0};
    ps->startLifetime = 5;
    // The test needs only an address that marks the original as drawn by a canvas, so a plain int
    // will do.
    const int canvas = 0;
    ps->SetDrawingCanvas(&canvas);
    auto copy = Instantiate(*ps);
    copy->Play();
    copy->Simulate(0.01f);
    ASSERT_EQ(copy->Particles().size(), 3U);
    auto cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>();
    FrameRenderer renderer;
    // The original was never simulated, so the one item belongs to the copy. A copy that kept the
    // canvas mark would be skipped by the cameras and leave the list empty.
    EXPECT_EQ(renderer.BuildFrame(100, 100).Items().size(), 1U) << "the copy's burst is drawn";
    DestroyImmediate(*cam);
    Screen::SetProfile(*FindDeviceProfile("phone-portrait"));
}

TEST(AnimationTest, ClipsPlayOnceOrLoopOnScaledTime) {
    FramePump pump;
    auto o = GameObject::Create("Button");
    auto anim = o->AddComponent<Animation>();
    auto pulse = std::make_shared<AnimationClip>();
    pulse->name = "pulse";
    // The keys run from 1 up to 2 at half a second and back to 1 at one second, with flat
    // tangents, so the scale tells where in the clip the time stands.
    pulse->tracks.push_back({AnimationCurve({{0, 1, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}}), [](GameObject& g, float v) {
                                 g.GetTransform().SetLocalScale({v, v, 1});
                             }});
    anim->AddClip(pulse);
    EXPECT_FALSE(anim->Play("missing"));
    ASSERT_TRUE(anim->Play("pulse"));
    pump.Step(0.5);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 2);
    // Time reaches 1.25, past the clip's one second, and the value must rest on the last key.
    pump.Step(0.75);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(anim->IsPlaying()) << "a one-shot clip ends on its last frame";
    // A copy, because changing `loop` through the shared pointer would also change the clip
    // already added.
    auto looping = std::make_shared<AnimationClip>(*pulse);
    looping->name = "loop";
    looping->loop = true;
    anim->AddClip(looping);
    anim->Play("loop");
    // 1.5 seconds wraps to 0.5 in the second pass, where the curve is at its peak.
    pump.Step(1.5);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 2);
    EXPECT_TRUE(anim->IsPlaying("loop"));
}

}  // namespace
}  // namespace Engine::Anim
