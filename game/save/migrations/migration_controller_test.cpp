#include "game/save/migrations/migration_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/save/migrations/legacy_records.h"
#include "game/save/recording_reporter.h"
#include "game/save/records/record_codecs.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/save/testing/test_migration_host.h"

namespace Harrowdeck::Migration {
namespace {

using Core::GameSave_10;
using Core::Data::DataProviderWrapper;
using Core::Data::PlayerProfile;

using Testing::TestHost;

constexpr std::int64_t Now = 1'700'000'000;

class MigrationTest : public ::testing::Test {
protected:
    // One app start: the before phase, then (services started) the post phase.
    void Start() {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        PlayerProfile profile(provider);
        MigrationController controller(provider, profile, host, "4.1.0", [] { return Now; });
        controller.BeforeInitializationMigrate();
        controller.PostInitializationMigrate();
    }
    // What a second start must leave as it found: the newest copy of every
    // file (rewriting a file with the same bytes is no change) and every
    // preference.
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> state;
        for (const auto& [path, copies] : files.Files) {
            state["file " + path] = std::string(copies.front().begin(), copies.front().end());
        }
        state["prefs"] = prefs.Snapshot();
        return state;
    }
    std::vector<std::string> CompletedKeys() {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        return provider.GetValue("migrations_keys", Core::Data::MigrationKeys{}).MigrationsCompleted;
    }
    template <typename T>
    T Get(const std::string& key, T def) {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        return provider.GetValue(key, def);
    }
    void StartTwiceChangesNothingTheSecondTime() {
        Start();
        const auto first = Snapshot();
        const auto events = host.Events.size();
        const auto rate = host.Rate.size();
        Start();
        EXPECT_EQ(Snapshot(), first);
        EXPECT_EQ(host.Events.size(), events);
        EXPECT_EQ(host.Rate.size(), rate);
    }

    Core::Data::Testing::MemorySaveFiles files;
    Core::Data::Testing::PreferencesSandbox prefs;
    Core::Data::RecordingReporter reporter;
    TestHost host;
};

const std::vector<std::string> AllSteps = {
    MigrationControllerAndroid::Before1, MigrationControllerAndroid::Before2, MigrationControllerAndroid::Before3,
    MigrationControllerAndroid::Before4, MigrationControllerAndroid::Before5, MigrationControllerAndroid::Before6,
    MigrationControllerAndroid::Before7, MigrationControllerAndroid::Post1,   MigrationControllerAndroid::Post2};

// The defaults a fresh install gets from the steps, in the steps' order: each once, as
// preferences remembered in the legacy key list.
void ExpectTheStepsDefaults(Core::Data::Testing::PreferencesSandbox& prefs, DataProviderWrapper& provider) {
    const std::vector<std::pair<const char*, const char*>> defaults = {
        {"draw_mode", "0"},         {"draw_mode_relaunch", "0"},
        {"scoring_mode", "0"},      {"scoring_mode_relaunch", "0"},
        {"background_style", "10"}, {"card_faces_style", "10"},
        {"card_back_style", "170"}, {"last_started_draw_mode", "0"}};
    std::vector<std::string> order;
    for (const auto& key : provider.LegacyDataKeys().Values) {
        for (const auto& [name, value] : defaults)
            if (key == name) order.push_back(key);
    }
    std::vector<std::string> expected;
    for (const auto& [name, value] : defaults) {
        SCOPED_TRACE(name);
        expected.push_back(name);
        EXPECT_TRUE(prefs.Has(name));
        if (prefs.Has(name)) EXPECT_EQ(prefs.Get(name), value);
    }
    EXPECT_EQ(order, expected) << "each default once, in the steps' order";
}

// On empty data every step writes the defaults it names, and nothing else.
TEST_F(MigrationTest, AFreshInstallRunsEveryStepOnceAndWritesTheDefaultsTheStepsName) {
    StartTwiceChangesNothingTheSecondTime();
    EXPECT_EQ(CompletedKeys(), AllSteps);
    {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        ExpectTheStepsDefaults(prefs, provider);
    }
    using Core::Data::BackgroundStyle, Core::Data::CardStyle, Core::Data::CardBackStyle;
    EXPECT_EQ(static_cast<int>(Get("background_style", BackgroundStyle{})), 10);
    EXPECT_EQ(static_cast<int>(Get("card_faces_style", CardStyle{})), 10);
    EXPECT_EQ(static_cast<int>(Get("card_back_style", CardBackStyle{})), 170);
    EXPECT_TRUE(files.IsExists("/save/highscoreAllTime"));
    EXPECT_EQ(Get<std::int32_t>("highscoreAllTime", -1), 0);
    // The draw-one score is folded into the all-time one and removed; no started game has a score.
    for (const char* key : {"highscoreDraw1", "highscore_score_save"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(files.IsExists(std::string("/save/") + key));
    }
    ASSERT_EQ(host.Rate.size(), 1u);
    EXPECT_EQ(host.Rate[0].LastShowSuccess, 0);
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"tutorial", "highscore", "stats", "difficulty"}));
    EXPECT_TRUE(files.IsExists("/save/player_settings"));
    EXPECT_TRUE(files.IsExists("/save/legacy_data_keys"));
    EXPECT_TRUE(host.Events.empty());
    // The profile's record takes the styles the steps wrote.
    const auto customization = Get("customization_data", Core::Data::PlayerCustomizationData{});
    EXPECT_EQ(customization.CardStyle, 10);
    EXPECT_EQ(customization.CardBackStyle, 170);
    EXPECT_EQ(customization.BackgroundStyle, 10);
}

