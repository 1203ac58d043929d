// The first launch's tutorial in the running app, driven by injected pointer
// events: the overlay's start popup comes first; after start the table shows
// the tutorial's layout, the script points at each step's move, only that
// move plays, the overlay's text follows the script, and the step's hint
// rests while the player holds a card.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/physics_2d.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/game_scene_tutorial.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/tutorial/tutorial_template.h"
#include "game/screen/tutorial/tutorial_vc.h"
#include "game/session/tutorial/tutorial_controller.h"
#include "game/table/hints/visual_hint_controller.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {
namespace {

class TutorialGameApp : public Testing::TableApp {
protected:
    void TapTopCardOf(Core::ICardsColumn& column) {
        ASSERT_NE(column.TopCard(), nullptr);
        Tap(Table().Table().ViewOf(column.TopCard())->Position());
        Settle();
    }
    static GameScreen::TutorialVc* Overlay() {
        auto* ui = GameSceneUi::Current();
        return ui && ui->Tutorial() ? ui->Tutorial()->Overlay() : nullptr;
    }
    static bool Shown(const Engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
    static std::string Text(const std::string& key) {
        auto texts = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::ILocalizationController>();
        return texts ? texts->GetValueByKey(key) : key;
    }
    // Starts the app on its first launch and presses the overlay's start button.
    void StartTheTutorial() {
        StartApp();
        ASSERT_NE(Scene(), nullptr);
        ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Tutorial);
        ASSERT_NE(Overlay(), nullptr) << "the tutorial's overlay did not open";
        ASSERT_TRUE(Shown(Overlay()->StartPopup));
        ASSERT_EQ(Scene()->Tutorial()->StepNumber(), 0) << "the script ran before the start button";
        TapUi(static_cast<const Engine::UI::RectTransform&>(Overlay()->StartButton->GetTransform()));
        pump.StepFor(0.5);
    }
    // The start popup and the first text of a first launch, drawn as the app draws them.
    void PicturesOn(const char* profile) {
        UseProfile(profile);
        Quillfern::Core::ScreenUtils::Reset();
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
        StartApp();
        ASSERT_NE(Overlay(), nullptr);
        pump.StepFor(0.6);
        Shoot(std::string("tutorial_start_") + profile);
        TapUi(static_cast<const Engine::UI::RectTransform&>(Overlay()->StartButton->GetTransform()));
        pump.StepFor(0.6);
        ASSERT_TRUE(Shown(Overlay()->Bubble));
        EXPECT_FALSE(Shown(Overlay()->StartPopup));
        Shoot(std::string("tutorial_text_") + profile);
    }
    void WaitForTheHint() {
        auto* visual = Scene()->Look()->VisualHints();
        ASSERT_NE(visual, nullptr);
        EXPECT_TRUE(pump.StepUntil([&] { return visual->IsAnimating(); }, 240)) << "the step's hint never showed";
    }
    // Where a card dropped on `target` is let go: its top card, or the empty pile.
    Core::Vector3 DropPointOn(const Core::ICardsColumn& target) {
        if (const auto* top = target.TopCard()) return Table().Table().ViewOf(top)->Position();
        return Table().Table().ColumnViewOf(&target)->Position();
    }
    // A point of `card` that no card over it covers: the card itself when it is its pile's top card,
    // else the middle of the strip of its top edge that the next card leaves uncovered.
    Core::Vector3 GripOn(const GameView::CardView& card) {
        const Core::Vector3 at = card.Position();
        const Core::ICardsColumn* pile = Game().ColumnProvider->GetColumn(card.Card().ParentId());
        if (pile == nullptr || pile->TopCard() == &card.Card()) return at;
        const Core::Card* next = pile->Cards()[static_cast<std::size_t>(card.Card().Place()) + 1];
        const auto box = card.Object().GetComponent<Engine::BoxCollider2D>();
        const float half = box->Size().y * std::fabs(card.Object().GetTransform().LossyScale().y) / 2;
        return {at.x, (at.y + Table().Table().ViewOf(next)->Position().y) / 2 + half, 0};
    }
    // A drag as a player makes it while the step's hint flies: pressed on what shows of the card,
    // the first small move already carries it, then the card follows the pointer until it lies on
    // `to` and is let go there.
    void DragFollowed(const GameView::CardView& card, Core::Vector3 to) {
        const Core::Vector3 start = card.Position();
        const Core::Vector3 grip = GripOn(card);
        const Core::Vector3 offset{start.x - grip.x, start.y - grip.y, 0};
        Send(Engine::WindowEvent::Kind::PointerDown, grip);
        Send(Engine::WindowEvent::Kind::PointerMove, {grip.x, grip.y - 0.5f, 0});
        EXPECT_NEAR(card.Position().y, start.y - 0.5f, 0.05f) << "the card did not lift with the first move";
        constexpr int Steps = 12;
        const Core::Vector3 from{grip.x, grip.y - 0.5f, 0};
        const Core::Vector3 end{to.x - offset.x, to.y - offset.y, 0};
        for (int i = 1; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            const Core::Vector3 at{from.x + (end.x - from.x) * t, from.y + (end.y - from.y) * t, 0};
            Send(Engine::WindowEvent::Kind::PointerMove, at);
            EXPECT_NEAR(card.Position().x, at.x + offset.x, 0.05f) << "the card stopped following the pointer";
            EXPECT_NEAR(card.Position().y, at.y + offset.y, 0.05f) << "the card stopped following the pointer";
        }
        Send(Engine::WindowEvent::Kind::PointerUp, end);
    }
    // Whether two screen boxes, each given by two opposite corners, share more than an edge.
    static bool Overlap(Engine::Vector2 a0, Engine::Vector2 a1, Engine::Vector2 b0, Engine::Vector2 b1) {
        const auto apart = [](float p0, float p1, float q0, float q1) {
            return std::max(p0, p1) <= std::min(q0, q1) || std::min(p0, p1) >= std::max(q0, q1);
        };
        return !apart(a0.x, a1.x, b0.x, b1.x) && !apart(a0.y, a1.y, b0.y, b1.y);
    }
    static bool Overlap(const Engine::UI::RectTransform& a, const Engine::UI::RectTransform& b) {
        const auto p = a.GetWorldCorners(), q = b.GetWorldCorners();
        return Overlap({p[0].x, p[0].y}, {p[2].x, p[2].y}, {q[0].x, q[0].y}, {q[2].x, q[2].y});
    }
    // Every pile's top card is drawn, on its side, where the pile puts it; no hint card stays over a pile.
    void ExpectTheTableShowsTheGame() {
        ExpectViewsAgreeWithModel();
        for (const Core::ICardsColumn* column : Game().ColumnProvider->GetColumns()) {
            const Core::Card* top = column->TopCard();
            if (top == nullptr) continue;
            const GameView::CardView* view = Table().Table().ViewOf(top);
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->IsActive() && view->Object().ActiveInHierarchy())
                << "the top card of pile " << column->Id() << " is not drawn";
        }
    }
};

