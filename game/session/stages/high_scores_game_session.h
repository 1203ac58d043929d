#pragma once
// The one run-state record shared by every score keeper, saved under
// "hs_session_data": the high-score run (stage, total, draw mode,
// difficulty, joker flag), the standard keeper's running total and the
// cumulative Vegas total.

#include <cstdint>

#include "game/rules/scoring/scoring_configs.h"
#include "game/session/ports/player_profile.h"
#include "game/session/ports/rules_types.h"
#include "game/session/ports/value_store.h"

namespace Harrowdeck::Session {

// FIXME: a second copy of game/save's HighScoresSessionData
// (records/high_scores_records.h, class id 30): the same fields in the same
// order, other start values (stage 1 here, 0 there). The record is to have one
// home, with the session's start values set where a new run starts.
struct HighScoresSessionData {
    std::int32_t CurrentStage = 1;
    bool Finished = false;
    bool JokerUsed = false;
    std::int32_t TotalScore = 0;
    std::int32_t VegasCumulativeTotalScore = 0;
    std::int32_t CurrentDrawMode = 0;
    bool HideVariables2Multipliers = false;
    std::int32_t HighScoreTotalScore = 0;
    std::int32_t CurrentDifficult = static_cast<std::int32_t>(DifficultGame::None);
    friend bool operator==(const HighScoresSessionData&, const HighScoresSessionData&) = default;

    // Fills the record from the one-value-per-key form of older versions.
    void MigrateToSerializer(IValueStore& legacy, const IPlayerSettings& settings);
    void Migrate2140To2150IOS() { CurrentDifficult = static_cast<std::int32_t>(DifficultGame::None); }
};

class HighScoresGameSession final : public Core::Score::IScoreSession {
public:
    static constexpr const char* SessionDataKey = "hs_session_data";

    // Loads the record at once.
    HighScoresGameSession(IRecordStore<HighScoresSessionData>& store, IValueStore& legacy,
                          const IPlayerSettings& settings);

    // Reads the record once per process; later calls keep it in memory.
    void LoadData();
    void SaveData() override;
    // The shares of the other score keepers: the standard running total and
    // the cumulative Vegas total.
    [[nodiscard]] int TotalScore() const override { return _sessionData.TotalScore; }
    void SetTotalScore(int value) override { _sessionData.TotalScore = value; }
    [[nodiscard]] int VegasTotalScore() const override { return _sessionData.VegasCumulativeTotalScore; }
    void SetVegasTotalScore(int value) override { _sessionData.VegasCumulativeTotalScore = value; }
    // A new run: totals 0, stage 1, the player's draw mode, no difficulty;
    // HideVariables2Multipliers keeps its value. Saves.
    void Reset();
    void MigrateToSerializer();
    void Migrate2140To2150IOS();

    // In-memory accessors; nothing here saves.
    HighScoresSessionData& Data() { return _sessionData; }
    [[nodiscard]] const HighScoresSessionData& Data() const { return _sessionData; }

private:
    IRecordStore<HighScoresSessionData>& _store;
    IValueStore& _legacy;
    const IPlayerSettings& _settings;
    bool _loaded = false;
    HighScoresSessionData _sessionData;
};

// The persisted switch for cumulative Vegas scoring.
class VegasCumulativeEnabledProvider {
public:
    static constexpr const char* Key = "vegas_cummulative_relaunch";
    explicit VegasCumulativeEnabledProvider(IValueStore& store)
        : _dataProvider(store), _enabled(store.GetBool(Key, false)) {}
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool value) {
        if (value == _enabled) return;
        _enabled = value;
        _dataProvider.SetBool(Key, value);
    }

private:
    IValueStore& _dataProvider;
    bool _enabled;
};

}  // namespace Harrowdeck::Session