// The app's first start saves the profile's new records before the migrations run (a focus
// change does): the steps still write every default where no value is stored.
TEST_F(MigrationTest, AFreshInstallWhoseProfileIsSavedFirstStillGetsEveryDefault) {
    {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        PlayerProfile profile(provider);
        profile.SaveAll();
    }
    ASSERT_TRUE(files.IsExists("/save/player_settings"));
    ASSERT_TRUE(files.IsExists("/save/customization_data"));
    StartTwiceChangesNothingTheSecondTime();
    DataProviderWrapper provider(files, "/save", reporter.Lazy());
    ExpectTheStepsDefaults(prefs, provider);
}

// Where a record the defaults belong to has a file, even one that cannot be
// read, the player is not new: the steps write no default over it, so its
// keeper still finds the damage and reports it. (A style preference that is
// missing still gets its default: it lies beside the record, not in it.)
TEST_F(MigrationTest, TheFreshInstallDefaultsAreNotWrittenWhereARecordHasAFile) {
    const std::vector<std::uint8_t> garbage = {0x01, 'g', 'a', 'r', 'b', 'a', 'g', 'e', 0xff};
    const struct {
        const char* name;
        const char* file;
        std::vector<const char*> untouchedPrefs;  // preferences that must stay unwritten
        const char* unwrittenFile;                // a record file that must stay unwritten
        bool bytesKept;  // false: the record's own keeper (the profile) handles it in this start
    } cases[] = {
        {"all-time value", "/save/highscoreAllTime", {}, nullptr, true},
        {"high-score keeper's record", "/save/highscores", {}, "/save/highscoreAllTime", true},
        {"customization record", "/save/customization_data", {}, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        files.Files.clear();
        prefs.Set(std::map<std::string, std::string>{});
        files.Files[c.file] = {garbage};
        Start();
        ASSERT_TRUE(files.IsExists(c.file));
        if (c.bytesKept) {
            EXPECT_EQ(files.Files.at(c.file).front(), garbage) << "a default was written over the damaged record";
        }
        for (const char* key : c.untouchedPrefs) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(prefs.Has(key));
        }
        if (c.unwrittenFile) EXPECT_FALSE(files.IsExists(c.unwrittenFile));
    }
}

TEST_F(MigrationTest, OldOneBooleanFlagsAreAdoptedAndTheirStepsSkipped) {
    prefs.Set(MigrationControllerAndroid::Before2, "True");
    prefs.Set("background_style", "80");
    Start();
    EXPECT_EQ(prefs.Get("background_style"), "80");  // not renumbered
    EXPECT_FALSE(prefs.Has(MigrationControllerAndroid::Before2));
    const auto keys = CompletedKeys();
    EXPECT_EQ(keys[0], MigrationControllerAndroid::Before1);
    EXPECT_EQ(keys[1], MigrationControllerAndroid::Before2);
}

