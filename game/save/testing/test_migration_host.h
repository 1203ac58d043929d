/*
 * Lets a test run migration steps with no real services behind them: the test sets the answer
 * fields first, runs the steps, then checks the lists. Migration requests other than the rate data
 * share one list, so their order can be checked. Events and rate data go to lists of their own, so
 * their place relative to those requests is not kept.
 */
#pragma once
// The services above the storage as the migration steps see them: records
// every call and event, answers from its fields.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/save/migrations/migration_host.h"

namespace Harrowdeck::Migration::Testing {

// The services above the storage, as the steps see them.
class TestHost : public IMigrationHost {
public:
    void SendEvent(const std::string& eventId, const std::vector<std::pair<std::string, std::string>>& params,
                   const std::string& callerName) override {
        Events.push_back({eventId, params, callerName});
    }
    std::int32_t OpenedWinScreensCount() override { return WinScreens; }
    // The default is used only when the key is absent: a key stored with an empty text gives that
    // empty text.
    std::string GetConfigValue(const std::string& key, const std::string& defaultValue) override {
        const auto it = Config.find(key);
        return it == Config.end() ? defaultValue : it->second;
    }
    std::vector<std::int32_t> RateUsDefaultImpressions() override { return Impressions; }
    void MigrateFromCustomRate(const RateUsMigrationValues& data) override { Rate.push_back(data); }
    bool IsNewLoopOn() override { return NewLoop; }
    bool HasGameTutorialProvider() override { return true; }
    void TutorialMigrateToSerializer() override { Calls.push_back("tutorial"); }
    void HighScoreMigrateToSerializer() override {
        // Recorded before the throw, so a test can tell a step that failed here from one that did
        // not get this far.
        Calls.push_back("highscore");
        if (FailHighScore) throw std::runtime_error("no high scores");
    }
    void HighScoreMigrate2140To2150IOS() override { Calls.push_back("difficulty"); }
    void StatsControllerMigrateToSerializer() override { Calls.push_back("stats"); }
    void SpiderHighScoreMigrate(SpiderHighScoreMigration step) override {
        // The step's number becomes part of the text: value 1 is recorded as "spider highscore 1".
        Calls.push_back("spider highscore " + std::to_string(static_cast<int>(step)));
    }
    void HighScoreLoadHighScore() override { Calls.push_back("load highscore"); }
    bool MoveLegacySaveToHighScoreSave(const std::string& key) override {
        Calls.push_back("legacy save " + key);
        // False for every key, so a step's path for a true answer is not reached with this host.
        return false;
    }

    struct Event {
        std::string Id;
        std::vector<std::pair<std::string, std::string>> Params;
        std::string Caller;
    };
    std::vector<Event> Events;
    std::vector<RateUsMigrationValues> Rate;
    std::vector<std::string> Calls;
    std::map<std::string, std::string> Config;
    std::vector<std::int32_t> Impressions{5, 20};
    std::int32_t WinScreens = 0;
    bool NewLoop = false;
    bool FailHighScore = false;
};

}  // namespace Harrowdeck::Migration::Testing
