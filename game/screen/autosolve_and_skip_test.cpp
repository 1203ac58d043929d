// The auto-solve button's entrance and the win animation's skip on the app's
// table, on the test clock and by injected taps: with the new look the button
// grows in behind a flare and then sweeps; with the old look it is simply
// there; a won table offers its skip, and one tap ends the win animation.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/auto_solve_text_fitter.h"
#include "game/screen/autosolve_button_animation.h"
#include "game/screen/testing/screen_app.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/win/card_win_animation_controller.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::GameScreen {
namespace {

using Scripts::GameView::AnimationNewProvider;

class AutoSolveAndSkip : public Testing::ScreenApp {
protected:
    // The new auto-solve look on or off for the screens opened next.
    void UseNewLook(bool on) {
        if (!Scene()) StartApp();
        auto switches = Quillfern::Core::ProjectContext::GetInstance<AnimationNewProvider>();
        ASSERT_NE(switches, nullptr);
        switches->SetAll(on);
    }
    AutosolveButtonAnimation& Button() const { return *Window().AutosolveAnimation(); }
    Engine::UI::RectTransform& Root() const { return *Part(GameScreenTemplates::AutoSolveButton); }
    float Alpha() const { return Root().GetGameObject().GetComponent<Engine::UI::CanvasGroup>()->alpha; }
    Engine::UI::Image& Flare() const { return *Button()._flare; }
    float FlashX() const { return Button()._flash->GetTransform().LocalPosition().x; }
    void OfferAutoSolve(bool can) { Scene()->CoreGameController()->OnAutoSolveStateChanged.Raise(can); }
};

TEST_F(AutoSolveAndSkip, WithTheNewLookTheButtonGrowsInBehindAFlareAndThenSweepsOnAndOn) {
    UseNewLook(true);
    OpenIn(Core::GameMode::Random);
    ASSERT_NE(Window().AutosolveAnimation(), nullptr);
    const Engine::Vector2 flareSize = static_cast<Engine::UI::RectTransform&>(Flare().GetTransform()).SizeDelta();
    const float flashStart = FlashX();
    OfferAutoSolve(true);
    EXPECT_TRUE(Root().GetGameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Root().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_TRUE(Button().IsFlarePlaying());

    // Fully in after 0.65 s (0.15 s wait, 0.5 s growth); the flare is still swelling out.
    pump.StepFor(0.4f);
    EXPECT_GT(Root().LocalScale().x, 0.2f);
    EXPECT_LT(Root().LocalScale().x, 1);
    pump.StepFor(0.3f);
    EXPECT_NEAR(Root().LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(Alpha(), 1, 1e-3);
    EXPECT_GT(Flare().GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(Button().IsFlashPlaying());
    Shoot("autosolve_flare_phone-portrait");

    // At 1.1 s the flare is put back as it was and hidden, and the sweep starts crossing.
    pump.StepFor(0.45f);
    EXPECT_FALSE(Button().IsFlarePlaying());
    EXPECT_FALSE(Flare().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Flare().GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Flare().GetColor().a, 1);
    EXPECT_EQ(static_cast<Engine::UI::RectTransform&>(Flare().GetTransform()).SizeDelta(), flareSize);
    ASSERT_TRUE(Button().IsFlashPlaying());
    pump.StepFor(0.75f);
    EXPECT_GT(FlashX(), flashStart + 20);
    EXPECT_LT(FlashX(), flashStart + AutosolveButtonAnimation::FlashTravel);
    Shoot("autosolve_sweep_phone-portrait");
    // One pass and its pause take 3 s; then it crosses again from the start.
    pump.StepFor(0.8f + 1.5f + 0.1f);
    EXPECT_LT(FlashX(), flashStart + 60);
    EXPECT_TRUE(Button().IsFlashPlaying());

    // Withdrawn: the sweep goes back to its start and the button away.
    OfferAutoSolve(false);
    EXPECT_FALSE(Root().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Button().IsFlashPlaying());
    EXPECT_FLOAT_EQ(FlashX(), flashStart);
    pump.StepFor(2);
    EXPECT_FLOAT_EQ(FlashX(), flashStart);
}

TEST_F(AutoSolveAndSkip, HidingDuringTheFlarePutsTheFlareBackAndTheNextOfferStartsOver) {
    UseNewLook(true);
    OpenIn(Core::GameMode::Random);
    auto& flare = static_cast<Engine::UI::RectTransform&>(Flare().GetTransform());
    const Engine::Vector2 size = flare.SizeDelta();
    const float multiplier = Flare().PixelsPerUnitMultiplier();
    OfferAutoSolve(true);
    pump.StepFor(0.8f);
    ASSERT_NE(flare.SizeDelta(), size);
    OfferAutoSolve(false);
    EXPECT_FALSE(Button().IsFlarePlaying());
    EXPECT_EQ(flare.SizeDelta(), size);
    EXPECT_FLOAT_EQ(Flare().PixelsPerUnitMultiplier(), multiplier);
    EXPECT_FLOAT_EQ(flare.LocalScale().x, 1);
    // Nothing of the killed flare runs on: no sweep starts behind the hidden button.
    pump.StepFor(1);
    EXPECT_FALSE(Button().IsFlashPlaying());
    EXPECT_FALSE(Root().GetGameObject().ActiveSelf());

    OfferAutoSolve(true);
    EXPECT_FLOAT_EQ(Root().LocalScale().x, 0);
    EXPECT_TRUE(Button().IsFlarePlaying());
}

TEST_F(AutoSolveAndSkip, WithoutAStartAnimationOrWithTheOldLookTheButtonIsThereAtOnce) {
    struct Case {
        const char* name;
        bool newLook;
        bool startAnimation;
        bool sweeps;
    };
    for (const Case& c : {Case{"old look", false, true, false}, Case{"old look, continued game", false, false, false},
                          Case{"new look, continued game", true, false, true}}) {
        SCOPED_TRACE(c.name);
        UseNewLook(c.newLook);
        OpenIn(Core::GameMode::Random);
        Window().AutoSolveSetActive(true, false, c.startAnimation);
        EXPECT_FLOAT_EQ(Root().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(Alpha(), 1);
        EXPECT_FALSE(Button().IsFlarePlaying());
        EXPECT_FALSE(Flare().GetGameObject().ActiveSelf());
        EXPECT_EQ(Button()._glow->GetGameObject().ActiveSelf(), c.newLook);
        EXPECT_EQ(Button().IsFlashPlaying(), c.sweeps);
        const float x = FlashX();
        pump.StepFor(0.75f);
        EXPECT_EQ(FlashX() > x, c.sweeps);
    }
    Shoot("autosolve_new_look_phone-portrait");
}

TEST_F(AutoSolveAndSkip, TheNewLookPicturesOnATabletInArabic) {
    UseNewLoopScreen("tablet-landscape", "ar");
    Quillfern::Core::ScreenUtils::Reset();
    StartApp();
    UseNewLook(true);
    OpenIn(Core::GameMode::HighScore);
    OfferAutoSolve(true);
    pump.StepFor(1.6f);
    EXPECT_TRUE(Button().IsFlashPlaying());
    // The label reads in the language, on the face, inside the screen.
    auto* label = Engine::FindPart<Engine::UI::Text>(Root(), "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), Text("game_screen_button_autosolve"));
    EXPECT_NE(label->GetText(), "game_screen_button_autosolve");
    Shoot("autosolve_sweep_tablet-landscape_ar");
}

// The button is as wide as its label plus the margin, and follows a change of language while it
// shows; a tap on the part a longer label added reaches it.
TEST_F(AutoSolveAndSkip, TheButtonTakesItsLabelsWidthPlusItsMargin) {
    UseNewLook(false);
    auto texts = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::LocalizationController>();
    ASSERT_NE(texts, nullptr);
    texts->SetLanguage("en");
    OpenIn(Core::GameMode::Random);
    int clicks = 0;
    Root().GetGameObject().GetComponent<Engine::UI::Button>()->onClick.Add([&] { ++clicks; });
    OfferAutoSolve(true);
    Settle();
    auto* fitter = Root().GetGameObject().GetComponent<AutoSolveTextFitter>().get();
    ASSERT_NE(fitter, nullptr);
    auto* label = Engine::FindPart<Engine::UI::RectTransform>(Root(), "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_GT(fitter->_delta.x, 0);
    EXPECT_NEAR(Root().Size().x, label->Size().x + fitter->_delta.x, 1.01f);
    const float englishWidth = Root().Size().x;

    // Russian is the longer word: the shown button grows with it.
    texts->SetLanguage("ru");
    Settle();
    EXPECT_NEAR(Root().Size().x, label->Size().x + fitter->_delta.x, 1.01f);
    EXPECT_GT(Root().Size().x, englishWidth + 10);
    Shoot("autosolve_fitted_phone-portrait_ru");
    const auto corners = Root().GetWorldCorners();
    TapScreen({corners[2].x - 3, (corners[0].y + corners[2].y) / 2});
    Settle();
    EXPECT_EQ(clicks, 1);
    texts->SetLanguage("en");
}

// Changes of a unit or less are jitter of the measured text and leave the button alone.
TEST_F(AutoSolveAndSkip, TheFitterIgnoresChangesOfAUnitOrLess) {
    StartApp();
    auto host = Engine::UI::RectTransform::Create("FitterHost");
    auto content = Engine::UI::RectTransform::Create("FitterContent");
    auto& self = static_cast<Engine::UI::RectTransform&>(host->GetTransform());
    auto& text = static_cast<Engine::UI::RectTransform&>(content->GetTransform());
    auto fitter = host->AddComponent<AutoSolveTextFitter>();
    fitter->_content = &text;
    fitter->_self = &self;
    fitter->_delta = {20, 4};
    struct Case {
        Engine::Vector2 content;
        Engine::Vector2 expected;
    };
    for (const Case& c : {Case{{100, 40}, {120, 44}}, Case{{100.6f, 40.5f}, {120, 44}}, Case{{102, 40}, {122, 44}},
                          Case{{60, 30}, {80, 34}}}) {
        text.SetSizeDelta(c.content);
        pump.Step(Frame);
        EXPECT_NEAR(self.Size().x, c.expected.x, 1e-3) << c.content.x;
        EXPECT_NEAR(self.Size().y, c.expected.y, 1e-3) << c.content.y;
    }
    Engine::Destroy(*host);
    Engine::Destroy(*content);
}

TEST_F(AutoSolveAndSkip, AWonTableOffersItsSkipAndOneTapEndsTheWinAnimation) {
    int skips = 0;
    OpenIn(Core::GameMode::Random,
           [&](GameScreenServices&, GameScreenHooks& hooks) { hooks.SkipWinAnimation = [&] { ++skips; }; });
    EXPECT_FALSE(Window().SkipWinShown());
    Window().OnWin();
    ASSERT_TRUE(Window().SkipWinShown());
    EXPECT_TRUE(Part(GameScreenTemplates::SkipWinText)->GetGameObject().ActiveInHierarchy());
    pump.StepFor(4.2f);
    // Above the bar, which the banner strip lifts.
    EXPECT_GE(Part(GameScreenTemplates::SkipWinText)->GetWorldCorners()[0].y,
              Window().BottomAnchor()->GetWorldCorners()[1].y - 1);
    Shoot("win_skip_phone-portrait");
    // A tap anywhere over the table; the skip sounds nothing and goes away at once.
    TapScreen({Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f});
    Settle();
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(Window().SkipWinShown());
    TapScreen({Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f});
    Settle();
    EXPECT_EQ(skips, 1);

    // Shown again by the table's offer; the end of the win text hides it.
    Window().OnShowSkip();
    EXPECT_TRUE(Window().SkipWinShown());
    Window().HideWellDoneText();
    EXPECT_FALSE(Window().SkipWinShown());
    EXPECT_FALSE(Part(GameScreenTemplates::SkipWinText)->GetGameObject().ActiveSelf());

    // Never in the tutorial.
    Window().services.CurrentGameMode = Core::GameMode::Tutorial;
    Window().OnShowSkip();
    EXPECT_FALSE(Window().SkipWinShown());
}

// The scene's own screen over a table won by auto-solve: the win animation offers the skip there,
// and its tap brings the end of the game at once.
TEST_F(AutoSolveAndSkip, TheScenesScreenSkipsTheRunningWinAnimation) {
    StartApp();
    Quillfern::Core::ProjectContext::GetInstance<Session::GameModeProvider>()->SetGameMode(Core::GameMode::Random);
    OpenTable(Klondike(7));
    App::Testing::LayOutWonPosition(Game());
    for (Core::ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
    ASSERT_TRUE(Scene()->CoreGameController()->CheckAutoSolve(true));
    Table().Table().PlaceCards();
    Tap(Table().Table().ViewOf(Game().Tableaux()[0]->TopCard())->Position());
    ASSERT_TRUE(pump.StepUntil([&] { return Game().Result == Core::GameResult::Won; }, 3000));
    auto* win = Scene()->Look()->WinAnimation();
    ASSERT_NE(win, nullptr);
    auto* screen = App::GameSceneUi::Current()->GameScreen();
    ASSERT_TRUE(pump.StepUntil([&] { return screen->SkipWinShown(); }, 600)) << "no skip offered";
    EXPECT_TRUE(win->IsStarted());
    TapScreen({Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f});
    pump.StepFor(0.2f);
    EXPECT_FALSE(screen->SkipWinShown());
    EXPECT_FALSE(win->IsRunning()) << "the win animation ran on after the skip";
    auto* opener = Scene()->GetComponent<App::WinScreenOpener>().get();
    ASSERT_NE(opener, nullptr);
    EXPECT_TRUE(pump.StepUntil([&] { return opener->Window() != nullptr; }, 600)) << "no win screen after the skip";
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