TEST_F(MigrationTest, Version152ModesAndSavedGameMove) {
    prefs.Set("draw_mode", "x1y");         // next-to-last character '1'
    prefs.Set("draw_mode_relaunch", "3");  // one character
    prefs.Set("scoring_mode", "Vegas");    // a letter: -1
    Migration::GameSave_v1_5_2 old;
    old.GameName = "Random";
    old.LevelNumber = 42;
    old.Cards = {1, 2, 3};
    old.Stats = {12, 300, 95};
    Core::SerializedMove move;
    move.SourceId = 3;
    move.Cards = {7};
    old.Moves = {move};
    prefs.Set("klondike", nlohmann::json(old).dump());

    StartTwiceChangesNothingTheSecondTime();
    EXPECT_EQ(prefs.Get("draw_mode"), "1");
    EXPECT_EQ(prefs.Get("draw_mode_relaunch"), "0");
    EXPECT_EQ(prefs.Get("scoring_mode"), "-1");
    EXPECT_FALSE(prefs.Has("klondike"));
    const auto saved = nlohmann::json::parse(prefs.Get("Random")).get<GameSave_10>();
    EXPECT_EQ(saved.LevelNumber, 42);
    EXPECT_EQ(saved.DrawMode, Core::DrawMode::Draw3);
    EXPECT_TRUE(saved.StartEventSent);  // set by the 2.6.0 step that follows
    ASSERT_TRUE(saved.Stats.has_value());
    EXPECT_EQ(saved.Stats->Score, 300);
    EXPECT_EQ(saved.Stats->StartRerollCount, -1);
    EXPECT_EQ(saved.Difficulty, Core::LegacyDifficulty::None);
    ASSERT_EQ(saved.Moves.size(), 1u);
    EXPECT_EQ(saved.Moves[0].SourceId, 3);
    // The started game's score became the high-score save.
    EXPECT_EQ(Get<std::int32_t>("highscore_score_save", 0), 300);
}

// The text as version 1.5.2 wrote it, not as this code writes it: the
// member names are fixed by the files on players' devices.
TEST_F(MigrationTest, A152SavedGameTextIsReadByItsOwnMemberNames) {
    prefs.Set("klondike", R"({"GameName":"Random","LevelNumber":5150,"Moves":[],)"
                          R"("Stats":{"MovesCount":9,"Score":120,"TimeInSeconds":61},)"
                          R"("Cards":[11,-12,13],"IsWin":false,"IsAutoSolveStarted":true})");
    Start();
    EXPECT_FALSE(prefs.Has("klondike"));
    const auto saved = nlohmann::json::parse(prefs.Get("Random")).get<GameSave_10>();
    EXPECT_EQ(saved.LevelNumber, 5150);
    EXPECT_EQ(saved.Cards, (std::vector<std::int32_t>{11, -12, 13}));
    EXPECT_TRUE(saved.IsAutoSolveStarted);
    EXPECT_FALSE(saved.IsWin);
    ASSERT_TRUE(saved.Stats.has_value());
    EXPECT_EQ(saved.Stats->MovesCount, 9);
    EXPECT_EQ(saved.Stats->Score, 120);
    EXPECT_EQ(saved.Stats->TimeInSeconds, 61);
    EXPECT_TRUE(reporter.Reports.empty());
}

// A damaged old saved game is reported and left where it is; the start goes
// on and no game is made up from it.
TEST_F(MigrationTest, ADamaged152SavedGameIsReportedAndKept) {
    const std::vector<std::string> texts = {
        R"({"GameName":"Random","LevelNumber":)",                        // cut short
        R"({"GameName":"Random","Stats":{"Score":"lots"}})",             // a member of the wrong type
        R"({"GameName":"Random","Cards":[1,"two",3],"LevelNumber":4})",  // a wrong element
        R"([1,2,3])",                                                    // not an object
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        files.Files.clear();
        reporter.Reports.clear();
        prefs.Set({{"klondike", text}});
        ASSERT_NO_THROW(Start());
        EXPECT_EQ(prefs.Get("klondike"), text);
        EXPECT_FALSE(prefs.Has("Random"));
        EXPECT_EQ(CompletedKeys(), AllSteps);
        const bool reported = std::any_of(reporter.Reports.begin(), reporter.Reports.end(), [](const auto& r) {
            return r.Reason == Core::Data::ExceptionReason::converting_exception && r.Object == "klondike";
        });
        EXPECT_TRUE(reported);
    }
}

