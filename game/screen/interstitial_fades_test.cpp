// The fades around an interstitial on the app's game screen: the controls
// fade out under a black cover, the advertisement shows with the input
// locked, then both fade back and the input is free again.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/rules/model/input_locker.h"
#include "game/screen/animations/game_screen_animations_handler.h"
#include "game/screen/animations/game_screen_fades_template.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/testing/screen_app.h"

namespace Harrowdeck::GameScreen {
namespace {

// The helpers look the parts up afresh on each call and dereference the result, so they need an
// open screen that has the part. Tests that read the cover assert first that it exists, because a
// failed ASSERT ends the test before a null could be followed.
class InterstitialFades : public Testing::ScreenApp {
protected:
    Engine::UI::CanvasGroup& Controls() const {
        return *Part(GameScreenTemplates::Controls)->GetGameObject().GetComponent<Engine::UI::CanvasGroup>();
    }
    Engine::UI::Image& Cover() const {
        return *Part(GameScreenFadesTemplate::FadeImageName)->GetGameObject().GetComponent<Engine::UI::Image>();
    }
    Core::InputLocker& Locker() const { return *Window().services.InputLocker; }
};

TEST_F(InterstitialFades, TheControlsFadeUnderTheCoverAroundTheAdvertisementAndComeBackAfterIt) {
    OpenIn(Core::GameMode::Random);
    ASSERT_NE(Window().Animations(), nullptr);
    ASSERT_NE(Part(GameScreenFadesTemplate::FadeImageName), nullptr) << "the screen has no fade cover";
    EXPECT_FLOAT_EQ(Cover().GetColor().a, 0);
    EXPECT_FLOAT_EQ(Controls().alpha, 1);

    // Plays the closing of the advertisement: it stays up for as long as the test leaves this
    // callback uncalled.
    std::function<void()> closeAd;
    int shown = 0;
    Window().Animations()->ScheduleInterstitial(
        [&](std::function<void()> onFinished) {
            ++shown;
            closeAd = std::move(onFinished);
        },
        true);
    // About half way through the fade. The bounds are wide, so the check asks that the alpha is on
    // its way, not which curve it follows.
    pump.StepFor(GameScreenFadesTemplate::ControlsSeconds / 2 + 0.05f);
    EXPECT_GT(Controls().alpha, 0.05f);
    EXPECT_LT(Controls().alpha, 0.95f);
    // The lock is expected during the fade itself, not just under the full cover.
    EXPECT_TRUE(Locker().IsGamePlayInputLocked());
    Shoot("interstitial_fade_half_way_phone");

    pump.StepFor(1.0f);
    // An ASSERT, since closeAd is still empty if nothing was shown, and calling an empty
    // std::function throws.
    ASSERT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(Controls().alpha, 0);
    EXPECT_FLOAT_EQ(Cover().GetColor().a, 1);
    // The advertisement holds the queue: nothing comes back while it is up.
    pump.StepFor(2.0f);
    EXPECT_FLOAT_EQ(Controls().alpha, 0);
    EXPECT_TRUE(Locker().IsGamePlayInputLocked());
    Shoot("interstitial_fade_covered_phone");

    closeAd();
    pump.StepFor(GameScreenFadesTemplate::ControlsSeconds + 0.2f);
    EXPECT_FLOAT_EQ(Controls().alpha, 1);
    EXPECT_FLOAT_EQ(Cover().GetColor().a, 0);
    EXPECT_FALSE(Locker().IsLocked());
    Shoot("interstitial_fade_back_phone");
}

TEST_F(InterstitialFades, APlacementWithNoAdvertisementBringsTheControlsStraightBack) {
    OpenIn(Core::GameMode::Random);
    ASSERT_NE(Part(GameScreenFadesTemplate::FadeImageName), nullptr) << "the screen has no fade cover";
    int shown = 0;
    Window().Animations()->ScheduleInterstitial(
        [&](std::function<void()> onFinished) {
            ++shown;
            // Finishes inside the show callback itself, so the queue has to cope with being told
            // it is done before the call has returned.
            onFinished();
        },
        true);
    pump.StepFor(2.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(Controls().alpha, 1);
    EXPECT_FLOAT_EQ(Cover().GetColor().a, 0);
    EXPECT_FALSE(Locker().IsLocked());
    // The cover takes no taps: the table's controls answer again.
    EXPECT_TRUE(Window().ControlsShown());
}

// The card mover's request after a move reaches the app's placement through the queue's fades.
TEST_F(InterstitialFades, TheMoversRequestShowsItsPlacementBetweenTheFades) {
    std::vector<GameView::MoveInterstitial> shown;
    std::function<void()> closeAd;
    // The inner lambda outlives the setup call. It can, because what it captures by reference are
    // the test's own locals, declared before the screen is opened.
    OpenIn(Core::GameMode::Random, [&](GameScreenServices& s, GameScreenHooks&) {
        s.ShowMoveInterstitial = [&](GameView::MoveInterstitial placement, std::function<void()> onFinished) {
            shown.push_back(placement);
            closeAd = std::move(onFinished);
        };
    });
    // The request is raised directly, with no card moved; Waste must reach the placement
    // unchanged.
    Table().CardsMover().GsInter.Raise(GameView::MoveInterstitial::Waste, true);
    pump.StepFor(GameScreenFadesTemplate::ControlsSeconds + 0.5f);
    // One entry means that a single request gave a single show, and that closeAd is now set.
    ASSERT_EQ(shown, std::vector<GameView::MoveInterstitial>{GameView::MoveInterstitial::Waste});
    EXPECT_FLOAT_EQ(Controls().alpha, 0);
    EXPECT_TRUE(Locker().IsGamePlayInputLocked());
    closeAd();
    pump.StepFor(GameScreenFadesTemplate::ControlsSeconds + 0.2f);
    EXPECT_FLOAT_EQ(Controls().alpha, 1);
    EXPECT_FALSE(Locker().IsLocked());
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
