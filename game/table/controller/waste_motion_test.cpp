// The stock and waste motion of a Klondike table, played by injected taps on
// the real controller: the waste turned back in waves (new animation) or with
// only a few cards seen flying (old one), and the undo of a waste card.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

class WasteMotion : public Testing::PlayedTable {
protected:
    void SetUp() override {
        PlayedTable::SetUp();
        // Drawn aces stay on the waste.
        autoFoundation.IsAutoFdOnSettings = false;
    }
    Core::Waste& Waste() const { return *game->FirstWaste(); }
    const ColumnView& WasteView() const { return *table->ColumnViewOf(game->FirstWaste()); }
    CardsMover& Mover() { return controller->CardsMover(); }
    void DrawAll() {
        while (Waste().OpenedCount() < Waste().CardsCount()) {
            Tap(WasteView().Position());
            Settle(0.1);
        }
    }
    // How many stock cards stand within a hundredth of `point`.
    int CardsAt(Core::Vector3 point) const {
        int n = 0;
        for (const Core::Card* card : Waste().Cards()) {
            const Core::Vector3 now = table->ViewOf(card)->Position();
            n += std::abs(now.x - point.x) + std::abs(now.y - point.y) < 1e-2f ? 1 : 0;
        }
        return n;
    }
};

TEST_F(WasteMotion, TheNewTurnBackSendsTheWasteInThreeWavesATenthApart) {
    Play();
    DrawAll();
    ASSERT_EQ(Waste().CardsCount(), 24);
    // The cards rise together over the stock, then drop onto it in three waves.
    Tap(WasteView().Position());
    ASSERT_EQ(game->Moves.back().MoveType(), Core::MoveType::TurnBack);
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    // The rise takes a tenth; halfway into the next tenth only the first wave has left.
    pump.StepFor(0.15, 0.01);
    Core::Vector3 gather;
    for (const Core::Card* card : Waste().Cards()) {
        const Core::Vector3 at = table->ViewOf(card)->Position();
        if (CardsAt(at) > CardsAt(gather)) gather = at;
    }
    EXPECT_EQ(CardsAt(gather), 16);
    pump.StepFor(0.1, 0.01);
    EXPECT_EQ(CardsAt(gather), 8);
    Shoot("waste_turn_back_waves");
    pump.StepFor(0.1, 0.01);
    EXPECT_EQ(CardsAt(gather), 0);
    Settle(0.1);
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    for (const Core::Card* card : Waste().Cards()) {
        EXPECT_FALSE(card->IsOpened());
        EXPECT_NEAR(table->ViewOf(card)->Position().x, WasteView().GetCardPosition(*card).x, 1e-3);
    }
}

TEST_F(WasteMotion, TheOldTurnBackFliesOnlyTheCardsAtTheFanPlacesAndHidesTheRest) {
    Play();
    animations.SetAll(false);
    DrawAll();
    Tap(WasteView().Position());
    ASSERT_EQ(game->Moves.back().MoveType(), Core::MoveType::TurnBack);
    const std::set<int> flying{3, 4, 8, 9, 12, 13, 18, 19, 23};
    for (const Core::Card* card : Waste().Cards()) {
        SCOPED_TRACE(testing::Message() << "place " << card->Place());
        const CardView& view = *table->ViewOf(card);
        const bool flies = flying.count(card->Place()) > 0;
        EXPECT_EQ(view.IsMoving, flies);
        EXPECT_EQ(view.Object().ActiveSelf(), flies);
    }
    Shoot("waste_turn_back_old");
    Settle(0.1);
    const Core::Card* top = Waste().Cards().back();
    EXPECT_TRUE(table->ViewOf(top)->Object().ActiveSelf()) << "the stock's top card is in sight";
}

TEST_F(WasteMotion, APressOnADrawnCardTurningOverOnItsWayLandsItAndTakesIt) {
    Play();
    Tap(WasteView().Position());
    CardView* flying = nullptr;
    for (const Core::Card* card : Waste().Cards()) {
        if (table->ViewOf(card)->WasteOpenAnimateStart) flying = table->ViewOf(card);
    }
    ASSERT_NE(flying, nullptr) << "the drawn card still turns over on its way";
    ASSERT_TRUE(flying->IsMoving);
    const Core::Vector3 slot = WasteView().GetCardPosition(flying->Card());
    const Core::Vector3 at = flying->Position();
    ASSERT_GT(std::abs(at.x - slot.x) + std::abs(at.y - slot.y), 0.05f) << "pressed on its way";
    const Engine::Vector3 screen = camera->WorldToScreenPoint({at.x, at.y, at.z});
    Touch(Engine::Input::InputEvent::Kind::TouchDown, {screen.x, screen.y});
    EXPECT_TRUE(controller->HasDrag()) << "the press takes the card";
    EXPECT_FALSE(flying->IsMoving);
    EXPECT_FALSE(flying->WasteOpenAnimateStart);
    EXPECT_TRUE(flying->IsActive());
    EXPECT_TRUE(flying->ShowsFace());
    EXPECT_NEAR(flying->Position().x, slot.x, 1e-3) << "it landed at once";
    EXPECT_NEAR(flying->Position().y, slot.y, 1e-3);
    Shoot("waste_card_taken_in_flight");
    Touch(Engine::Input::InputEvent::Kind::TouchUp, {screen.x, screen.y});
    Settle(0.1);
    EXPECT_FALSE(controller->HasDrag());
}

