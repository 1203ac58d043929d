/*
 * Checks the hint controller against real rules on small tables laid out by hand, and on seeded
 * deals played forward move by move. A test usually puts cards on numbered piles, turns some of
 * the stock, asks the controller for one of its lists, then compares the hinted cards, piles and
 * hint type. The fixture owns one game with its search, auto-solve provider, mode provider and
 * pointer log, while tests that loop over several tables build their own local set. Table order
 * matters throughout: cards are put from the bottom of a pile upwards, and they must lie there
 * before the list is asked for. The last test covers the text key and hint type chosen from the
 * stock alone.
 */
#include "game/table/hints/hint_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/model/harrowdeck_const.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/table/hints/no_more_moves_provider.h"

namespace Harrowdeck::GameView {
namespace {

using namespace Harrowdeck::Core;
using Scripts::Klondike::Hint::HintProvider;
using Testing::RulesTestGame;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts, C = CardSuit::Clubs, D = CardSuit::Diamonds;
// The stock and the waste are one pile with one id, so a card put here face down is in the stock
// until it is turned.
constexpr int Waste11 = 11;

// A pass limit the test sets by hand.
class SettablePasses final : public IPassesLimitProvider {
public:
    // Keeps a reference, not a copy, so flipping the caller's bool changes the answer of a game
    // already built. The bool must therefore outlive the game that owns this object.
    explicit SettablePasses(bool& reached) : _reached(reached) {}
    [[nodiscard]] bool IsPassesLimitReached() const override { return _reached; }
    [[nodiscard]] bool PassesAreLimited() const override { return true; }

private:
    bool& _reached;
};

// The controller holds this by reference, so a test may change the numbers between updates. The
// default 0 is not the hint variant 3, so by default neither group holds the stage back.
struct Groups final : IWinscreenAbGroups {
    int New = 0, Old = 0;
    [[nodiscard]] int WinscreenNewGroup() const override { return New; }
    [[nodiscard]] int WinscreenOldGroup() const override { return Old; }
};

struct NewLoop final : Session::IAbTests {
    [[nodiscard]] Session::NewLoopGroup GetNewLoopGroup() const override {
        return Session::NewLoopGroup::ab_newloop_on;
    }
};

// Records the pointers the hint controller places and removes.
struct PointerLog final : Session::ITutorEffectView {
    // Entries are only ever appended, which is what keeps the handles below unique: the handle is
    // the length after the append, so the first is 1 and a destroyed handle is not given out
    // again.
    std::vector<int> Shown;  // column ids, in order
    std::set<int> Live;
    int CreateTutorEffect(ColumnType, std::int32_t columnId, bool) override {
        Shown.push_back(columnId);
        Live.insert(static_cast<int>(Shown.size()));
        return static_cast<int>(Shown.size());
    }
    // Pointers on a card or an empty column are not logged. Their handle 0 never enters Live, so
    // destroying it erases nothing.
    int CreateTutorEffectOnCard(std::int32_t) override { return 0; }
    int CreateTutorEffectForEmptyColumn(ColumnType, std::int32_t) override { return 0; }
    void DestroyTutorEffect(int handle) override { Live.erase(handle); }
};

// An empty Klondike table (foundations 0-3, tableaux 4-10, stock and waste 11)
// and a hint controller over it.
class HintControllerTest : public ::testing::Test {
protected:
    explicit HintControllerTest(DrawMode draw = DrawMode::Draw1)
        : game(Testing::LoadRules("klondike.json"), {}, draw, std::make_unique<SettablePasses>(limitReached)),
          search(HintProvider::Create(game)),
          autoSolve(game),
          modes(newLoop) {}
    // Builds the controller at the first call and returns the same one afterwards. Hints, pointers
    // and the effect of AutoSolve therefore carry over between calls within a test, but not into
    // the next test.
    HintController& Controller() {
        if (!controller)
            controller = std::make_unique<HintController>(game, *search, autoSolve, &pointers, groups, modes);
        return *controller;
    }
    Waste& StockAndWaste() { return *game.FirstWaste(); }
    // Turns `taps` stock cards face up, as the stock tap does.
    void Turn(int taps) {
        // Each tap dereferences the move without a check, so there must still be something to tap
        // for. The card put last is turned first: with cards 0 to 6 in Draw1, four taps show 6, 5,
        // 4 and 3, and leave 0 to 2 face down.
        for (int i = 0; i < taps; ++i) StockAndWaste().OpenCards(*StockAndWaste().GetMove(nullptr));
    }
    // "<first card's rank index>:<source id>-><target id>" per hint.
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        for (const HintItem& h : Controller().Hints()) {
            // The rank index starts at 0 for an ace, so "0:11->5" reads as an ace from the waste
            // to pile 5, and a five shows as 4.
            out.push_back(std::to_string(HarrowdeckConst::GetRankIndex(h.Move.FirstCard()->Rank())) + ":" +
                          std::to_string(h.Move.Source()->Id()) + "->" + std::to_string(h.Move.Target->Id()));
        }
        return out;
    }
    // The stage event is static and outlives the fixture. Clearing it keeps a subscriber that
    // captured one test's locals from being called in a later test.
    void TearDown() override { HintController::NoMoreMovesStage().Clear(); }

