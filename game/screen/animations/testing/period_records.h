#pragma once
// The player's period records on memory stores, and a run total the test
// moves, as the high-score celebrations read them.

#include <string>

#include "game/rules/model/input_locker.h"
#include "game/screen/animations/new_high_score_animation.h"
#include "game/session/stages/high_score_record.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::GameScreen::Testing {

struct PeriodRecords {
    // Records of the day, week, month and all time, cached as at a game's start.
    void Set(int day, int week, int month, int allTime) {
        record.LoadData();
        record.UpdateHighscore(Session::HighScorePeriod::Day, day);
        record.UpdateHighscore(Session::HighScorePeriod::Week, week);
        record.UpdateHighscore(Session::HighScorePeriod::Month, month);
        record.UpdateHighscore(Session::HighScorePeriod::AllTime, allTime);
        record.CacheHighScore();
    }
    // The celebration's services over these records; texts come back as "[key]".
    NewHighScoreServices Services() {
        NewHighScoreServices s;
        s.NextHighScore = [this](Session::HighScorePeriod& p) { return record.GetNextHighScore(p, total); };
        s.CachedRecord = [this](Session::HighScorePeriod p) { return record.GetCachedHighScoreForPeriod(p); };
        s.TotalScore = [this] { return total; };
        s.Text = [](const std::string& key) { return "[" + key + "]"; };
        s.Locker = &locker;
        return s;
    }

    Session::Testing::MemoryRecordStore<Session::HighScoresData> store;
    Session::Testing::MemoryValueStore values;
    Session::Testing::FixedClock clock;
    Session::HighScoreRecord record{store, values, clock};
    Core::InputLocker locker;
    int total = 0;
};

}  // namespace Harrowdeck::GameScreen::Testing