TEST_F(MigrationTest, A152DailyGameIsKeyedByLocalMidnightOfItsDay) {
    Migration::GameSave_v1_5_2 old;
    old.LevelNumber = 7;
    prefs.Set("klondike", nlohmann::json(old).dump());
    prefs.Set("is_active_daily", "True");
    // 2021-02-03 15:30 as ticks (100 ns since 0001-01-01).
    const std::int64_t days = 737823;  // 0001-01-01 to 2021-02-03
    const std::int64_t ticks = (days * 86400 + 15 * 3600 + 30 * 60) * 10'000'000LL;
    prefs.Set("active_daily_date", std::to_string(ticks));
    Start();
    std::tm midnight{};
    midnight.tm_year = 121;
    midnight.tm_mon = 1;
    midnight.tm_mday = 3;
    midnight.tm_isdst = -1;
    const std::string key = "Daily_" + std::to_string(std::mktime(&midnight));
    ASSERT_TRUE(prefs.Has(key)) << key;
    EXPECT_EQ(nlohmann::json::parse(prefs.Get(key)).get<GameSave_10>().GameName, "Daily");
    EXPECT_FALSE(prefs.Has("klondike"));
}

TEST_F(MigrationTest, Version241StylesAreRenumbered) {
    prefs.Set("background_style", "80");
    prefs.Set("card_faces_style", "40");
    prefs.Set("card_back_style", "230");
    StartTwiceChangesNothingTheSecondTime();
    EXPECT_EQ(prefs.Get("background_style"), "10");
    EXPECT_EQ(prefs.Get("card_faces_style"), "50");
    EXPECT_EQ(prefs.Get("card_back_style"), "170");
    // The profile took the converted styles.
    DataProviderWrapper provider(files, "/save", reporter.Lazy());
    PlayerProfile profile(provider);
    EXPECT_EQ(static_cast<int>(profile.Customization.CardStyle()), 50);
}

