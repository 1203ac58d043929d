// Auto-solve of a late Spider table with the rules engine's own Spider hint search,
// played by the real table controller and card mover.

#include <gtest/gtest.h>

#include <functional>

#include "game/rules/hints/spider_hint_provider.h"
#include "game/rules/test_support/spider_layout.h"
#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

// The table's hints straight from the Spider hint search; the forced list is empty
// unless the test gives one.
class SearchHints final : public IHintController {
public:
    explicit SearchHints(Core::GameBase& game) : _search(game) {}
    // The search runs only here; CurrentHints and UpdateHintsAutosolve hand out the stored result.
    // Until the first call both give a default model, and a list that is not refreshed after a
    // move still describes the table before it.
    void UpdateHints() override { _model = _search.GetHint(); }
    HintModel CurrentHints() override { return _model; }
    void AutoSolve() override {}
    HintModel UpdateHintsAutosolve() override { return _model; }
    HintModel UpdateHintsForceAutosolve() override {
        // Counted before the list is looked at, so a test can tell that the forced list was asked
        // for even when Forced is unset and the answer is empty.
        ++forced;
        return Forced ? Forced() : HintModel{};
    }
    std::function<HintModel()> Forced;
    int forced = 0;

private:
    Scripts::Klondike::Hint::SpiderHintProvider _search;
    HintModel _model;
};

// A test puts its cards into `game` before Play() and gives the controller its hints after it. The
// rules file and the ready-made layout both come from _position; a test may also keep the rules
// and lay other tableaux.
class SpiderAutoSolveBySearch : public Testing::PlayedTable {
protected:
    [[nodiscard]] std::string RulesFile() const override { return _position.Rules; }

    void LayOut() {
        game = std::make_unique<Core::Testing::RulesTestGame>(Core::Testing::LoadRules(RulesFile()),
                                                              std::vector<Core::Cards::Models::CardDataModel>{});
        Core::Testing::LayOut(*game, _position);
    }
    int CardsHome() const {
        int home = 0;
        for (const Core::ICardsColumn* f : game->Foundations()) home += f->CardsCount();
        return home;
    }

    const Core::Testing::SpiderPosition& _position = Core::Testing::NearlyWonSpiderPositions().front();
};

TEST_F(SpiderAutoSolveBySearch, ALateTableWithEmptyPilesIsPlayedHomeAndTheWinReported) {
    LayOut();
    Play();
    SearchHints hints(*game);
    controller->SetHintController(&hints);
    std::vector<bool> events;
    auto started = controller->AutoSolveStarted().Subscribe([&](bool on) { events.push_back(on); });
    // The game's life cycle marks the win once every card is home.
    auto moved = controller->CardsMover().MoveFinished.Subscribe([&] {
        if (CardsHome() == game->CardProvider->CardsCount()) game->Result = Core::GameResult::Won;
    });
    Shoot("spider_search_auto_solve_start");
    controller->AutoSolve();
    // AutoSolve must raise the start before it returns: no step has been pumped yet. The list is
    // compared whole, so a second start would fail as well.
    ASSERT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(locker.IsGamePlayInputLocked());

    pump.StepFor(3.0, 0.02);
    EXPECT_TRUE(controller->Runner().IsRunning());
    Shoot("spider_search_auto_solve_midway");

    // At most 20000 steps of 0.02, that is 400 seconds of table time; a run that never ends fails
    // the next check instead of hanging the test.
    for (int i = 0; i < 20000 && controller->Runner().IsRunning(); ++i) pump.Step(0.02);
    EXPECT_FALSE(controller->Runner().IsRunning());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    EXPECT_EQ(CardsHome(), game->CardProvider->CardsCount());
    for (const Core::ICardsColumn* t : game->Tableaux()) EXPECT_EQ(t->CardsCount(), 0);
    // One start and one end: a run that stopped and began again between hints would leave more
    // entries.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    // Once the last flights have landed, every card view lies where its foundation puts it.
    pump.StepFor(2.0, 0.02);
    for (const Core::ICardsColumn* f : game->Foundations()) {
        const ColumnView& view = *table->ColumnViewOf(f);
        for (const Core::Card* card : f->Cards()) {
            // The wanted position is asked of the foundation's own view, so the check follows the
            // layout and not fixed numbers; depth is not compared.
            const Core::Vector3 at = table->ViewOf(card)->Position(), want = view.GetCardPosition(*card);
            EXPECT_NEAR(at.x, want.x, 1e-3);
            EXPECT_NEAR(at.y, want.y, 1e-3);
        }
    }
    Shoot("spider_search_auto_solve_done");
}

// Expected course: the first list leads to no move, the forced list offers the lone ace, and the
// ace does not go home. The run has to end there with the table untouched, rather than ask for the
// same move again and again.
TEST_F(SpiderAutoSolveBySearch, AForcedSingleCardToASpiderFoundationEndsTheRunInstead) {
    game = std::make_unique<Core::Testing::RulesTestGame>(Core::Testing::LoadRules(RulesFile()),
                                                          std::vector<Core::Cards::Models::CardDataModel>{});
    Core::Testing::LayTableaux(*game, {"Kh", "2s As"});
    Play();
    SearchHints hints(*game);
    // As the table's forced list does it: the lowest card to the first foundation that takes it.
    hints.Forced = [this] {
        HintModel model;
        Core::Move move(game->Tableaux()[1], game->Tableaux()[1]->TopCard(), Core::MoveType::Move);
        move.Target = game->Foundations().front();
        model.HintType = Scripts::Klondike::Hint::HintType::GeneralMoves;
        model.Hints.emplace_back(move);
        return model;
    };
    controller->SetHintController(&hints);
    controller->AutoSolve();
    pump.StepFor(1.0, 0.02);
    EXPECT_FALSE(controller->Runner().IsRunning());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    // Without this the checks around it would also hold for a run that stopped before it reached
    // the forced list.
    EXPECT_GE(hints.forced, 1);
    EXPECT_EQ(CardsHome(), 0);
    EXPECT_EQ(game->Tableaux()[1]->CardsCount(), 2);
    EXPECT_TRUE(game->Moves.empty());
}

