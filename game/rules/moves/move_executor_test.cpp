/*
 * Plays moves on small hand-built layouts and checks the piles, the history, the raised events and
 * the counters, with undo as the usual counterpart. The fixture joins a rules-driven game, a
 * controller and a score stub that logs events, so a test can compare the exact order of events.
 * In the Klondike layout used here piles 0 to 3 are foundations, 4 to 10 tableaux and 11 the stock
 * with its waste. Further tests cover tap targets, auto-solve, the clock, Spider deals and the
 * tutorial controller.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core {
namespace {

using Testing::RulesTestGame;
using ET = GameEventType;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts, C = CardSuit::Clubs, D = CardSuit::Diamonds;

// Records every event raised and answers a fixed number of points per event.
class RecordingFacade : public Score::IScoreFacade {
public:
    // An event without an entry in points earns 0, so a test lists just the events whose score it
    // checks.
    int OnGameEvent(GameEventType type) override {
        events.push_back(type);
        auto it = points.find(type);
        return it == points.end() ? 0 : it->second;
    }
    std::vector<GameEventType> events;
    std::map<GameEventType, int> points;
};

// The member order matters: the controller is built from the facade and the game, so both are
// declared before it and are destroyed after it.
class Executor : public ::testing::Test {
protected:
    explicit Executor(DrawMode draw = DrawMode::Draw1)
        : game(Testing::LoadRules("klondike.json"), {}, draw), controller(game, &facade, 10.0f) {}
    // Builds the move a player would make with this card, then sets the target by pile id. It uses
    // EXPECT because the ASSERT macros cannot be used in a function that returns a value.
    Move To(Card* card, int target) {
        auto move = game.Pile(card->ParentId())->GetMove(card);
        EXPECT_TRUE(move);
        move->Target = game.Pile(target);
        return *move;
    }
    Waste& Stock() { return *game.FirstWaste(); }
    RecordingFacade facade;
    RulesTestGame game;
    CoreGameController controller;
};

// TEST_F builds its fixture without arguments, so draw three needs a class of its own.
class ExecutorDrawThree : public Executor {
protected:
    ExecutorDrawThree() : Executor(DrawMode::Draw3) {}
};

// The card put last is on top of the stock and is turned first. The pile keeps turned cards at its
// end in reverse turn order, while OpenedCards lists them in turn order.
TEST_F(Executor, WasteKeepsTurnOrderAcrossSaveAndTurnBack) {
    Card* c0 = game.Put(11, S, CardRank::A, false);
    Card* c1 = game.Put(11, S, CardRank::R2, false);
    Card* c2 = game.Put(11, S, CardRank::R3, false);
    Card* c3 = game.Put(11, S, CardRank::R4, false);
    for (int i = 0; i < 2; ++i) {
        auto tap = Stock().GetMove(nullptr);
        ASSERT_TRUE(tap);
        EXPECT_EQ(tap->MoveType(), MoveType::Open);
        controller.ApplyMove(*tap);
    }
    EXPECT_EQ(Stock().OpenedCards(), (std::vector<Card*>{c3, c2}));
    EXPECT_EQ(Stock().TopCard(), c2);
    // Places count from the bottom of the whole pile: of four cards, the first one turned has
    // place 3 and the second has place 2.
    EXPECT_EQ(c2->Place(), 2);
    EXPECT_EQ(c3->Place(), 3);

    auto reloaded = game.Reload();
    EXPECT_EQ(reloaded->Layout(), game.Layout()) << "reloading restores the turn order";

    // Turn everything, then turn the waste back: the first card turned is first again.
    for (int i = 0; i < 2; ++i) {
        auto tap = Stock().GetMove(nullptr);
        controller.ApplyMove(*tap);
    }
    EXPECT_EQ(Stock().TopCard(), c0);
    auto back = Stock().GetMove(nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->MoveType(), MoveType::TurnBack);
    controller.ApplyMove(*back);
    EXPECT_EQ(game.Stats.WastePassesCount, 1);
    EXPECT_EQ(Stock().OpenedCount(), 0);
    // The tap is only asked for and not applied, so the undo below still takes back the TurnBack.
    auto again = Stock().GetMove(nullptr);
    EXPECT_EQ(again->FirstCard(), c3);
    Testing::UndoLast(controller);
    EXPECT_EQ(game.Stats.WastePassesCount, 0);
    EXPECT_EQ(Stock().OpenedCards(), (std::vector<Card*>{c3, c2, c1, c0}));
    // ApplyUndo raises the general Undo event after the event of the particular move, so it comes
    // last.
    EXPECT_EQ(facade.events.back(), ET::Undo);
    (void)c1;
}

// Three of four cards are turned and the second turned one is removed. The places must then run
// from 0 without a gap, or a card's place would no longer match its position in the pile.
TEST_F(Executor, RemovingAMiddleWasteCardRenumbersAndAddRangeStacksFaceUpCards) {
    game.Put(11, S, CardRank::A, false);
    for (int i = 0; i < 3; ++i) game.Put(11, H, HarrowdeckConst::Ranks[static_cast<std::size_t>(i + 1)], false);
    for (int i = 0; i < 3; ++i) controller.ApplyMove(*Stock().GetMove(nullptr));
    Card* middle = Stock().OpenedCards()[1];
    Stock().Remove(middle);
    for (int i = 0; i < Stock().CardsCount(); ++i) EXPECT_EQ(Stock().Cards()[static_cast<std::size_t>(i)]->Place(), i);
    // The new cards are handed to the card provider first, which takes over the unique_ptr; the
    // pile receives plain pointers.
    Card* x = game.CardProvider->AddCard(std::make_unique<Card>(C, CardRank::R9));
    Card* y = game.CardProvider->AddCard(std::make_unique<Card>(C, CardRank::R10));
    x->SetOpened(true);
    y->SetOpened(true);
    Stock().AddRange({x, y});
    EXPECT_EQ(Stock().TopCard(), x) << "the first of several face-up cards ends on top";
    const auto& opened = Stock().OpenedCards();
    EXPECT_EQ(opened[opened.size() - 2], y);
}

// One tap turns three cards as a single move, so one undo must close all three.
TEST_F(ExecutorDrawThree, OpenOfThreeAndItsUndo) {
    game.Put(11, S, CardRank::A, false);
    game.Put(11, S, CardRank::R2, false);
    game.Put(11, S, CardRank::R3, false);
    game.Put(11, S, CardRank::R4, false);
    auto tap = Stock().GetMove(nullptr);
    ASSERT_EQ(tap->Count(), 3);
    controller.ApplyMove(*tap);
    EXPECT_EQ(Stock().OpenedCount(), 3);
    Testing::UndoLast(controller);
    EXPECT_EQ(Stock().OpenedCount(), 0);
    for (const Card* card : Stock().Cards()) EXPECT_FALSE(card->IsOpened());
    // The open counts 1 and its undo another 1.
    EXPECT_EQ(game.Stats.MovesCount, 2) << "an undo counts as a move";
    // Two face-down cards left and draw three: two are turned.
    controller.ApplyMove(*Stock().GetMove(nullptr));
    // The undo left four cards face down and the second open turned three of them, so the next tap
    // offers the remaining 4 - 3 = 1.
    EXPECT_EQ(Stock().GetMove(nullptr)->Count(), 1);
}

// Moving the ace uncovers a face-down nine. The flip belongs to the same history entry as the
// move, with its points kept in a separate field, so one undo reverses both.
TEST_F(Executor, FlipOnTableauToFoundationAndItsUndo) {
    Card* hidden = game.Put(5, H, CardRank::R9, false);
    Card* ace = game.Put(5, S, CardRank::A);
    facade.points = {{ET::MoveFromTableauToFoundation, 10}, {ET::FlipTableauCard, 5}};
    Move move = To(ace, 0);
    EXPECT_TRUE(HasFlag(move.MoveAction, AdditionalMoveAction::OpenCardInSource));
    controller.ApplyMove(move);
    EXPECT_TRUE(hidden->IsOpened());
    ASSERT_EQ(game.Moves.size(), 1u);
    // 2 is the saved value of OpenCardInSource.
    EXPECT_EQ(game.Moves[0].MoveActionInt, 2);
    EXPECT_EQ(game.Moves[0].ScoreValue, 10);
    EXPECT_EQ(game.Moves[0].OpenCardScoreValue, 5);
    EXPECT_EQ(facade.events, (std::vector<GameEventType>{ET::MoveFromTableauToFoundation, ET::FlipTableauCard}));
    facade.events.clear();
    ASSERT_TRUE(Testing::UndoLast(controller));
    EXPECT_FALSE(hidden->IsOpened());
    EXPECT_EQ(game.Pile(5)->TopCard(), ace);
    // The flip is undone before the ace returns, which is why its event comes first here.
    EXPECT_EQ(facade.events,
              (std::vector<GameEventType>{ET::UndoFlipTableauCard, ET::UndoMoveFromTableauToFoundation, ET::Undo}));
    EXPECT_TRUE(game.Moves.empty());
}

// The reloaded game has new card objects, so undo can rely on nothing but the saved count and the
// piles. Pile 4 holds 8, 7, 6 and the entry lists two cards, so the top two go back and the 8
// stays.
TEST_F(Executor, UndoAfterReloadTakesTheTopCardsOfTheTarget) {
    game.Put(4, S, CardRank::R8);
    Card* seven = game.Put(5, H, CardRank::R7);
    game.Put(5, C, CardRank::R6);
    controller.ApplyMove(To(seven, 4));
    auto reloaded = game.Reload();
    // The null facade shows that moves and undo also work without scoring.
    CoreGameController other(*reloaded, nullptr, 10.0f);
    ASSERT_TRUE(Testing::UndoLast(other));
    EXPECT_EQ(reloaded->Pile(5)->CardsCount(), 2);
    EXPECT_EQ(reloaded->Pile(5)->Cards()[0]->Rank(), CardRank::R7);
    EXPECT_EQ(reloaded->Pile(4)->CardsCount(), 1);
}

TEST_F(Executor, UnsupportedMovesFailBeforeAnythingChanges) {
    Card* card = game.Put(4, S, CardRank::K);
    // FacesUp is a valid enumerator that ApplyMove does not handle, so it fails in the checking
    // switch.
    Move booster(game.Pile(4), card, MoveType::FacesUp);
    booster.Target = game.Pile(5);
    const auto before = game.Layout();
    EXPECT_THROW(controller.ApplyMove(booster), std::out_of_range);
    EXPECT_EQ(game.Layout(), before);
    // A saved move that cannot be rebuilt is not offered and stays in the history.
    SerializedMove saved;
    saved.SourceId = 4;
    saved.TargetId = 5;
    // ApplyMove can record this type, but GetMoveCards cannot rebuild it, and GetUndoMove turns
    // that exception into an empty result.
    saved.MoveTypeInt = static_cast<int>(MoveType::AcesBooster);
    game.Moves.push_back(saved);
    EXPECT_FALSE(controller.GetUndoMove());
    EXPECT_EQ(game.Moves.size(), 1u);
}

// With an empty history, Record finds no move onto pile 4 and no deal to attach the automatic move
// to, so it leaves the history empty.
TEST_F(Executor, AutoMoveWithoutAnEarlierMoveIntoItsSourceIsNotRecorded) {
    Card* king = game.Put(4, S, CardRank::K);
    Move autoMove(game.Pile(4), king, MoveType::AutoMove);
    autoMove.Target = game.Pile(5);
    controller.ApplyMove(autoMove);
    EXPECT_TRUE(game.Moves.empty());
    EXPECT_EQ(game.Stats.MovesCount, 0) << "automatic moves are not counted";
}

// The red six fits on both black sevens, on piles 5 and 8. The lower id wins until a joker covers
// pile 5.
TEST_F(Executor, TapTargetsPreferLowIdsAndSkipJokers) {
    game.Put(5, S, CardRank::R7);
    game.Put(8, C, CardRank::R7);
    Card* six = game.Put(10, H, CardRank::R6);
    auto tap = game.Pile(10)->GetMove(six);
    EXPECT_EQ(controller.FindTarget(*tap), game.Pile(5));
    game.Put(5, D, CardRank::Joker);
    EXPECT_EQ(controller.FindTarget(*tap), game.Pile(8)) << "a joker top yields to a later pile";
    Card* ace = game.Put(9, S, CardRank::A);
    EXPECT_EQ(controller.FindTarget(*game.Pile(9)->GetMove(ace)), game.Pile(0));
    controller.ApplyMove(To(ace, 0));
    auto back = game.Pile(0)->GetMove(ace);
    ICardsColumn* target = controller.FindTarget(*back);
    // Both outcomes are accepted; what matters is that a card already on a foundation is not sent
    // to another foundation.
    EXPECT_TRUE(target == nullptr || target->ColumnType() != ColumnType::Foundation);
}

// A tap should not shuffle a complete pile between empty tableaux, since the layout would be the
// same apart from the pile's place. As soon as a card stays behind, the tap has to find a target.
TEST_F(Executor, TapTargetsSkipMovesThatOnlyCarryAWholePileOntoAnEmptyPileOfItsKind) {
    // Tableaux 4 to 10 are empty but for what a case puts on tableau 6.
    struct Case {
        const char* name;
        std::vector<std::pair<CardRank, bool>> pile;  // bottom first: rank, face up
        bool tapGoesToATableau;
    };
    const std::vector<Case> cases = {
        {"a lone king", {{CardRank::K, true}}, false},
        {"a king-headed run that is the whole pile", {{CardRank::K, true}, {CardRank::Q, true}}, false},
        {"a king over a face-down card", {{CardRank::R5, false}, {CardRank::K, true}}, true},
        {"a king over a face-up card it cannot go with", {{CardRank::R5, true}, {CardRank::K, true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game, so the tableaux are emptied before each of them.
        for (int id = 4; id <= 10; ++id) game.Pile(id)->Clear();
        Card* king = nullptr;
        for (std::size_t i = 0; i < c.pile.size(); ++i) {
            // Alternating spades and hearts makes king and queen a proper run in the second case,
            // and puts a red king on the black five in the last two.
            Card* put = game.Put(6, i % 2 == 0 ? S : H, c.pile[i].first, c.pile[i].second);
            if (c.pile[i].first == CardRank::K) king = put;
        }
        auto move = game.Pile(6)->GetMove(king);
        ASSERT_TRUE(move);
        ICardsColumn* target = controller.FindTarget(*move);
        EXPECT_EQ(target != nullptr, c.tapGoesToATableau);
        if (target != nullptr) EXPECT_EQ(target, game.Pile(4)) << "the first empty tableau";
        // The rules still allow the move: a player who drags the pile elsewhere gets it there.
        EXPECT_TRUE(controller.CanMove(&*move, game.Pile(9)));
    }
    // A lone ace goes home: a foundation is another kind of pile.
    for (int id = 4; id <= 10; ++id) game.Pile(id)->Clear();
    Card* ace = game.Put(7, D, CardRank::A);
    EXPECT_EQ(controller.FindTarget(*game.Pile(7)->GetMove(ace)), game.Pile(0));
    // From one foundation to another empty one it would change nothing either.
    controller.ApplyMove(To(ace, 0));
    const auto home = game.Pile(0)->GetMove(ace);
    ASSERT_TRUE(home);
    EXPECT_TRUE(CoreGameController::ChangesNothing(*home, *game.Pile(1)));
    // Pile 8 is an empty tableau, and going from a foundation to a tableau does change the game.
    EXPECT_FALSE(CoreGameController::ChangesNothing(*home, *game.Pile(8)));
}

// No offer is made while a tableau card is face down. Moving the three away turns the two over,
// and the check at the end of ApplyMove then raises the offer.
TEST_F(Executor, AutoSolveOfferAndJoker) {
    game.Put(4, S, CardRank::R2, false);
    game.Put(4, S, CardRank::R3);
    game.Put(11, H, CardRank::R5, false);
    EXPECT_FALSE(controller.CheckAutoSolve(false));
    bool raised = false;
    const auto onAutoSolveStateChanged =
        controller.OnAutoSolveStateChanged.Subscribe([&](bool offer) { raised = offer; });
    controller.ApplyMove(To(game.Pile(4)->TopCard(), 5));
    EXPECT_TRUE(game.Pile(4)->TopCard()->IsOpened());
    EXPECT_TRUE(game.Stats.AutoSolveShowed) << "draw one offers auto-solve with cards left in the stock";
    EXPECT_TRUE(raised);

    game.Put(6, H, CardRank::R8);
    Joker* joker = controller.CreateJoker();
    ASSERT_NE(joker, nullptr);
    // Piles 4, 5 and 6 hold one card each by now, so pile 7 is the first empty one.
    EXPECT_EQ(joker->ParentId(), 7) << "the first of the shortest tableaux";
    EXPECT_TRUE(joker->IsOpened());
    // The joker joins the card provider as its newest card and so has the highest index.
    EXPECT_EQ(joker->Id, game.CardProvider->CardsCount() - 1);
    EXPECT_TRUE(game.Moves.empty()) << "nothing before the joker can be undone";
}

// The tableau is fully open from the start, so the stock card is the one thing holding the offer
// back. The draw-one test above gets the offer with such a card still in the stock.
TEST_F(ExecutorDrawThree, AutoSolveNeedsAnEmptyStockInDrawThree) {
    game.Put(4, S, CardRank::R3);
    game.Put(11, H, CardRank::R5, false);
    EXPECT_FALSE(controller.CheckAutoSolve(false));
    game.Pile(11)->Clear();
    EXPECT_TRUE(controller.CheckAutoSolve(false));
}

// Parts of a second carry over: 1.02 takes 59 to 60 and leaves 0.02, then 1.5 makes 1.52, which
// gives 61 and leaves about half a second.
TEST_F(Executor, ClockTicksWholeSecondsAndReducesScore) {
    game.Stats.TimeInSeconds = 59;
    std::vector<int> seconds;
    const auto onSecondsChanged = controller.OnSecondsChanged.Subscribe([&](int s) { seconds.push_back(s); });
    controller.Tick(1.02f);
    controller.Tick(1.5f);
    EXPECT_EQ(seconds, (std::vector<int>{60, 61}));
    game.Stats.TimeInSeconds = 37;
    controller.Init();
    facade.events.clear();
    // The clock goes from 37 to 39 without an event and the next second reaches 40, where
    // ReduceAmount comes. The first reduction therefore follows the game time and does not wait
    // ten seconds after Init.
    controller.Tick(2.0f);
    EXPECT_TRUE(facade.events.empty());
    controller.Tick(1.0f);
    EXPECT_EQ(facade.events, (std::vector<GameEventType>{ET::ReduceAmount}));
    controller.Pause();
    // Twenty seconds would be enough for further reductions if the paused clock were still
    // running.
    controller.Tick(20.0f);
    EXPECT_EQ(facade.events.size(), 1u);
}

// Ten cards on four tableaux wrap round: the first gets cards 0, 4 and 8, the last gets cards 3
// and 7. Undo has to work out those positions again from the pile heights to restore the stock
// order.
TEST(SpiderDeal, DistributeWrapsAndUndoRestoresTheStock) {
    auto rules = Testing::LoadRules("spider_1suit.json");
    rules.Tableaux.resize(4);
    RulesTestGame game(rules, {});
    CoreGameController controller(game, nullptr, 10.0f);
    const int stock = game.FirstWaste()->Id();
    for (int i = 0; i < 10; ++i) game.Put(stock, S, HarrowdeckConst::Ranks[static_cast<std::size_t>(i)], false);
    const auto before = game.Layout();
    auto deal = game.FirstWaste()->GetMove(nullptr);
    ASSERT_EQ(deal->MoveType(), MoveType::Distribute);
    controller.ApplyMove(*deal);
    EXPECT_EQ(game.Tableaux()[0]->CardsCount(), 3);
    EXPECT_EQ(game.Tableaux()[3]->CardsCount(), 2);
    ASSERT_TRUE(Testing::UndoLast(controller));
    EXPECT_EQ(game.Layout(), before);
}

TEST(SpiderDeal, RunsCompletedByADealGoHomeWithTheirFlipAndOneUndoTakesAllBack) {
    // Spider piles: foundations 0-7, tableaux 8-17, stock 18. Tableaux 8 and 10 hold
    // K down to 2 of one suit over a face-down card; the deal brings both aces.
    RulesTestGame game(Testing::LoadRules("spider_4suits.json"), {});
    RecordingFacade facade;
    facade.points = {{ET::FlipTableauCard, 5}, {ET::MoveFromTableauToTableauStack, 1}};
    CoreGameController controller(game, &facade, 10.0f);
    const int stock = game.FirstWaste()->Id();
    // Twelve cards from king to two lie on one hidden card. The ace makes 14, and the 13 of the
    // finished run leave exactly the hidden card behind.
    for (int pile : {8, 10}) {
        game.Put(pile, D, CardRank::R5, false);
        for (int r = 12; r >= 1; --r)
            game.Put(pile, pile == 8 ? S : H, HarrowdeckConst::Ranks[static_cast<std::size_t>(r)]);
    }
    // These nines occupy every other tableau from 9 to 17, so the deal lands on a mix of filled
    // and empty piles.
    for (int pile = 9; pile <= 17; pile += 2) game.Put(pile, C, CardRank::R9);
    // The stock top is dealt first, onto tableau 8.
    for (int i = 9; i >= 0; --i)
        game.Put(stock, i == 0 ? S : (i == 2 ? H : C), i == 0 || i == 2 ? CardRank::A : CardRank::K, false);
    // Of the ten stock cards, card i from the top goes onto tableau 8 + i. The ace of spades at 0
    // therefore reaches pile 8 and the ace of hearts at 2 reaches pile 10.
    const auto before = game.Layout();
    const int history = static_cast<int>(game.Moves.size());

    auto deal = game.FirstWaste()->GetMove(nullptr);
    ASSERT_EQ(deal->MoveType(), MoveType::Distribute);
    Testing::ApplyWithAutoMove(controller, *deal);
    // Two runs of 13 cards.
    EXPECT_EQ(game.CardsOnFoundations(), 26) << "both completed runs went home";
    for (int pile : {8, 10}) {
        SCOPED_TRACE(pile);
        ASSERT_EQ(game.Pile(pile)->CardsCount(), 1);
        EXPECT_TRUE(game.Pile(pile)->TopCard()->IsOpened()) << "the card under the run was turned";
    }
    EXPECT_EQ(std::count(facade.events.begin(), facade.events.end(), ET::FlipTableauCard), 2);
    // The deal and two automatic moves make three entries. Record places the automatic ones behind
    // the deal, so the deal keeps the first position.
    ASSERT_EQ(game.Moves.size(), static_cast<std::size_t>(history) + 3);
    EXPECT_EQ(game.Moves[static_cast<std::size_t>(history)].MoveType(), MoveType::Distribute);
    EXPECT_EQ(game.Moves.back().MoveType(), MoveType::AutoMove);

    ASSERT_TRUE(Testing::UndoLast(controller));
    EXPECT_EQ(game.Layout(), before) << "one undo takes the deal and both runs back";
    EXPECT_EQ(std::count(facade.events.begin(), facade.events.end(), ET::UndoFlipTableauCard), 2);
    EXPECT_TRUE(game.Moves.empty());
}

}  // namespace
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core {
namespace {

// A minimal script with one locked source, one locked target and a step counter that shows how
// often the controller advanced it.
struct LockedScript final : ITutorialController {
    [[nodiscard]] int StepNumber() const override { return step; }
    [[nodiscard]] bool SourceColumnLocked(const ICardsColumn& c) const override { return c.Id() == lockedSource; }
    [[nodiscard]] bool TargetColumnLocked(const ICardsColumn& c) const override { return c.Id() == lockedTarget; }
    void StepTutorial() override { ++step; }
    int step = 1, lockedSource = 5, lockedTarget = 6;
};

// The red seven fits on the black eights of piles 6 and 7 alike, so the lock on pile 6 is what
// makes the difference between the two answers.
TEST(TutorialController, LockedPilesRefusePlayAndMovesAdvanceTheScript) {
    Testing::RulesTestGame game(Testing::LoadRules("klondike.json"), {});
    game.GameMode = GameMode::Tutorial;
    LockedScript script;
    TutorialCoreGameController controller(game, nullptr, 10.0f, script);
    Card* locked = game.Put(5, CardSuit::Hearts, CardRank::R7);
    game.Put(6, CardSuit::Spades, CardRank::R8);
    game.Put(7, CardSuit::Clubs, CardRank::R8);
    EXPECT_FALSE(controller.CanTakeCard(locked));
    // No pile has the id -1, so this releases the source lock while the target lock stays.
    script.lockedSource = -1;
    auto move = game.Pile(5)->GetMove(locked);
    EXPECT_FALSE(controller.CanMove(&*move, game.Pile(6)));
    EXPECT_TRUE(controller.CanMove(&*move, game.Pile(7)));
    move->Target = game.Pile(6);
    controller.ApplyMove(*move);
    EXPECT_EQ(game.Pile(5)->CardsCount(), 1) << "a move onto a locked target does nothing";
    move->Target = game.Pile(7);
    controller.ApplyMove(*move);
    EXPECT_EQ(game.Pile(7)->CardsCount(), 2);
    // The step went from 1 to 2, so the refused move did not advance the script and the accepted
    // one did so once.
    EXPECT_EQ(script.step, 2);
    game.Stats.TimeInSeconds = 5;
    // The game is put in progress explicitly, so the standing clock is due to the tutorial and not
    // to a game that has not started.
    game.ChangeState(GameState::InProgress);
    controller.Tick(3.0f);
    EXPECT_EQ(game.Stats.TimeInSeconds, 5) << "the tutorial clock does not run";
}

}  // namespace
}  // namespace Harrowdeck::Core
