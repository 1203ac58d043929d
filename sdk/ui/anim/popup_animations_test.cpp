/*
 * Steps time through the popup animations, the loader spin, the particle setter and the material
 * fader, and checks their state at moments around the expected ends. PopupTest builds a popup with
 * a backdrop and a body, and FaderTest a sprite whose fader is already running; the tests add the
 * further components they need. Time scale and device profile outlive a single test, so they are
 * put back after a change.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/anim/loader_rotation_animation.h"
#include "sdk/ui/anim/particle_scale_setter.h"
#include "sdk/ui/anim/popup_show_hide_animation.h"
#include "sdk/ui/anim/quill_popup_animation.h"
#include "sdk/ui/anim/renderer_material_fader.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

class PopupTest : public ::testing::Test {
protected:
    UiFixture screen{400, 300};
    std::shared_ptr<Engine::GameObject> popup = UiFixture::MakeRect("Popup", *screen.canvasObject, {0, 0}, {400, 300});
    std::shared_ptr<Engine::GameObject> back = UiFixture::MakeRect("Back", *popup, {0, 0}, {400, 300});
    std::shared_ptr<Engine::GameObject> body = UiFixture::MakeRect("Body", *popup, {0, 0}, {200, 100});
    std::shared_ptr<Engine::UI::CanvasGroup> bodyGroup = body->AddComponent<Engine::UI::CanvasGroup>();
    int shown = 0, completed = 0;

    void Run(float seconds) { screen.pump.StepFor(seconds); }
    float BodyScale() const { return body->GetTransform().LocalScale().x; }
    // One test sets the time scale to 0; without this reset later tests would inherit it.
    void TearDown() override { Engine::Time::SetTimeScale(1); }
};

TEST_F(PopupTest, TheKitPopupGrowsInToItsBackdropAlphaAndAHideLeavesItAtRestForTheNextShow) {
    auto image = back->AddComponent<Engine::UI::Image>();
    image->SetColor({0, 0, 0, 0.7f});
    auto animation = popup->AddComponent<QuillPopupAnimation>();
    animation->_back = image.get();
    animation->_content = bodyGroup.get();
    Engine::Time::SetTimeScale(0);  // unscaled: a paused game still sees it

    // The second round proves that the first hide restored the backdrop, since the show takes its
    // target alpha from there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        animation->PlayShow([&] { ++shown; }, [&] { ++completed; });
        EXPECT_EQ(shown, round + 1);  // the window shows itself first
        EXPECT_EQ(image->GetColor().a, 0);
        EXPECT_EQ(bodyGroup->alpha, 0);
        EXPECT_FLOAT_EQ(BodyScale(), 0.785f);
        Run(0.2f);
        EXPECT_GT(BodyScale(), 0.9f);  // the back-ease runs ahead
        Run(0.25f);
        // Each round adds one completion for the show and one for the hide: 1 and 2, then 3 and 4.
        EXPECT_EQ(completed, 2 * round + 1);
        EXPECT_NEAR(image->GetColor().a, 0.7f, 1e-4);
        EXPECT_NEAR(bodyGroup->alpha, 1, 1e-4);
        EXPECT_NEAR(BodyScale(), 1, 1e-4);

        int hidden = 0;
        animation->PlayHide([&] { ++hidden; }, [&] { ++completed; });
        Run(0.1f);
        EXPECT_LT(bodyGroup->alpha, 0.5f);
        EXPECT_EQ(hidden, 0);
        // 0.1 + 0.15 = 0.25 s in all, past the hide's end.
        Run(0.15f);
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(completed, 2 * round + 2);
        EXPECT_NEAR(image->GetColor().a, 0.7f, 1e-4);  // back at rest though the window is hidden
        EXPECT_EQ(bodyGroup->alpha, 1);
        EXPECT_EQ(BodyScale(), 1);
    }
    animation->PlayHide(nullptr, nullptr);  // both arguments may be missing
    Run(0.3f);
}

// A show that cuts a hide short grows back to the template's look, not to the
// half-faded values the hide had reached.
TEST_F(PopupTest, AShowThatCutsAHideShortEndsAtTheTemplateLook) {
    auto image = back->AddComponent<Engine::UI::Image>();
    image->SetColor({0, 0, 0, 0.7f});
    auto animation = popup->AddComponent<QuillPopupAnimation>();
    animation->_back = image.get();
    animation->_content = bodyGroup.get();
    animation->PlayShow(nullptr, nullptr);
    // Long enough for the first show to finish, so the hide starts from the full look.
    Run(0.45f);
    int hidden = 0;
    animation->PlayHide([&] { ++hidden; }, nullptr);
    Run(0.1f);
    // Makes sure the backdrop had really faded before the cut; at 0.7 the final check would prove
    // nothing.
    ASSERT_LT(image->GetColor().a, 0.6f);
    animation->PlayShow(nullptr, [&] { ++completed; });
    EXPECT_TRUE(animation->IsPlaying());
    Run(0.45f);
    EXPECT_EQ(hidden, 0) << "the cut hide runs no hide logic";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(image->GetColor().a, 0.7f, 1e-4);
    EXPECT_NEAR(bodyGroup->alpha, 1, 1e-4);
    EXPECT_NEAR(BodyScale(), 1, 1e-4);
}

TEST_F(PopupTest, TheGamePopupShowCompletesAt04SecondsWithOrWithoutContentAndHideResetsToRest) {
    auto backGroup = back->AddComponent<Engine::UI::CanvasGroup>();
    auto show = popup->AddComponent<PopupShowAnimation>();
    show->_background = back.get();
    // Without content there is no body tween to stretch the sequence, so the second pass checks
    // that the length still holds.
    for (const bool withContent : {true, false}) {
        SCOPED_TRACE(withContent);
        show->_content = withContent ? body.get() : nullptr;
        completed = 0;
        show->PlayShow([&] { ++shown; }, [&] { ++completed; });
        EXPECT_EQ(backGroup->alpha, 0);
        // Checks at 0.38 s and 0.42 s bracket the 0.4 s end.
        Run(0.38f);
        EXPECT_EQ(completed, 0);
        Run(0.04f);
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(backGroup->alpha, 1, 1e-4);
        if (withContent) {
            EXPECT_NEAR(bodyGroup->alpha, 1, 1e-4);
            EXPECT_NEAR(BodyScale(), 1, 1e-3);
        }
    }

    auto hide = popup->AddComponent<PopupHideAnimation>();
    hide->_background = back.get();
    hide->_content = body.get();
    int hidden = 0;
    // The check inside the completion proves that the hide logic ran before it.
    hide->PlayHide([&] { ++hidden; }, [&] { EXPECT_EQ(hidden, 1); });
    Run(0.1f);
    EXPECT_LT(backGroup->alpha, 1);
    Run(0.12f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(bodyGroup->alpha, 1);
    EXPECT_EQ(BodyScale(), 1);

    // Whatever the hide left, a show starts small and transparent.
    show->_content = body.get();
    show->PlayShow(nullptr, nullptr);
    // This popup starts at 0.7, not at the kit's 0.785.
    EXPECT_FLOAT_EQ(BodyScale(), 0.7f);
    EXPECT_EQ(bodyGroup->alpha, 0);
}

TEST_F(PopupTest, ALoaderTurnsOnceEveryCycleAndRestartsFromZeroWhenShownAgain) {
    auto loader = UiFixture::MakeRect("Loader", *popup, {0, 0}, {40, 40});
    auto spin = loader->AddComponent<LoaderRotationAnimation>();
    spin->_cycleTime = 1;
    // OnEnable reads the cycle time when it builds the sequence, so a value set after AddComponent
    // needs this toggle to count.
    spin->SetEnabled(false);
    spin->SetEnabled(true);
    // 15 frames of 1/60 s are 0.25 s, half of the first half turn, hence -90.
    screen.pump.StepFrames(15, 1.0 / 60);  // a quarter turn
    EXPECT_NEAR(loader->GetTransform().LocalEulerAngles().z, -90, 2);
    // Completes the first cycle at 60 frames; the next 15 repeat the quarter turn in the second.
    screen.pump.StepFrames(45, 1.0 / 60);
    screen.pump.StepFrames(15, 1.0 / 60);  // loops
    EXPECT_NEAR(loader->GetTransform().LocalEulerAngles().z, -90, 2);
    // Stops the spin partway, so a zero angle afterwards can only come from OnEnable's reset.
    loader->SetActive(false);
    loader->SetActive(true);
    EXPECT_EQ(loader->GetTransform().LocalEulerAngles().z, 0);
}

TEST(ParticleScaleSetter, SetupScalesTheRootLifetimeGravityAndShapeByCameraSizeAndDevice) {
    UiFixture screen;
    auto root = Engine::GameObject::Create("Root");
    auto effectObject = Engine::GameObject::Create("Effect", &root->GetTransform());
    auto effect = effectObject->AddComponent<Engine::Anim::ParticleSystem>();
    auto setter = root->AddComponent<ParticleScaleSetter>();
    setter->_rootTransformForScale = &root->GetTransform();
    setter->_scaleParams = {5, 1, 10, 2};
    ParticleScaleSetter::ParticleLifetimeLerpParams entry;
    entry.ParticleEffect = effect.get();
    entry.SetLifeTime = true;
    entry.LifetimeLerpParams = {5, 2, 10, 3};
    entry.SetGravity = true;
    entry.GravityRefValue = -4;
    entry.SetShapeScale = true;
    entry.PhoneShapeScale = {1, 2, 1};
    entry.TabletShapeScale = {3, 1, 1};
    setter->_particleEffects = {entry};

    for (const auto& [profile, shape] :
         {std::pair{"phone-portrait", Engine::Vector3{1, 2, 1}}, {"tablet-landscape", Engine::Vector3{3, 1, 1}}}) {
        SCOPED_TRACE(profile);
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        // Reset after the profile change so that IsTablet answers for the new device.
        Core::ScreenUtils::Reset();
        // (15 - 5) / 5 = 2 steps along the line: scale 1 + 2 = 3, lifetime 2 + 2 = 4, gravity -4 *
        // 3 = -12.
        setter->Setup(15);  // beyond B: extrapolates
        EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 3);
        EXPECT_FLOAT_EQ(effect->startLifetime, 4);
        EXPECT_FLOAT_EQ(effect->gravityModifier, -12);
        EXPECT_EQ(effect->shapeScale, shape);
    }
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
    Core::ScreenUtils::Reset();
    EXPECT_EQ(setter->ParticleEffects(), std::vector<Engine::Anim::ParticleSystem*>{effect.get()});

    // Stopped first because PlayParticles(false) does nothing to an effect that is already
    // playing.
    effect->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
    setter->PlayParticles(false);
    EXPECT_TRUE(effect->IsPlaying());
    setter->PauseParticles();
    EXPECT_TRUE(effect->IsPaused());
    setter->UnPauseParticles();
    EXPECT_TRUE(effect->IsPlaying());
    setter->StopParticles();
    EXPECT_FALSE(effect->IsAlive());
}

// A sprite whose material a fader takes to transparent: 4.5 s of wait, then
// 1 s of fade.
struct FaderTest : ::testing::Test {
    UiFixture screen;
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("Glow");
    std::shared_ptr<Engine::SpriteRenderer> sprite = object->AddComponent<Engine::SpriteRenderer>();
    std::shared_ptr<RendererMaterialFader> fader;

    FaderTest() {
        // An alpha of 0.2 differs from both ends of the fade, so the 1 seen later must come from
        // the restart.
        sprite->SetMaterialColor({0.5f, 0.6f, 0.7f, 0.2f});
        fader = object->AddComponent<RendererMaterialFader>();  // defaults to the sprite; activation starts it
    }
    float Alpha() const { return sprite->MaterialColor().a; }
    void Run(float seconds) { screen.pump.StepFor(seconds); }
};

TEST_F(FaderTest, WaitsThenFadesAndARestartWhileFadingStartsOverFromFullAlpha) {
    EXPECT_EQ(Alpha(), 1) << "activation restarts from full alpha";
    // Still inside the 4.5 s wait; the next 0.6 s reach 5.0 s, halfway through the fade.
    Run(4.4f);
    EXPECT_EQ(Alpha(), 1);
    Run(0.6f);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    fader->RestartFadeAnimation();
    EXPECT_EQ(Alpha(), 1);
    Run(4.4f);
    EXPECT_EQ(Alpha(), 1) << "the wait starts again";
    // 4.4 + 1.2 = 5.6 s since the restart, just past the 5.5 s end.
    Run(1.2f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(fader->IsFading());
    const auto color = sprite->MaterialColor();
    EXPECT_FLOAT_EQ(color.r, 0.5f) << "only the alpha moves";
    EXPECT_FLOAT_EQ(color.b, 0.7f);
}

TEST_F(FaderTest, PauseHoldsTheFadeAndDeactivationOrStopEndsIt) {
    Run(5);
    fader->PauseFadeAnimation();
    const float held = Alpha();
    Run(2);
    EXPECT_EQ(Alpha(), held);
    fader->UnPauseFadeAnimation();
    // 5 + 0.8 = 5.8 s of unpaused time, past the end; a fade started over would still be waiting.
    Run(0.8f);
    EXPECT_EQ(Alpha(), 0);

    fader->RestartFadeAnimation();
    object->SetActive(false);
    EXPECT_FALSE(fader->IsFading());
    object->SetActive(true);
    EXPECT_TRUE(fader->IsFading());
    fader->StopFadeAnimation();
    // Longer than wait and fade together, so an alpha still at 1 shows that the stop held.
    Run(6);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(FaderTest, TheScaleSetterDrivesTheFaderOfAnEntryThatUsesOne) {
    auto effect = object->AddComponent<Engine::Anim::ParticleSystem>();
    auto setter = object->AddComponent<ParticleScaleSetter>();
    ParticleScaleSetter::ParticleLifetimeLerpParams entry;
    entry.ParticleEffect = effect.get();
    entry.IsUsingFader = true;
    entry.Fader = fader.get();
    setter->_particleEffects = {entry};

    // The fader has run since activation. StopParticles reaches it only if the effect is playing
    // or paused, so this relies on the effect having started when added.
    setter->StopParticles();
    EXPECT_FALSE(fader->IsFading());
    setter->PlayParticles(false);
    EXPECT_TRUE(fader->IsFading());
    Run(5);
    setter->PauseParticles();
    const float held = Alpha();
    Run(1);
    EXPECT_EQ(Alpha(), held);
    // 5 s before the pause plus 1 s pass the 5.5 s end; a restart here would leave the alpha at 1.
    setter->PlayParticles(false);  // a paused effect resumes, and so does its fade
    Run(1);
    EXPECT_EQ(Alpha(), 0);
    setter->PlayParticles(true);
    EXPECT_EQ(Alpha(), 1);

    setter->_particleEffects[0].IsUsingFader = false;
    // The effect itself is stopped; FaderOf returns null, so the fade begun above runs on.
    setter->StopParticles();
    EXPECT_TRUE(fader->IsFading()) << "an entry that does not use its fader leaves it alone";
}

}  // namespace
}  // namespace Quillfern::UI
