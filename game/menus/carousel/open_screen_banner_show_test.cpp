// The open-screen banner shows end fully shown and run their completion once;
// a killed show never completes; the appended show starts at its anchor.

#include "game/menus/carousel/open_screen_banner_show.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::UI::Testing::UiFixture;

// The canvas group sits on the banner itself, so destroying the banner takes both away. The anchor
// stands at x 500 while the banner starts at 0, so a banner found at the anchor must have been
// moved there. `config` keeps its defaults, which the expected scale and the frame counts below
// rely on.
struct OpenScreenShow : ::testing::Test, UiFixture {
    std::shared_ptr<Engine::GameObject> banner = MakeRect("Banner", *canvasObject, {0, 0}, {175, 200});
    std::shared_ptr<Engine::GameObject> anchor = MakeRect("OffScreen", *canvasObject, {500, 40}, {1, 1});
    std::shared_ptr<Engine::UI::CanvasGroup> group = banner->AddComponent<Engine::UI::CanvasGroup>();
    Core::Data::BasicBannerShowAnimationConfig config;
    int completions = 0;

    Engine::Transform& Banner() { return banner->GetTransform(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
};

TEST_F(OpenScreenShow, SimpleShowPopsInAndCompletesOnce) {
    SimpleBannerShow show(Banner(), group.get(), config);
    show.Play(true, [this] { ++completions; });
    // No frame has run yet: Play puts the banner in its start state before it returns, so it
    // cannot flash at full size for a frame.
    EXPECT_FLOAT_EQ(Banner().LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // Six frames land inside the fade, and thirty more pass its end, so 36 frames cover a whole
    // default show.
    Frames(6);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    EXPECT_EQ(completions, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(Banner().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(show.IsPlaying());
}

TEST_F(OpenScreenShow, UnanimatedShowEndsOnTheNextFrame) {
    SimpleBannerShow show(Banner(), group.get(), config);
    show.Play(false, [this] { ++completions; });
    Frames(2);
    EXPECT_FLOAT_EQ(Banner().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(OpenScreenShow, AKilledOrReplacedShowNeverCompletes) {
    SimpleBannerShow show(Banner(), group.get(), config);
    show.Play(true, [this] { ++completions; });
    Frames(5);
    show.Kill();
    // Forty frames are more than the 36 that let a full show complete, so a completion that
    // survived the kill would be counted by now.
    Frames(40);
    EXPECT_EQ(completions, 0) << "a killed show ran its completion";

    int second = 0;
    show.Play(true, [this] { ++completions; });
    Frames(5);
    // Playing again on the same object replaces the running sequence and drops its callback; only
    // the second callback may run.
    show.Play(true, [&second] { ++second; });
    Frames(40);
    EXPECT_EQ(completions, 0) << "a replaced show ran its completion";
    EXPECT_EQ(second, 1);
}

TEST_F(OpenScreenShow, ADestroyedShowOrBannerStopsTheSequence) {
    {
        // The inner scope destroys the show while its banner lives on, so the destructor has to
        // stop the sequence.
        SimpleBannerShow show(Banner(), group.get(), config);
        show.Play(true, [this] { ++completions; });
        Frames(3);
    }
    Frames(40);
    EXPECT_EQ(completions, 0);

    SimpleBannerShow show(Banner(), group.get(), config);
    show.Play(true, [this] { ++completions; });
    Frames(3);
    // Here the show outlives its banner, so the sequence has to stop without a call to Kill.
    Engine::Destroy(*banner);
    Frames(40);
    EXPECT_EQ(completions, 0) << "the sequence outlived its banner";
    EXPECT_FALSE(show.IsPlaying());
}

TEST_F(OpenScreenShow, AppendedShowStartsVisibleAtTheAnchor) {
    // An alpha other than 1 proves that Play itself makes the banner visible.
    group->alpha = 0.3f;
    AppendBannerShow show(Banner(), group.get(), config, anchor->GetTransform());
    show.Play(true, [this] { ++completions; });
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(Banner().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Banner().Position().x, anchor->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(Banner().Position().y, anchor->GetTransform().Position().y);
    Frames(30);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Harrowdeck::Menus
