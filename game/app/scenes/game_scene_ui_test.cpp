// The game screen in the running app, driven by injected pointer events: the
// panel of each mode shows the rules engine's score, time and moves after
// every move; the counted undo and hint buttons spend and show their counts
// and hand an empty press to the top-up; the restart button asks for the
// restart popup; the table lies between the panel and the bar. Pictures of
// each mode on a portrait phone and a landscape tablet are written under
// build/<config>/game/app/screenshots/.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/scenes/game_scene_boosters.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/boosters/booster_count_providers.h"
#include "game/menus/customization/customization_screen_vc.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/rules/model/card.h"
#include "game/rules/model/cards_column.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/counted_buttons.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/next_stage_view.h"
#include "game/screen/popups/game_screen_popups.h"
#include "game/screen/time_text.h"
#include "game/screen/tooltip_game_screen.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/game_save_provider.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/table/widgets/new_hint_message.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using GameScreen::GameScreenVc;

using Testing::GameScreenApp;

// The panel is compared once before play and again after each of six moves. Checking that the move
// count grew keeps the comparison honest: if a move did nothing, an unchanged panel would still
// agree with an unchanged game.
TEST_F(GameScreenApp, ThePanelFollowsTheRulesEngineAfterEveryMoveInEachMode) {
    for (auto mode : {Core::GameMode::Random, Core::GameMode::HighScore}) {
        SCOPED_TRACE(Core::ToString(mode));
        OpenIn(mode);
        ExpectPanelMatchesTheRulesEngine();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "move " << i);
            const int before = Game().Stats.MovesCount;
            PlayOneMove();
            EXPECT_GT(Game().Stats.MovesCount, before);
            ExpectPanelMatchesTheRulesEngine();
        }
        // The rules engine's clock moves the time text too.
        Scene()->CoreGameController()->Tick(65);
        ExpectPanelMatchesTheRulesEngine();
    }
    // The tutorial has neither panel nor bar.
    OpenIn(Core::GameMode::Tutorial);
    // Both getters return null in this mode, so code that also runs in the tutorial must check
    // them before use.
    EXPECT_EQ(Window().Stats(), nullptr);
    EXPECT_EQ(Window().BottomButtons(), nullptr);
}

// The free bar keeps no stock, so this test sets no counts. One move followed by one undo must
// bring the history back to empty, and the card views must then agree with the model again.
TEST_F(GameScreenApp, TheFreeBarsUndoAndHintWorkOnTheTable) {
    OpenIn(Core::GameMode::Random);
    TapPart(GameScreen::BottomBarParts::Undo);
    // A press with an empty history must be harmless: nothing is taken back and nothing is
    // recorded.
    EXPECT_TRUE(Game().Moves.empty());
    PlayOneMove();
    ASSERT_FALSE(Game().Moves.empty());
    TapPart(GameScreen::BottomBarParts::Undo);
    EXPECT_TRUE(Game().Moves.empty());
    ExpectViewsAgreeWithModel();

    TapPart(GameScreen::BottomBarParts::Hint);
    EXPECT_EQ(Game().Stats.UsedHintsCount, 1);
    EXPECT_FALSE(Caption().empty());
}