TEST_F(MigrationTest, HighScoresOfEveryVersionEndUpUnderAllTime) {
    prefs.Set(MigrationControllerAndroid::Before3, "True");  // 2.6.0 step already done
    prefs.Set("highscoreDraw1", "120");
    prefs.Set("highscoreDraw3", "300");
    prefs.Set("highscore", "200");
    StartTwiceChangesNothingTheSecondTime();
    EXPECT_EQ(Get<std::int32_t>("highscoreAllTime", 0), 300);
    for (const char* key : {"highscoreDraw1", "highscoreDraw3", "highscore"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(prefs.Has(key));
        EXPECT_FALSE(files.IsExists(std::string("/save/") + key));
    }
}

TEST_F(MigrationTest, TheIntegerSoundSwitchBecomesABoolean) {
    prefs.Set("sounds_enabled", "0");
    prefs.Set("draw_mode", "xx1x");  // 1.5.2 text: Draw3 after the first step
    StartTwiceChangesNothingTheSecondTime();
    EXPECT_FALSE(Get<bool>("sounds_enabled", true));
    EXPECT_EQ(prefs.Get("last_started_draw_mode"), "1");
    DataProviderWrapper provider(files, "/save", reporter.Lazy());
    PlayerProfile profile(provider);
    EXPECT_FALSE(profile.Settings.Sound());
    EXPECT_EQ(profile.Settings.CurrentDrawMode(), Core::DrawMode::Draw3);
}

TEST_F(MigrationTest, Version370PreferencesMoveIntoRecordFiles) {
    prefs.Set({{"installed_version", "3.7.0"},
               {"game_db_copied", "True"},
               {"current_score", "77"},
               {"seconds_since_gamescene", "1690000000"},
               {"live_ops_banner_id", "12"},
               {"suits_mode", "2"},
               {"win_count", "9"},
               {"4.1.0_dcFirstDateMigrated", "True"}});
    StartTwiceChangesNothingTheSecondTime();
    for (const char* key : {"installed_version", "game_db_copied", "current_score", "seconds_since_gamescene",
                            "live_ops_banner_id", "4.1.0_dcFirstDateMigrated"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(files.IsExists(std::string("/save/") + key));
        EXPECT_TRUE(prefs.Has(key));  // the preference is kept
    }
    EXPECT_EQ(Get<std::string>("installed_version", ""), "3.7.0");
    EXPECT_EQ(Get<std::int64_t>("seconds_since_gamescene", 0), 1690000000);
    EXPECT_FALSE(files.IsExists("/save/suits_mode"));          // enumerations stay preferences
    EXPECT_FALSE(files.IsExists("/save/adaptivediff_index"));  // nothing to move
    DataProviderWrapper provider(files, "/save", reporter.Lazy());
    PlayerProfile profile(provider);
    EXPECT_EQ(profile.Analytics.WinCount(), 9);
    EXPECT_EQ(profile.Settings.SuitsMode(), Core::SuitsMode::Suits2);
}

TEST_F(MigrationTest, RateCountersComeFromTheOpenedWinScreens) {
    struct Case {
        std::int32_t count;
        std::string remote;
        std::int32_t lastShowSuccess;
        std::int32_t impressionIndex;
    };
    // A remote list that does not parse ("5,2x", a double sign in "+-5,30") leaves the settings' list.
    const Case cases[] = {
        {0, "", 0, 0},       {1, "", 1, 0},       {10, "", 1, 1},       {11, "", 11, 1},      {20, "", 11, 2},
        {25, "3,30", 21, 1}, {20, "5,2x", 11, 2}, {20, "40, 1", 11, 1}, {20, "+5,30", 11, 1}, {20, "+-5,30", 11, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        files.Files.clear();
        prefs.Set(std::map<std::string, std::string>{});
        host.Rate.clear();
        host.WinScreens = c.count;
        host.Config.clear();
        if (!c.remote.empty()) host.Config["rate_us_impression"] = c.remote;
        Start();
        ASSERT_EQ(host.Rate.size(), 1u);
        EXPECT_EQ(host.Rate[0].SuccessCounter, c.count);
        EXPECT_EQ(host.Rate[0].LastShowSuccess, c.lastShowSuccess);
        EXPECT_EQ(host.Rate[0].ActualImpressionIndex, c.impressionIndex);
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        EXPECT_EQ(PlayerProfile(provider).Analytics.FinishedDeals(), c.count);
    }
}

TEST_F(MigrationTest, FinishedDealsAlreadyCountedAreKept) {
    prefs.Set("finished_deals_count", "3");
    host.WinScreens = 8;
    Start();
    DataProviderWrapper provider(files, "/save", reporter.Lazy());
    EXPECT_EQ(PlayerProfile(provider).Analytics.FinishedDeals(), 3);
}

TEST_F(MigrationTest, AFailedGuardedSubStepIsReportedAndTheStepStillCounts) {
    host.FailHighScore = true;
    Start();
    ASSERT_EQ(host.Events.size(), 1u);
    const auto& e = host.Events[0];
    EXPECT_EQ(e.Id, "game_handled_exception");
    EXPECT_EQ(e.Caller, "SendMigrationException");
    EXPECT_EQ(e.Params, (std::vector<std::pair<std::string, std::string>>{{"module", "game"},
                                                                          {"source", "[migration 3.7.0 -> 4.0.0]"},
                                                                          {"object", "high score to serializer"},
                                                                          {"reason", "logic_error"},
                                                                          {"message", "no high scores"}}));
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"tutorial", "highscore"}));  // stats skipped
    EXPECT_EQ(CompletedKeys().back(), MigrationControllerAndroid::Post2);
    host.FailHighScore = false;
    Start();
    EXPECT_EQ(host.Calls.size(), 2u);  // not retried
}

