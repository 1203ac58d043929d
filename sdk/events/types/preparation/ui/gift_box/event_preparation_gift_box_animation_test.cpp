// The gift-box burst: the clone's hand-over onto the entry's box and the
// moments of its timeline that the reveal relies on (particles, fade, the
// last swell).

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/anim/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/types/preparation/ui/gift_box/event_preparation_gift_box_animation.h"

namespace Quillfern::Event::Preparation {
namespace {

using Engine::Vector3;
using Engine::UI::Testing::UiFixture;

// Fine enough that a check half a keyframe after an event is five steps away from it.
constexpr double Frame = 1.0 / 590;  // ten steps per keyframe

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A field, an entry with a gift box, and a clone of that box as the reveal would hold it before
// Reset.
class GiftBoxScreen : public UiFixture {
public:
    std::shared_ptr<Engine::GameObject> field, entry, box, clone, emitter;
    std::shared_ptr<EventPreparationGiftBoxAnimation> burst;
    std::shared_ptr<Engine::Anim::ParticleSystem> particles;

    GiftBoxScreen() : UiFixture(600, 800) {
        field = MakeRect("Field", *canvasObject, {0, 200}, {400, 300});
        entry = MakeRect("Entry", *canvasObject, {-120, -300}, {100, 100});
        box = MakeTarget<Engine::UI::Image>("GiftBox", *entry, {10, 5}, {60, 60});
        MakeTarget<Engine::UI::Image>("Ribbon", *box, {0, 0}, {12, 60});
        // The tilt and the uneven scale make the box differ from a default transform, so Reset has
        // to copy the rotation but not the scale.
        box->GetTransform().SetLocalEulerAngles({0, 0, 6});
        box->GetTransform().SetLocalScale({0.9f, 0.9f, 1});
        // Added before the cloning, so that the clone carries the component too.
        box->AddComponent<EventPreparationGiftBoxAnimation>();
        // The reveal's clone, somewhere else, faded and scaled.
        clone = Engine::Instantiate(*box, &canvasObject->GetTransform());
        // Scale, colours and activity are all set wrong on purpose, so each check after Reset
        // fails if its step is skipped.
        clone->GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
        for (auto& image : clone->GetComponentsInChildren<Engine::UI::Image>())
            image->SetColor({0.5f, 0.2f, 0.1f, 0.3f});
        clone->SetActive(false);
        burst = clone->GetComponent<EventPreparationGiftBoxAnimation>();
        emitter = MakeRect("Particles", *canvasObject, {0, 0}, {10, 10});
        particles = emitter->AddComponent<Engine::Anim::ParticleSystem>();
        // Kept silent, so that IsPlaying can only turn true through the burst.
        particles->playOnAwake = false;
        particles->loop = false;
        particles->Stop();
    }
};

TEST(EventPreparationGiftBoxAnimationTest, ResetPutsTheCloneExactlyOnTheEntrysBoxAtScaleOneAndOpaque) {
    GiftBoxScreen screen;
    screen.burst->Reset(screen.box->GetTransform());
    auto& t = screen.clone->GetTransform();
    EXPECT_TRUE(screen.clone->ActiveSelf());
    EXPECT_EQ(t.Parent(), &screen.entry->GetTransform());
    ExpectNear(t.Position(), screen.box->GetTransform().Position());
    ExpectNear(t.EulerAngles(), screen.box->GetTransform().EulerAngles());
    ExpectNear(t.LocalScale(), {1, 1, 1});
    for (auto& image : screen.clone->GetComponentsInChildren<Engine::UI::Image>()) {
        const auto c = image->GetColor();
        // Compared exactly, as Reset assigns these values and computes nothing.
        EXPECT_EQ((std::array{c.r, c.g, c.b, c.a}), (std::array{1.0f, 1.0f, 1.0f, 1.0f}))
            << image->GetGameObject().Name();
    }
}

// Particles at keyframe 70 where the box is then, transparent at 80, swelling until 91, then done.
TEST(EventPreparationGiftBoxAnimationTest, TheBurstsMomentsFollowTheKeyframes) {
    GiftBoxScreen screen;
    screen.burst->Reset(screen.box->GetTransform());
    auto sequence = screen.burst->GetSequence(GiftBoxScreen::RectOf(*screen.field), screen.particles.get());
    // The Append steps end at keyframe 80; the inserted scalings carry the length on to 91.
    EXPECT_NEAR(sequence.Duration(), 91.0f / 59, 1e-4f);
    auto& t = screen.clone->GetTransform();
    auto* ribbon = screen.clone->GetComponentsInChildren<Engine::UI::Image>().back().get();

    // Stops within half a step of the wanted time, so rounding does not add a step. The IsActive
    // test ends the loop when the time lies past the sequence's end.
    const auto runTo = [&](double seconds) {
        while (sequence.IsActive() && sequence.Elapsed() + Frame / 2 < seconds) screen.pump.Step(Frame);
    };
    runTo(68.0 / 59);
    EXPECT_FALSE(screen.particles->IsPlaying());
    EXPECT_GT(ribbon->GetColor().a, 0.99f) << "not fading before the burst";
    runTo(70.5 / 59);
    EXPECT_TRUE(screen.particles->IsPlaying());
    // The emitter stays where the box was at 70, while the box rises on by 0.32 * 60 = 19.2 units
    // over ten keyframes; hence the wide tolerance.
    ExpectNear(screen.emitter->GetTransform().Position(), t.Position(), 8.0f);
    // From the landing to the burst the moves add up to -0.24 + 0.69 - 0.36 + 0.77 = 0.86 heights,
    // or 51.6 units.
    EXPECT_GT(t.Position().y, GiftBoxScreen::RectOf(*screen.field).Position().y) << "risen above the field's centre";
    runTo(80.5 / 59);
    EXPECT_NEAR(ribbon->GetColor().a, 0, 1e-3f);
    // The comma runs the sequence to 84 before the scale is read, inside the 83 to 86 swell.
    const float scaleAt84 = (runTo(84.0 / 59), t.LocalScale().x);
    runTo(89.0 / 59);
    EXPECT_GT(t.LocalScale().x, scaleAt84) << "still swelling";
    // Past the end at 91, so the loop leaves through IsActive.
    runTo(92.0 / 59);
    EXPECT_FALSE(sequence.IsActive());
    ExpectNear(t.LocalScale(), {3.34f, 2.48f, 3});
    // The box began at the entry's tilt of 6 degrees; the last turn of the shake brings it to
    // zero.
    ExpectNear(t.LocalEulerAngles(), {0, 0, 0});
}

// The hop lands on the field: at keyframe 25 the box sits at the field's centre.
TEST(EventPreparationGiftBoxAnimationTest, TheHopLandsOnTheField) {
    GiftBoxScreen screen;
    screen.burst->Reset(screen.box->GetTransform());
    // A plain nullptr picks the particle system overload, which also covers a burst without
    // particles.
    auto sequence = screen.burst->GetSequence(GiftBoxScreen::RectOf(*screen.field), nullptr);
    while (sequence.Elapsed() < 25.0f / 59 - 1e-4f) screen.pump.Step(Frame);
    // The move after landing starts at this very keyframe, so a step too many shifts the box
    // slightly; the tolerance allows for it.
    ExpectNear(screen.clone->GetTransform().Position(), GiftBoxScreen::RectOf(*screen.field).Position(), 2.0f);
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
