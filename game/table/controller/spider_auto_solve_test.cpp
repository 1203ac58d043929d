// Auto-solve on a Spider table, run by the real controller: the table's hints
// (the rules engine's Spider hint search) are played one by one, each followed
// by the full run home that it completes, with gameplay input locked.

#include <gtest/gtest.h>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardRank;
using Core::CardSuit;
using Scripts::Klondike::Hint::HintType;

// The table's hints for these tests: every move of a tableau's top run onto another
// tableau that takes it, as the rules engine judges it (no moves into empty piles).
class JoinRunHints final : public IHintController {
public:
    JoinRunHints(Core::GameBase& game, const Core::CoreGameController& rules) : _game(game), _rules(rules) {}
    void UpdateHints() override {
        _model = {};
        for (Core::ICardsColumn* source : _game.Tableaux()) {
            const auto run = source->GetStack();
            if (run.empty()) continue;
            auto move = source->GetMove(run.back());  // the run's lowest card (the list is top first)
            if (!move) continue;
            for (Core::ICardsColumn* target : _game.Tableaux()) {
                if (target == source || target->CardsCount() == 0 || !_rules.CanMove(&*move, target)) continue;
                Core::Move hinted = *move;
                hinted.Target = target;
                _model.Hints.emplace_back(hinted);
            }
        }
        _model.HintType = _model.Hints.empty() ? HintType::NoMoves : HintType::GeneralMoves;
        ++updates;
    }
    HintModel CurrentHints() override { return _model; }
    void AutoSolve() override {}
    HintModel UpdateHintsAutosolve() override { return _model; }
    HintModel UpdateHintsForceAutosolve() override {
        ++forced;
        return {};
    }
    int updates = 0, forced = 0;

private:
    Core::GameBase& _game;
    const Core::CoreGameController& _rules;
    HintModel _model;
};

class SpiderAutoSolve : public Testing::PlayedTable {
protected:
    [[nodiscard]] std::string RulesFile() const override { return "spider_1suit.json"; }

    // An empty Spider table of the rule file; the test lays its cards out.
    void EmptyTable() {
        game = std::make_unique<Core::Testing::RulesTestGame>(Core::Testing::LoadRules(RulesFile()),
                                                              std::vector<Core::Cards::Models::CardDataModel>{});
    }
    // Spades from `high` down to `low` (1 = ace .. 13 = king) onto pile `id`, face up.
    void Run(int id, int high, int low) {
        for (int rank = high; rank >= low; --rank) game->Put(id, CardSuit::Spades, Rank(rank));
    }
    static CardRank Rank(int rank) { return static_cast<CardRank>(1 << (rank - 1)); }
    // Starts auto-solve with the Spider hints; the game counts as won once every card is home,
    // as the game's life cycle would mark it.
    void StartAutoSolve() {
        hints = std::make_unique<JoinRunHints>(*game, *core);
        controller->SetHintController(hints.get());
        started = controller->AutoSolveStarted().Subscribe([this](bool on) { events.push_back(on); });
        moved = controller->CardsMover().MoveFinished.Subscribe([this] {
            int home = 0;
            for (const Core::ICardsColumn* f : game->Foundations()) home += f->CardsCount();
            if (home == game->CardProvider->CardsCount()) game->Result = Core::GameResult::Won;
        });
        controller->AutoSolve();
    }
    int CardsHome() const {
        int home = 0;
        for (const Core::ICardsColumn* f : game->Foundations()) home += f->CardsCount();
        return home;
    }

    std::unique_ptr<JoinRunHints> hints;
    std::vector<bool> events;
    Quillfern::Core::Subscription started, moved;
};

TEST_F(SpiderAutoSolve, TheHintedMoveCompletesARunThatGoesHomeAndTheWinIsReportedAfterTheDelay) {
    EmptyTable();
    const auto& foundations = game->Foundations();
    for (std::size_t i = 0; i + 2 < foundations.size(); ++i) Run(foundations[i]->Id(), 13, 1);
    // The last two suits in runs that join up two at a time: 6..A onto K..7, then 2..A onto
    // 3, that onto 4 .. 10, and K..J onto the last run's ten.
    const auto& t = game->Tableaux();
    Run(t[0]->Id(), 13, 7);
    Run(t[1]->Id(), 6, 1);
    Run(t[2]->Id(), 13, 11);
    Run(t[3]->Id(), 10, 4);
    Run(t[4]->Id(), 3, 3);
    Run(t[5]->Id(), 2, 1);
    Play();
    StartAutoSolve();
    ASSERT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    EXPECT_TRUE(controller->Runner().IsRunning());

    // The six to the ace fly onto the seven first, input still locked.
    pump.StepFor(0.1, 0.02);
    EXPECT_EQ(game->Tableaux()[1]->CardsCount(), 0);
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    Shoot("spider_auto_solve_midway");

    // The completed run goes home; the lock goes before the win is reported.
    for (int i = 0; i < 1500 && locker.IsGamePlayInputLocked(); ++i) pump.Step(0.02);
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    EXPECT_EQ(events, std::vector<bool>{true}) << "the lock goes first";
    EXPECT_EQ(CardsHome(), game->CardProvider->CardsCount());
    // Each hinted move that completes a run is followed at once by that run going home.
    ASSERT_GE(game->Moves.size(), 2u);
    EXPECT_EQ(game->Moves[0].Cards.size(), 6u);
    EXPECT_EQ(game->Moves[1].MoveType(), Core::MoveType::AutoMove);
    EXPECT_EQ(game->Moves[1].SourceId, game->Tableaux()[0]->Id());
    EXPECT_EQ(game->Moves[1].Cards.size(), 13u);
    pump.StepFor(settings.AutoMoveDelay + 0.05, 0.02);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_FALSE(controller->Runner().IsRunning());
    const Core::ICardsColumn& last = *foundations.back();
    ASSERT_EQ(last.CardsCount(), 13);
    const ColumnView& lastView = *table->ColumnViewOf(&last);
    for (const Core::Card* card : last.Cards()) {
        const Core::Vector3 at = table->ViewOf(card)->Position(), want = lastView.GetCardPosition(*card);
        EXPECT_NEAR(at.x, want.x, 1e-3);
        EXPECT_NEAR(at.y, want.y, 1e-3);
    }
    Shoot("spider_auto_solve_done");
}

TEST_F(SpiderAutoSolve, ARunWithoutMovesEndsAtOnceUnlockedAndReportsNoWin) {
    EmptyTable();
    for (const Core::ICardsColumn* tableau : game->Tableaux())
        game->Put(tableau->Id(), CardSuit::Spades, CardRank::K);  // kings: nothing moves
    Play();
    StartAutoSolve();
    pump.StepFor(0.5, 0.02);
    EXPECT_FALSE(controller->Runner().IsRunning());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(game->Moves.empty());
    EXPECT_EQ(hints->forced, 1) << "the forced list is asked for once the hints are out";
}

}  // namespace
}  // namespace Harrowdeck::GameView