TEST_F(MigrationTest, AnUnguardedStepThatFailsRunsAgainNextStart) {
    host.Impressions = {};
    host.Config["rate_us_impression"] = "";
    // The rate prompt refuses the hand-over once.
    struct FailingHost : TestHost {
        int failures = 1;
        void MigrateFromCustomRate(const RateUsMigrationValues& data) override {
            if (failures-- > 0) throw std::runtime_error("rate prompt not ready");
            TestHost::MigrateFromCustomRate(data);
        }
    } failing;
    {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        PlayerProfile profile(provider);
        MigrationController controller(provider, profile, failing, "4.1.0", [] { return Now; });
        controller.BeforeInitializationMigrate();
        controller.PostInitializationMigrate();
    }
    ASSERT_EQ(failing.Events.size(), 1u);
    EXPECT_EQ(failing.Events[0].Params[1].second, MigrationControllerAndroid::Post1);
    auto keys = CompletedKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), MigrationControllerAndroid::Post1), 0);
    {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        PlayerProfile profile(provider);
        MigrationController controller(provider, profile, failing, "4.1.0", [] { return Now; });
        controller.BeforeInitializationMigrate();
        controller.PostInitializationMigrate();
    }
    EXPECT_EQ(failing.Rate.size(), 1u);
    keys = CompletedKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), MigrationControllerAndroid::Post1), 1);
}

// The process dies: not a std::exception, so nothing on the way catches it.
struct Killed {};

// The disk as a killed process leaves it: every write and deletion before
// the `killAt`-th one happened, that one and all later ones did not.
class KillingSaveFiles : public Core::Data::ISaveFileStorage {
public:
    KillingSaveFiles(ISaveFileStorage& disk, int killAt) : _disk(disk), _killAt(killAt) {}
    bool IsExists(const std::string& p) override { return _disk.IsExists(p); }
    Core::Data::SaveFileRead Read(const std::string& p) override { return _disk.Read(p); }
    std::vector<Core::Data::SaveFileRead> ReadOlderCopies(const std::string& p) override {
        return _disk.ReadOlderCopies(p);
    }
    Core::Data::SaveFileWrite Write(const std::string& p, const std::vector<std::uint8_t>& bytes) override {
        Step();
        return _disk.Write(p, bytes);
    }
    void DeleteFileWithBackups(const std::string& p) override {
        Step();
        _disk.DeleteFileWithBackups(p);
    }
    bool EnsureDirectory(const std::string& d) override { return _disk.EnsureDirectory(d); }

private:
    void Step() {
        if (_steps++ == _killAt) throw Killed{};
    }
    ISaveFileStorage& _disk;
    int _killAt;
    int _steps = 0;
};

TEST_F(MigrationTest, AFirstStartKilledAtAnyPointLeavesTheDataOfAnUnkilledStart) {
    // An upgraded device: 1.5.2 modes and game, 2.4.1 styles, old high
    // scores, the integer sound switch and 3.7.0 preferences.
    Migration::GameSave_v1_5_2 old;
    old.GameName = "Random";
    old.LevelNumber = 42;
    old.Stats = {12, 300, 95};
    prefs.Set({{"draw_mode", "xx1x"},
               {"scoring_mode", "x1x"},
               {"card_faces_style", "40"},
               {"background_style", "80"},
               {"highscore", "200"},
               {"highscoreDraw3", "300"},
               {"sounds_enabled", "0"},
               {"installed_version", "3.7.0"},
               {"current_score", "77"},
               {"win_count", "9"},
               {"klondike", nlohmann::json(old).dump()}});
    const std::string before = prefs.Snapshot();
    host.WinScreens = 12;
    const auto fresh = [&] {
        files.Files.clear();
        std::ofstream(Engine::PreferenceStore::FilePath(), std::ios::trunc) << before;
        Engine::PreferenceStore::UseFile(Engine::PreferenceStore::FilePath());
    };
    fresh();
    Start();
    const auto unkilled = Snapshot();
    ASSERT_NE(prefs.Get("draw_mode"), "");

    bool killed = true;
    for (int killAt = 0; killed; ++killAt) {
        SCOPED_TRACE(killAt);
        fresh();
        killed = false;
        try {
            KillingSaveFiles dying(files, killAt);
            DataProviderWrapper provider(dying, "/save", reporter.Lazy());
            PlayerProfile profile(provider);
            MigrationController controller(provider, profile, host, "4.1.0", [] { return Now; });
            controller.BeforeInitializationMigrate();
            controller.PostInitializationMigrate();
        } catch (const Killed&) {
            killed = true;
        }
        // What was only in memory is gone; the next start runs in full.
        Engine::PreferenceStore::UseFile(Engine::PreferenceStore::FilePath());
        Start();
        EXPECT_EQ(Snapshot(), unkilled);
        ASSERT_LT(killAt, 200);
    }
}

