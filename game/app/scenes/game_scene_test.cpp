// The game scene in the whole app: start-up lands on a dealt table, and the
// table plays by injected pointer events alone (drag, drop, tap, the stock),
// with undo and auto-solve. After every settled animation the card views
// stand where the model puts them.

#include "game/app/scenes/game_scene_context.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/app/scenes/testing/table_app.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/app/scenes/white_ui.h"
#include "game/rules/model/cards_column.h"

namespace Harrowdeck::App {
namespace {

using Core::Card;
using Core::ColumnType;
using Core::ICardsColumn;

struct Candidate {
    Card* card;
    ICardsColumn* target;
};

class GameSceneTest : public Testing::TableApp {
protected:
    // A face-up top card of a `from` pile that the rules let land on a tableau (legal) or,
    // with `legal` false, a tableau where they refuse it.
    std::optional<Candidate> FindDrop(ColumnType from, bool legal) const {
        auto& controller = *Scene()->CoreGameController();
        for (ICardsColumn* source : Game().ColumnProvider->GetColumns()) {
            if (source->ColumnType() != from || source->TopCard() == nullptr || !source->TopCard()->IsOpened())
                continue;
            Card* card = source->TopCard();
            if (!controller.CanTakeCard(card)) continue;
            auto move = source->GetMove(card);
            if (!move) continue;
            for (ICardsColumn* target : Game().Tableaux()) {
                if (target == source || controller.CanMove(&*move, target) != legal) continue;
                return Candidate{card, target};
            }
        }
        return std::nullopt;
    }
    // Opens Klondike deals from `seed` on until one offers a tableau-to-tableau drop.
    Candidate DealWithDrop(std::uint64_t seed) {
        for (std::uint64_t s = seed; s < seed + 50; ++s) {
            OpenTable(Klondike(s));
            if (auto c = FindDrop(ColumnType::Tableau, true)) return *c;
        }
        ADD_FAILURE() << "no deal with a drop";
        return {};
    }
    Core::Vector3 SlotOf(const Card* card) const {
        return Table().Table().ColumnViewOf(Game().ColumnProvider->GetColumn(card->ParentId()))->GetCardPosition(*card);
    }
    Core::Vector3 PileAt(const ICardsColumn* column) const { return Table().Table().ColumnViewOf(column)->Position(); }
    // The spot of a pile's top card, or of the pile itself when it is empty.
    Core::Vector3 TopOf(const ICardsColumn* column) const {
        return column->TopCard() != nullptr ? SlotOf(column->TopCard()) : PileAt(column);
    }
};

TEST_F(GameSceneTest, StartUpLandsOnADealtKlondikeTable) {
    StartApp();
    ASSERT_NE(Scene(), nullptr) << "no game scene";
    EXPECT_TRUE(Scene()->Error().empty()) << Scene()->Error();
    EXPECT_EQ(Table().Table().Cards().size(), 52u);
    // A first launch opens the tutorial, laid out for its script: five cards left in the stock.
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Tutorial);
    EXPECT_EQ(Game().FirstWaste()->CardsCount(), 5);
    ExpectViewsAgreeWithModel();
    // The scene change's white overlay has faded away from the dealt table.
    for (int i = 0; i < 60; ++i) pump.Step(Frame);
    ASSERT_NE(WhiteUI::Instance(), nullptr);
    EXPECT_FLOAT_EQ(WhiteUI::Instance()->Alpha(), 0);
}

TEST_F(GameSceneTest, ADragOntoALegalPileMovesTheCardInTheModel) {
    StartApp();
    const Candidate c = DealWithDrop(1);
    const ICardsColumn* source = Game().ColumnProvider->GetColumn(c.card->ParentId());
    const int sourceCount = source->CardsCount();
    Drag(SlotOf(c.card), TopOf(c.target));
    Settle();
    EXPECT_EQ(c.card->ParentId(), c.target->Id());
    EXPECT_EQ(source->CardsCount(), sourceCount - 1);
    // The card it uncovered is turned face up.
    if (source->TopCard() != nullptr) {
        EXPECT_TRUE(source->TopCard()->IsOpened());
    }
    ExpectViewsAgreeWithModel();

    // Undo (the game screen's button) takes the move back, views and all.
    ASSERT_TRUE(Table().Undo());
    Settle();
    EXPECT_EQ(c.card->ParentId(), source->Id());
    EXPECT_EQ(source->CardsCount(), sourceCount);
    ExpectViewsAgreeWithModel();
    EXPECT_FALSE(Table().Undo()) << "nothing left to undo";
}

TEST_F(GameSceneTest, RefusedDropsFlyBackAndChangeNothing) {
    StartApp();
    struct Case {
        const char* name;
        bool ontoIllegalPile;
    };
    for (const Case& k : {Case{"onto a pile that refuses it", true}, Case{"onto the bare table", false}}) {
        SCOPED_TRACE(k.name);
        std::optional<Candidate> c;
        for (std::uint64_t s = 3; !c && s < 40; ++s) {
            OpenTable(Klondike(s));
            c = FindDrop(ColumnType::Tableau, false);
        }
        ASSERT_TRUE(c);
        int failures = 0;
        auto token =
            Table().CardsMover().MoveFailed.Subscribe([&](const Core::Move*, GameView::ColumnView*) { ++failures; });
        const int parent = c->card->ParentId(), place = c->card->Place();
        const std::size_t moves = Game().Moves.size();
        const Core::Vector3 from = SlotOf(c->card);
        // The bare table: well below every pile.
        const Core::Vector3 to = k.ontoIllegalPile ? TopOf(c->target) : Core::Vector3{from.x, from.y - 6.5f, 0};
        Drag(from, to);
        Settle();
        token.Reset();
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(c->card->ParentId(), parent);
        EXPECT_EQ(c->card->Place(), place);
        EXPECT_EQ(Game().Moves.size(), moves);
        ExpectViewsAgreeWithModel();
    }
}

TEST_F(GameSceneTest, ATappedCardGoesToTheTargetTheRulesPick) {
    StartApp();
    const Candidate c = DealWithDrop(10);
    auto move = Game().ColumnProvider->GetColumn(c.card->ParentId())->GetMove(c.card);
    ASSERT_TRUE(move);
    const ICardsColumn* expected = Scene()->CoreGameController()->FindTarget(*move);
    ASSERT_NE(expected, nullptr);
    Tap(SlotOf(c.card));
    Settle();
    EXPECT_EQ(c.card->ParentId(), expected->Id());
    ExpectViewsAgreeWithModel();
}

TEST_F(GameSceneTest, TappingTheStockDrawsAndTurnsTheWasteBack) {
    StartApp();
    OpenTable(Klondike(5));
    Core::Waste& waste = *Game().FirstWaste();
    const Core::Vector3 stock = PileAt(&waste);
    int draws = 0;
    // Draw every stock card one tap at a time (taking none), then one more tap turns the waste back.
    while (waste.OpenedCount() < waste.CardsCount()) {
        const int opened = waste.OpenedCount();
        Tap(stock);
        Settle();
        ASSERT_EQ(waste.OpenedCount(), opened + 1) << "draw " << draws;
        ++draws;
        if (draws % 8 == 0) ExpectViewsAgreeWithModel();
    }
    EXPECT_EQ(draws, 24);
    ExpectViewsAgreeWithModel();
    Tap(stock);
    Settle();
    EXPECT_EQ(waste.OpenedCount(), 0);
    ExpectViewsAgreeWithModel();
    // The top waste card is what a tap on the waste fan hits, not the stock.
    Tap(stock);
    Settle();
    ASSERT_EQ(waste.OpenedCount(), 1);
    ExpectViewsAgreeWithModel();
}

TEST_F(GameSceneTest, ATapInAWonPositionAutoSolvesToTheEndOfTheGame) {
    StartApp();
    OpenTable(Klondike(7));
    Testing::LayOutWonPosition(Game());
    for (ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
    ASSERT_TRUE(Scene()->CoreGameController()->CheckAutoSolve(true));
    Table().Table().PlaceCards();
    int won = 0;
    const auto onGameWon = Table().GameWon.Subscribe([&] { ++won; });
    std::vector<bool> autoSolve;
    const auto onAutoSolveStarted =
        Table().AutoSolveStarted().Subscribe([&](bool started) { autoSolve.push_back(started); });

    // The ten of hearts goes home; the automatic moves and auto-solve take the rest.
    const Card* ten = Game().Tableaux()[0]->TopCard();
    Tap(SlotOf(ten));
    Settle();
    EXPECT_EQ(Game().Result, Core::GameResult::Won);
    EXPECT_EQ(Game().State(), Core::GameState::Finished);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(autoSolve, (std::vector<bool>{true, false}));
    for (const ICardsColumn* f : Game().Foundations()) EXPECT_EQ(f->CardsCount(), 13);
    ExpectViewsAgreeWithModel();
    EXPECT_FALSE(Scene()->InputLocker().IsGamePlayInputLocked()) << "the run left input locked";
}

}  // namespace
}  // namespace Harrowdeck::App
