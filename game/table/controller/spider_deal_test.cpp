// The staged deal of a Spider table, played by the real controller's mover:
// the stock's top card flies in from off the table, then the tableau cards
// and every tenth stock card fly out of the stock; taps do nothing meanwhile.

#include <gtest/gtest.h>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

class SpiderDeal : public Testing::PlayedTable {
protected:
    [[nodiscard]] std::string RulesFile() const override { return "spider_4suits.json"; }
    [[nodiscard]] int Decks() const override { return 2; }

    const ColumnView& Stock() const {
        for (const auto& pile : table->Columns()) {
            if (pile->Column().ColumnType() == Core::ColumnType::Waste) return *pile;
        }
        throw std::logic_error("no stock");
    }
    CardsMover& Mover() { return controller->CardsMover(); }
    static void ExpectAt(Core::Vector3 got, Core::Vector3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
    }
    int ActiveStockCards() const {
        int n = 0;
        for (const Core::Card* card : Stock().Column().Cards()) n += table->ViewOf(card)->IsActive() ? 1 : 0;
        return n;
    }
};

TEST_F(SpiderDeal, TheStockCardFliesInThenTheTableauAndEveryTenthStockCardFlyOut) {
    Play();
    ASSERT_EQ(Stock().Column().CardsCount(), 50);
    const Core::Vector3 offTable = table->ViewData().CardsWinAnimTarget;
    Mover().DealCardsAnimation();
    EXPECT_TRUE(Mover().DealInProgress());
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    pump.Step(0.01);
    for (const auto& view : table->Cards()) ExpectAt(view->Position(), offTable);

    // Stage 1: only the stock's top card is out, on its way to the stock.
    pump.StepFor(0.55, 0.02);
    const CardView& top = *table->ViewOf(Stock().Column().Cards().back());
    EXPECT_TRUE(top.IsActive());
    EXPECT_EQ(ActiveStockCards(), 1);
    for (const Core::ICardsColumn* tableau : game->Tableaux()) {
        for (const Core::Card* card : tableau->Cards()) EXPECT_FALSE(table->ViewOf(card)->IsActive());
    }
    // A tap on the table does nothing while the deal runs.
    const std::size_t moves = game->Moves.size();
    Tap(Stock().Position());
    EXPECT_EQ(game->Moves.size(), moves);

    // Stage 2: the tableau cards leave the stock; the screenshot catches them mid-way.
    pump.StepFor(settings.Distribute.MaxAnimationDuration + 0.2, 0.02);
    int flying = 0;
    for (const Core::ICardsColumn* tableau : game->Tableaux()) {
        for (const Core::Card* card : tableau->Cards()) {
            EXPECT_TRUE(table->ViewOf(card)->IsActive());
            flying += table->ViewOf(card)->IsMoving ? 1 : 0;
        }
    }
    EXPECT_GT(flying, 0);
    // The stock keeps its top card and the bottom card of every ten (places 9, 19, 29, 39).
    EXPECT_EQ(ActiveStockCards(), 5);
    Shoot("spider_deal_midway");

    pump.StepFor(settings.Distribute.MaxAnimationDuration + 0.5, 0.02);
    EXPECT_FALSE(Mover().DealInProgress());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    for (const Core::ICardsColumn* tableau : game->Tableaux()) {
        const ColumnView& pile = *table->ColumnViewOf(tableau);
        for (const Core::Card* card : tableau->Cards())
            ExpectAt(table->ViewOf(card)->Position(), pile.GetCardPosition(*card));
    }
    ExpectAt(top.Position(), Stock().Position());
    Shoot("spider_deal_done");
}

TEST_F(SpiderDeal, StoppingTheDealReleasesTheInputAndLeavesTheRestOfItUndone) {
    Play();
    Mover().DealCardsAnimation();
    pump.StepFor(0.3, 0.02);
    Mover().StopDealAnimation();
    EXPECT_FALSE(Mover().DealInProgress());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    const Core::Vector3 offTable = table->ViewData().CardsWinAnimTarget;
    pump.StepFor(3, 0.05);
    for (const Core::ICardsColumn* tableau : game->Tableaux()) {
        for (const Core::Card* card : tableau->Cards()) ExpectAt(table->ViewOf(card)->Position(), offTable);
    }
}

TEST_F(SpiderDeal, ANewSpiderGameDealsInStagesAndReportsTheDealOnceTheLastCardLanded) {
    Play("phone-portrait", true);
    int dealt = 0;
    auto token = controller->CardsDealFinished.Subscribe([&] { ++dealt; });
    EXPECT_TRUE(Mover().DealInProgress());
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    const Core::Vector3 offTable = table->ViewData().CardsWinAnimTarget;
    pump.Step(0.01);
    for (const auto& view : table->Cards()) ExpectAt(view->Position(), offTable);

    // Midway through the tableau stage nothing is reported yet and the input stays locked.
    const float stockFlight = moveTime->GetMoveTime(Core::MoveType::Distribute, offTable, Stock().Position());
    pump.StepFor(0.7 + stockFlight + settings.Distribute.MaxAnimationDuration / 2, 0.02);
    EXPECT_TRUE(Mover().DealInProgress());
    EXPECT_EQ(dealt, 0);
    EXPECT_FALSE(controller->CardDealt());
    EXPECT_TRUE(Mover().IsAnimating) << "the table is not at rest while it deals";
    Shoot("spider_new_game_deal");

    pump.StepFor(settings.Distribute.MaxAnimationDuration, 0.02);
    EXPECT_FALSE(Mover().DealInProgress());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    EXPECT_EQ(dealt, 1);
    EXPECT_TRUE(controller->CardDealt());
    EXPECT_FALSE(Mover().IsAnimating);
    for (const Core::ICardsColumn* tableau : game->Tableaux()) {
        const ColumnView& pile = *table->ColumnViewOf(tableau);
        for (const Core::Card* card : tableau->Cards())
            ExpectAt(table->ViewOf(card)->Position(), pile.GetCardPosition(*card));
    }
    // The table is the player's now: a tap on the stock deals a row.
    const std::size_t moves = game->Moves.size();
    Tap(Stock().Position());
    pump.StepFor(0.1, 0.02);
    EXPECT_EQ(game->Moves.size(), moves + 1);
}

TEST_F(SpiderDeal, TheCardRaisedAboveAllDrawsOverEveryCard) {
    Play();
    CardView& low = *table->ViewOf(game->Tableaux().front()->Cards().front());
    CardsMover::SortCardAboveAll(low);
    for (const auto& view : table->Cards()) {
        if (view.get() != &low) {
            EXPECT_LT(view->SortingOrder(), low.SortingOrder());
        }
    }
}

// Klondike deals every card straight out of the stock: no staged deal.
class KlondikeDeal : public Testing::PlayedTable {};

TEST_F(KlondikeDeal, ANewKlondikeGameFliesItsCardsWithoutTheStagedDeal) {
    Play("phone-portrait", true);
    EXPECT_FALSE(controller->CardsMover().DealInProgress());
    int flying = 0;
    for (const auto& view : table->Cards()) flying += view->IsMoving ? 1 : 0;
    EXPECT_GT(flying, 0);
}

}  // namespace
}  // namespace Harrowdeck::GameView
