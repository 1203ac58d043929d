#pragma once
// Score keepers: they change the game's score and the running total and keep
// the undo memory of points (the game's AppliedScores).

#include "game/rules/model/game_base.h"
#include "game/rules/scoring/scoring_configs.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Core::Score {

class IScoreProvider {
public:
    virtual ~IScoreProvider() = default;
    virtual void Init() = 0;
    Quillfern::Core::Event<int> OnTotalScoreChanged;
    [[nodiscard]] virtual int TotalScore() const = 0;
    // Applies d; an undoable change is remembered (also when it is 0) so that
    // every reversal takes back exactly the entry its own event left.
    virtual void ChangeScore(int d, bool undoable) = 0;
    // Takes back the last remembered points (0 when none) and returns them.
    virtual int UndoMove() = 0;
};

// Standard scoring: the game score never drops below 0.
class ScoreProvider : public IScoreProvider {
public:
    explicit ScoreProvider(IScoreSession& session) : _session(session) {}

    void Init() override;
    // The games manager's current game changed (also called once by the scene for the game in play).
    void OnCurrentGameChanged(GameBase* game);
    [[nodiscard]] int TotalScore() const override { return _session.TotalScore(); }
    virtual void SetTotalScore(int value);
    void ChangeScore(int d, bool undoable) override;
    int UndoMove() override;
    virtual void Reset();
    virtual void LoadScore();
    [[nodiscard]] GameBase* Game() const { return _game; }

protected:
    virtual void InitInternal() {}
    virtual void OnGameStateChanged(GameState) {}
    void Apply(int d, bool undoable);
    void InvokeOnTotalScoreChanged() { OnTotalScoreChanged.Raise(TotalScore()); }
    void InvokeOnTotalScoreChanged(int total) {
        SetTotalScore(total);
        OnTotalScoreChanged.Raise(TotalScore());
    }

    IScoreSession& _session;
    GameBase* _game = nullptr;
    bool _initialized = false;
    Quillfern::Core::Subscription _stateToken;
};

// Vegas: no clamp, the score may go negative.
class VegasScoreProvider : public ScoreProvider {
public:
    using ScoreProvider::ScoreProvider;
    void ChangeScore(int d, bool undoable) override;
    void Reset() override;
};

// Vegas carried from game to game in the session's VegasTotalScore.
class VegasCumulativeScoreProvider final : public VegasScoreProvider {
public:
    using VegasScoreProvider::VegasScoreProvider;
    [[nodiscard]] int TotalScore() const override { return _session.VegasTotalScore(); }
    void SetTotalScore(int value) override;
    void LoadScore() override;
    void ChangeScore(int d, bool undoable) override;
};

}  // namespace Harrowdeck::Core::Score