TEST(MigrationSteps, TheMessageOfAReportIsCutTo127Characters) {
    TestHost host;
    MigrationControllerBase::SendMigrationException(host, "s", "o", std::string(300, 'x'));
    MigrationControllerBase::SendMigrationException(host, "s", "o", "");
    ASSERT_EQ(host.Events.size(), 2u);
    EXPECT_EQ(host.Events[0].Params.back().second.size(), 127u);
    EXPECT_EQ(host.Events[1].Params.size(), 4u);  // no empty message
}

// --- steps run again over a returning player's data ------------------------

// A returning player: every step has run once, then the player played on, so
// the records hold today's form and older leftovers are still stored. When
// the record of completed steps is lost, the steps run again; none may change
// what the player has.
class MigrationRerunTest : public MigrationTest {
protected:
    struct Step {
        const char* key;
        // Stores the data the step would read or write, as the player has it.
        std::function<void(DataProviderWrapper&, PlayerProfile&, Core::Data::Testing::PreferencesSandbox&)> play;
        // Lost with the step's own key: the second half of 3.7.0 -> 4.0.0 loses the first half's
        // key too (with only its own key missing, the first half is recorded and its records are
        // the ones it wrote, still to be finished).
        const char* alsoLost = nullptr;
    };

    static GameSave_10 OlderRandomGame() {
        GameSave_10 old;
        old.GameName = "Random";
        old.StartEventSent = true;
        Core::GameStats stats;
        stats.Score = 300;
        old.Stats = stats;
        return old;
    }

    // Each step with what a returning player holds for it.
    static std::vector<Step> Steps() {
        using Android = MigrationControllerAndroid;
        return {
            {Android::Before1,
             [](auto&, auto& profile, auto& prefs) {
                 // The enumeration texts the step wrote the first time.
                 prefs.Set("draw_mode", "1");
                 prefs.Set("scoring_mode", "1");
                 profile.Settings.SetCurrentDrawMode(Core::DrawMode::Draw3);
                 profile.Settings.SetScoringMode(Core::ETypeScore::Vegas);
                 profile.Settings.Save();
             }},
            {Android::Before2,
             [](auto&, auto& profile, auto& prefs) {
                 // Today's numbers, which 2.4.1 numbered otherwise.
                 prefs.Set({{"card_faces_style", "20"}, {"background_style", "80"}, {"card_back_style", "240"}});
                 profile.Customization.SetCardStyle(Core::Data::CardStyle::CardFace2);
                 profile.Customization.SetBackgroundStyle(static_cast<Core::Data::BackgroundStyle>(80));
                 profile.Customization.SetCardBackStyle(Core::Data::CardBackStyle::CardBack24);
                 profile.Customization.Save();
             }},
            {Android::Before3, [](auto& provider, auto&, auto&) { provider.SetValue("Random", OlderRandomGame()); }},
            {Android::Before4,
             [](auto& provider, auto&, auto&) {
                 provider.SetValue("Random", OlderRandomGame());
                 provider.template SetValue<std::int32_t>("highscore_score_save", 50);
             }},
            {Android::Before5,
             [](auto& provider, auto&, auto&) { provider.template SetValue<std::int32_t>("highscoreAllTime", 500); }},
            {Android::Before6,
             [](auto&, auto& profile, auto& prefs) {
                 prefs.Set("draw_mode", "1");
                 prefs.Set("last_started_draw_mode", "0");
                 profile.Settings.SetCurrentDrawMode(Core::DrawMode::Draw1);
                 profile.Settings.Save();
             }},
            {Android::Before7,
             [](auto&, auto& profile, auto&) {
                 profile.Settings.SetSound(false);
                 profile.Analytics.SetWinCount(9);
                 profile.Boosters.SetUndoCount(7);
                 profile.Customization.SetCardStyle(Core::Data::CardStyle::CardFace3);
                 profile.SaveAll();
             }},
            {Android::Post1,
             [](auto&, auto& profile, auto&) {
                 profile.Analytics.SetFinishedDeals(12);
                 profile.Analytics.Save();
             }},
            {Android::Post2,
             [](auto&, auto& profile, auto& prefs) {
                 prefs.Set("scoring_mode", "1");
                 profile.Settings.SetScoringMode(Core::ETypeScore::HighScore);
                 profile.Settings.Save();
             },
             Android::Before7},
        };
    }

