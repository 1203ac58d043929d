// The run of automatic foundation moves on the real controller: a card
// tapped home is followed by the other free cards, one after the other, and
// a joker never goes home: when the next move the run finds starts with one,
// the run ends there and gives the windows their touches back.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "game/rules/model/column_rule_provider.h"
#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardRank;
using Core::CardSuit;

// The foundation rules of the game, except that an empty foundation takes a
// live joker: the automatic run is then offered a joker move.
class JokerTakingFoundation final : public Core::IColumnRuleProvider {
public:
    JokerTakingFoundation(const Core::GameRules& rules, const Core::FoundationData& data) : _rules(rules, data) {}
    bool CanMove(const Core::ColumnModel& target, const Core::CardModel& card) const override {
        return _rules.CanMove(target, card);
    }
    bool CanMove(const Core::ICardsColumn* column, const Core::Card* card) const override {
        if (column != nullptr && card != nullptr && card->IsJoker()) return column->CardsCount() == 0;
        return _rules.CanMove(column, card);
    }
    bool CanMove(const Core::ICardsColumn* column, const Core::Move* move, Core::ColumnType type) const override {
        return _rules.CanMove(column, move, type);
    }
    bool TryGetTopCard(const Core::ColumnModel& column, Core::CardModel*& card) const override {
        return _rules.TryGetTopCard(column, card);
    }
    bool AreCardsStackable(const Core::Card* top, const Core::Card* bottom) const override {
        return _rules.AreCardsStackable(top, bottom);
    }
    bool AreCardsStackable(const Core::CardModel& top, const Core::CardModel& bottom) const override {
        return _rules.AreCardsStackable(top, bottom);
    }
    bool IsCardCandidate(const Core::ICardsColumn* column, int& rank, int& suit) const override {
        return _rules.IsCardCandidate(column, rank, suit);
    }

private:
    Core::FoundationRuleProvider _rules;
};

class AutoFoundationRun : public Testing::PlayedTable {
protected:
    // Empties the dealt table and lays out: tableau 0 a nine with a joker on it, tableau 2 the ace the test taps,
    // tableau 4 a free ace, tableau 5 a face-down two (the game is neither won nor offered to auto-solve) under a king.
    void LayOut(bool jokerTaking) {
        Empty(jokerTaking);
        const auto& tableaux = game->Tableaux();
        game->Put(tableaux[0]->Id(), CardSuit::Clubs, CardRank::R9);
        joker = game->Put(tableaux[0]->Id(), CardSuit::Spades, CardRank::Joker);
        tapped = game->Put(tableaux[2]->Id(), CardSuit::Hearts, CardRank::A);
        follower = game->Put(tableaux[4]->Id(), CardSuit::Spades, CardRank::A);
        game->Put(tableaux[5]->Id(), CardSuit::Clubs, CardRank::R2, false);
        game->Put(tableaux[5]->Id(), CardSuit::Diamonds, CardRank::K);
    }
    // Takes every card off the dealt table (the foundations on `jokerTaking` rules when asked).
    void Empty(bool jokerTaking) {
        const Core::GameRules rules = *game->GameRules;
        game->ReleaseProviders();
        game->CreateRules(rules);
        if (jokerTaking) {
            game->RulesProvider->Add(
                Core::ColumnType::Foundation,
                std::make_unique<JokerTakingFoundation>(*game->GameRules, game->GameRules->Foundations.front()));
        }
        game->CreateProviders(std::make_unique<Core::UnlimitedPassesLimitProvider>());
    }
    bool OnAFoundation(const Core::Card* card) const {
        return game->Pile(card->ParentId())->ColumnType() == Core::ColumnType::Foundation;
    }
    // Frames until the run has ended (six seconds of play at most), then until its last flight has.
    void SettleRun() {
        for (int i = 0; i < 300 && controller->AutoFoundationStarted(); ++i) pump.Step(0.02);
        Settle(0.1);
    }

    Core::Card* joker = nullptr;
    Core::Card* tapped = nullptr;
    Core::Card* follower = nullptr;
};

// The ace tapped home turns up the two under it, which the run then sends home by itself: one
// undo takes back the run and the tap, the two face down again under the ace, so the player's
// own move is never left out of reach behind a move the table made.
TEST_F(AutoFoundationRun, OneUndoTakesBackTheRunAndTheTapThatStartedIt) {
    Empty(false);
    const auto& tableaux = game->Tableaux();
    game->Put(tableaux[0]->Id(), CardSuit::Clubs, CardRank::R2, false);
    game->Put(tableaux[0]->Id(), CardSuit::Diamonds, CardRank::K);
    Core::Card* two = game->Put(tableaux[3]->Id(), CardSuit::Hearts, CardRank::R2, false);
    tapped = game->Put(tableaux[3]->Id(), CardSuit::Hearts, CardRank::A);
    Play();
    const std::string before = game->Layout();

    Tap(table->ViewOf(tapped)->Position());
    SettleRun();
    ASSERT_TRUE(OnAFoundation(two)) << "the two turned up by the tap went home by itself";
    ASSERT_EQ(game->Moves.size(), 2u);
    ASSERT_EQ(game->Moves.back().MoveType(), Core::MoveType::AutoMoveToFoundation);

    ASSERT_TRUE(controller->Undo());
    Settle();
    EXPECT_TRUE(game->Moves.empty()) << "the tap was taken back with the run";
    EXPECT_EQ(game->Layout(), before);
    EXPECT_FALSE(two->IsOpened());
    ExpectViewsFollowModel();
}

struct RunCase {
    const char* name;
    bool jokerTaking;
    // Whether the free ace past the joker follows the tapped one home.
    bool followerHome;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class AutoFoundationRunWithJoker : public AutoFoundationRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AutoFoundationRunWithJoker, TakesTheFreeCardsHomeButNeverAJokerAndEndsUnlocked) {
    LayOut(GetParam().jokerTaking);
    Play();
    const int jokerPile = joker->ParentId();
    int finished = 0;
    auto token = controller->CardsMover().MoveFinished.Subscribe([&] { ++finished; });

    Tap(table->ViewOf(tapped)->Position());
    ASSERT_TRUE(OnAFoundation(tapped)) << "the tapped ace goes home";
    ASSERT_TRUE(controller->AutoFoundationStarted()) << "and starts the automatic run";
    EXPECT_TRUE(locker.IsLocked()) << "the windows take no touches during the run";
    SettleRun();

    EXPECT_FALSE(controller->AutoFoundationStarted());
    EXPECT_EQ(joker->ParentId(), jokerPile) << "the joker stays where it was";
    EXPECT_EQ(OnAFoundation(follower), GetParam().followerHome);
    EXPECT_FALSE(locker.IsLocked()) << "the run gave its lock back";
    EXPECT_EQ(locker.HeldCount(), 0u);
    EXPECT_GE(finished, 1) << "the end of the run finishes the move";
    ExpectViewsFollowModel();
}

INSTANTIATE_TEST_SUITE_P(Foundations, AutoFoundationRunWithJoker,
                         ::testing::Values(
                             // The foundations refuse the joker, so the run looks past its pile.
                             RunCase{"TheGamesRules", false, true},
                             // The run's next move would take the joker home: it ends there instead.
                             RunCase{"AFoundationThatWouldTakeTheJoker", true, false}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Harrowdeck::GameView