// Follows both stocks from 1 to 0 and past it. The steps build on each other: the undo part relies
// on the moves played before it, and each expected count is what the previous press left.
TEST_F(GameScreenApp, CountedUndoAndHintSpendShowTheirCountsAndHandEmptyPressesToTheTopUp) {
    OpenIn(Core::GameMode::HighScore);
    auto& s = Window().Services();
    ASSERT_NE(s.HintCount, nullptr);
    ASSERT_NE(s.UndoCount, nullptr);
    // With exactly one of each, the first successful press empties the stock and a later one meets
    // zero.
    s.HintCount->SetHintsCount(1);
    s.UndoCount->SetUndoCount(1);
    int hintTopUps = 0, undoTopUps = 0;
    // Takes the place of the real top-up: it adds three hints before calling done, so the count is
    // already new when the bar is told to go on. The hooks capture the counters by reference, so
    // they may only be called while this test body runs.
    Window().hooks.GetMoreHints = [&](std::function<void()> done) {
        ++hintTopUps;
        s.HintCount->AddHints(3, Boosters::GotHintReason::ad);
        done();
    };
    // Unlike the hint hook, this one adds nothing before calling done, so the undo stock stays at
    // 0 and any undo that still happened would be wrong.
    Window().hooks.GetMoreUndoes = [&](std::function<void()> done) {
        ++undoTopUps;
        done();
    };
    // The Hint() and Undo() views with their count texts are reached through this bar type, and
    // the later lines dereference the pointer, so a different bar has to stop the test here.
    auto* bar = dynamic_cast<GameScreen::BottomButtonsHighScore*>(Window().BottomButtons());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Hint()->View().CountText(), "1");

    // A hint is spent and shown; the next press finds none left and asks for the top-up.
    TapPart(GameScreen::BottomBarParts::Hint);
    EXPECT_EQ(s.HintCount->HintsCount(), 0);
    // At zero the label changes from a plain count to an offer with a plus sign and the ad mark.
    EXPECT_EQ(bar->Hint()->View().CountText(), "+3");
    EXPECT_TRUE(bar->Hint()->View().ShowsAd());
    EXPECT_FALSE(Caption().empty());
    TapPart(GameScreen::BottomBarParts::Hint);
    EXPECT_EQ(hintTopUps, 1);
    // The stock went 1, 0, then 0 + 3 = 3, and the label is a plain number again. Still showing 3
    // also proves that the press which asked for the top-up did not go on to spend one of the new
    // hints.
    EXPECT_EQ(bar->Hint()->View().CountText(), "3");

    // Undo before any move explains nothing and spends nothing.
    TapPart(GameScreen::BottomBarParts::Undo);
    EXPECT_EQ(s.UndoCount->UndoCount(), 1);
    // Two moves are played so that the history is not empty after one undo. The refusal of the
    // next press then cannot come from having nothing to take back.
    PlayOneMove();
    PlayOneMove();
    const auto moves = Game().Moves.size();
    TapPart(GameScreen::BottomBarParts::Undo);
    EXPECT_EQ(Game().Moves.size(), moves - 1);
    EXPECT_EQ(s.UndoCount->UndoCount(), 0);
    EXPECT_EQ(bar->Undo()->View().CountText(), "+3");
    // Right after an undo the next one waits for a move and says why.
    TapPart(GameScreen::BottomBarParts::Undo);
    EXPECT_EQ(Game().Moves.size(), moves - 1);
    // The stock is already 0 at this press, yet no top-up is asked for. The rule that a move must
    // come between two undos is therefore checked before the stock, and a player is not offered
    // undoes that could not be used yet.
    EXPECT_EQ(undoTopUps, 0);
    ASSERT_NE(Window().Tooltip(), nullptr);
    EXPECT_TRUE(Window().Tooltip()->IsShown());
    EXPECT_EQ(Window().Tooltip()->Text(), Window().Text("undo_description"));
    // A tap anywhere closes the bubble.
    TapScreen({static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) / 2});
    EXPECT_FALSE(Window().Tooltip()->IsShown());
    // After a move, an empty stock asks for the top-up instead of undoing.
    PlayOneMove();
    // The size is read after the new move and before the press. The hook calls done without adding
    // an undo, so the history must keep exactly this length.
    const auto after = Game().Moves.size();
    TapPart(GameScreen::BottomBarParts::Undo);
    EXPECT_EQ(undoTopUps, 1);
    EXPECT_EQ(Game().Moves.size(), after);
}

TEST_F(GameScreenApp, RestartAsksForTheRestartPopupAndAutoSolveShowsWhenOffered) {
    OpenIn(Core::GameMode::Random);
    std::vector<std::string> opened;
    // Replacing the hook records the request instead of opening a popup, so the rest of the test
    // still works on the bare game screen.
    Window().hooks.OpenRestartPopup = [&](const std::string& parameter) { opened.push_back(parameter); };
    TapPart(GameScreen::BottomBarParts::Restart);
    EXPECT_EQ(opened, std::vector<std::string>{"restart"});

    EXPECT_FALSE(Window().AutosolveButtonActive());
    // The event is raised by hand, which spares playing to a position that can be solved
    // automatically. The button must follow it in both directions, not just appear once.
    Scene()->CoreGameController()->OnAutoSolveStateChanged.Raise(true);
    EXPECT_TRUE(Window().AutosolveButtonActive());
    Scene()->CoreGameController()->OnAutoSolveStateChanged.Raise(false);
    EXPECT_FALSE(Window().AutosolveButtonActive());
}