// One hint with a follow-up move, then nothing.
class OneHintWithFollowUp final : public IHintController {
public:
    explicit OneHintWithFollowUp(Scripts::Klondike::Hint::HintItem hint) : _hint(std::move(hint)) {}
    void UpdateHints() override {}
    void AutoSolve() override {}
    HintModel UpdateHintsAutosolve() override {
        HintModel model;
        // The post-increment makes the first call see 0 and give the hint; every later call sees 1
        // or more and gets the default model. With the forced list empty as well, the run has
        // nothing left after the one hint.
        if (_asked++ > 0) return model;
        model.HintType = Scripts::Klondike::Hint::HintType::GeneralMoves;
        model.Hints.push_back(_hint);
        return model;
    }
    HintModel UpdateHintsForceAutosolve() override { return {}; }

private:
    Scripts::Klondike::Hint::HintItem _hint;
    int _asked = 0;
};

class KlondikeAutoSolve : public Testing::PlayedTable {};

TEST_F(KlondikeAutoSolve, AHintsFollowUpMoveIsPlayedRightAfterItsMove) {
    // Foundations 0-3, tableaux 4-10: the ace of spades home, then the two onto it.
    game = std::make_unique<Core::Testing::RulesTestGame>(Core::Testing::LoadRules(RulesFile()),
                                                          std::vector<Core::Cards::Models::CardDataModel>{});
    Core::Card* ace = game->Put(4, Core::CardSuit::Spades, Core::CardRank::A);
    Core::Card* two = game->Put(5, Core::CardSuit::Spades, Core::CardRank::R2);
    Play();
    Scripts::Klondike::Hint::HintItem hint(Core::Move(game->Pile(4), ace, Core::MoveType::Move));
    hint.Move.Target = game->Pile(0);
    // The order matters: the two can go to pile 0 only once the ace lies there, so this move is
    // kept as the follow-up and not as a second hint.
    hint.NextMove = Core::Move(game->Pile(5), two, Core::MoveType::Move);
    hint.NextMove->Target = game->Pile(0);
    OneHintWithFollowUp hints(hint);
    controller->SetHintController(&hints);
    int finished = 0;
    auto moved = controller->CardsMover().MoveFinished.Subscribe([&] { ++finished; });
    controller->AutoSolve();
    for (int i = 0; i < 500 && controller->Runner().IsRunning(); ++i) pump.Step(0.02);
    EXPECT_FALSE(controller->Runner().IsRunning());
    ASSERT_EQ(game->Pile(0)->CardsCount(), 2);
    EXPECT_EQ(game->Pile(0)->TopCard(), two);
    // Both moves are recorded singly, the follow-up second with pile 5 as its source, although
    // MoveFinished is raised once for the pair.
    ASSERT_EQ(game->Moves.size(), 2u);
    EXPECT_EQ(game->Moves[1].SourceId, 5);
    EXPECT_EQ(finished, 1) << "the pair is one finished hint";
    pump.StepFor(1.0, 0.02);
    Shoot("klondike_auto_solve_follow_up");
}

// No auto-solve moves at all; the forced list sends the ace of spades home once.
class OnlyForcedAce final : public IHintController {
public:
    explicit OnlyForcedAce(Core::Testing::RulesTestGame& game) : _game(game) {}
    void UpdateHints() override {}
    void AutoSolve() override {}
    HintModel UpdateHintsAutosolve() override { return {}; }
    HintModel UpdateHintsForceAutosolve() override {
        HintModel model;
        Core::ICardsColumn* pile = _game.Pile(4);
        // The pile's own state makes this a one-time offer: once the ace has left pile 4 the model
        // stays empty and the run can end, with no counter needed.
        if (pile->TopCard() == nullptr) return model;
        Core::Move move(pile, pile->TopCard(), Core::MoveType::Move);
        move.Target = _game.Pile(0);
        model.HintType = Scripts::Klondike::Hint::HintType::GeneralMoves;
        model.Hints.emplace_back(move);
        return model;
    }

private:
    Core::Testing::RulesTestGame& _game;
};

TEST_F(KlondikeAutoSolve, AnEmptyFirstListFallsBackToTheForcedList) {
    game = std::make_unique<Core::Testing::RulesTestGame>(Core::Testing::LoadRules(RulesFile()),
                                                          std::vector<Core::Cards::Models::CardDataModel>{});
    Core::Card* ace = game->Put(4, Core::CardSuit::Spades, Core::CardRank::A);
    Play();
    OnlyForcedAce hints(*game);
    controller->SetHintController(&hints);
    controller->AutoSolve();
    for (int i = 0; i < 500 && controller->Runner().IsRunning(); ++i) pump.Step(0.02);
    EXPECT_FALSE(controller->Runner().IsRunning());
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    EXPECT_EQ(ace->ParentId(), game->Pile(0)->Id()) << "the forced move was played";
}

}  // namespace
}  // namespace Harrowdeck::GameView