    // Members are built in this order: the flag comes before the game whose pass limit refers to
    // it, and newLoop before modes, which is constructed from it. The controller comes last, so it
    // is destroyed before the objects it refers to.
    bool limitReached = false;
    RulesTestGame game;
    std::unique_ptr<HintProvider> search;
    AutoSolveProvider autoSolve;
    Groups groups;
    NewLoop newLoop;
    Session::GameModeProvider modes;
    PointerLog pointers;
    std::unique_ptr<HintController> controller;
};

class HintControllerDrawThree : public HintControllerTest {
protected:
    HintControllerDrawThree() : HintControllerTest(DrawMode::Draw3) {}
};

TEST_F(HintControllerTest, ARunIsSuggestedOnlyWhenItTurnsACardUncoversAJokerOrEmptiesItsPile) {
    struct Case {
        const char* name;
        int below;  // 0: nothing beneath, 1: face-down card, 2: face-up card, 3: joker
        bool targetEmpty;
        bool suggested;
    };
    // The run is the seven of hearts with the six of spades on it, and the eight of spades on pile
    // 5 takes it. With a face-up nine beneath, the move would reveal nothing. In the last row the
    // run is a king and queen, where moving the whole pile to an empty one would only swap which
    // pile is empty.
    const Case cases[] = {
        {"face-down beneath", 1, false, true},
        {"face-up beneath", 2, false, false},
        {"joker beneath", 3, false, true},
        {"whole pile onto a card", 0, false, true},
        {"whole king pile onto an empty pile", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesTestGame g(Testing::LoadRules("klondike.json"), {});
        auto search = HintProvider::Create(g);
        auto& s = *search;
        AutoSolveProvider a(g);
        // The card beneath goes down first because each Put lays its card on top of the pile. For
        // below 0 nothing is put, so the run is the whole pile.
        if (c.below == 1) g.Put(4, C, CardRank::R2, false);
        if (c.below == 2) g.Put(4, C, CardRank::R9);
        if (c.below == 3) g.Put(4, H, CardRank::Joker);
        const CardRank runTop = c.targetEmpty ? CardRank::K : CardRank::R7;
        g.Put(4, H, runTop);
        g.Put(4, S, c.targetEmpty ? CardRank::Q : CardRank::R6);
        if (!c.targetEmpty) g.Put(5, S, CardRank::R8);
        HintController hc(g, s, a, nullptr, groups, modes);
        hc.UpdateHintsAutosolve();
        bool found = false;
        // Only the first card of a hint identifies the run, since other hints may stand in the
        // list as well.
        for (const HintItem& h : hc.Hints()) found |= h.Move.FirstCard()->Rank() == runTop;
        EXPECT_EQ(found, c.suggested);
    }
}

TEST_F(HintControllerTest, AWasteCardGoesToTheFirstFoundationElseToATableauWithoutAJoker) {
    game.Put(Waste11, H, CardRank::A, false);
    Turn(1);
    Controller().UpdateHintsAutosolve();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"0:11->0"})) << "a foundation card goes to no tableau";
}

