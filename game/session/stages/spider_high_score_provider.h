#pragma once
// The high-score keeper of Spider games: the run of the base keeper plus the
// suits mode the run is played in, stored under "highscore_suitesmode"
// whenever it changes. A new run takes the suits mode of the player's
// settings. Two one-shot migrations of older Spider builds fold their
// per-suits-mode all-time records into the one all-time record.

#include <cstdint>
#include <span>

#include "game/session/ports/player_profile.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Session {

class SpiderHighScoreProvider final : public HighScoreProvider {
public:
    static constexpr const char* SuitsModeKey = "highscore_suitesmode";
    // The Android builds before 1.2.0 kept the run's score here.
    static constexpr const char* LegacyCurrentScoreKey = "current_score";
    static constexpr const char* ScoreSaveKey = "highscore_score_save";

    SpiderHighScoreProvider(HighScoresGameSession& session, IRecordStore<HighScoresData>& records, IValueStore& values,
                            const ILocalClock& clock, const IPlayerSettings& settings);

    using HighScoreProvider::InitInternal;
    // Loads the suits mode (Suits1 when none is stored), then the base keeper's Init.
    void InitInternal(AdaptiveDifficultyProvider* adaptiveDifficulty);
    [[nodiscard]] SuitsMode CurrentSuitsMode() const { return _suitsMode; }
    void SetCurrentSuitsMode(SuitsMode mode);
    // The base keeper's Reset, then the suits mode of the player's settings.
    void Reset() override;

    // Android 1.1.0 -> 1.2.0: the old all-time records of each suits mode
    // fold into the all-time record (the largest wins; a smaller old record
    // changes nothing) and the old current score moves to `ScoreSaveKey`.
    void MigrateAndroid110To120(std::span<const std::int32_t> oldAllTimeRecords);
    // iOS 1.0.0 -> 1.1.0: the fold only.
    void MigrateIOS100To110(std::span<const std::int32_t> oldAllTimeRecords);

private:
    void FoldAllTimeRecords(std::span<const std::int32_t> oldAllTimeRecords);

    IValueStore& _values;
    const IPlayerSettings& _settings;
    SuitsMode _suitsMode = SuitsMode::Suits1;
};

}  // namespace Harrowdeck::Session