TEST_F(TutorialGameApp, TheFirstLaunchTutorialPointsAtEachStepsMoveAndPlaysOnlyThat) {
    StartTheTutorial();
    auto* tutorial = Scene()->Tutorial();
    ASSERT_NE(tutorial, nullptr) << "no scripted tutorial over the table";
    // The tutorial's layout: two suits home, the first tableau empty.
    EXPECT_EQ(Game().Foundations()[2]->CardsCount(), 13);
    EXPECT_EQ(Game().Foundations()[3]->CardsCount(), 13);
    EXPECT_EQ(Game().Tableaux()[0]->CardsCount(), 0);
    ASSERT_EQ(tutorial->StepNumber(), 1);
    ASSERT_TRUE(tutorial->RegisteredHint().has_value());
    EXPECT_TRUE(tutorial->HintRunning());
    WaitForTheHint();

    // A card of a pile the step keeps locked stays where it is.
    auto& locked = *Game().Tableaux()[2];
    const int lockedCount = locked.CardsCount();
    TapTopCardOf(locked);
    EXPECT_EQ(locked.CardsCount(), lockedCount);
    EXPECT_EQ(tutorial->StepNumber(), 1);

    // The first six steps each send one tableau's top card home by a tap, under the first text.
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        EXPECT_EQ(Overlay()->BubbleText->GetText(), Text(GameScreen::TutorialTemplate::StepKeys[0]));
        const auto hint = tutorial->RegisteredHint();
        ASSERT_TRUE(hint.has_value());
        ASSERT_EQ(hint->TypeFrom, Core::ColumnType::Tableau);
        ASSERT_EQ(hint->TypeTo, Core::ColumnType::Foundation);
        auto& source = *Game().Tableaux()[static_cast<std::size_t>(hint->NumberFrom)];
        const int before = source.CardsCount();
        TapTopCardOf(source);
        EXPECT_EQ(source.CardsCount(), before - 1);
        EXPECT_EQ(tutorial->StepNumber(), step + 1);
    }
    // The script's next text comes with the first move between tableaux.
    EXPECT_TRUE(Shown(Overlay()->Bubble));
    EXPECT_EQ(Overlay()->BubbleText->GetText(), Text(GameScreen::TutorialTemplate::StepKeys[1]));
    EXPECT_EQ(Overlay()->CurrentState(), 2);
    ExpectViewsAgreeWithModel();
}

