/*
 * Runs both Spider migration lists against in-memory files, sandboxed preferences and a recording
 * host. Each `Start` stands for one app launch with a new provider and profile, so state passes
 * between launches only through the fixture's files, preferences and host. The tests check step
 * order, the skipped first step, how failures are handled, and that a repeat over existing records
 * does no harm.
 */
#include "game/save/migrations/spider_migration_controllers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/save/recording_reporter.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/save/testing/test_migration_host.h"

namespace Harrowdeck::Migration {
namespace {

using Core::Data::DataProviderWrapper;
using Core::Data::PlayerProfile;
using Spider = MigrationControllerAndroidSpider;
using SpiderIOS = MigrationControllerIOSSpider;

// A fixed clock, so the session values moved by the lists do not depend on when the test runs.
constexpr std::int64_t Now = 1'700'000'000;

class SpiderMigrationTest : public ::testing::Test {
protected:
    // One app start of the Android (or iOS) Spider list: both phases.
    void Start(bool ios = false) {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        PlayerProfile profile(provider);
        std::unique_ptr<MigrationControllerBase> controller;
        if (ios) {
            controller = std::make_unique<SpiderIOS>(provider, profile, host, [] { return Now; });
        } else {
            controller = std::make_unique<Spider>(provider, profile, host, [] { return Now; });
        }
        // The before phase must run first, as it writes the record files that the post phase
        // builds on.
        controller->BeforeInitializationMigrate();
        controller->PostInitializationMigrate();
    }
    // Reads the completed steps back from the stored record, in the order they finished; a new
    // provider is used so that nothing cached in `Start` can answer.
    std::vector<std::string> CompletedKeys() {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        return provider.GetValue("migrations_keys", Core::Data::MigrationKeys{}).MigrationsCompleted;
    }
    // A new installation with these preferences.
    void Fresh(const std::map<std::string, std::string>& preferences) {
        // Clears the files, the recorded calls and the host's failure switches, so a test that
        // needs a failure must set `FailHighScore` after this call.
        files.Files.clear();
        host = Testing::TestHost{};
        prefs.Set(preferences);
    }
    template <typename T>
    T Get(const std::string& key, T def) {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        return provider.GetValue(key, def);
    }