// Covers two independent things on one opened screen: the screen's own input lock, and the stage
// message that hides without anyone closing it.
TEST_F(GameScreenApp, TheScreensInputLockBlocksItsButtonsAndTheStageFlashEndsByItself) {
    OpenIn(Core::GameMode::HighScore);
    std::vector<bool> changes;
    auto token = GameScreen::GameScreenInputLocker::LockStateChanged().Subscribe(
        [&](bool locked) { changes.push_back(locked); });
    // A stock of three and one played move rule out the other reasons for an undo to do nothing,
    // so only the lock can explain the refused press.
    Window().Services().UndoCount->SetUndoCount(3);
    PlayOneMove();
    const auto moves = Game().Moves.size();
    // The lock is set through a static call and belongs to no window instance, so it has to be
    // released again below or it would outlast this part of the test.
    GameScreen::GameScreenInputLocker::SetGameScreenInputLock(true);
    TapPart(GameScreen::BottomBarParts::Undo);
    EXPECT_EQ(Game().Moves.size(), moves);
    GameScreen::GameScreenInputLocker::SetGameScreenInputLock(false);
    TapPart(GameScreen::BottomBarParts::Undo);
    // The same press that was ignored under the lock now takes back exactly one move. The earlier
    // press was dropped, not kept and replayed on release, which would have removed two.
    EXPECT_EQ(Game().Moves.size(), moves - 1);
    // One notification for locking and one for unlocking; neither press on the undo button may add
    // another.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    token.Reset();

    auto* stage = Window().NextStage();
    ASSERT_NE(stage, nullptr);
    Window().ShowNextStageView(3);
    EXPECT_EQ(stage->StageText(), "Stage 3");
    EXPECT_TRUE(stage->IsPlaying());
    // The two waits bracket the end of the flash: first 0.2 s before Duration, then 0.4 s more,
    // which is 0.2 s past it. Measuring from the constant keeps the test right if the duration is
    // changed.
    pump.StepFor(GameScreen::NextStageView::Duration - 0.2);
    EXPECT_TRUE(stage->IsPlaying());
    pump.StepFor(0.4);
    EXPECT_FALSE(stage->IsPlaying());
}

// Three answers of the screen are checked in turn on the same game. The win comes last because it
// finishes the game, after which no more play would be possible.
TEST_F(GameScreenApp, RefusedMovesTheBackKeyAndTheWinAnswerOnTheScreen) {
    OpenIn(Core::GameMode::Random);
    // A card that is no ace dropped on an empty foundation is refused with its reason.
    Core::Card* card = nullptr;
    for (Core::ICardsColumn* column : Game().Tableaux()) {
        Core::Card* top = column->TopCard();
        // An empty column has no top card, hence the null check. Aces are skipped because an ace
        // may go on an empty foundation, and the drop would then be accepted instead of refused.
        if (top && top->IsOpened() && top->Rank() != Core::CardRank::A) {
            card = top;
            break;
        }
    }
    ASSERT_NE(card, nullptr);
    Core::ICardsColumn* empty = nullptr;
    for (Core::ICardsColumn* foundation : Game().Foundations()) {
        // There is no break, so the last empty foundation is used; which one does not matter for
        // the refusal.
        if (foundation->CardsCount() == 0) empty = foundation;
    }
    ASSERT_NE(empty, nullptr);
    Drag(ViewOf(card).Position(), Table().Table().ColumnViewOf(empty)->Position());
    Settle();
    EXPECT_EQ(Caption(), Window().Text("hint_foundation_error"));

    // The back key leaves for the menu, except while auto-solve runs.
    std::vector<std::string> left;
    Window().hooks.GoToMenu = [&](const std::string& placement) { left.push_back(placement); };
    // Press and release are injected with a frame stepped after each, so the app handles them one
    // after the other as it would a real key.
    const auto escape = [&] {
        Engine::WindowEvent e{Engine::WindowEvent::Kind::KeyDown};
        e.text = "Escape";
        window.Inject(e);
        pump.Step(Frame);
        Engine::WindowEvent up{Engine::WindowEvent::Kind::KeyUp};
        up.text = "Escape";
        window.Inject(up);
        pump.Step(Frame);
    };
    // Only the flag is set, no auto-solve is running. It has to be cleared before the second
    // press, which must then be the single one that reaches the hook.
    Game().IsAutoSolveStarted = true;
    escape();
    EXPECT_TRUE(left.empty());
    Game().IsAutoSolveStarted = false;
    escape();
    EXPECT_EQ(left, std::vector<std::string>{"game_screen"});

    // A won game shows the win text, fully within 2 s, or 4 s with the new win animation the app has on.
    auto* winText = Part(GameScreen::GameScreenTemplates::WinText);
    ASSERT_NE(winText, nullptr);
    // The length of the wait below is chosen from the window's flag, so the flag must first be
    // shown to agree with the animation setting of the scene.
    EXPECT_EQ(Window().Services().WinAnimationNew, Scene()->Animations().WinAnimationEnabled());
    // The result is set before the state changes, so whatever reacts to Finished already finds a
    // win. The text must be active straight after the change, with no frame stepped in between.
    Game().Result = Core::GameResult::Won;
    Game().ChangeState(Core::GameState::Finished);
    EXPECT_TRUE(winText->GetGameObject().ActiveSelf());
    // Each wait runs 0.1 s past the end of its fade, so the alpha must have reached exactly 1.
    pump.StepFor(Window().Services().WinAnimationNew ? 4.1 : 2.1);
    EXPECT_FLOAT_EQ(winText->GetGameObject().GetComponent<Engine::UI::Text>()->GetColor().a, 1.0f);
}

