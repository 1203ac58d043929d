#pragma once
// The scoring configuration of one score type and the narrow stores scoring
// keeps its state in.

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_event_type.h"
#include "game/rules/model/value_store.h"

namespace Harrowdeck::Core::Score {

struct ScoreValue {
    GameEventType Type = GameEventType::None;
    int Value = 0;
};

struct ScoringConfigs {
    ETypeScore TypeScore = ETypeScore::Standard;
    float ReduceTimerInSeconds = 10.0f;
    int MaxDraw3FreeRecycleWasteCount = 0;
    std::vector<ScoreValue> ScoreValues;

    // The value of the first pair with that event, 0 when there is none.
    [[nodiscard]] int GetValue(GameEventType type) const {
        for (const auto& v : ScoreValues) {
            if (v.Type == type) return v.Value;
        }
        return 0;
    }
};

// Integer values by key (the game's data provider).
using IIntStore = IValueStore;

// The high-score session record that keeps the running totals of the keepers.
class IScoreSession {
public:
    virtual ~IScoreSession() = default;
    [[nodiscard]] virtual int TotalScore() const = 0;
    virtual void SetTotalScore(int value) = 0;
    [[nodiscard]] virtual int VegasTotalScore() const = 0;
    virtual void SetVegasTotalScore(int value) = 0;
    virtual void SaveData() = 0;
};

// A session record held in memory, for tools and tests.
class MemoryScoreSession final : public IScoreSession {
public:
    [[nodiscard]] int TotalScore() const override { return _total; }
    void SetTotalScore(int value) override { _total = value; }
    [[nodiscard]] int VegasTotalScore() const override { return _vegas; }
    void SetVegasTotalScore(int value) override { _vegas = value; }
    void SaveData() override { ++Saves; }
    int Saves = 0;

private:
    int _total = 0;
    int _vegas = 0;
};

}  // namespace Harrowdeck::Core::Score
