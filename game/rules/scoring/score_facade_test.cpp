/*
 * Checks the scoring rules through the real engine: moves go to the controller, which reports to
 * the facade, and the tests read the points back from the game. Table wires one draw mode and
 * score type around a Klondike game dealt without cards, so each test places the few cards it
 * needs. The cases cover the clamp at 0, undo memory, free recycles, Vegas totals, multiplier
 * rounding and the end bonus. The last test drives the accumulator with a hand-run end of frame.
 */
#include "game/rules/scoring/score_facade.h"

#include <gtest/gtest.h>

#include <map>

#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core::Score {
namespace {

using ET = GameEventType;
using Testing::RulesTestGame;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts;

// A multiplier with a constant value. Stage kinds apply to every event and the others skip Undo,
// which lets a test tell the two groups apart.
class FixedMultiplier final : public IScoreMultiplier {
public:
    FixedMultiplier(float value, MultiplierKind kind) : _value(value), _kind(kind) {}
    [[nodiscard]] float CurrentMultiplier() const override { return _value; }
    [[nodiscard]] bool IsApplicableFor(GameEventType type) const override {
        return _kind == MultiplierKind::Stage || type != ET::Undo;
    }
    [[nodiscard]] MultiplierKind Kind() const override { return _kind; }

private:
    float _value;
    MultiplierKind _kind;
};

// The values every Table scores with. An event without a pair here, such as UndoRecycleWasteDraw1,
// gets 0 from GetValue.
ScoringConfigs Configs() {
    ScoringConfigs c;
    c.MaxDraw3FreeRecycleWasteCount = 3;
    c.ScoreValues = {{ET::StartGame, 0},
                     {ET::MoveFromTableauToFoundation, 10},
                     {ET::FlipTableauCard, 5},
                     {ET::MoveFromWasteToTableau, 5},
                     {ET::MoveFromTableauToTableau, 3},
                     {ET::UndoMoveFromTableauToTableau, -3},
                     {ET::RecycleWasteDraw1, -100},
                     {ET::RecycleWasteDraw3, -20},
                     {ET::Undo, -2},
                     {ET::ReduceAmount, -2},
                     {ET::AdditionScore, 7000},
                     {ET::UndoMoveFromTableauToFoundation, -10}};
    return c;
}

// A Klondike table with a real scoring set and move executor.
struct Table {
    explicit Table(DrawMode draw, ETypeScore score = ETypeScore::Standard, bool newLoop = false,
                   bool cumulative = false)
        : game(Testing::LoadRules("klondike.json"), {}, draw), configs(Configs()) {
        // Must be set before OnCurrentGameChanged below: the cumulative keeper loads its carried
        // total only into a game whose ScoreMode is Vegas.
        game.ScoreMode = score;
        if (draw == DrawMode::Draw3) {
            policy = std::make_unique<DrawThreeCardWastePenaltyProvider>(ints, configs);
        } else {
            policy = std::make_unique<DrawOneCardWastePenaltyProvider>(configs);
        }
        // Replaces the policy chosen by draw mode; it has to happen before the strategy and facade
        // take their reference to it.
        if (newLoop) policy = std::make_unique<AbNewLoopWastePenaltyProvider>();
        if (score == ETypeScore::Vegas && cumulative) {
            keeper = std::make_unique<VegasCumulativeScoreProvider>(session);
        } else if (score == ETypeScore::Vegas) {
            keeper = std::make_unique<VegasScoreProvider>(session);
        } else {
            keeper = std::make_unique<ScoreProvider>(session);
        }
        keeper->Init();
        keeper->OnCurrentGameChanged(&game);
        bonus = std::make_unique<GameAdditionalScoreProvider>(configs, duration);
        strategy = std::make_unique<ScoreCalculatingStrategy>(*policy, *bonus, configs);
        // The multiplier list is empty, so points in these tests are the configured ones unscaled.
        facade = std::make_unique<ScoreFacade>(*keeper, *strategy, *policy, std::vector<const IScoreMultiplier*>{},
                                               game, ScoreFacadeOptions{newLoop, cumulative});
        controller = std::make_unique<CoreGameController>(game, facade.get(), configs.ReduceTimerInSeconds);
    }
    // Builds the move from the pile that holds the card now. The card must be one that pile gives
    // a move for, as the result is dereferenced unchecked.
    Move To(Card* card, int target) {
        auto move = game.Pile(card->ParentId())->GetMove(card);
        move->Target = game.Pile(target);
        return *move;
    }
    // Each tap is a move of its own, so one call can leave several entries in the game's history;
    // tests that undo past a recycle loop over them.
    void Recycle() {
        // An all-face-up stock of one card turns back on the next tap.
        Waste& stock = *game.FirstWaste();
        // Only the first call adds the card. Later calls find it still in the stock and turn it
        // again.
        if (stock.CardsCount() == 0) game.Put(11, H, CardRank::R9, false);
        while (stock.OpenedCount() < stock.CardsCount()) controller->ApplyMove(*stock.GetMove(nullptr));
        controller->ApplyMove(*stock.GetMove(nullptr));
    }
    int Score() const { return game.Stats.Score; }