// The first argument decides between a fade and an instant change: HideUI(false) needs frames to
// finish, while ShowUI(true) has called back before it returns.
TEST_F(GameScreenApp, HidingAndShowingTheControlsLocksInputForTheFadeOnly) {
    OpenIn(Core::GameMode::HighScore);
    auto& locker = Scene()->InputLocker();
    int hidden = 0, shown = 0;
    Window().HideUI(false, [&] { ++hidden; });
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    // The fade has to end between 0.2 s and 0.4 s after the call. Until then input stays locked
    // and the callback is not run; afterwards the lock is gone and the callback has run exactly
    // once.
    pump.StepFor(0.2);
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    EXPECT_EQ(hidden, 0);
    pump.StepFor(0.2);
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Window().ControlsShown());
    // Hidden controls take no taps.
    const auto hints = Window().Services().HintCount->HintsCount();
    // One hint is added so the stock cannot be empty. A tap that got through would show as a drop
    // back to the old count, which is just what the tap after ShowUI must cause.
    Window().Services().HintCount->SetHintsCount(hints + 1);
    TapPart(GameScreen::BottomBarParts::Hint);
    EXPECT_EQ(Window().Services().HintCount->HintsCount(), hints + 1);
    Window().ShowUI(true, [&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    TapPart(GameScreen::BottomBarParts::Hint);
    EXPECT_EQ(Window().Services().HintCount->HintsCount(), hints);

    // The fade releases its own lock only: a lock another flow holds (an interstitial) stays.
    auto other = locker.LockInput(true);
    Window().HideUI(false);
    pump.StepFor(0.4);
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    other->Unlock();
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    Window().ShowUI(true);
}

TEST_F(GameScreenApp, TheTableLiesBetweenThePanelAndTheBarOnEveryScreen) {
    for (const char* profile : {"phone-portrait", "tablet-landscape", "phone-landscape", "tablet-portrait"}) {
        SCOPED_TRACE(profile);
        // The first profile is set before a scene exists and the scene is built for it. For the
        // later ones the running scene must be told of the new size, and the profile has to be set
        // first because the resize reads the screen size from it.
        if (Scene()) {
            UseProfile(profile);
            Resize(Engine::Screen::Width(), Engine::Screen::Height());
        } else {
            UseProfile(profile);
        }
        OpenIn(Core::GameMode::HighScore);
        pump.Step(Frame);
        // Corner 0 is the bottom left, 1 the top left and 2 the top right, and y grows upwards. So
        // this is the lower edge of the panel, and the next line takes the upper edge of the bar.
        const float panelBottom = Part(GameScreen::GameScreenTemplates::StatsRoot)->GetWorldCorners()[0].y;
        const float barTop = Window().BottomAnchor()->GetWorldCorners()[1].y;
        for (const auto& view : Table().Table().Cards()) {
            // Inactive views are not drawn, and their positions say nothing about the layout.
            if (!view->IsActive()) continue;
            // The card edges are taken 0.7 table units above and below the view's position. Table
            // units cannot be compared with the corners of the interface, so both points go
            // through ToScreen first; the checks then allow one unit of rounding on the screen.
            const Engine::Vector2 top = ToScreen({view->Position().x, view->Position().y + 0.7f, 0});
            const Engine::Vector2 bottom = ToScreen({view->Position().x, view->Position().y - 0.7f, 0});
            EXPECT_LE(top.y, panelBottom + 1) << view->Object().Name();
            EXPECT_GE(bottom.y, barTop - 1) << view->Object().Name();
        }
    }
}

TEST_F(GameScreenApp, TheBannerStripLiftsTheBarAndTheTableStaysAboveIt) {
    OpenIn(Core::GameMode::HighScore);
    // A source that reports no banner gives the starting height of the bar. The frame stepped
    // after the refresh lets the layout settle before it is measured.
    Window().services.Banner = [] { return std::optional<GameScreen::BannerWaferInput>(); };
    Window().RefreshBannerWafer();
    pump.Step(Frame);
    const float barBefore = Window().BottomAnchor()->GetWorldCorners()[1].y;
    Window().services.Banner = [] { return GameScreen::BannerWaferInput{150, 2, true, true, 0, false, 0}; };
    Window().RefreshBannerWafer();
    ASSERT_EQ(Window().BannerWaferHeight(), std::optional<float>(94));
    pump.Step(Frame);
    // The strip height is in layout units while the corners are in screen units, so the canvas
    // scale links them. At a scale of 2, for example, a strip of 94 must raise the bar by 188.
    const float scale = GameSceneUi::Current()->GetComponent<Engine::UI::Canvas>()->ScaleFactor();
    const float barTop = Window().BottomAnchor()->GetWorldCorners()[1].y;
    EXPECT_NEAR(barTop - barBefore, 94 * scale, 0.5);
    // Raising the bar is not enough: the cards must have been laid out again as well, or the
    // lowest ones would now lie behind it.
    for (const auto& view : Table().Table().Cards()) {
        if (!view->IsActive()) continue;
        EXPECT_GE(ToScreen({view->Position().x, view->Position().y - 0.7f, 0}).y, barTop - 1) << view->Object().Name();
    }
    // The height holds for this window: a new report does not change it.
    Window().services.Banner = [] { return GameScreen::BannerWaferInput{300, 1, true, true, 0, false, 0}; };
    Window().SetBannerWaferSizeAndOffsets();
    EXPECT_EQ(Window().BannerWaferHeight(), std::optional<float>(94));
}

// The packaged third style has extra pictures: the first stands 31 layout units above the banner
// strip (over the bottom of the bar's root), not at the card area's top, and goes up with the strip.
TEST_F(GameScreenApp, TheBackgroundsExtraPictureStandsAboveTheBannerStripAndFollowsIt) {
    OpenIn(Core::GameMode::HighScore);
    Window().services.Banner = [] { return std::optional<GameScreen::BannerWaferInput>(); };
    Window().RefreshBannerWafer();
    ASSERT_NE(Scene()->Look(), nullptr);
    auto* backgrounds = &Scene()->Look()->Backgrounds();
    int applied = 0;
    auto token = backgrounds->BackgroundAppliedAdd([&](Engine::Color) { ++applied; });
    // The third packaged style (30).
    backgrounds->ApplyBackgroundStyle(static_cast<TableStyleEnums::BackgroundStyle>(30));
    // The new style cannot be relied on when the call above returns. Frames are stepped until the
    // handler has run at least twice, and a failure stops the test because the elements read next
    // have to belong to the new style.
    ASSERT_TRUE(pump.StepUntil([&] { return applied > 1; }, 300)) << "the style was never applied";
    pump.StepFor(0.2);
    const auto& elements = Scene()->Look()->Background().AdditionalElements();
    ASSERT_FALSE(elements.empty());
    // This reference is kept over the banner change below, so the test follows one and the same
    // object as it moves.
    auto& picture = elements.front()->Object().GetTransform();
    ASSERT_TRUE(elements.front()->SpriteRenderer().GetSprite());
    const float scale = GameSceneUi::Current()->GetComponent<Engine::UI::Canvas>()->ScaleFactor();
    // The picture lives in the table's world and the strip in the interface, so its position is
    // converted to the screen before they are compared.
    const auto pictureOnScreen = [&] {
        const Engine::Vector3 p = picture.Position();
        return ToScreen({p.x, p.y, 0}).y;
    };
    // Reads the strip's edge anew on each call, so the same check serves before and after the
    // banner appears. With the offset of 31 and a scale of 2 the picture must stand 62 above that
    // edge.
    const auto expectAboveStrip = [&] {
        const float stripTop = Window().BottomRoot()->GetWorldCorners()[0].y;
        EXPECT_NEAR(pictureOnScreen(), stripTop + GameScreenVc::BottomButtonsOffsetY * scale, 1.0);
    };
    expectAboveStrip();
    const float before = pictureOnScreen();

    Window().services.Banner = [] { return GameScreen::BannerWaferInput{150, 2, true, true, 0, false, 0}; };
    Window().RefreshBannerWafer();
    ASSERT_EQ(Window().BannerWaferHeight(), std::optional<float>(94));
    pump.StepFor(0.2);
    expectAboveStrip();
    // The check above would also pass if neither the strip nor the picture had moved. This one
    // asks for the actual rise, 94 layout units times the scale.
    EXPECT_NEAR(pictureOnScreen() - before, 94 * scale, 1.0);
    Shoot("game_screen_background_extra_picture");
}

TEST_F(GameScreenApp, PicturesOfEachModeOnAPhoneAndATablet) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        UseProfile(profile);
        if (Scene()) Resize(Engine::Screen::Width(), Engine::Screen::Height());
        for (auto mode : {Core::GameMode::Random, Core::GameMode::HighScore, Core::GameMode::Tutorial}) {
            SCOPED_TRACE(testing::Message() << Core::ToString(mode) << " on " << profile);
            // The second argument is the seed of the deal. Keeping it fixed gives the same cards
            // on each run, so pictures of different runs can be compared.
            OpenIn(mode, 20261227);
            for (int i = 0; i < 3; ++i) PlayOneMove();
            if (mode == Core::GameMode::HighScore) {
                // One empty stock and one filled one put both looks of a counted button into the
                // same picture.
                Window().Services().UndoCount->SetUndoCount(0);
                Window().Services().HintCount->SetHintsCount(2);
                // The bubble points at the middle of the button's upper edge: halfway between the
                // top left and top right corners. With x at 100 and 180 that is 140.
                const auto undo = Part(GameScreen::BottomBarParts::Undo)->GetWorldCorners();
                Window().ShowUndoTooltipAtPosition({(undo[1].x + undo[2].x) / 2, undo[1].y, 0}, "undo_description",
                                                   true);
            }
            Window().ShowHint("hint_tableau_order", false);
            pump.StepFor(6);
            // Mode and profile are both part of the name, so the two profiles and three modes give
            // six files and none overwrites another.
            Shoot(std::string("game_screen_") + Core::ToString(mode) + "_" + profile);
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::App

namespace Harrowdeck::App {
namespace {

TEST_F(GameScreenApp, TheJokerBoosterOfTheHighScoreBarPutsAJokerOnTheTable) {
    OpenIn(Core::GameMode::Random);
    EXPECT_EQ(Part("JokerButton"), nullptr) << "the free bar has no booster";
    OpenIn(Core::GameMode::HighScore);
    auto* jokers = Window().Services().JokersCount;
    ASSERT_NE(jokers, nullptr);
    // Starting from two makes the later check exact: one use must leave one, not empty the stock.
    jokers->SetJokersBoosterCount(2);
    auto* button = GameSceneUi::Current()->Boosters()->JokerButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->State(), Boosters::UI::BoosterButtonState::Active);
    // It sits in the bar's row beside the counted undo and hint, none overlapping.
    const auto joker = Part("JokerButton")->GetWorldCorners();
    for (const char* other : {GameScreen::BottomBarParts::Undo, GameScreen::BottomBarParts::Hint}) {
        const auto c = Part(other)->GetWorldCorners();
        EXPECT_TRUE(joker[2].x <= c[0].x || joker[0].x >= c[2].x) << other;
    }

    TapPart("JokerButton");
    // The joker flies to the table, so time must pass before the model and the views are compared.
    pump.StepFor(1.0);
    Settle();
    ASSERT_NE(JokerOnTable(), nullptr);
    EXPECT_EQ(Game().Stats.JokersCount, 1);
    EXPECT_EQ(jokers->JokersBoosterCount(), 1);
    ExpectViewsAgreeWithModel();
    EXPECT_FALSE(GameScreen::GameScreenInputLocker::IsLocked()) << "the flight's lock is released";
}

TEST_F(GameScreenApp, RestartOpensItsPopupWhoseChoicesKeepOrDealTheSameDealAgain) {
    OpenIn(Core::GameMode::Random, 515151);
    std::vector<int> dealt;
    // The ids of the top cards serve as the fingerprint of the deal. They are taken before the
    // first move, when each tableau still has a top card to read.
    for (const Core::ICardsColumn* tableau : Game().Tableaux()) dealt.push_back(tableau->TopCard()->Id);
    PlayOneMove();
    PlayOneMove();
    const auto moves = Game().Moves.size();
    // Without a recorded move, the check that Cancel leaves the history alone would prove nothing.
    ASSERT_GT(moves, 0u);

    // Cancel keeps the game as it is.
    TapPart(GameScreen::BottomBarParts::Restart);
    auto* popup = Top<GameScreen::RestartPopupVc>();
    ASSERT_NE(popup, nullptr);
    TapIn(*popup, "CancelButton");
    EXPECT_EQ(Top<GameScreen::RestartPopupVc>(), nullptr);
    EXPECT_EQ(Game().Moves.size(), moves);

    // Restart deals the same deal again from its start.
    TapPart(GameScreen::BottomBarParts::Restart);
    // The popup is looked up again because Cancel has closed the first one; the old pointer must
    // not be used any more.
    popup = Top<GameScreen::RestartPopupVc>();
    ASSERT_NE(popup, nullptr);
    TapIn(*popup, "RestartButton");
    // The deal must be finished before the settings and columns are read, or the values could
    // still be those of the old game.
    WaitForAFreshDeal();
    EXPECT_EQ(Scene()->Settings().Seed, 515151u);
    std::vector<int> again;
    for (const Core::ICardsColumn* tableau : Game().Tableaux()) again.push_back(tableau->TopCard()->Id);
    // The seed alone would not show that the cards were really dealt again, so the top cards are
    // compared too, and the move count must be back at zero.
    EXPECT_EQ(again, dealt);
    EXPECT_EQ(Game().Stats.MovesCount, 0);
}

TEST_F(GameScreenApp, WithNoMoveLeftTheNoMovesPopupEndsTheGameAndItsChoicesDealAgain) {
    OpenIn(Core::GameMode::Random, 626262);
    PlayOneMove();
    // What the bar asks for when the hint search finds no move and no joker can come (a dealt
    // position without a move is too rare to deal here).
    ASSERT_TRUE(Window().hooks.OpenNoMovesPopup);
    Window().hooks.OpenNoMovesPopup(GameScreenVc::ScreenIdDefault);
    pump.StepFor(0.6);
    auto* popup = Top<GameScreen::NoMovesVc>();
    ASSERT_NE(popup, nullptr);
    // Opening this popup is more than a message: by now the game has been marked lost and
    // finished, so play cannot simply go on behind it.
    EXPECT_EQ(Game().Result, Core::GameResult::Lost);
    EXPECT_EQ(Game().State(), Core::GameState::Finished);
    // The popup takes the taps; the game screen under it takes none.
    EXPECT_FALSE(Window().IsSubscribed());
    TapIn(*popup, "NewGameButton");
    WaitForAFreshDeal();
    // This is the difference from the restart popup: the new game gets another seed and its result
    // starts out open again.
    EXPECT_NE(Scene()->Settings().Seed, 626262u) << "a new deal";
    EXPECT_EQ(Game().Result, Core::GameResult::NoResult);
}

TEST_F(GameScreenApp, TheNoMoreMovesEndingOffersAJokerFirstWhileOneCanCome) {
    OpenIn(Core::GameMode::Random);
    ASSERT_TRUE(Window().hooks.OfferJoker);
    auto* jokers = GameSceneUi::Current()->Boosters()->Jokers();
    ASSERT_NE(jokers, nullptr);
    // Makes sure a joker can come at all here, so that a false from the hook could only mean a
    // wrong refusal.
    ASSERT_TRUE(jokers->CanSpawnJoker());
    // A true result means the offer was made. The ending then has to stay away: no popup is on top
    // and the game is not finished.
    EXPECT_TRUE(Window().hooks.OfferJoker());
    EXPECT_EQ(Top<GameScreen::NoMovesVc>(), nullptr);
    EXPECT_NE(Game().State(), Core::GameState::Finished);
    // With the game's jokers used up nothing is offered.
    Game().Stats.JokersCount = 2;
    EXPECT_FALSE(Window().hooks.OfferJoker());
}

TEST_F(GameScreenApp, AnEmptyHintOrUndoOffersAVideoWhoseRewardFillsTheCount) {
    // This setting is made before the screen opens, so it is in place when the first video is
    // asked for.
    Settings.Ads["rewarded_watched"] = true;
    OpenIn(Core::GameMode::HighScore);
    auto ads = Quillfern::Core::ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
    ASSERT_NE(ads, nullptr);
    Deliver();
    ads->SetIsRewardedEnable(true);
    auto& s = Window().Services();
    for (const char* name : {GameScreen::BottomBarParts::Hint, GameScreen::BottomBarParts::Undo}) {
        SCOPED_TRACE(name);
        const bool hint = std::string(name) == GameScreen::BottomBarParts::Hint;
        // Both stocks are emptied in each round, so the reward of the hint round cannot help the
        // undo round.
        s.HintCount->SetHintsCount(0);
        s.UndoCount->SetUndoCount(0);
        // Undo needs a move to take back; without one the press would be ignored and no video
        // would be offered.
        if (!hint) PlayOneMove();
        const auto moves = Game().Moves.size();
        TapPart(name);
        // The reward does not arrive within the press. The loop delivers up to 30 times and stops
        // at the first payment; running out of tries is not an error by itself, the check below
        // reports it.
        for (int i = 0; i < 30 && (hint ? s.HintCount->HintsCount() : s.UndoCount->UndoCount()) == 0; ++i) Deliver();
        EXPECT_GT(hint ? s.HintCount->HintsCount() : s.UndoCount->UndoCount(), 0) << "a watched video pays out";
        // The payment may come before the video has fully closed, so more is delivered before the
        // controls and the lock are checked.
        Deliver(10);
        Settle();
        EXPECT_TRUE(Window().ControlsShown()) << "the controls come back after the video";
        EXPECT_FALSE(Scene()->InputLocker().IsLocked());
        EXPECT_EQ(Game().Moves.size(), moves) << "the press only buys, it does not play";
    }
}

TEST_F(GameScreenApp, AHintIsSavedWithTheGame) {
    OpenIn(Core::GameMode::Random);
    auto saves = Quillfern::Core::ProjectContext::GetInstance<Session::GameSaveProvider>();
    ASSERT_NE(saves, nullptr);
    TapScreen(CentreOf(GameScreen::BottomBarParts::Hint));
    ASSERT_EQ(Game().Stats.UsedHintsCount, 1);
    // No move has been played, so a stored count of one must come from the hint itself. The key of
    // the running game is used, so the save read is the one belonging to it.
    const auto save = saves->GetSave(Scene()->Game()->SaveKey);
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->Stats.UsedHintsCount, 1);
}

TEST_F(GameScreenApp, TheSettingsAndCustomizeButtonsOpenTheirWindowsOverTheGame) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        UseProfile(profile);
        if (Scene()) Resize(Engine::Screen::Width(), Engine::Screen::Height());
        OpenIn(Core::GameMode::Random);
        TapPart(GameScreen::GameScreenTemplates::SettingsButton);
        pump.StepFor(0.6);
        ASSERT_NE(Top<Menus::SettingsScreenVc>(), nullptr);
        if (std::string(profile) == "phone-portrait") Shoot("game_screen_settings_phone-portrait");
        GameSceneUi::Current()->Windows()->BackKey();
        pump.StepFor(0.6);
        // The address is compared, not just the type: going back must uncover the same game
        // window. It must also be subscribed again, as its buttons would otherwise stay dead.
        EXPECT_EQ(Top<GameScreenVc>(), &Window());
        EXPECT_TRUE(Window().IsSubscribed());

        TapPart(GameScreen::GameScreenTemplates::CustomizeButton);
        pump.StepFor(0.6);
        ASSERT_NE(Top<Menus::CustomizationScreenVc>(), nullptr);
        GameSceneUi::Current()->Windows()->BackKey();
        pump.StepFor(0.6);
        EXPECT_EQ(Top<GameScreenVc>(), &Window());
    }
}