// The whole script played as a player plays it, each move made while the step's hint flies: a tap
// sends a card home or draws from the stock, a drag builds on a tableau. Every step's hint shows the
// move the step lets through, a dragged card lifts with the pointer's first move, the table shows what
// the game holds after every move, and once the deal is won the completion popup's new game leads to
// the main menu with the tutorial done.
TEST_F(TutorialGameApp, TheWholeScriptPlaysByTapsAndDragsToTheWinAndTheMenu) {
    StartTheTutorial();
    auto* tutorial = Scene()->Tutorial();
    ASSERT_NE(tutorial, nullptr);
    auto& controller = *Scene()->CoreGameController();
    auto* hints = Scene()->HintProvider();
    ASSERT_NE(hints, nullptr);
    while (tutorial->StepNumber() < Session::TutorialController::LastStep) {
        const int step = tutorial->StepNumber() - 1;
        SCOPED_TRACE(testing::Message() << "step " << step);
        const auto registered = tutorial->RegisteredHint();
        ASSERT_TRUE(registered.has_value());
        const bool stockTap =
            registered->TypeFrom == Core::ColumnType::Waste && registered->TypeTo == Core::ColumnType::Waste;
        // The moves the step lets through: the tutorial's game controller refuses the locked piles.
        auto allowed = Core::Testing::LegalMoves(Game(), controller);
        std::erase_if(allowed, [&](const Core::Move& m) {
            // A tap on the stock: the waste pile's own move, onto itself or onto no pile.
            const bool tap = m.Target == nullptr || m.Target == m.Source();
            return tap != stockTap || (!tap && tutorial->TargetColumnLocked(*m.Target)) ||
                   tutorial->SourceColumnLocked(*m.Source());
        });
        ASSERT_FALSE(allowed.empty()) << "the step lets no move through";
        if (stockTap) {
            pump.StepFor(1.0);
            Tap(Table().Table().ColumnViewOf(Game().FirstWaste())->Position());
        } else {
            WaitForTheHint();
            // The hint flying now is the step's own move.
            const auto shown = hints->GetHint();
            ASSERT_FALSE(shown.Hints.empty()) << "the hint shows no move";
            const Core::Move& hinted = shown.Hints.front().Move;
            const auto it = std::find_if(allowed.begin(), allowed.end(), [&](const Core::Move& m) {
                return hinted.Source() != nullptr && hinted.Target != nullptr && hinted.FirstCard() != nullptr &&
                       m.Source()->Id() == hinted.Source()->Id() && m.Target->Id() == hinted.Target->Id() &&
                       m.FirstCard()->Rank() == hinted.FirstCard()->Rank() &&
                       m.FirstCard()->Suit() == hinted.FirstCard()->Suit();
            });
            ASSERT_NE(it, allowed.end()) << "the hint shows a move the step refuses: from pile "
                                         << (hinted.Source() ? hinted.Source()->Id() : -1) << " to pile "
                                         << (hinted.Target ? hinted.Target->Id() : -1);
            const GameView::CardView* card = Table().Table().ViewOf(it->FirstCard());
            ASSERT_NE(card, nullptr);
            if (it->Target->ColumnType() == Core::ColumnType::Foundation) {
                Tap(card->Position());
            } else {
                DragFollowed(*card, DropPointOn(*it->Target));
            }
        }
        Settle();
        ASSERT_EQ(tutorial->StepNumber(), step + 2) << "the move did not advance the script";
        ExpectTheTableShowsTheGame();
    }
    EXPECT_TRUE(tutorial->LockedSources().empty());
    EXPECT_TRUE(tutorial->LockedTargets().empty());

    // Every card now lies face up: the tutorial's own auto-solve button plays the deal out.
    auto* screen = GameSceneUi::Current()->GameScreen();
    const auto* solve = static_cast<const Engine::UI::RectTransform*>(
        Engine::FindDescendant(screen->GetTransform(), GameScreen::GameScreenTemplates::TutorialAutoSolveButton));
    ASSERT_NE(solve, nullptr);
    ASSERT_TRUE(pump.StepUntil([&] { return TakesTaps(*solve); }, 600)) << "no auto-solve button after the script";
    // It stands clear of the bubble, which a player would otherwise have to tap through.
    EXPECT_FALSE(Overlap(*solve, static_cast<const Engine::UI::RectTransform&>(Overlay()->Bubble->GetTransform())))
        << "the bubble lies over the auto-solve button";
    TapUi(*solve);
    ASSERT_TRUE(pump.StepUntil([&] { return Game().Result == Core::GameResult::Won; }, 3000));
    ASSERT_EQ(Game().Result, Core::GameResult::Won);
    ASSERT_TRUE(pump.StepUntil([] { return Shown(Overlay()->CompletePopup); }, 3000))
        << "the won tutorial showed no completion popup";
    const auto& newGame = static_cast<const Engine::UI::RectTransform&>(Overlay()->NewGameButton->GetTransform());
    // The popup has come in (its scale-in is over) and its button is the first thing under a tap.
    ASSERT_TRUE(pump.StepUntil(
        [&] { return Overlay()->CompletePopup->GetTransform().LocalScale().x == 1.0f && TakesTaps(newGame); }, 600))
        << "the completion popup took no tap";
    TapUi(newGame);
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600))
        << "the completion popup's new game did not lead to the main menu";
    auto tutorials = Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>();
    ASSERT_TRUE(tutorials);
    EXPECT_TRUE(tutorials->IsTutorialCompleted());
    // The menu reached from the tutorial deals the player's first own game.
    NewGameFromTheMenu();
    ASSERT_NE(Scene(), nullptr);
    EXPECT_NE(Scene()->Game()->Mode(), Core::GameMode::Tutorial);
}