    // Members are destroyed in reverse order, so the controller, facade and keeper go before the
    // game, configs and stores they refer to. Keep the referenced objects first.
    RulesTestGame game;
    ScoringConfigs configs;
    MemoryValueStore ints;
    MemoryScoreSession session;
    GameDurationProvider duration{80.5f, 3599.0f};
    std::unique_ptr<IWastePenaltyScoreProvider> policy;
    std::unique_ptr<ScoreProvider> keeper;
    std::unique_ptr<GameAdditionalScoreProvider> bonus;
    std::unique_ptr<ScoreCalculatingStrategy> strategy;
    std::unique_ptr<ScoreFacade> facade;
    std::unique_ptr<CoreGameController> controller;
};

TEST(Scoring, StandardRecycleIsClampedAndItsUndoGivesThePointsBack) {
    Table t(DrawMode::Draw1);
    t.game.Stats.Score = 30;
    t.keeper->OnCurrentGameChanged(&t.game);  // the total follows the game's score
    t.Recycle();
    EXPECT_EQ(t.Score(), 0);
    // The clamped amount is remembered, not the configured -100; otherwise the undo would hand
    // back 100 for 30 taken.
    EXPECT_EQ(t.game.AppliedScores.back(), -30);
    EXPECT_EQ(static_cast<DrawOneCardWastePenaltyProvider&>(*t.policy).AppliedPenalty(), -30);
    Testing::UndoLast(*t.controller);
    EXPECT_EQ(t.Score(), 30 - 2) << "the 30 come back; the undo itself costs its configured 2";
}

TEST(Scoring, EachUndoTakesBackExactlyItsOwnPointsAlsoAfterARecycleAtZero) {
    Table t(DrawMode::Draw1);
    t.game.Put(5, H, CardRank::R9, false);
    Card* ace = t.game.Put(5, S, CardRank::A);
    t.controller->ApplyMove(t.To(ace, 0));  // +10 and +5 for the flip
    EXPECT_EQ(t.Score(), 15);
    // Sets the game's score alone; the session total stays at 15. The clamp reads the game's
    // score, so the recycle still finds 0.
    t.game.Stats.Score = 0;  // as after penalties
    t.Recycle();             // -100 clamped to 0, remembered as 0
    EXPECT_EQ(t.Score(), 0);
    // The 0 entry matters here: without it this undo would pop the 5 of the flip and leave every
    // later undo one entry off.
    Testing::UndoLast(*t.controller);  // the recycle: takes back its 0
    EXPECT_EQ(t.game.AppliedScores, (std::vector<int>{10, 5}));
    // High enough that the -2 of each undo and the final -15 are not cut by the clamp at 0.
    t.game.Stats.Score = 100;
    // Undo the stock taps, then the foundation move: -5 and -10 exactly, each undo -2.
    while (t.game.Moves.size() > 1) Testing::UndoLast(*t.controller);
    const int before = t.Score();
    Testing::UndoLast(*t.controller);
    EXPECT_EQ(t.Score(), before - 15 - 2);
    EXPECT_TRUE(t.game.AppliedScores.empty());
}

TEST(Scoring, DrawThreeFreeRecyclesAndTheirUndo) {
    Table t(DrawMode::Draw3);
    t.game.Stats.Score = 500;
    // The counts become 1, 2 and 3, all within the configured limit of 3; the next recycle makes
    // it 4 and costs 20.
    for (int i = 0; i < 3; ++i) t.Recycle();
    EXPECT_EQ(t.Score(), 500);
    t.Recycle();
    EXPECT_EQ(t.Score(), 480) << "the fourth recycle costs";
    EXPECT_EQ(t.ints.GetInt(DrawThreeCardWastePenaltyProvider::CountKey, 0), 4);
    Testing::UndoLast(*t.controller);
    // 480 plus the 20 taken back, less 2 for the undo.
    EXPECT_EQ(t.Score(), 500 - 2);
    EXPECT_EQ(static_cast<DrawThreeCardWastePenaltyProvider&>(*t.policy).Count(), 3);
    while (t.game.Moves.back().MoveType() != MoveType::TurnBack) Testing::UndoLast(*t.controller);
    // The last move is now the third recycle, which was free, so only the cost of the undo itself
    // remains.
    const int before = t.Score();
    Testing::UndoLast(*t.controller);
    EXPECT_EQ(t.Score(), before - 2) << "undoing a free recycle takes nothing back";
}

TEST(Scoring, TableauToTableauIsNotRememberedAndItsUndoScoresItsOwnValue) {
    Table t(DrawMode::Draw1);
    t.game.Put(4, S, CardRank::R8);
    Card* seven = t.game.Put(5, H, CardRank::R7);
    t.controller->ApplyMove(t.To(seven, 4));
    EXPECT_EQ(t.Score(), 3);
    // This event has its own configured undo value of -3, so a remembered 3 would be left over for
    // some later undo to pop.
    EXPECT_TRUE(t.game.AppliedScores.empty());
    t.game.Stats.Score = 50;
    Testing::UndoLast(*t.controller);
    EXPECT_EQ(t.Score(), 50 - 3 - 2);
}

TEST(Scoring, TutorialScoresNothingAndNewLoopFreesRecycles) {
    Table tutorial(DrawMode::Draw3);
    tutorial.game.GameMode = GameMode::Tutorial;
    EXPECT_EQ(tutorial.facade->OnGameEvent(ET::RecycleWaste), 0);
    // The count stays 0, so practice recycles do not use up free ones.
    EXPECT_EQ(static_cast<DrawThreeCardWastePenaltyProvider&>(*tutorial.policy).Count(), 0);
    Table newLoop(DrawMode::Draw1, ETypeScore::Standard, true);
    newLoop.game.Stats.Score = 40;
    EXPECT_EQ(newLoop.facade->OnGameEvent(ET::RecycleWaste), 0);
    // ReduceAmount is configured as -2, yet the new loop takes nothing for it either.
    EXPECT_EQ(newLoop.facade->OnGameEvent(ET::ReduceAmount), 0);
    EXPECT_EQ(newLoop.Score(), 40);
}

TEST(Scoring, VegasGoesNegativeAndCumulativeVegasCarriesTheTotal) {
    Table vegas(DrawMode::Draw1, ETypeScore::Vegas);
    vegas.game.Stats.Score = 30;
    vegas.Recycle();
    EXPECT_EQ(vegas.Score(), -70);
    vegas.facade->OnGameEvent(ET::StartGame);
    EXPECT_EQ(vegas.Score(), 0) << "a new deal starts from 0";

    Table carried(DrawMode::Draw1, ETypeScore::Vegas, false, true);
    // Set before the game is handed over, because LoadScore copies this total into the game's
    // score.
    carried.session.SetVegasTotalScore(250);
    carried.keeper->OnCurrentGameChanged(&carried.game);
    EXPECT_EQ(carried.Score(), 250);
    carried.facade->OnGameEvent(ET::StartGame);
    EXPECT_EQ(carried.Score(), 250);
}

TEST(Scoring, MultiplierRoundingAndTheEndBonus) {
    // 1.25 is exact in binary and its tie goes up to 1.3, while 1.15f is stored just below 1.15
    // and so drops to 1.1.
    EXPECT_FLOAT_EQ(ScoreFacade::RoundMultiplier(1.25f), 1.3f);
    EXPECT_FLOAT_EQ(ScoreFacade::RoundMultiplier(1.15f), 1.1f);
    struct Case {
        int base;
        float m;
        int points;
    };
    // Ties go to the even number: 10.5 gives 10, 13.5 gives 14 and -2.5 gives -2.
    for (const Case& c : {Case{7, 1.5f, 10}, Case{9, 1.5f, 14}, Case{-5, 0.5f, -2}, Case{10, 1.0f, 10}}) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(ScoreFacade::ApplyMultiplier(c.base, c.m), c.points);
    }
    Table t(DrawMode::Draw1);
    // 7000 / 80.5 is about 86.96, and the fraction is cut off rather than rounded.
    EXPECT_EQ(t.controller->OnGameWin(), 86) << "7000 over 80.5 s";
    GameDurationProvider zero(0.0f, 3599.0f);
    // A game of zero length earns no bonus instead of dividing by zero.
    EXPECT_EQ(GameAdditionalScoreProvider(t.configs, zero).GetAdditionalScore(), 0);