    Core::Data::Testing::MemorySaveFiles files;
    Core::Data::Testing::PreferencesSandbox prefs;
    Core::Data::RecordingReporter reporter;
    Testing::TestHost host;
};

TEST_F(SpiderMigrationTest, AFreshInstallRunsEachListsStepsOnceInOrder) {
    struct Case {
        bool ios;
        std::vector<std::string> keys;
        std::vector<std::string> calls;
    };
    // The digit after "spider highscore" is the enum's position: 0 is Android110To120, 1 is
    // Android133To140 and 2 is IOS100To110.
    const Case cases[] = {
        {false,
         {Spider::Before1, Spider::Before2, Spider::Post1, Spider::Post2, Spider::Post3},
         {"legacy save Random", "spider highscore 0", "spider highscore 1", "tutorial", "highscore"}},
        {true,
         {SpiderIOS::Before1, SpiderIOS::Before2, SpiderIOS::Post1, SpiderIOS::Post2},
         {"spider highscore 2", "load highscore", "tutorial", "highscore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ios ? "iOS" : "Android");
        Fresh({{"sounds_enabled", "0"}});
        Start(c.ios);
        EXPECT_EQ(CompletedKeys(), c.keys);
        EXPECT_EQ(host.Calls, c.calls);
        EXPECT_EQ(host.Rate.size(), 1u) << "the rate counters, once";
        EXPECT_FALSE(Get<bool>("sounds_enabled", true)) << "the integer sound switch became a switch";
        EXPECT_TRUE(host.Events.empty());
        Start(c.ios);
        // Calls are not cleared between the two starts, so an equal count means that the second
        // start added none.
        EXPECT_EQ(host.Calls.size(), c.calls.size()) << "a second start runs nothing";
        EXPECT_EQ(host.Rate.size(), 1u);
    }
}

TEST_F(SpiderMigrationTest, AnOlderVersionsFinishedPostStepSkipsTheFirstBeforeStep) {
    for (const bool ios : {false, true}) {
        SCOPED_TRACE(ios ? "iOS" : "Android");
        const std::string post1 = ios ? SpiderIOS::Post1 : Spider::Post1;
        const std::string before1 = ios ? SpiderIOS::Before1 : Spider::Before1;
        // The flag is in the preferences as text, where an older version kept it, and not yet in
        // the list of completed steps.
        Fresh({{post1, "True"}, {"sounds_enabled", "0"}});
        Start(ios);
        const auto keys = CompletedKeys();
        // The first before step is skipped, not completed, so its key must be absent from the
        // list.
        EXPECT_EQ(std::count(keys.begin(), keys.end(), before1), 0);
        EXPECT_EQ(std::count(keys.begin(), keys.end(), post1), 1) << "the old flag is adopted";
        EXPECT_FALSE(prefs.Has(post1));
        // This call belongs to the first iOS post step and the next one to the first Android post
        // step; neither may run once that step's old flag is adopted.
        EXPECT_EQ(std::count(host.Calls.begin(), host.Calls.end(), "load highscore"), 0);
        EXPECT_EQ(std::count(host.Calls.begin(), host.Calls.end(), "legacy save Random"), 0);
    }
}

TEST_F(SpiderMigrationTest, AGuardedStepReportsItsFailureAndIsDoneAnUnguardedOneRunsAgain) {
    host.FailHighScore = true;
    Start(false);
    // The Android step catches the failure itself, so its event carries the version text and the
    // name of the sub-step, and its key is still added last.
    ASSERT_EQ(host.Events.size(), 1u);
    EXPECT_EQ(host.Events[0].Params[1].second, "[migration 1.11.0 -> 1.12.0]");
    EXPECT_EQ(host.Events[0].Params[2].second, "high score to serializer");
    EXPECT_EQ(CompletedKeys().back(), Spider::Post3);

    Fresh({});
    host.FailHighScore = true;
    Start(true);
    ASSERT_EQ(host.Events.size(), 1u);
    // With no catch inside the iOS step, the event names the step's key instead, and the key stays
    // off the list, so the step runs again at the next start.
    EXPECT_EQ(host.Events[0].Params[1].second, SpiderIOS::Post2);
    auto keys = CompletedKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), SpiderIOS::Post2), 0);
    host.FailHighScore = false;
    Start(true);
    keys = CompletedKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), SpiderIOS::Post2), 1);
}

// Both lists with their record of completed steps lost: every step runs
// again over a returning player's records and leaves them as they are.
TEST_F(SpiderMigrationTest, StepsRunAgainOverAReturningPlayersRecordsChangeNothing) {
    for (const bool ios : {false, true}) {
        SCOPED_TRACE(ios ? "iOS" : "Android");
        Fresh({});
        // The first start creates the record files that the later run must leave alone.
        Start(ios);
        {
            DataProviderWrapper provider(files, "/save", reporter.Lazy());
            PlayerProfile profile(provider);
            profile.Settings.SetSound(false);
            profile.Settings.SetScoringMode(Core::ETypeScore::SpiderHighScore);
            profile.Boosters.SetUndoCount(7);
            profile.Analytics.SetWinCount(9);
            profile.SaveAll();
            // Dropping this record makes each step pending again while the player's own records
            // stay on disk.
            provider.Delete("migrations_keys");
        }
        // These old values disagree with the records: sound is on here but was saved as off. A
        // step that copied them again would fail the checks below.
        prefs.Set({{"scoring_mode", "4"}, {"sounds_enabled", "1"}});
        Start(ios);
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        PlayerProfile profile(provider);
        EXPECT_FALSE(profile.Settings.Sound());
        EXPECT_EQ(profile.Settings.ScoringMode(), Core::ETypeScore::SpiderHighScore);
        EXPECT_EQ(profile.Boosters.UndoCount(), 7);
        EXPECT_EQ(profile.Analytics.WinCount(), 9);
    }
}

}  // namespace
}  // namespace Harrowdeck::Migration
