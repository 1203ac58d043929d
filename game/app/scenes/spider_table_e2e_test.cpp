// A Spider table in the running app, driven by window events: the last run
// completed by a drag leaves for its foundation, the game is won and the
// Spider win animation plays to its end; a hint request plays the Spider hint
// routine and leaves the model alone; the game screen's hint button shows
// the move Spider's search finds, not one of Klondike's.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/core/game_mode_provider.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Core::Card;
using Core::CardSuit;
using Core::ICardsColumn;

class SpiderTableTest : public Testing::TableApp {
protected:
    // The app draws its canvases over the table as the executable does.
    void SetUp() override {
        TableApp::SetUp();
        Engine::UI::AttachCanvases(driver->Frames());
    }
    static GameSceneSettings Spider(std::uint64_t seed) {
        GameSceneSettings s;
        s.RulesFile = Testing::RulesDir() / "spider_4suits.json";
        s.Decks = 2;
        s.Suits = 15;
        s.Seed = seed;
        return s;
    }
    GameSceneLook& Look() const { return *Scene()->Look(); }
    // Seven runs home, the eighth as king to two on the first tableau and its ace on the second.
    void LayOutLastRun() {
        std::vector<Card*> all;
        for (ICardsColumn* column : Game().ColumnProvider->GetColumns()) {
            for (Card* card : column->Cards()) all.push_back(card);
            column->Clear();
        }
        auto take = [&](CardSuit suit, int rank) -> Card* {
            for (auto it = all.begin(); it != all.end(); ++it) {
                if ((*it)->Suit() != suit || Core::ToInt((*it)->Rank()) != 1 << (rank - 1)) continue;
                Card* card = *it;
                all.erase(it);
                card->SetOpened(true);
                return card;
            }
            return nullptr;
        };
        const CardSuit suits[] = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds};
        for (int run = 0; run < 7; ++run)
            for (int rank = 1; rank <= 13; ++rank)
                Game().Foundations()[static_cast<std::size_t>(run)]->AddCard(take(suits[run % 4], rank));
        for (int rank = 13; rank >= 2; --rank) Game().Tableaux()[0]->AddCard(take(CardSuit::Diamonds, rank));
        Game().Tableaux()[1]->AddCard(take(CardSuit::Diamonds, 1));
        ASSERT_TRUE(all.empty());
        for (ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
        Table().Table().PlaceCards();
    }
};

TEST_F(SpiderTableTest, TheLastRunCompletedByADragWinsAndPlaysTheSpiderWinAnimation) {
    StartApp();
    OpenTable(Spider(11));
    LayOutLastRun();
    int won = 0;
    const auto onGameWon = Table().GameWon.Subscribe([&] { ++won; });
    const Card* ace = Game().Tableaux()[1]->TopCard();
    const Card* two = Game().Tableaux()[0]->TopCard();
    Drag(Table().Table().ViewOf(ace)->Position(), Table().Table().ViewOf(two)->Position());
    ASSERT_TRUE(pump.StepUntil([&] { return Game().Result == Core::GameResult::Won; }, 3000));
    EXPECT_EQ(won, 1);
    for (const ICardsColumn* f : Game().Foundations()) EXPECT_EQ(f->CardsCount(), 13);
    auto* win = Look().WinAnimation();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(pump.StepUntil([&] { return win->IsStarted(); }, 600));
    EXPECT_TRUE(win->IsSpider());
    ASSERT_TRUE(pump.StepUntil([&] { return !win->IsRunning(); }, 6000)) << "the animation never ended";
    EXPECT_EQ(win->WinAnimationCards().size(), 26u) << "one card in four flew";
    const Core::Vector3 target = Table().Table().ViewData().CardsWinAnimTarget;
    for (const GameView::CardCloneView* card : win->WinAnimationCards()) {
        EXPECT_NEAR(card->Position().x, target.x, 1e-3);
        EXPECT_NEAR(card->Position().y, target.y, 1e-3);
    }
}

TEST_F(SpiderTableTest, AHintOnASpiderTablePlaysTheSpiderRoutineAndLeavesTheModelAlone) {
    StartApp();
    OpenTable(Spider(12));
    ASSERT_NE(Look().VisualHints(), nullptr);
    const auto moves = Game().Stats.MovesCount;
    Look().ShowOrStopHint();
    pump.StepFor(0.05);
    ASSERT_TRUE(Look().VisualHints()->IsAnimating()) << "Spider's search finds a move on every fresh deal";
    EXPECT_FALSE(Look().VisualHints()->ActiveClones().empty());
    ASSERT_TRUE(pump.StepUntil([&] { return !Look().VisualHints()->IsAnimating(); }, 1200));
    EXPECT_TRUE(Look().VisualHints()->ActiveClones().empty());
    EXPECT_EQ(Game().Stats.MovesCount, moves);
    Settle();
    ExpectViewsAgreeWithModel();
}

// Klondike's search would send the lone ace to the empty foundation, which Spider's rules refuse;
// Spider's search puts it on the two of its suit, completing the run.
TEST_F(SpiderTableTest, TheHintButtonShowsTheMoveSpidersSearchFinds) {
    StartApp();
    // A random deal's free bar, whose hint button is always there.
    Quillfern::Core::ProjectContext::GetInstance<Session::GameModeProvider>()->SetGameMode(Core::GameMode::Random);
    OpenTable(Spider(13));
    LayOutLastRun();
    auto* ui = GameSceneUi::Current();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->GameScreen(), nullptr);
    auto* button = static_cast<Engine::UI::RectTransform*>(
        Engine::FindDescendant(ui->GameScreen()->GetTransform(), GameScreen::BottomBarParts::Hint));
    ASSERT_NE(button, nullptr);
    const Card* ace = Game().Tableaux()[1]->TopCard();
    const auto moves = Game().Stats.MovesCount;
    TapUi(*button);
    pump.StepFor(0.05);
    auto* hints = Look().VisualHints();
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->IsAnimating()) << "the hint button showed no move";
    ASSERT_EQ(hints->ActiveClones().size(), 1u);
    const GameView::CardCloneView& clone = *hints->ActiveClones().front();
    EXPECT_EQ(clone.Card(), ace);
    const Core::Vector3 onTheTwo = Table().Table().ColumnViewOf(Game().Tableaux()[0])->CardPosition(12);
    EXPECT_NEAR(clone.TargetPosition.x, onTheTwo.x, 1e-3);
    EXPECT_NEAR(clone.TargetPosition.y, onTheTwo.y, 1e-3);
    EXPECT_EQ(Game().Stats.UsedHintsCount, 1);
    ASSERT_TRUE(pump.StepUntil([&] { return !hints->IsAnimating(); }, 1200));
    EXPECT_EQ(Game().Stats.MovesCount, moves);
    Settle();
    ExpectViewsAgreeWithModel();
}

}  // namespace
}  // namespace Harrowdeck::App