    FixedMultiplier stage(2.0f, MultiplierKind::Stage), time(1.5f, MultiplierKind::Time),
        moves(0.5f, MultiplierKind::Moves);
    t.game.GameMode = GameMode::HighScore;
    ScoreFacade high(*t.keeper, *t.strategy, *t.policy, {&stage, &time, &moves}, t.game, {});
    EXPECT_FLOAT_EQ(high.GetMultiplierForEvent(ET::MoveFromTableauToFoundation), 4.0f) << "stage x (time + moves)";
    // Time and moves do not apply to Undo, so the stage value of 2 stands alone instead of being
    // multiplied by an empty sum of 0.
    EXPECT_FLOAT_EQ(high.GetMultiplierForEvent(ET::Undo), 2.0f);
    EXPECT_FLOAT_EQ(high.CurrentScoreTotalMultiplier(), 1.5f);
}

}  // namespace
}  // namespace Harrowdeck::Core::Score

#include "game/rules/scoring/score_accumulator.h"

namespace Harrowdeck::Core::Score {
namespace {

// The queue stands in for the end of the frame, so the test decides when the step runs. The totals
// go 10, 6, 26; one step is queued for all three and it reports 6.
TEST(ScoreAccumulator, OneNotificationPerFrameWithTheLowestTotal) {
    std::vector<std::function<void()>> endOfFrame;
    MemoryScoreSession session;
    ScoreProvider keeper(session);
    GameBase game;
    ScoreAccumulator accumulator([&](std::function<void()> step) { endOfFrame.push_back(std::move(step)); });
    // Done before Init, so the total of 0 that loading announces is not among the accumulator's
    // values.
    keeper.OnCurrentGameChanged(&game);
    accumulator.Init(keeper);
    std::vector<int> reported;
    const auto onAccumulatedScoreChanged =
        accumulator.AccumulatedScoreChanged.Subscribe([&](int v) { reported.push_back(v); });
    keeper.ChangeScore(10, true);
    keeper.ChangeScore(-4, true);
    keeper.ChangeScore(20, false);
    ASSERT_EQ(endOfFrame.size(), 1u);
    endOfFrame[0]();
    EXPECT_EQ(reported, (std::vector<int>{6}));
}

}  // namespace
}  // namespace Harrowdeck::Core::Score