// The header's back, card-look and settings buttons keep clear of the tutorial's top row, also under
// a notch: a tap on the stock or a foundation reaches the pile, not a button over it.
TEST_F(TutorialGameApp, TheTopRowLiesUnderTheHeaderButtons) {
    ASSERT_GT(Engine::Screen::Height() - Engine::Screen::SafeArea().YMax(), 0) << "a profile with a notch";
    StartTheTutorial();
    auto* screen = GameSceneUi::Current()->GameScreen();
    const GameView::CardView* card = Table().Table().ViewOf(Game().Foundations()[2]->TopCard());
    ASSERT_NE(card, nullptr);
    const auto box = card->Object().GetComponent<Engine::BoxCollider2D>();
    const Engine::Vector3 scale = card->Object().GetTransform().LossyScale();
    const float halfW = box->Size().x * std::fabs(scale.x) / 2, halfH = box->Size().y * std::fabs(scale.y) / 2;
    std::vector<const Core::ICardsColumn*> row(Game().Foundations().begin(), Game().Foundations().end());
    row.push_back(Game().FirstWaste());
    for (const char* name :
         {GameScreen::GameScreenTemplates::BackButton, GameScreen::GameScreenTemplates::CustomizeButton,
          GameScreen::GameScreenTemplates::SettingsButton}) {
        const auto* button =
            dynamic_cast<const Engine::UI::RectTransform*>(Engine::FindDescendant(screen->GetTransform(), name));
        ASSERT_NE(button, nullptr) << name;
        const auto c = button->GetWorldCorners();
        for (const Core::ICardsColumn* pile : row) {
            const Core::Vector3 at = Table().Table().ColumnViewOf(pile)->Position();
            const Engine::Vector2 a = ToScreen({at.x - halfW, at.y - halfH, 0});
            const Engine::Vector2 b = ToScreen({at.x + halfW, at.y + halfH, 0});
            EXPECT_FALSE(Overlap(a, b, {c[0].x, c[0].y}, {c[2].x, c[2].y})) << name << " lies over pile " << pile->Id();
        }
    }
}

