// A deal played by mouse clicks on the real controller, as a player plays it
// with a mouse: press and release arrive in the same frame, and every click on
// a card that the rules can place somewhere sends it to the target they pick.
// Runs in both draw modes. Once every tableau card is face up the table plays
// the rest by itself (auto-solve), and clicks no longer play. A king that is
// its pile's only card goes nowhere on a tap when only empty tableaux take it.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

class ClickedTable : public Testing::PlayedTable {
protected:
    // The table at rest: no flight, no run of automatic foundation moves, and the cards they
    // uncovered turned face up.
    void Rest() {
        Settle(0.05);
        for (int i = 0; i < 600 && controller->AutoFoundationStarted(); ++i) pump.Step(0.02);
        Settle(0.4);
    }
};

class TapPlay : public ClickedTable, public ::testing::WithParamInterface<Core::DrawMode> {
protected:
    [[nodiscard]] Core::DrawMode Draw() const override { return GetParam(); }

    struct Candidate {
        Core::Card* card = nullptr;
        const Core::ICardsColumn* target = nullptr;
    };
    // The first card on the table, not yet played to the same target, that the rules can place:
    // the waste's top card, every face-up card of a tableau that may be taken with the cards on
    // it, and the foundations' top cards.
    Candidate NextCandidate(const std::set<std::pair<const Core::Card*, int>>& played) const {
        for (Core::ICardsColumn* column : game->ColumnProvider->GetColumns()) {
            for (Core::Card* card : column->Cards()) {
                if (!card->IsOpened() || !core->CanTakeCard(card)) continue;
                auto move = column->GetMove(card);
                if (!move) continue;
                const Core::ICardsColumn* target = core->FindTarget(*move);
                if (target == nullptr || played.count({card, target->Id()}) > 0) continue;
                return {card, target};
            }
        }
        return {};
    }
};

TEST_P(TapPlay, EveryClickedCardThatTheRulesCanPlaceGoesToTheTargetTheyPick) {
    Play();
    std::set<std::pair<const Core::Card*, int>> played;
    int clicks = 0, draws = 0;
    while (clicks < 120 && draws < 80 && !game->IsAutoSolveStarted) {
        const Candidate next = NextCandidate(played);
        if (next.card == nullptr) {
            Click(table->ColumnViewOf(game->FirstWaste())->Position());
            Rest();
            ++draws;
            continue;
        }
        SCOPED_TRACE(testing::Message() << "click " << clicks << " on the card of pile " << next.card->ParentId()
                                        << " at place " << next.card->Place() << ", target pile " << next.target->Id());
        played.insert({next.card, next.target->Id()});
        const auto moves = game->Moves.size();
        Core::Vector3 at = table->ViewOf(next.card)->Position();
        // A card under others shows its top strip only (half a card is 0.7 high).
        if (next.card != game->ColumnProvider->GetColumn(next.card->ParentId())->TopCard()) at.y += 0.6f;
        Click(at);
        Rest();
        ++clicks;
        ASSERT_GE(game->Moves.size(), moves + 1) << "the click moved nothing";
        EXPECT_EQ(game->Moves[moves].TargetId, next.target->Id());
    }
    EXPECT_GT(clicks, 10) << "the deal offered too few moves to say much";
}

INSTANTIATE_TEST_SUITE_P(DrawModes, TapPlay, ::testing::Values(Core::DrawMode::Draw1, Core::DrawMode::Draw3),
                         [](const auto& info) { return info.param == Core::DrawMode::Draw3 ? "Draw3" : "Draw1"; });

// The deal changed before the table is drawn: the first two tableaux emptied into the stock
// (face down), then a king alone on the first, or over a face-down card when the parameter
// says so. The king can go nowhere but to an empty tableau.
class KingTap : public ClickedTable, public ::testing::WithParamInterface<bool> {
protected:
    void LayOut() {
        const auto tableaux = game->Tableaux();
        own = tableaux[0];
        empty = tableaux[1];
        Core::ICardsColumn* stock = game->FirstWaste();
        for (Core::ICardsColumn* column : game->ColumnProvider->GetColumns()) {
            for (Core::Card* card : column->Cards()) {
                if (card->Rank() == Core::CardRank::K && king == nullptr) king = card;
            }
        }
        ASSERT_NE(king, nullptr);
        game->ColumnProvider->GetColumn(king->ParentId())->Remove(king);
        for (Core::ICardsColumn* pile : {own, empty}) {
            while (Core::Card* card = pile->TopCard()) {
                pile->Remove(card);
                card->SetOpened(false);
                stock->AddCard(card);
            }
        }
        if (GetParam()) {
            // Not an ace: turned up, it stays where it is.
            for (Core::Card* card : stock->Cards()) {
                if (card->Rank() != Core::CardRank::A) under = card;
            }
            stock->Remove(under);
            own->AddCard(under);
        }
        king->SetOpened(true);
        own->AddCard(king);
    }
    // The recorded moves of the king's piles.
    [[nodiscard]] int KingMoves() const {
        int n = 0;
        for (const auto& move : game->Moves) n += move.SourceId == own->Id() || move.SourceId == empty->Id() ? 1 : 0;
        return n;
    }

    Core::ICardsColumn* own = nullptr;
    Core::ICardsColumn* empty = nullptr;
    Core::Card* king = nullptr;
    Core::Card* under = nullptr;
};

TEST_P(KingTap, GoesToAnEmptyTableauOnlyWhenTheMoveChangesTheTable) {
    LayOut();
    Play();
    Settle();
    const int movesBefore = game->Stats.MovesCount;
    for (int tap = 0; tap < 3; ++tap) {
        Click(table->ViewOf(king)->Position());
        Rest();
    }
    if (GetParam()) {
        EXPECT_EQ(king->ParentId(), empty->Id());
        EXPECT_TRUE(under->IsOpened());
        EXPECT_EQ(KingMoves(), 1) << "the later taps found the king alone in its pile";
    } else {
        EXPECT_EQ(king->ParentId(), own->Id());
        EXPECT_EQ(KingMoves(), 0);
        EXPECT_EQ(game->Stats.MovesCount, movesBefore) << "a tap that moves nothing counts no move";
    }
    ExpectViewsFollowModel();
}

INSTANTIATE_TEST_SUITE_P(Layouts, KingTap, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OverAFaceDownCard" : "AloneInItsPile"; });

}  // namespace
}  // namespace Harrowdeck::GameView
