#pragma once
// Turns game events into points: looks the event up, applies the recycle
// policy and the multipliers, and hands the points to the keeper.

#include <algorithm>
#include <memory>
#include <vector>

#include "game/rules/model/game_base.h"
#include "game/rules/scoring/ab_newloop_on.h"
#include "game/rules/scoring/score_facade_interface.h"
#include "game/rules/scoring/score_provider.h"
#include "game/rules/scoring/waste_penalty_provider.h"

namespace Harrowdeck::Core::Score {

class IGameDurationProvider {
public:
    virtual ~IGameDurationProvider() = default;
    [[nodiscard]] virtual float Duration() const = 0;
};

// Elapsed play time, capped; ticked by the game's once-a-second update service.
class GameDurationProvider final : public IGameDurationProvider {
public:
    GameDurationProvider(float startTime, float maxTime) : _duration(startTime), _maxTime(maxTime) {}
    [[nodiscard]] float Duration() const override { return _duration; }
    void Tick(float deltaTime) {
        if (!_paused) _duration = std::min(_duration + deltaTime, _maxTime);
    }
    void SetPauseState(bool paused) { _paused = paused; }

private:
    float _duration;
    float _maxTime;
    bool _paused = false;
};

// End-of-game bonus: the configured value over the duration in seconds.
class GameAdditionalScoreProvider {
public:
    GameAdditionalScoreProvider(const ScoringConfigs& configs, const IGameDurationProvider& duration)
        : _value(configs.GetValue(GameEventType::AdditionScore)), _duration(duration) {}
    [[nodiscard]] int GetAdditionalScore() const;

private:
    int _value;
    const IGameDurationProvider& _duration;
};

class IScoreCalculatingStrategy {
public:
    virtual ~IScoreCalculatingStrategy() = default;
    virtual int GetScore(GameEventType type) = 0;
};

class ScoreCalculatingStrategy final : public IScoreCalculatingStrategy {
public:
    ScoreCalculatingStrategy(IWastePenaltyScoreProvider& policy, const GameAdditionalScoreProvider& bonus,
                             const ScoringConfigs& configs)
        : _policy(policy), _bonus(bonus), _configs(configs) {}
    int GetScore(GameEventType type) override;

private:
    IWastePenaltyScoreProvider& _policy;
    const GameAdditionalScoreProvider& _bonus;
    const ScoringConfigs& _configs;
};

enum class MultiplierKind { Stage, Time, Moves, Draw3, Other };

class IScoreMultiplier {
public:
    virtual ~IScoreMultiplier() = default;
    [[nodiscard]] virtual float CurrentMultiplier() const = 0;
    [[nodiscard]] virtual bool IsApplicableFor(GameEventType type) const = 0;
    [[nodiscard]] virtual MultiplierKind Kind() const = 0;
};

// What the facade needs to know of the player and the table.
struct ScoreFacadeOptions {
    bool AbNewloopOn = false;             // the new-loop A/B group is on
    bool VegasCumulativeEnabled = false;  // the player's cumulative-Vegas switch
};

class ScoreFacade final : public IScoreFacade, public IAbNewloopOn {
public:
    ScoreFacade(IScoreProvider& keeper, IScoreCalculatingStrategy& strategy, IWastePenaltyScoreProvider& policy,
                std::vector<const IScoreMultiplier*> multipliers, const GameBase& game, ScoreFacadeOptions options);

    int OnGameEvent(GameEventType type) override;
    [[nodiscard]] IScoreProvider* ScoreKeeper() const override { return &_keeper; }
    [[nodiscard]] bool AbNewloopOn() const override { return _options.AbNewloopOn; }
    [[nodiscard]] float CurrentScoreTotalMultiplier() const;
    // Only in high-score games; 1 where the multiplier does not exist.
    [[nodiscard]] float CurrentStageMultiplier() const { return Value(_stage); }
    [[nodiscard]] float CurrentTimeMultiplier() const { return Value(_time); }
    [[nodiscard]] float CurrentMovesMultiplier() const { return Value(_moves); }
    [[nodiscard]] float GetMultiplierForEvent(GameEventType type) const;

    // Single-precision product to one decimal, halves away from zero.
    static float RoundMultiplier(float product);
    // base x multiplier in single precision, halves to the even neighbour.
    static int ApplyMultiplier(int base, float multiplier);

private:
    static float Value(const IScoreMultiplier* m) { return m != nullptr ? m->CurrentMultiplier() : 1.0f; }

    IScoreProvider& _keeper;
    IScoreCalculatingStrategy& _strategy;
    IWastePenaltyScoreProvider& _policy;
    std::vector<const IScoreMultiplier*> _multipliers;
    const GameBase& _game;
    ScoreFacadeOptions _options;
    const IScoreMultiplier* _stage = nullptr;
    const IScoreMultiplier* _time = nullptr;
    const IScoreMultiplier* _moves = nullptr;
    const IScoreMultiplier* _draw3 = nullptr;
};

}  // namespace Harrowdeck::Core::Score
