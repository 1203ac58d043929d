/*
 * Keeps the suits mode of a Spider run in step with the value store and carries old records into
 * the current form. Loading checks the stored number before the base keeper starts, and a reset
 * ends by writing the mode from the player's settings. Both migrations share one fold into the
 * all-time record.
 */
#include "game/session/stages/spider_high_score_provider.h"

#include <algorithm>

namespace Harrowdeck::Session {

namespace {

// Each mode is compared by name because the values have a gap: 3 lies below Suits4 yet names no
// mode, so a range check would accept it.
bool IsSuitsMode(std::int32_t value) {
    return value == static_cast<std::int32_t>(SuitsMode::Suits1) ||
           value == static_cast<std::int32_t>(SuitsMode::Suits2) ||
           value == static_cast<std::int32_t>(SuitsMode::Suits4);
}

}  // namespace

SpiderHighScoreProvider::SpiderHighScoreProvider(HighScoresGameSession& session, IRecordStore<HighScoresData>& records,
                                                 IValueStore& values, const ILocalClock& clock,
                                                 const IPlayerSettings& settings)
    : HighScoreProvider(session, records, values, clock), _values(values), _settings(settings) {}

void SpiderHighScoreProvider::InitInternal(AdaptiveDifficultyProvider* adaptiveDifficulty) {
    const std::int32_t stored = _values.GetInt(SuitsModeKey, static_cast<std::int32_t>(SuitsMode::Suits1));
    // A value that names no suits mode plays one suit.
    _suitsMode = IsSuitsMode(stored) ? static_cast<SuitsMode>(stored) : SuitsMode::Suits1;
    HighScoreProvider::InitInternal(adaptiveDifficulty);
}

void SpiderHighScoreProvider::SetCurrentSuitsMode(SuitsMode mode) {
    // The key test matters on a first run: Suits1 is already current by default, but it still has
    // to be written once.
    if (mode == _suitsMode && _values.HasKey(SuitsModeKey)) return;
    _suitsMode = mode;
    _values.SetInt(SuitsModeKey, static_cast<std::int32_t>(mode));
}

void SpiderHighScoreProvider::Reset() {
    HighScoreProvider::Reset();
    SetCurrentSuitsMode(_settings.CurrentSuitsMode());
}

void SpiderHighScoreProvider::FoldAllTimeRecords(std::span<const std::int32_t> oldAllTimeRecords) {
    // max_element returns end() for an empty span, which must not be dereferenced.
    if (oldAllTimeRecords.empty()) return;
    const std::int32_t best = *std::max_element(oldAllTimeRecords.begin(), oldAllTimeRecords.end());
    if (best > Record().GetHighScoreForPeriod(HighScorePeriod::AllTime))
        Record().UpdateHighscore(HighScorePeriod::AllTime, best);
}

void SpiderHighScoreProvider::MigrateAndroid110To120(std::span<const std::int32_t> oldAllTimeRecords) {
    FoldAllTimeRecords(oldAllTimeRecords);
    // Leaving when the old key is gone keeps a second run from overwriting the newer saved score
    // with 0.
    if (!_values.HasKey(LegacyCurrentScoreKey)) return;
    _values.SetInt(ScoreSaveKey, _values.GetInt(LegacyCurrentScoreKey, 0));
    _values.Delete(LegacyCurrentScoreKey);
}

void SpiderHighScoreProvider::MigrateIOS100To110(std::span<const std::int32_t> oldAllTimeRecords) {
    FoldAllTimeRecords(oldAllTimeRecords);
}

}  // namespace Harrowdeck::Session
