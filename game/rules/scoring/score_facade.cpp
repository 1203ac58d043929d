/*
 * Game events enter at OnGameEvent, which updates the waste policy, asks the strategy for a base
 * value, scales it and passes the result to the keeper. Facade and strategy need to share one
 * policy object, since the facade updates it and the strategy then reads the penalty from it. Undo
 * events skip the multipliers and let the keeper reverse its own entry. The collaborators are held
 * by reference or raw pointer and have to outlive the facade.
 */
#include "game/rules/scoring/score_facade.h"

#include <cfenv>
#include <cmath>

#include "game/rules/model/cards_column.h"

namespace Harrowdeck::Core::Score {

int GameAdditionalScoreProvider::GetAdditionalScore() const {
    const float duration = _duration.Duration();
    if (_value == 0 || duration == 0.0f) return 0;
    // The cast drops the fraction: a value of 1000 over 300 seconds gives 3.
    return static_cast<int>(static_cast<float>(_value) / duration);
}

int ScoreCalculatingStrategy::GetScore(GameEventType type) {
    switch (type) {
        case GameEventType::AdditionScore:
            return _bonus.GetAdditionalScore();
        case GameEventType::RecycleWaste:
            return _policy.GetPenalty();
        case GameEventType::UndoRecycleWaste:
            return _policy.GetUndoPenalty();
        default:
            return _configs.GetValue(type);
    }
}

ScoreFacade::ScoreFacade(IScoreProvider& keeper, IScoreCalculatingStrategy& strategy,
                         IWastePenaltyScoreProvider& policy, std::vector<const IScoreMultiplier*> multipliers,
                         const GameBase& game, ScoreFacadeOptions options)
    : _keeper(keeper),
      _strategy(strategy),
      _policy(policy),
      _multipliers(std::move(multipliers)),
      _game(game),
      _options(options) {
    // When two multipliers share a kind, the later one takes the slot. Those of kind Other get no
    // slot, so high-score games leave them out of the event multiplier.
    for (const IScoreMultiplier* m : _multipliers) {
        switch (m->Kind()) {
            case MultiplierKind::Stage:
                _stage = m;
                break;
            case MultiplierKind::Time:
                _time = m;
                break;
            case MultiplierKind::Moves:
                _moves = m;
                break;
            case MultiplierKind::Draw3:
                _draw3 = m;
                break;
            default:
                break;
        }
    }
}

float ScoreFacade::RoundMultiplier(float product) {
    // Widening first keeps the multiplication by ten from rounding in float. 1.15f is stored
    // slightly below 1.15, so it gives 1.1; in float the product would become exactly 11.5 and end
    // as 1.2.
    const double wide = static_cast<double>(product);
    return static_cast<float>(std::round(wide * 10.0) / 10.0);
}

int ScoreFacade::ApplyMultiplier(int base, float multiplier) {
    const float points = static_cast<float>(base) * multiplier;
    const int previous = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is set here and put back
    // afterwards. 5 x 0.5 = 2.5 gives 2, while 5 x 1.5 = 7.5 gives 8.
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(points);
    std::fesetround(previous);
    return static_cast<int>(rounded);
}

float ScoreFacade::CurrentScoreTotalMultiplier() const {
    if (_multipliers.empty()) return 1.0f;
    float product = 1.0f;
    // Applicability is not asked here, so this can differ from the multiplier an actual event
    // gets.
    for (const IScoreMultiplier* m : _multipliers) product *= m->CurrentMultiplier();
    return RoundMultiplier(product);
}

float ScoreFacade::GetMultiplierForEvent(GameEventType type) const {
    float product = 1.0f;
    if (_game.GameMode == GameMode::HighScore) {
        product = Value(_stage);
        if (_draw3 != nullptr && _draw3->IsApplicableFor(type)) product *= _draw3->CurrentMultiplier();
        const bool time = _time != nullptr && _time->IsApplicableFor(type);
        const bool moves = _moves != nullptr && _moves->IsApplicableFor(type);
        if (time && moves) {
            // Time and moves are added when both apply: stage 2, time 1.5 and moves 1.2 give 2 x
            // 2.7 = 5.4, not the 3.6 of a plain product.
            product *= _time->CurrentMultiplier() + _moves->CurrentMultiplier();
        } else if (time) {
            product *= _time->CurrentMultiplier();
        } else if (moves) {
            product *= _moves->CurrentMultiplier();
        }
    } else {
        for (const IScoreMultiplier* m : _multipliers) {
            if (m->IsApplicableFor(type)) product *= m->CurrentMultiplier();
        }
    }
    return RoundMultiplier(product);
}

int ScoreFacade::OnGameEvent(GameEventType type) {
    // Tutorial events return before the policy or the keeper is touched.
    if (_game.GameMode == GameMode::Tutorial) return 0;
    if (type == GameEventType::StartGame) {
        _policy.Reset();
        if (!_options.VegasCumulativeEnabled) {
            if (auto* vegas = dynamic_cast<VegasScoreProvider*>(&_keeper)) vegas->Reset();
        }
    }
    // With the new loop recycling is free; its undo then takes nothing back either,
    // so the undo memory stays paired.
    if (_options.AbNewloopOn && (type == GameEventType::RecycleWaste || type == GameEventType::ReduceAmount ||
                                 type == GameEventType::UndoRecycleWaste)) {
        return 0;
    }
    // The policy has to hear of the recycle or its undo before GetScore below asks it for the
    // penalty.
    if (type == GameEventType::RecycleWaste) _policy.RecycleWaste();
    if (type == GameEventType::UndoRecycleWaste) _policy.UndoRecycleWaste();

    const int base = _strategy.GetScore(type);
    // A reversal always takes back the entry its own event remembered, whatever
    // the configured value of the reversal, so each undo gives back exactly the
    // points of the move being undone.
    if (GameEventTypeExtensions::IsUndoMove(type)) return _keeper.UndoMove();

    int points = 0;
    if (base != 0) {
        points = ApplyMultiplier(base, GetMultiplierForEvent(type));
        if (type == GameEventType::UnlockTableauCard && _game.Services.Table != nullptr) {
            const Move* drag = _game.Services.Table->DragMove();
            // The stack length multiplies points that are already rounded: base 5 at 1.5 gives 8,
            // and a stack of 3 then gives 24, not 22.
            if (drag != nullptr && drag->Source() != nullptr) points *= drag->Source()->GetStackLength();
        }
    }
    if (type == GameEventType::RecycleWaste) {
        // The total is read before ChangeScore alters it. With a total of 30 and points of -100
        // the policy records -30; with a total of 150 it records -100.
        const int total = _keeper.TotalScore();
        _policy.SetPenaltyApplied(points < -total ? -total : points);
    }
    // Events worth zero points are passed on too, along with the flag that tells whether a player
    // move caused them.
    _keeper.ChangeScore(points, GameEventTypeExtensions::IsPlayerMove(type));
    return points;
}

}  // namespace Harrowdeck::Core::Score