// The back key in the tutorial is its skip at the step the overlay shows, not the game screen's way
// back to the menu.
TEST_F(TutorialGameApp, TheBackKeySkipsTheTutorialAtTheStepItShows) {
    StartTheTutorial();
    const int step = Overlay()->CurrentState();
    ASSERT_GT(step, 0);
    GameSceneUi::Current()->Windows()->BackKey();
    // Not settled: the skip leaves the table.
    pump.StepFor(0.5);
    Sdk->WaitIdle();
    int skips = 0, backs = 0;
    for (const auto& [id, text] : Events()) {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) continue;
        if (id == "g_tutorial_action" && json.value("action", "") == "skip") {
            EXPECT_EQ(json.value("screen", ""), "tutorial_step_" + std::to_string(step));
            ++skips;
        }
        backs += id == "g_screen_action" && json.value("screen", "") == "game_screen";
    }
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(backs, 0) << "the back key took the game screen's way back";
    // Skipped as by the overlay's button: the tutorial is done, the menu's New Game deals a game.
    auto tutorials = Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>();
    ASSERT_TRUE(tutorials);
    EXPECT_TRUE(tutorials->IsTutorialCompleted());
}

TEST_F(TutorialGameApp, HoldingACardRestsTheStepsHintAndAFailedDropStartsItAgain) {
    StartTheTutorial();
    auto* tutorial = Scene()->Tutorial();
    WaitForTheHint();
    const auto hint = tutorial->RegisteredHint();
    ASSERT_TRUE(hint.has_value());
    auto& source = *Game().Tableaux()[static_cast<std::size_t>(hint->NumberFrom)];
    const Core::Vector3 from = Table().Table().ViewOf(source.TopCard())->Position();

    Send(Engine::WindowEvent::Kind::PointerDown, from);
    const Core::Vector3 away{from.x, from.y - 3.0f, 0};
    for (int i = 1; i <= 10; ++i)
        Send(Engine::WindowEvent::Kind::PointerMove, {from.x, from.y - 0.3f * static_cast<float>(i), 0});
    EXPECT_FALSE(tutorial->HintRunning()) << "the hint went on under the held card";
    EXPECT_FALSE(Scene()->Look()->VisualHints()->IsAnimating());
    pump.StepFor(3.0);
    EXPECT_FALSE(tutorial->HintRunning());

    // Let go over the empty felt below: the card flies back and the step's hint starts again.
    Send(Engine::WindowEvent::Kind::PointerUp, away);
    EXPECT_TRUE(tutorial->HintRunning());
    Settle();
    EXPECT_EQ(tutorial->StepNumber(), 1);
    WaitForTheHint();
    ExpectViewsAgreeWithModel();
}

TEST_F(TutorialGameApp, PicturesOfTheStartPopupAndTheTextOnAPhone) {
    PicturesOn("phone-portrait");
}

TEST_F(TutorialGameApp, PicturesOfTheStartPopupAndTheTextOnATablet) {
    PicturesOn("tablet-landscape");
}

}  // namespace
}  // namespace Harrowdeck::App