    // A fresh install, then the player's data of `steps`.
    void PlayAfterAFirstStart(const std::vector<Step>& steps) {
        files.Files.clear();
        prefs.Set(std::map<std::string, std::string>{});
        Start();
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        PlayerProfile profile(provider);
        for (const auto& step : steps) step.play(provider, profile, prefs);
        provider.ForceSave();
    }
    void KeepCompletedKeysBut(const Step& step) {
        DataProviderWrapper provider(files, "/save", reporter.Lazy());
        Core::Data::MigrationKeys keys;
        for (const auto& key : AllSteps)
            if (key != step.key && (step.alsoLost == nullptr || key != step.alsoLost)) keys.AddCompletedMigration(key);
        provider.SetValue("migrations_keys", keys);
    }
    // Every step once, in any order.
    std::vector<std::string> SortedCompletedKeys() {
        auto keys = CompletedKeys();
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    static std::vector<std::string> SortedSteps() {
        auto keys = AllSteps;
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Everything but the record of completed steps.
    std::map<std::string, std::string> PlayersData() {
        auto state = Snapshot();
        state.erase("file /save/migrations_keys");
        return state;
    }
};

TEST_F(MigrationRerunTest, EachStepRunAgainLeavesThePlayersDataAsItIs) {
    for (const Step& step : Steps()) {
        SCOPED_TRACE(step.key);
        PlayAfterAFirstStart({step});
        KeepCompletedKeysBut(step);
        const auto before = PlayersData();
        const auto reports = reporter.Reports.size();
        const auto events = host.Events.size();
        Start();
        EXPECT_EQ(PlayersData(), before);
        EXPECT_EQ(SortedCompletedKeys(), SortedSteps());
        EXPECT_EQ(reporter.Reports.size(), reports);
        EXPECT_EQ(host.Events.size(), events);
    }
}

// The record of completed steps damaged in every copy: the migrations report
// it once (storage reports its own read failure), every step runs again and
// the player's data of all of them stays.
TEST_F(MigrationRerunTest, ADamagedRecordOfCompletedStepsIsReportedOnceAndChangesNothing) {
    for (const bool truncated : {false, true}) {
        SCOPED_TRACE(truncated ? "truncated" : "garbage");
        PlayAfterAFirstStart(Steps());
        const auto before = PlayersData();
        for (auto& copy : files.Files.at("/save/migrations_keys")) {
            if (truncated) {
                copy.resize(copy.size() / 2);
            } else {
                copy.assign({0x01, 'g', 'a', 'r', 'b', 'a', 'g', 'e', 0xff});
            }
        }
        reporter.Reports.clear();
        host.Events.clear();
        Start();
        EXPECT_EQ(PlayersData(), before);
        EXPECT_EQ(SortedCompletedKeys(), SortedSteps());
        ASSERT_FALSE(reporter.Reports.empty());
        EXPECT_EQ(reporter.Reports.back().Source, "/save/migrations_keys");
        ASSERT_EQ(host.Events.size(), 1u);
        const auto& params = host.Events[0].Params;
        ASSERT_GE(params.size(), 2u);
        EXPECT_EQ(host.Events[0].Id, "game_handled_exception");
        EXPECT_EQ(params[1].second, MigrationControllerBase::DamagedKeysSource);

        // The next start reads the record written again: nothing more to report or run.
        host.Events.clear();
        Start();
        EXPECT_TRUE(host.Events.empty());
        EXPECT_EQ(PlayersData(), before);
    }
}

}  // namespace
}  // namespace Harrowdeck::Migration
