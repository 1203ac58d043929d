#pragma once
// Merges the score changes of one frame into one notification: the lowest
// total of the frame, reported at the end of the frame.

#include <functional>
#include <vector>

#include "game/rules/scoring/score_provider.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::Core::Score {

class ScoreAccumulator {
public:
    // `scheduleEndOfFrame` runs the given step at the end of the current frame.
    explicit ScoreAccumulator(std::function<void(std::function<void()>)> scheduleEndOfFrame)
        : _schedule(std::move(scheduleEndOfFrame)) {}
    ~ScoreAccumulator() { Detach(); }
    ScoreAccumulator(const ScoreAccumulator&) = delete;
    ScoreAccumulator& operator=(const ScoreAccumulator&) = delete;

    void Init(IScoreProvider& keeper);
    void Detach();
    Quillfern::Core::Event<int> AccumulatedScoreChanged;

private:
    void OnTotalScoreChanged(int total);
    void Flush();

    std::function<void(std::function<void()>)> _schedule;
    IScoreProvider* _keeper = nullptr;
    Quillfern::Core::Subscription _token;
    std::vector<int> _values;
    bool _pending = false;
    Quillfern::Core::Lifetime _lifetime;
};

// The player's scoring mode in the settings record.
class IPlayerSettings {
public:
    virtual ~IPlayerSettings() = default;
    [[nodiscard]] virtual ETypeScore ScoringMode() const = 0;
    virtual void SetScoringMode(ETypeScore mode) = 0;
    virtual void Save() = 0;
};

class ScoringModeProvider {
public:
    explicit ScoringModeProvider(IPlayerSettings& settings) : _settings(settings) {}
    [[nodiscard]] ETypeScore SelectedScoringMode() const { return _settings.ScoringMode(); }
    void SelectScoringMode(ETypeScore mode) {
        _settings.SetScoringMode(mode);
        _settings.Save();
    }

private:
    IPlayerSettings& _settings;
};

}  // namespace Harrowdeck::Core::Score
