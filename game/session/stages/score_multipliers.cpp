/*
 * Builds the score factors from config values held as whole tenths, apart from the stage factor,
 * which ConfigsHolder supplies. Stage, draw and suits factors are fixed at construction. A falling
 * factor settles its limits and starting value in the constructor; Bind then connects it to a
 * counter, whose values pass through OnCount to Apply, until Dispose ends the subscription.
 */
#include "game/session/stages/score_multipliers.h"

#include <cmath>
#include <string>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/configs_holder.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Session {
namespace {

bool Positive(std::int32_t v) {
    return v > 0;
}
bool NotNegative(std::int32_t v) {
    return v >= 0;
}

}  // namespace

StageScoreMultiplier::StageScoreMultiplier(const ConfigsHolder& configs, std::int32_t currentStage)
    : _value(configs.GetScoreCoefficientForStage(currentStage)) {}

Draw3ScoreMultiplier::Draw3ScoreMultiplier(ConfigWrapper& config)
    : _tenths(config.GetValue("draw3_mult", DEFAULT_DRAW3_MULTIPLIER, Positive, "draw3Multiplier <= 0")) {}

SuitsScoreMultiplier::SuitsScoreMultiplier(ConfigWrapper& config, SuitsMode suitsMode) {
    // All three keys are read whatever the mode, so the check on each value runs even for the two
    // that are not used.
    const std::int32_t suit1 = config.GetValue("suit1_mult", 10, Positive, "suit1 multiplier <= 0");
    const std::int32_t suit2 = config.GetValue("suit2_mult", 15, Positive, "suit2 multiplier <= 0");
    const std::int32_t suit4 = config.GetValue("suit4_mult", 60, Positive, "suit4 multiplier <= 0");
    switch (suitsMode) {
        case SuitsMode::Suits2:
            _tenths = suit2;
            break;
        case SuitsMode::Suits4:
            _tenths = suit4;
            break;
        default:
            _tenths = suit1;
            break;
    }
}

FallingScoreMultiplier::FallingScoreMultiplier(ConfigWrapper& config, const HighScoreProvider& highScore,
                                               const Keys& keys) {
    // Decided once here: a record set or a flag changed later does not affect this object.
    _hasHighscore = highScore.Record().GetHighScoreForPeriod(HighScorePeriod::AllTime) >= 1 &&
                    !highScore.HideVariables2Multipliers();
    std::int32_t maxValue = 0;
    std::int32_t minValue = 0;
    std::int32_t subtract = 0;
    const auto readMax = [&] { maxValue = config.GetValue(keys.Max, MAX_COEF_DEFAULT, Positive, "maxCoef <= 0"); };
    const auto readMin = [&] { minValue = config.GetValue(keys.Min, MIN_COEF_DEFAULT, Positive, "minCoef <= 0"); };
    const auto readSubtract = [&] {
        subtract = config.GetValue(keys.Subtract, SUBTRACT_VALUE_DEFAULT, Positive, "subtractValue <= 0");
    };
    // The order affects only the sequence of GetValue calls, not the resulting values.
    if (keys.ReadMinFirst) {
        readMin();
        readSubtract();
        readMax();
    } else {
        readMax();
        readMin();
        readSubtract();
    }
    const auto report = [&](const char* otherKey, std::int32_t other) {
        if (config.EventManager() == nullptr) return;
        config.EventManager()->SendGameHandledException(
            "config", Events::ExceptionReason::invalid_value, keys.Max,
            std::string(keys.Max) + "=" + std::to_string(maxValue) + " < " + otherKey + "=" + std::to_string(other));
    };
    _maxTenths = maxValue;
    _minTenths = minValue;
    _subtractTenths = subtract;
    // A maximum of 10 with a minimum of 20 is reported and replaced by the default pair, 30 and
    // 15.
    if (maxValue < minValue) {
        report(keys.Min, minValue);
        _maxTenths = MAX_COEF_DEFAULT;
        _minTenths = MIN_COEF_DEFAULT;
    }
    // Compares the configured values even when the check above replaced them.
    if (maxValue < subtract) {
        // With maximum 10, minimum 20 and subtract 12 both checks fail, giving two reports and
        // three defaults. If only this one fails, the configured minimum stays.
        report(keys.Subtract, subtract);
        _maxTenths = MAX_COEF_DEFAULT;
        _subtractTenths = SUBTRACT_VALUE_DEFAULT;
    }
    _safeCount = config.GetValue(keys.Safe, keys.SafeDefault, NotNegative, keys.SafeError);
    _subtractInterval = config.GetValue(keys.Interval, keys.IntervalDefault, Positive, "subtractInterval <= 0");
    _currentTenths = _hasHighscore ? _maxTenths : Variables2NoHighscoreTenths;
}