TEST_F(HintControllerTest, ALockedFoundationSendsTheWasteCardToATableau) {
    // The ace of spades in tableau 4 is hinted to foundation 0 first, which locks it.
    game.Put(4, S, CardRank::A);
    // Both twos could take the ace of hearts, yet only pile 5 is hinted. Foundations 1 to 3 are
    // empty too, but the expected list shows the waste card does not move on to them once
    // foundation 0 is locked.
    game.Put(5, C, CardRank::R2);
    game.Put(6, S, CardRank::R2);
    game.Put(Waste11, H, CardRank::A, false);
    Turn(1);
    Controller().UpdateHintsAutosolve();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"0:4->0", "0:11->5"}));
}

TEST_F(HintControllerTest, AWasteCardSkipsATableauWithAJokerOnTop) {
    // The joker is on top of pile 4, and the six of spades on pile 5 takes the five of hearts by
    // the normal rules. The waste card must be hinted exactly once, to pile 5.
    game.Put(4, C, CardRank::R9);
    game.Put(4, H, CardRank::Joker);
    game.Put(5, D, CardRank::R9);
    game.Put(5, S, CardRank::R6);
    game.Put(Waste11, H, CardRank::R5, false);
    Turn(1);
    Controller().UpdateHintsAutosolve();
    int fromWaste = 0;
    for (const HintItem& h : Controller().Hints()) {
        if (h.Move.Source()->Id() != Waste11) continue;
        ++fromWaste;
        EXPECT_EQ(h.Move.Target->Id(), 5);
    }
    EXPECT_EQ(fromWaste, 1);
}

TEST_F(HintControllerTest, HintsNeverShareACardOrAPileInAConflictingWay) {
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        RulesTestGame g(Testing::LoadRules("klondike.json"), GameDataProvider::DealGenerator::DealCards(seed));
        auto search = HintProvider::Create(g);
        auto& s = *search;
        AutoSolveProvider a(g);
        CoreGameController play(g, nullptr, 0);
        HintController hc(g, s, a, nullptr, groups, modes);
        for (int step = 0; step < 60; ++step) {
            hc.UpdateHintsAutosolve();
            const auto& hints = hc.Hints();
            // Each pair is compared in both orders because the source-against-target check looks
            // one way only. Swapping i and j covers a hint that targets the pile the other takes
            // from.
            for (std::size_t i = 0; i < hints.size(); ++i) {
                for (std::size_t j = 0; j < hints.size(); ++j) {
                    if (i == j) continue;
                    const Move& a1 = hints[i].Move;
                    const Move& b1 = hints[j].Move;
                    EXPECT_NE(a1.FirstCard(), b1.FirstCard());
                    EXPECT_NE(a1.Source(), b1.Target) << "no hint takes from a pile another one targets";
                    EXPECT_NE(a1.Target, b1.Target) << "no two hints target one pile";
                    for (const Card* card : a1.Cards())
                        EXPECT_EQ(std::count(b1.Cards().begin(), b1.Cards().end(), card), 0);
                }
            }
            // Any other type means there is nothing to play from the face-up cards, even if the
            // list holds a stock card that is not on top yet. A tap on the stock moves the game
            // on, and the walk ends early when no tap is possible.
            if (hc.HintType() != HintType::GeneralMoves) {
                auto tap = g.FirstWaste()->GetMove(nullptr);
                if (!tap) break;
                play.ApplyMove(*tap);
                continue;
            }
            // A copy is played because the list is reached only through a const reference.
            // GeneralMoves must come with at least one hint, or front() would have nothing to
            // return.
            Move m = hints.front().Move;
            play.ApplyMove(m);
        }
    }
}

