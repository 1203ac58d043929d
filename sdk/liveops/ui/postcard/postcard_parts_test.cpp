/*
 * Exercises two postcard parts against a real UI fixture: the themed background and the particle
 * capture. The first test builds the background's objects by hand, lets LiveOpsPostcardGradient
 * start on them and then switches the theme under it. The second runs one table of sizes through
 * ParticleMaker and checks which captures start and how large their textures are. The tests share
 * the global screen profile, so it is put back after each one.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/ui/postcard/live_ops_postcard_gradient.h"
#include "sdk/liveops/ui/postcard/particle_maker.h"
#include "sdk/liveops/ui/themes/testing/live_ops_test_theme.h"

namespace LiveOps::Postcard {
namespace {

using Engine::Color;
using Fixture = Engine::UI::Testing::UiFixture;

// The name must be one FindDeviceProfile knows, as its result is dereferenced at once. Reset comes
// after SetProfile so that ScreenUtils starts afresh on the new screen.
void UseProfile(const char* profile) {
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
    Quillfern::Core::ScreenUtils::Reset();
}

// The profile outlives a test, so the destructor restores the portrait phone; otherwise the tablet
// case could change the sizes later tests see.
struct PostcardPartsTest : ::testing::Test {
    ~PostcardPartsTest() override { UseProfile("phone-portrait"); }
};

TEST_F(PostcardPartsTest, TheBackgroundIsFlatUnderTheSolidFlagElseTwoMirroredGradients) {
    LiveOps::Testing::LiveOpsTestTheme theme;
    theme.Light().States["lo_in_postcard_bg_solid"] = true;
    theme.Dark().Colors["lo_in_gradient_top"] = {1, 0, 0, 1};
    theme.Dark().Colors["lo_in_gradient_bottom"] = {0, 0, 1, 1};
    Fixture ui;
    auto root = Fixture::MakeRect("Background", *ui.canvasObject, {0, 0}, {100, 200});
    // The root stays inactive until its named children exist and the gradient component is added,
    // so the component first becomes active with all its parts in place.
    root->SetActive(false);
    auto solid = Fixture::MakeRect("SolidBackground", *root, {0, 0}, {100, 200});
    solid->AddComponent<Engine::UI::Image>();
    Engine::UI::Gradient* gradients[2];
    const char* names[2] = {"GradientTop", "GradientBottom"};
    for (int i = 0; i < 2; ++i) {
        auto part = Fixture::MakeRect(names[i], *root, {0, 0}, {100, 100});
        part->AddComponent<Engine::UI::Image>();
        gradients[i] = part->AddComponent<Engine::UI::Gradient>().get();
    }
    root->AddComponent<LiveOpsPostcardGradient>();
    root->SetActive(true);
    EXPECT_TRUE(solid->ActiveSelf());
    EXPECT_FALSE(gradients[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(gradients[1]->GetGameObject().ActiveSelf());

    // Index 1 selects the dark theme, which has the two colours but no solid flag, so the same
    // live component has to swap the flat image for the gradients.
    theme.Switch(1);
    EXPECT_FALSE(solid->ActiveSelf());
    EXPECT_TRUE(gradients[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(gradients[0]->from, (Color{0, 0, 1, 1})) << "the top gradient rises from the bottom colour";
    EXPECT_EQ(gradients[0]->to, (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradients[1]->from, (Color{1, 0, 0, 1})) << "the bottom one the other way round";
    EXPECT_EQ(gradients[1]->to, (Color{0, 0, 1, 1}));
}

// The capture starts inactive behind a hidden image; a successful StartRender must show the image,
// and StopRender must hide it again.
TEST_F(PostcardPartsTest, TheCaptureTextureFollowsTheReferenceAndRefusesWhatCannotRender) {
    struct Case {
        const char* profile;
        Engine::Vector2 reference;
        float factor;
        bool renders;
        int width, height;
    };
    // The texture size is the reference divided by the factor: 200x100 at 0.5 gives 400x200, and
    // at 2 gives 100x50. On the tablet the same input gives 100x100, so the profile counts too. A
    // factor of 0 has no quotient, and a width of 6 / 2 = 3 is refused.
    for (const auto& c :
         {Case{"phone-portrait", {200, 100}, 0.5f, true, 400, 200},
          Case{"phone-portrait", {200, 100}, 2, true, 100, 50}, Case{"tablet-landscape", {200, 100}, 2, true, 100, 100},
          Case{"phone-portrait", {200, 100}, 0, false, 0, 0}, Case{"phone-portrait", {6, 100}, 2, false, 0, 0}}) {
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.factor) + " " + std::to_string(c.reference.x));
        Fixture ui;
        UseProfile(c.profile);  // after the fixture, which sizes a screen of its own
        auto area = Fixture::MakeRect("Area", *ui.canvasObject, {0, 0}, c.reference);
        auto image = Fixture::MakeRect("Particles", *area, {0, 0}, c.reference);
        auto* raw = image->AddComponent<Engine::UI::RawImage>().get();
        image->SetActive(false);
        auto capture = Helpers::ParticleMaker::CreateDefault();
        capture->SetActive(true);
        auto* maker = capture->GetComponent<Helpers::ParticleMaker>().get();
        maker->_textureFactor = c.factor;
        maker->SetupRawImageAndReferenceRect(raw, &static_cast<Engine::UI::RectTransform&>(area->GetTransform()));
        maker->StartRender();
        EXPECT_EQ(maker->IsRendering(), c.renders);
        EXPECT_EQ(image->ActiveSelf(), c.renders);
        if (c.renders) {
            ASSERT_TRUE(raw->texture);
            EXPECT_EQ(raw->texture->Width(), c.width);
            EXPECT_EQ(raw->texture->Height(), c.height);
            // One frame passes while the capture is running, so StopRender is tested on a render
            // in progress.
            ui.Step();
            maker->StopRender();
            EXPECT_FALSE(maker->IsRendering());
            EXPECT_FALSE(image->ActiveSelf());
        }
    }
}

}  // namespace
}  // namespace LiveOps::Postcard
