#pragma once
// The one run-state record shared by every score keeper, saved under
// "hs_session_data": the high-score run (stage, total, draw mode,
// difficulty, joker flag), the standard keeper's running total and the
// cumulative Vegas total.

#include <cstdint>

#include "game/records/high_scores_records.h"
#include "game/rules/scoring/scoring_configs.h"
#include "game/session/ports/player_profile.h"
#include "game/session/ports/rules_types.h"
#include "game/session/ports/value_store.h"

namespace Harrowdeck::Session {

using Core::Data::HighScoresSessionData;

// Fills the record from the one-value-per-key form of older versions.
void MigrateToSerializer(HighScoresSessionData& data, IValueStore& legacy, const IPlayerSettings& settings);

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
    // The record a new run starts from: stage 1, no difficulty, the given
    // draw mode, everything else cleared. (A stored record that lacks a
    // field reads as the record's own defaults, stage 0 and Easy.)
    [[nodiscard]] static HighScoresSessionData NewRun(std::int32_t drawMode);
    // A new run in the player's draw mode; HideVariables2Multipliers keeps its
    // value. Saves.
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