// The builders' own step, reached to place candidates next to a hint with a follow-up move.
class FollowUpProbe final : public HintController {
public:
    using HintController::AddHint;
    using HintController::HintController;
    // Gives write access to the controller's own list, so the test can plant a hint with a
    // follow-up move that AddHint then has to respect.
    std::vector<HintItem>& List() { return _hints; }
};

TEST_F(HintControllerTest, AFollowUpMoveLocksItsPilesAndCardsLikeTheMoveItself) {
    // The hint: the ace of spades home, then the four of clubs onto the five of hearts.
    Card* ace = game.Put(4, S, CardRank::A);
    game.Put(6, H, CardRank::R5);
    Card* four = game.Put(7, C, CardRank::R4);
    Card* king = game.Put(9, D, CardRank::K);
    FollowUpProbe probe(game, *search, autoSolve, nullptr, groups, modes);
    // The planted hint occupies piles 4 and 0 with its own move and piles 7 and 6 with its
    // follow-up. Piles 8 and 9 stay out of both, which makes them the free source and target for
    // the cases below.
    HintItem hint(Move(game.Pile(4), ace, MoveType::Move));
    hint.Move.Target = game.Pile(0);
    hint.NextMove = Move(game.Pile(7), four, MoveType::Move);
    hint.NextMove->Target = game.Pile(6);
    probe.List().push_back(hint);

    struct Case {
        const char* name;
        int source, target;
        Card* card;
        bool added;
    };
    // The last row moves the same king from the same pile as two refused rows and changes only the
    // target. Its success shows that those refusals come from the locked target and not from the
    // king or pile 9.
    const Case cases[] = {
        {"takes from the follow-up's target", 6, 8, game.Pile(6)->TopCard(), false},
        {"targets the follow-up's source", 9, 7, king, false},
        {"targets the follow-up's target", 9, 6, king, false},
        {"moves the follow-up's card", 7, 8, four, false},
        {"touches neither move", 9, 8, king, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops a hint added by the previous case, so each case is judged against the planted hint
        // alone.
        probe.List().resize(1);
        EXPECT_EQ(probe.AddHint(game.Pile(c.source), game.Pile(c.target), c.card) != nullptr, c.added);
    }
}

// The stock is run forward on paper: which card of the stock is found, by the
// order the positions are tried in.
TEST_F(HintControllerTest, TheStockIsTriedDownToItsStartThenAfterATurnOver) {
    struct Case {
        const char* name;
        std::vector<int> aces;  // positions holding a playable ace
        bool limit;
        int found;  // position of the card hinted, -1 none
    };
    // Cards 0 to 2 are still face down, 3 is the waste top, and 4 to 6 lie under it. Taps bring up
    // 2, 1 and 0, so the ace at 1 is met before the one at 5. Card 4 comes back only after a
    // turn-over, which the pass limit forbids.
    const Case cases[] = {
        {"below the waste top first", {1, 5}, false, 1},   {"after the turn-over", {4}, false, 4},
        {"the old top comes last", {3}, false, 3},         {"no turn-over at the pass limit", {4}, true, -1},
        {"below the top at the pass limit", {0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is const, so the flag is copied to a local that the pass limit can refer to. It
        // is declared before the game and so outlives it.
        bool limit = c.limit;
        RulesTestGame g(Testing::LoadRules("klondike.json"), {}, DrawMode::Draw1,
                        std::make_unique<SettablePasses>(limit));
        auto search = HintProvider::Create(g);
        auto& s = *search;
        AutoSolveProvider a(g);
        std::vector<Card*> stock;
        for (int i = 0; i < 7; ++i) {
            const bool ace = std::count(c.aces.begin(), c.aces.end(), i) > 0;
            // The nines are filler: with every tableau and foundation empty, no pile takes one, so
            // an ace is the only card that can be hinted.
            stock.push_back(g.Put(Waste11, i % 2 ? H : S, ace ? CardRank::A : CardRank::R9, false));
        }
        for (int i = 0; i < 4; ++i) g.FirstWaste()->OpenCards(*g.FirstWaste()->GetMove(nullptr));
        ASSERT_EQ(g.FirstWaste()->TopCard(), stock[3]);
        // The top itself would fit a foundation only when it is an ace; make that not count.
        HintController hc(g, s, a, nullptr, groups, modes);
        hc.UpdateHintsAutosolve();
        if (c.found < 0) {
            EXPECT_TRUE(hc.Hints().empty());
            EXPECT_EQ(hc.HintType(), HintType::NoMoves);
        } else if (c.found == 3) {
            // The waste top is an ace: the waste moves find it before the stock runs.
            ASSERT_EQ(hc.Hints().size(), 1u);
            EXPECT_EQ(hc.Hints()[0].Move.FirstCard(), stock[3]);
            EXPECT_EQ(hc.HintType(), HintType::GeneralMoves);
        } else {
            ASSERT_EQ(hc.Hints().size(), 1u);
            EXPECT_EQ(hc.Hints()[0].Move.FirstCard(), stock[static_cast<std::size_t>(c.found)]);
            // The type names the next tap, not the place of the card. Three cards are still face
            // down, so even card 4, which needs a turn-over, gives OpenCard and not TurnWaste.
            EXPECT_EQ(hc.HintType(), HintType::OpenCard);
        }
    }
}

TEST_F(HintControllerDrawThree, SevenFaceDownCardsAreTriedAtFourOneAndZeroWithoutATurnOver) {
    // Three cards are turned at a time from the high end: 6, 5, 4 leaves 4 on top, then 3, 2, 1
    // leaves 1, and the last tap turns 0 alone. Card 2 stays covered by 1, so an ace there gives
    // no hint.
    for (int acePlace : {0, 1, 2, 4}) {
        SCOPED_TRACE(acePlace);
        RulesTestGame g(Testing::LoadRules("klondike.json"), {}, DrawMode::Draw3);
        auto search = HintProvider::Create(g);
        auto& s = *search;
        AutoSolveProvider a(g);
        for (int i = 0; i < 7; ++i) g.Put(Waste11, S, i == acePlace ? CardRank::A : CardRank::R9, false);
        HintController hc(g, s, a, nullptr, groups, modes);
        hc.UpdateHintsAutosolve();
        EXPECT_EQ(hc.Hints().size(), acePlace == 2 ? 0u : 1u);
    }
}

TEST_F(HintControllerDrawThree, AutoSolveLiftsThePassLimitAndDrawsOne) {
    limitReached = true;
    std::vector<Card*> stock;
    for (int i = 0; i < 6; ++i) stock.push_back(game.Put(Waste11, S, i == 5 ? CardRank::A : CardRank::R9, false));
    // Two taps of three turn all six cards and leave card 0, a nine, on top. The ace at 5 is at
    // the bottom of the waste and can be reached only through a turn-over.
    Turn(2);
    ASSERT_EQ(StockAndWaste().OpenedCount(), 6);
    Controller().UpdateHintsAutosolve();
    EXPECT_TRUE(Controller().Hints().empty()) << "all face up and the pass limit reached";

    Controller().AutoSolve();
    autoSolve.OnAutoSolveStart();
    Controller().UpdateHintsAutosolve();
    ASSERT_EQ(Controller().Hints().size(), 1u);
    // With N = 6 cards and D = 1 card per draw, the first top after the turn-over is 6 - 1 = 5,
    // the ace. Drawing three would give 6 - 3 = 3, a nine, so the hint depends on the new draw
    // size as well as the lifted limit.
    EXPECT_EQ(Controller().Hints()[0].Move.FirstCard(), stock[5]) << "position N - D after the turn-over";
    EXPECT_EQ(Controller().HintType(), HintType::TurnWaste);

    // Two face-down cards are needed here: with just one in the stock, a draw of three could not
    // open more than one either, and the check would prove nothing.
    game.Put(Waste11, H, CardRank::R5, false);
    game.Put(Waste11, H, CardRank::R6, false);
    EXPECT_EQ(StockAndWaste().GetCardsToOpen().size(), 1u) << "the game draws one card at a time from now on";
}

TEST_F(HintControllerTest, AJokerOnATableauIsReportedWhenNothingElseMoves) {
    game.Put(4, D, CardRank::R10);
    game.Put(4, S, CardRank::R9);  // lies on a face-up card: moving it onto the joker turns nothing
    game.Put(5, H, CardRank::Joker);
    ICardsColumn* reported = nullptr;
    // The callback is set before the update because the joker is reported during the search, with
    // the pile it lies on.
    Controller().JokerHint = [&](ICardsColumn* column) { reported = column; };
    Controller().UpdateHintsAutosolve();
    EXPECT_EQ(Controller().HintType(), HintType::PutFreeCardOnJoker);
    EXPECT_EQ(reported, game.Pile(5));
}

TEST_F(HintControllerTest, TheForcedListSendsTheLowestCardHome) {
    Card* two = game.Put(4, H, CardRank::R2);
    game.Put(5, S, CardRank::R9);
    // The ace lies on top of pile 5 and beats the face-up two on pile 4, so rank decides and not
    // which cards are already open. The joker on pile 6 is not counted as lowest.
    Card* ace = game.Put(5, C, CardRank::A, false);  // face down on purpose
    game.Put(6, H, CardRank::Joker);
    Controller().UpdateHintsForceAutosolve();
    EXPECT_TRUE(ace->IsOpened()) << "the lowest card is turned face up in the model";
    ASSERT_EQ(Controller().Hints().size(), 1u);
    EXPECT_EQ(Controller().Hints()[0].Move.FirstCard(), ace);
    EXPECT_EQ(Controller().Hints()[0].Move.Target->ColumnType(), ColumnType::Foundation);
    (void)two;

    RulesTestGame g(Testing::LoadRules("klondike.json"), {});
    auto search = HintProvider::Create(g);
    auto& s = *search;
    AutoSolveProvider a(g);
    g.Put(4, H, CardRank::Joker);
    g.Put(Waste11, S, CardRank::Joker, false);
    HintController hc(g, s, a, nullptr, groups, modes);
    hc.UpdateHintsForceAutosolve();
    EXPECT_TRUE(hc.Hints().empty()) << "only jokers left";
}

TEST_F(HintControllerTest, TheStageIsRaisedForAStuckHighScoreGameOnly) {
    // A lone red nine on a face-down king, with no stock, leaves nothing to play. Each row below
    // therefore yields NoMoves, and only the mode, the game state and the groups decide whether
    // the stage is raised.
    game.Put(4, S, CardRank::K, false);
    game.Put(4, D, CardRank::R9);
    struct Case {
        const char* name;
        GameMode mode;
        bool finished;
        int newGroup, oldGroup;
        bool raised;
    };
    const Case cases[] = {
        {"high score", GameMode::HighScore, false, 0, 0, true},
        {"finished", GameMode::HighScore, true, 0, 0, false},
        {"new win screen hint group", GameMode::HighScore, false, 3, 0, false},
        {"old win screen hint group", GameMode::HighScore, false, 1, 3, false},
        {"random", GameMode::Random, false, 0, 0, false},
        {"daily", GameMode::DailyChallenge, false, 0, 0, false},
    };
    int raised = 0;
    const auto onNoMoreMovesStage = HintController::NoMoreMovesStage().Subscribe([&] { ++raised; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised = 0;
        modes.SetGameMode(c.mode);
        groups.New = c.newGroup;
        groups.Old = c.oldGroup;
        game.ChangeState(c.finished ? GameState::Finished : GameState::InProgress);
        Controller().UpdateHints();
        EXPECT_EQ(Controller().HintType(), HintType::NoMoves);
        EXPECT_EQ(raised, c.raised ? 1 : 0);
    }
    Controller().Dispose();
    // Restores the conditions of the first row, which raised the stage once. A count of 0 can then
    // come only from Dispose having dropped the subscriber.
    modes.SetGameMode(GameMode::HighScore);
    game.ChangeState(GameState::InProgress);
    groups.New = groups.Old = 0;
    raised = 0;
    Controller().UpdateHints();
    EXPECT_EQ(raised, 0) << "Dispose drops every subscriber";
}

TEST_F(HintControllerTest, TutorialHintsPointAtEveryAcceptingPile) {
    game.Put(4, H, CardRank::R5);
    game.Put(5, S, CardRank::R6);
    game.Put(7, C, CardRank::R6);
    // The source is an index into the tableaux, not a pile id: index 0 is pile 4 with the five of
    // hearts. Both black sixes take it, so piles 5 and 7 get pointers, while the single hint goes
    // to the first of them.
    Controller().AddSpecialHint(ColumnType::Tableau, 0, ColumnType::Tableau, -1);
    EXPECT_EQ(pointers.Shown, (std::vector<int>{5, 7}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"4:4->5"}));

    Controller().AddSpecialHint(ColumnType::Tableau, 0, ColumnType::Tableau, 2);
    EXPECT_EQ(pointers.Live.size(), 1u) << "the earlier pointers are gone, one on the hint's target";
    EXPECT_EQ(pointers.Shown.back(), 5);

    // Piles 4 to 10 give the indexes 0 to 6, so 9 is out of range. The old hint goes along with
    // the pointers.
    Controller().AddSpecialHint(ColumnType::Tableau, 9, ColumnType::Tableau, -1);
    EXPECT_TRUE(pointers.Live.empty()) << "an index past the tableaux only clears";
    EXPECT_TRUE(Controller().Hints().empty());
}

TEST(NoMoreMovesText, FollowsTheStockAndThePassLimit) {
    struct Case {
        const char* name;
        int faceDown, faceUp;
        bool limit;
        std::optional<std::string> key;
        HintType type;
    };
    const Case cases[] = {
        {"empty stock and waste", 0, 0, false, "hint_no_moves", HintType::NoMoves},
        {"cards to turn", 2, 1, false, "hint_open_new_card", HintType::OpenCard},
        {"all face up, passes left", 0, 3, false, "hint_flip_stock", HintType::TurnWaste},
        {"all face up, pass limit reached", 0, 3, true, "hint_no_moves", HintType::NoMoves},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool limit = c.limit;
        RulesTestGame g(Testing::LoadRules("klondike.json"), {}, DrawMode::Draw1,
                        std::make_unique<SettablePasses>(limit));
        // All cards go in face down and faceUp of them are then tapped open one by one. The row 2,
        // 1 puts three cards and taps once, leaving two to turn, so the key asks for a new card.
        for (int i = 0; i < c.faceDown + c.faceUp; ++i) g.Put(Waste11, S, CardRank::R9, false);
        for (int i = 0; i < c.faceUp; ++i) g.FirstWaste()->OpenCards(*g.FirstWaste()->GetMove(nullptr));
        const auto [key, type] = NoMoreMovesProvider::GetHintKeyAndHintType(g);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(type, c.type);
    }
    RulesTestGame freecell(Testing::LoadRules("freecell.json"), {});
    EXPECT_EQ(NoMoreMovesProvider::GetHintKeyAndHintType(freecell).first, std::nullopt) << "no waste, no key";
}

}  // namespace
}  // namespace Harrowdeck::GameView
