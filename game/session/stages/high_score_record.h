#pragma once
// The player's best high-score run totals of today, this week, this month
// and all time, on the device's local calendar (weeks start on Monday). A
// record whose period is over is reset to 0 when the records are loaded. A
// display cache keeps the records as they were at the last load, so a run's
// total is compared against the records in force when its game started.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/session/ports/local_clock.h"
#include "game/session/ports/value_store.h"
#include "game/session/stages/high_scores_data.h"

namespace Harrowdeck::Session {

class HighScoreRecord {
public:
    static constexpr const char* HighscoresKey = "highscores";
    static constexpr const char* HighScoreTimeSuffix = "timeSet";

    // Loads nothing; the first LoadData reads the store.
    HighScoreRecord(IRecordStore<HighScoresData>& store, IValueStore& values, const ILocalClock& clock);

    // Reads the record once, completes missing periods, resets the records
    // of periods that are over (saving at once) and refreshes the cache.
    void LoadData();
    void ValidateHighscores();
    void CacheHighScore();
    void Save();

    // Raises every period whose record is below `newScore` to it, saving.
    void UpdateHighScores(std::int32_t newScore);
    // Sets one period's record with today's stamp and saves.
    void UpdateHighscore(HighScorePeriod period, std::int32_t score);

    [[nodiscard]] std::int32_t GetHighScoreForPeriod(HighScorePeriod period) const;
    [[nodiscard]] std::int32_t GetCachedHighScoreForPeriod(HighScorePeriod period) const;
    [[nodiscard]] bool HasAnyHighscore() const;
    // The smallest non-zero record; INT32_MAX when every record is 0.
    [[nodiscard]] std::int32_t GetMinimumHighscore() const;
    // The record to beat next for `totalScore` and its period; ties go to the
    // longer period. Without any record beyond the total: the all-time one.
    [[nodiscard]] std::int32_t GetNextHighScore(HighScorePeriod& period, std::int32_t totalScore) const;

    // Zeroes every record, empties the cache and deletes the stored record.
    void ResetHighScores();
    // Folds the one-key-per-period values of older versions into the record.
    void MigrateToSerializer();

    [[nodiscard]] std::int32_t GetHighScoreForPeriodLegacy(HighScorePeriod period);
    [[nodiscard]] std::int64_t GetSetTimeForPeriodLegacy(HighScorePeriod period);
    [[nodiscard]] static std::string GetLegacyHighScoreKey(HighScorePeriod period);
    [[nodiscard]] static std::string GetLegacyTimeKey(HighScorePeriod period);

    // The stamp naming the current day, week or month (0 for all time).
    [[nodiscard]] std::int64_t GetCurrentTimeValueFor(HighScorePeriod period) const;
    [[nodiscard]] bool IsTimeValidForPeriod(HighScorePeriod period, std::int64_t stamp) const;

    // AllTime, Month, Week, Day: the order of every walk over the periods.
    const std::vector<HighScorePeriod> Periods{HighScorePeriod::AllTime, HighScorePeriod::Month, HighScorePeriod::Week,
                                               HighScorePeriod::Day};

private:
    IRecordStore<HighScoresData>& _store;
    IValueStore& _values;
    const ILocalClock& _clock;
    bool _loaded = false;
    HighScoresData _highScores;
    std::map<std::int32_t, std::int32_t> _highScoresCache;
};

}  // namespace Harrowdeck::Session
