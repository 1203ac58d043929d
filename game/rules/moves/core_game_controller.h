#pragma once
// The rules engine's face towards the card table of one game: whether a card
// may be taken and a move may land, tap targets, the automatic full-run move,
// applying and undoing moves, the auto-solve offer, the joker booster, the
// game events of start, hint and win, and the game clock.

#include <memory>
#include <optional>

#include "game/rules/model/game_base.h"
#include "game/rules/moves/move_executor.h"
#include "game/rules/scoring/score_facade_interface.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Core {

class ISecondsCounter {
public:
    virtual ~ISecondsCounter() = default;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
};

class IAutoSolveProvider {
public:
    virtual ~IAutoSolveProvider() = default;
    [[nodiscard]] virtual bool IsAutoSolveRunning() const = 0;
    virtual void OnAutoSolveStart() = 0;
};

// The current game's auto-solve flag.
class AutoSolveProvider final : public IAutoSolveProvider {
public:
    explicit AutoSolveProvider(GameBase& game) : _game(game) {}
    [[nodiscard]] bool IsAutoSolveRunning() const override { return _game.IsAutoSolveStarted; }
    void OnAutoSolveStart() override { _game.IsAutoSolveStarted = true; }

private:
    GameBase& _game;
};

class CoreGameController : public ISecondsCounter {
public:
    static constexpr float FullProgress = 1.0f;

    // `scoreFacade` may be null (every event then scores 0).
    CoreGameController(GameBase& game, Score::IScoreFacade* scoreFacade, float reduceTimerInSeconds);
    ~CoreGameController() override;
    CoreGameController(const CoreGameController&) = delete;
    CoreGameController& operator=(const CoreGameController&) = delete;

    Quillfern::Core::Event<int> OnSecondsChanged;
    Quillfern::Core::Event<bool> OnAutoSolveStateChanged;

    GameBase& Game;

    // Sets the reduce timer for a game continued at its saved seconds.
    virtual void Init();
    [[nodiscard]] virtual bool CanTakeCard(const Card* card) const;
    // Whether the move may land on `target`: the target's rules, and for a run onto a
    // tableau the run limit of the free space left (see MovableRun).
    [[nodiscard]] virtual bool CanMove(const Move* move, const ICardsColumn* target) const;
    // Whether the move would only carry a whole pile onto an empty pile of the same kind
    // (a lone king's run from one tableau to another, an ace from one foundation to another):
    // the table looks the same afterwards.
    [[nodiscard]] static bool ChangesNothing(const Move& move, const ICardsColumn& target);
    // The pile a tapped card goes to, or null: the first pile that takes the move and where
    // it changes the table (a tap on a lone king with only empty tableaux free finds none).
    [[nodiscard]] ICardsColumn* FindTarget(const Move& move) const;
    // The automatic move of a complete run after `lastMove` (a move onto a tableau, or a
    // deal from the stock), or nothing. A deal can complete several runs: ask again with
    // the same move after applying each one until nothing is left.
    virtual std::optional<Move> GetAutoMove(const Move& lastMove);
    virtual void ApplyMove(Move& move);
    void ApplyMove(Move&& move) { ApplyMove(static_cast<Move&>(move)); }
    std::optional<Move> GetUndoMove() { return _moveExecutor->GetUndoMove(); }
    Core::MoveExecutor& MoveExecutor() { return *_moveExecutor; }

    int InvokeGameEvent(GameEventType type);
    // Where the game's events are scored; null when nothing keeps the score.
    [[nodiscard]] Score::IScoreFacade* ScoreFacade() const { return _scoreFacade; }
    int ApplyBasePoints() { return InvokeGameEvent(GameEventType::StartGame); }
    int ApplyHintPoints() { return InvokeGameEvent(GameEventType::Hint); }
    int OnGameWin() { return InvokeGameEvent(GameEventType::AdditionScore); }

    // Every tableau card face up and, in draw three, the first stock empty. With
    // `store`, raises OnAutoSolveStateChanged on a change and stores the value.
    bool CheckAutoSolve(bool store);
    // Puts a joker of a random suit on the shortest tableau and clears the history.
    Joker* CreateJoker();

    // Spider forms, kept for rule sets that want them.
    [[nodiscard]] bool CheckAutoSolveSpider() const;
    [[nodiscard]] ICardsColumn* FindTargetSpider(const Move& move) const;

    void Tick(float seconds);
    void AddTime(float seconds);
    void SetPauseState(bool paused) { _tickPaused = paused; }
    void Start() override { SetPauseState(false); }
    void Pause() override { SetPauseState(true); }
    void UnPause() override { SetPauseState(false); }
    virtual void Dispose();

protected:
    Score::IScoreFacade* _scoreFacade;
    float _reduceTimerInSeconds;
    std::unique_ptr<Core::MoveExecutor> _moveExecutor;
    float _currentReduceScoreTimer;
    float _timeRemainder = 0.0f;
    bool _tickPaused = false;
    bool _firstTicked = false;
};

// The tutorial variant: locked piles of the current step refuse play, and each
// applied move advances the script.
class TutorialCoreGameController : public CoreGameController {
public:
    TutorialCoreGameController(GameBase& game, Score::IScoreFacade* scoreFacade, float reduceTimerInSeconds,
                               ITutorialController& tutorial)
        : CoreGameController(game, scoreFacade, reduceTimerInSeconds), _tutorialController(tutorial) {}

    void Init() override {}
    [[nodiscard]] bool CanTakeCard(const Card* card) const override;
    [[nodiscard]] bool CanMove(const Move* move, const ICardsColumn* target) const override;
    std::optional<Move> GetAutoMove(const Move& lastMove) override;
    void ApplyMove(Move& move) override;
    using CoreGameController::ApplyMove;

protected:
    ITutorialController& _tutorialController;
};

// The Spider tutorial's variant: as the Klondike one, but a full run completed
// by the last move goes home unless the tutorial locks the pile it landed on.
class SpiderTutorialCoreGameController final : public TutorialCoreGameController {
public:
    using TutorialCoreGameController::TutorialCoreGameController;
    std::optional<Move> GetAutoMove(const Move& lastMove) override;
};

}  // namespace Harrowdeck::Core
