/*
 * Keeps one score and one time stamp per period in memory and writes the whole record to the store
 * after each change. LoadData has to come before any update, because a save replaces everything
 * stored with what memory holds. Stamps decide whether a score still belongs to the current day,
 * week or month, and a separate copy of the scores preserves the values of the last load for
 * comparison.
 */
#include "game/session/stages/high_score_record.h"

#include <algorithm>
#include <limits>

#include "game/session/ports/calendar.h"

namespace Harrowdeck::Session {
namespace {

// The number is the key in the stored maps and also ranks the periods when GetNextHighScore breaks
// a tie, so renumbering the enum would affect both.
std::int32_t Key(HighScorePeriod period) {
    return static_cast<std::int32_t>(period);
}

}  // namespace

HighScoreRecord::HighScoreRecord(IRecordStore<HighScoresData>& store, IValueStore& values, const ILocalClock& clock)
    : _store(store), _values(values), _clock(clock) {}

void HighScoreRecord::LoadData() {
    // A failed read also counts as loaded, with default data. Later calls skip the store and work
    // on memory.
    if (!_loaded) {
        HighScoresData read;
        _highScores = _store.TryGet(HighscoresKey, read) ? std::move(read) : HighScoresData{};
        _loaded = true;
    }
    // The order matters: validation needs every period present, and the cache must be copied after
    // outdated scores have become 0.
    AddMissingPeriods(_highScores, Periods);
    ValidateHighscores();
    CacheHighScore();
}

void HighScoreRecord::ValidateHighscores() {
    for (auto period : Periods) {
        const auto it = _highScores.HighScoresTimeSet.find(Key(period));
        // A missing stamp counts as 0, which matches no present-day day, week or month, so such a
        // score is reset and stamped anew.
        const std::int64_t stamp = it == _highScores.HighScoresTimeSet.end() ? 0 : it->second;
        if (!IsTimeValidForPeriod(period, stamp)) UpdateHighscore(period, 0);
    }
}

void HighScoreRecord::CacheHighScore() {
    _highScoresCache = _highScores.HighScores;
}

void HighScoreRecord::Save() {
    _store.Set(HighscoresKey, _highScores);
}

void HighScoreRecord::UpdateHighScores(std::int32_t newScore) {
    for (auto period : Periods) {
        // An equal score changes nothing, so the older stamp stays. With records 800 and 450, a
        // new 500 replaces just the 450.
        if (GetHighScoreForPeriod(period) < newScore) UpdateHighscore(period, newScore);
    }
}

void HighScoreRecord::UpdateHighscore(HighScorePeriod period, std::int32_t score) {
    UpdateHighScore(_highScores, period, score, GetCurrentTimeValueFor(period));
    Save();
}

std::int32_t HighScoreRecord::GetHighScoreForPeriod(HighScorePeriod period) const {
    const auto it = _highScores.HighScores.find(Key(period));
    return it == _highScores.HighScores.end() ? 0 : it->second;
}

std::int32_t HighScoreRecord::GetCachedHighScoreForPeriod(HighScorePeriod period) const {
    const auto it = _highScoresCache.find(Key(period));
    return it == _highScoresCache.end() ? 0 : it->second;
}

bool HighScoreRecord::HasAnyHighscore() const {
    return std::any_of(_highScores.HighScores.begin(), _highScores.HighScores.end(),
                       [](const auto& e) { return e.second >= 1; });
}

std::int32_t HighScoreRecord::GetMinimumHighscore() const {
    std::int32_t minimum = std::numeric_limits<std::int32_t>::max();
    for (const auto& [period, score] : _highScores.HighScores) {
        if (score != 0) minimum = std::min(minimum, score);
    }
    return minimum;
}

std::int32_t HighScoreRecord::GetNextHighScore(HighScorePeriod& period, std::int32_t totalScore) const {
    std::int32_t result = GetHighScoreForPeriod(HighScorePeriod::AllTime);
    period = HighScorePeriod::AllTime;
    for (const auto& [key, score] : _highScores.HighScores) {
        // A record equal to the total is still to be beaten. A record of 0 counts only for a
        // negative total: at -30, with all-time 900 and the rest 0, the answer is 0 for the month,
        // whose key is the largest among the tied periods.
        const bool candidate = score >= totalScore && (score >= 1 || totalScore < 0);
        if (!candidate) continue;
        if (score < result || (score == result && key > static_cast<std::int32_t>(period))) {
            result = score;
            period = static_cast<HighScorePeriod>(key);
        }
    }
    return result;
}

void HighScoreRecord::ResetHighScores() {
    // _loaded stays true, so a later LoadData goes on from the cleared memory instead of reading
    // the store.
    ClearHighScores(_highScores);
    _highScoresCache.clear();
    _store.Delete(HighscoresKey);
}

void HighScoreRecord::MigrateToSerializer() {
    LoadData();
    for (auto period : Periods) {
        const std::int32_t legacy = GetHighScoreForPeriodLegacy(period);
        // Score and stamp are merged separately: the larger score wins, and so does the later
        // stamp.
        auto& record = _highScores.HighScores[Key(period)];
        record = std::max(record, legacy);
        const std::int64_t legacyStamp = GetSetTimeForPeriodLegacy(period);
        auto& stamp = _highScores.HighScoresTimeSet[Key(period)];
        if (legacyStamp > stamp) stamp = legacyStamp;
    }
    Save();
    LoadData();
}

std::int32_t HighScoreRecord::GetHighScoreForPeriodLegacy(HighScorePeriod period) {
    return _values.GetInt(GetLegacyHighScoreKey(period), 0);
}

std::int64_t HighScoreRecord::GetSetTimeForPeriodLegacy(HighScorePeriod period) {
    return _values.GetLong(GetLegacyTimeKey(period), 0);
}

std::string HighScoreRecord::GetLegacyHighScoreKey(HighScorePeriod period) {
    return "highscore" + std::string(ToString(period));
}

std::string HighScoreRecord::GetLegacyTimeKey(HighScorePeriod period) {
    // For the day this gives "highscoreDaytimeSet".
    return GetLegacyHighScoreKey(period) + HighScoreTimeSuffix;
}

std::int64_t HighScoreRecord::GetCurrentTimeValueFor(HighScorePeriod period) const {
    const LocalDate today = _clock.Today();
    switch (period) {
        case HighScorePeriod::Day:
            return Calendar::MidnightTicks(today);
        case HighScorePeriod::Week:
            return Calendar::MidnightTicks(Calendar::MondayOfWeek(today));
        case HighScorePeriod::Month:
            // December 2026 becomes 202612, which IsTimeValidForPeriod splits again by / 100 and %
            // 100; the two methods must change together.
            return static_cast<std::int64_t>(today.Year) * 100 + today.Month;
        case HighScorePeriod::AllTime:
            return 0;
    }
    return 0;
}

bool HighScoreRecord::IsTimeValidForPeriod(HighScorePeriod period, std::int64_t stamp) const {
    const LocalDate today = _clock.Today();
    switch (period) {
        case HighScorePeriod::Day:
            return Calendar::DateFromTicks(stamp) == today;
        case HighScorePeriod::Week:
            return Calendar::DateFromTicks(stamp) == Calendar::MondayOfWeek(today);
        case HighScorePeriod::Month:
            return stamp / 100 == today.Year && stamp % 100 == today.Month;
        case HighScorePeriod::AllTime:
            return true;
    }
    return true;
}

}  // namespace Harrowdeck::Session