TEST_F(WasteMotion, UndoingAWasteCardFliesItBackWhileTheOtherWasteCardsStayAndUndoWaits) {
    Play();
    // Draw until the waste's top card goes to a tableau when tapped.
    const Core::Card* played = nullptr;
    for (int draw = 0; draw < 24 && played == nullptr; ++draw) {
        Tap(WasteView().Position());
        Settle(0.1);
        const Core::Card* top = Waste().TopCard();
        if (top == nullptr || !top->IsOpened()) continue;
        const std::size_t moves = game->Moves.size();
        Tap(table->ViewOf(top)->Position());
        Settle(0.1);
        if (game->Moves.size() == moves) continue;
        if (game->Moves.back().SourceId == Waste().Id() &&
            game->ColumnProvider->GetColumn(game->Moves.back().TargetId)->ColumnType() == Core::ColumnType::Tableau)
            played = top;
    }
    ASSERT_NE(played, nullptr) << "the deal offers a waste card to a tableau";
    std::map<const Core::Card*, Core::Vector3> resting;
    for (const Core::Card* card : Waste().Cards()) resting[card] = table->ViewOf(card)->Position();

    ASSERT_TRUE(controller->Undo());
    EXPECT_EQ(played->ParentId(), Waste().Id());
    EXPECT_TRUE(table->ViewOf(played)->IsMoving);
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    EXPECT_FALSE(controller->Undo()) << "no second undo while the first one flies";
    pump.StepFor(0.05, 0.01);
    Shoot("waste_undo_flight");
    for (const auto& [card, at] : resting) {
        const Core::Vector3 now = table->ViewOf(card)->Position();
        EXPECT_NEAR(now.x, at.x, 1e-3);
        EXPECT_NEAR(now.y, at.y, 1e-3);
    }
    Settle(0.1);
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    const Core::Vector3 home = WasteView().GetCardPosition(*played);
    EXPECT_NEAR(table->ViewOf(played)->Position().x, home.x, 1e-3);
    EXPECT_NEAR(table->ViewOf(played)->Position().y, home.y, 1e-3);
}

// The face-up waste cards' resting x, the last one turned first.
std::vector<float> RestingXs(const Core::Waste& waste, const CardTableView& table) {
    std::vector<float> xs;
    for (auto it = waste.OpenedCards().rbegin(); it != waste.OpenedCards().rend(); ++it)
        xs.push_back(table.ViewOf(*it)->Position().x);
    return xs;
}

class DrawThreeWaste : public WasteMotion {
protected:
    [[nodiscard]] Core::DrawMode Draw() const override { return Core::DrawMode::Draw3; }
};

TEST_F(DrawThreeWaste, TheLastThreeDrawnFanOutAndSlideIntoPlaceWhenTheTopOneIsPlayed) {
    Play();
    const float stock = WasteView().Position().x;
    Tap(WasteView().Position());
    Settle(0.1);
    ASSERT_EQ(Waste().OpenedCount(), 3);
    auto xs = RestingXs(Waste(), *table);
    Shoot("waste_draw_three_fan");
    // Right-handed, the stock is on the right: the top card lies farthest to its left.
    EXPECT_LT(xs[0], xs[1] - 0.1f);
    EXPECT_LT(xs[1], xs[2] - 0.1f);
    EXPECT_LT(xs[2], stock - 0.5f) << "the fan lies beside the stock";
    const std::vector<float> fan = xs;

    // A second draw fans the new three; the first three lie squared up under them.
    Tap(WasteView().Position());
    Settle(0.1);
    ASSERT_EQ(Waste().OpenedCount(), 6);
    xs = RestingXs(Waste(), *table);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(xs[i], fan[i], 1e-3) << "fan slot " << i;
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(xs[i], fan[2], 1e-3) << "under the fan, card " << i;

    // Once the top card is gone the two below it take the first two slots.
    ASSERT_TRUE(Waste().Remove(Waste().TopCard()));
    const auto& opened = Waste().OpenedCards();
    for (int i = 0; i < 3; ++i) {
        const Core::Card& card = *opened[opened.size() - 1 - static_cast<std::size_t>(i)];
        EXPECT_NEAR(WasteView().GetCardPosition(card).x, fan[static_cast<std::size_t>(i)], 1e-3) << "slot " << i;
    }
}

TEST_F(WasteMotion, DrawnOneAtATimeTheWasteIsASquaredPileBesideTheStock) {
    Play();
    for (int draw = 0; draw < 4; ++draw) {
        Tap(WasteView().Position());
        Settle(0.1);
    }
    ASSERT_EQ(Waste().OpenedCount(), 4);
    const auto xs = RestingXs(Waste(), *table);
    for (float x : xs) EXPECT_NEAR(x, xs.front(), 1e-3);
    EXPECT_LT(xs.front(), WasteView().Position().x - 0.5f);
}

}  // namespace
}  // namespace Harrowdeck::GameView