void FallingScoreMultiplier::Apply(std::int32_t count, bool stopAtMinimum) {
    // With the flag set, as for moves, a value that has reached the minimum stays there even if
    // the count drops later. Time passes false and is worked out again from each count.
    if (stopAtMinimum && _currentTenths == _minTenths) return;
    // Returns without touching the value, so a count within the safe range keeps the one already
    // held.
    if (count <= _safeCount || !_hasHighscore) return;
    // Dividing as float lets ceil count a started interval as a full step. With the time defaults
    // (safe 80, interval 12), 81 to 92 seconds are one step, 30 - 1 = 29 or 2.9, and 93 seconds
    // are two, 2.8. The minimum of 1.5 is reached at 249 seconds.
    const float quotient = static_cast<float>(count - _safeCount) / static_cast<float>(_subtractInterval);
    const auto steps = static_cast<std::int64_t>(std::ceil(quotient));
    // The product of two 32-bit values needs 64 bits; the comparison with the minimum comes before
    // narrowing back.
    const std::int64_t value = static_cast<std::int64_t>(_maxTenths) - steps * _subtractTenths;
    _currentTenths = value < _minTenths ? _minTenths : static_cast<std::int32_t>(value);
}

// Any earlier subscription is dropped first, so rebinding leaves one source. The handler captures
// this, so it must not outlive the object; the destructor's Dispose sees to that. The closing
// OnCount applies a count reached before binding, as no event will repeat it.
void FallingScoreMultiplier::Bind(Quillfern::Core::Event<std::int32_t>& source, std::int32_t currentValue) {
    Dispose();
    _token = source.Subscribe([this](std::int32_t value) { OnCount(value); });
    OnCount(currentValue);
}

void FallingScoreMultiplier::Dispose() {
    _token.Reset();
}

// Keys is filled by position: two swapped strings would still compile but read the wrong config
// value.
TimeScoreMultiplier::TimeScoreMultiplier(ConfigWrapper& config, const HighScoreProvider& highScore)
    : FallingScoreMultiplier(config, highScore,
                             Keys{"time_max_coef", "time_min_coef", "time_subtract_value", "time_max_coef_safe_time",
                                  "time_subtract_interval", "timeWithMaxCoef < 0", TIME_WITH_MAX_COEF_DEFAULT,
                                  SUBTRACT_INTERVAL_DEFAULT, true}) {}

// With the defaults, moves 81 to 84 give 2.9, move 85 gives 2.8, and the minimum of 1.5 comes at
// move 137.
MovesScoreMultiplier::MovesScoreMultiplier(ConfigWrapper& config, const HighScoreProvider& highScore)
    : FallingScoreMultiplier(config, highScore,
                             Keys{"moves_max_coef", "moves_min_coef", "moves_subtract_value",
                                  "moves_max_coef_safe_count", "moves_subtract_interval", "movesWithMaxCoef < 0",
                                  MOVES_WITH_MAX_COEF_DEFAULT, SUBTRACT_INTERVAL_DEFAULT, false}) {}

}  // namespace Harrowdeck::Session