// Here the banner comes through the ads manager, with no source put in by the test. The checks go
// upwards on the screen: the strip, the bar standing on it, the cards and the panel.
TEST_F(GameScreenApp, TheAdsManagersBannerLiftsTheBarAndKeepsTheTableBetweenPanelAndBar) {
    for (const char* profile : {"phone-portrait", "phone-landscape", "tablet-landscape", "tablet-portrait"}) {
        SCOPED_TRACE(profile);
        UseProfile(profile);
        if (Scene()) Resize(Engine::Screen::Width(), Engine::Screen::Height());
        OpenIn(Core::GameMode::HighScore);
        // What the ads manager has pending is delivered before the refresh, because the refresh is
        // what makes the window read the banner.
        Deliver();
        Window().RefreshBannerWafer();
        pump.Step(Frame);
        const auto strip = Window().BannerWaferHeight();
        ASSERT_TRUE(strip.has_value());
        EXPECT_GT(*strip, 0.0f) << "the stand-in reports a banner";
        const float scale = GameSceneUi::Current()->GetComponent<Engine::UI::Canvas>()->ScaleFactor();
        const auto wafer = Part(GameScreen::GameScreenTemplates::BannerWafer)->GetWorldCorners();
        // The strip's height on the screen is the reported height times the canvas scale. The next
        // check puts the lower edge of the bar's root on its upper edge, leaving neither a gap nor
        // an overlap.
        EXPECT_NEAR(wafer[1].y - wafer[0].y, *strip * scale, 1.0);
        const float barBottom = Part(GameScreen::GameScreenTemplates::BottomRoot)->GetWorldCorners()[0].y;
        EXPECT_NEAR(barBottom, wafer[1].y, 1.0) << "the bar sits on the strip";
        const float panelBottom = Part(GameScreen::GameScreenTemplates::StatsRoot)->GetWorldCorners()[0].y;
        const float barTop = Window().BottomAnchor()->GetWorldCorners()[1].y;
        for (const auto& view : Table().Table().Cards()) {
            if (!view->IsActive()) continue;
            EXPECT_LE(ToScreen({view->Position().x, view->Position().y + 0.7f, 0}).y, panelBottom + 1)
                << view->Object().Name();
            EXPECT_GE(ToScreen({view->Position().x, view->Position().y - 0.7f, 0}).y, barTop - 1)
                << view->Object().Name();
        }
        Shoot(std::string("game_screen_banner_") + profile);
    }
}

}  // namespace
}  // namespace Harrowdeck::App
