#pragma once
// The factors by which a high-score game multiplies the points of each
// scored game event: the stage multiplier, and time and moves multipliers
// that fall as the deal takes more seconds and moves; a fixed Draw3
// multiplier where the new-loop group plays Draw3. Tuning values come from
// remote config in tenths and are kept as exact tenths; CurrentMultiplier
// converts them to float.

#include <cstdint>
#include <string>

#include "game/rules/scoring/score_facade.h"
#include "game/session/ports/player_profile.h"
#include "game/session/ports/rules_types.h"
#include "game/session/stages/config_wrapper.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Session {

class ConfigsHolder;
class HighScoreProvider;

using Core::Score::MultiplierKind;

// A multiplier of the score facade, made with the game scene: Init once the
// game's controllers exist, Dispose with the scene. Every member but the
// stage multiplier leaves the points of an undo alone.
class IScoreMultiplier : public Core::Score::IScoreMultiplier {
public:
    virtual void Init() {}
    [[nodiscard]] bool IsApplicableFor(Core::GameEventType type) const override {
        return type != Core::GameEventType::Undo;
    }
    virtual void Dispose() {}
};

// The score coefficient of the run's stage at construction; applies to
// every event, undo included.
class StageScoreMultiplier final : public IScoreMultiplier {
public:
    StageScoreMultiplier(const ConfigsHolder& configs, std::int32_t currentStage);
    [[nodiscard]] float CurrentMultiplier() const override { return static_cast<float>(_value); }
    [[nodiscard]] bool IsApplicableFor(Core::GameEventType) const override { return true; }
    [[nodiscard]] MultiplierKind Kind() const override { return MultiplierKind::Stage; }
    [[nodiscard]] std::int32_t Value() const { return _value; }

private:
    std::int32_t _value;
};

class Draw3ScoreMultiplier final : public IScoreMultiplier {
public:
    static constexpr std::int32_t DEFAULT_DRAW3_MULTIPLIER = 15;
    explicit Draw3ScoreMultiplier(ConfigWrapper& config);
    [[nodiscard]] float CurrentMultiplier() const override { return static_cast<float>(_tenths) / 10.0f; }
    [[nodiscard]] MultiplierKind Kind() const override { return MultiplierKind::Draw3; }
    [[nodiscard]] std::int32_t Tenths() const { return _tenths; }

private:
    std::int32_t _tenths;
};

// Spider suits modes; no scene makes one yet.
class SuitsScoreMultiplier final : public IScoreMultiplier {
public:
    SuitsScoreMultiplier(ConfigWrapper& config, SuitsMode suitsMode);
    [[nodiscard]] float CurrentMultiplier() const override { return static_cast<float>(_tenths) / 10.0f; }
    [[nodiscard]] MultiplierKind Kind() const override { return MultiplierKind::Other; }

private:
    std::int32_t _tenths;
};

// Shared by the time and moves multipliers: a maximum held for a safe count
// of seconds or moves, then one subtract value lower per interval, down to
// the minimum. Without an all-time record, or while the run hides them, the
// value is held at 0.5.
class FallingScoreMultiplier : public IScoreMultiplier {
public:
    static constexpr std::int32_t MAX_COEF_DEFAULT = 30;
    static constexpr std::int32_t MIN_COEF_DEFAULT = 15;
    static constexpr std::int32_t SUBTRACT_VALUE_DEFAULT = 1;
    static constexpr std::int32_t Variables2NoHighscoreTenths = 5;
    ~FallingScoreMultiplier() override { Dispose(); }

    [[nodiscard]] float CurrentMultiplier() const override { return static_cast<float>(_currentTenths) / 10.0f; }
    [[nodiscard]] std::int32_t CurrentTenths() const { return _currentTenths; }
    [[nodiscard]] bool HasHighscore() const { return _hasHighscore; }
    // Subscribes to the counter's event and applies its current value.
    void Bind(Quillfern::Core::Event<std::int32_t>& source, std::int32_t currentValue);
    void Dispose() override;

protected:
    struct Keys {
        const char* Max;
        const char* Min;
        const char* Subtract;
        const char* Safe;
        const char* Interval;
        const char* SafeError;
        std::int32_t SafeDefault;
        std::int32_t IntervalDefault;
        bool ReadMinFirst;  // the time multiplier reads min, subtract, max
    };
    FallingScoreMultiplier(ConfigWrapper& config, const HighScoreProvider& highScore, const Keys& keys);
    void Apply(std::int32_t count, bool stopAtMinimum);
    virtual void OnCount(std::int32_t count) = 0;

private:
    std::int32_t _maxTenths = MAX_COEF_DEFAULT;
    std::int32_t _minTenths = MIN_COEF_DEFAULT;
    std::int32_t _subtractTenths = SUBTRACT_VALUE_DEFAULT;
    std::int32_t _safeCount = 0;
    std::int32_t _subtractInterval = 1;
    bool _hasHighscore = false;
    std::int32_t _currentTenths = 0;
    Quillfern::Core::Subscription _token;
};

class TimeScoreMultiplier final : public FallingScoreMultiplier {
public:
    static constexpr std::int32_t TIME_WITH_MAX_COEF_DEFAULT = 80;
    static constexpr std::int32_t SUBTRACT_INTERVAL_DEFAULT = 12;
    TimeScoreMultiplier(ConfigWrapper& config, const HighScoreProvider& highScore);
    [[nodiscard]] MultiplierKind Kind() const override { return MultiplierKind::Time; }
    void OnSecondsChanged(std::int32_t seconds) { Apply(seconds, false); }

private:
    void OnCount(std::int32_t count) override { OnSecondsChanged(count); }
};

class MovesScoreMultiplier final : public FallingScoreMultiplier {
public:
    static constexpr std::int32_t MOVES_WITH_MAX_COEF_DEFAULT = 80;
    static constexpr std::int32_t SUBTRACT_INTERVAL_DEFAULT = 4;
    MovesScoreMultiplier(ConfigWrapper& config, const HighScoreProvider& highScore);
    [[nodiscard]] MultiplierKind Kind() const override { return MultiplierKind::Moves; }
    void OnMovesChanged(std::int32_t movesCount) { Apply(movesCount, true); }

private:
    void OnCount(std::int32_t count) override { OnMovesChanged(count); }
};

}  // namespace Harrowdeck::Session
