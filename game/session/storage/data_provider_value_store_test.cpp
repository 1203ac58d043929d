/*
 * These tests write through the session's stores, rebuild the storage stack over the same folder
 * and check what the new stack reads. The fixture owns the folder, the preference sandbox, the
 * reporter and the three storage layers. Stores under test hold references into the current
 * provider, so a test makes new ones after each Restart. Some tests overwrite copies in the save
 * folder between runs to see which value a damaged record falls back to.
 */
#include "game/session/storage/data_provider_value_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/save/data_provider_wrapper.h"
#include "game/save/local_storage_save_files.h"
#include "game/save/recording_reporter.h"
#include "game/save/records/record_codecs.h"
#include "game/save/serializer_wrapper.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/storage/data_provider_game_save_store.h"
#include "game/session/storage/high_score_record_stores.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Harrowdeck::Session {
namespace {

namespace fs = std::filesystem;
namespace Data = Core::Data;

// The real backed-up local storage and the game's data provider over a
// temporary folder; Restart() drops both and builds them again over the same
// folder, as a new app run does.
class SessionStorageOnDiskTest : public ::testing::Test {
protected:
    // The process id and the test name make the folder unique, so tests running at the same time
    // in separate processes do not share files.
    SessionStorageOnDiskTest()
        : root(fs::temp_directory_path() / ("hd_session_storage_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(root);
        Restart();
    }
    // The layers go before the folder they work in. The remove_all overload with an error code is
    // used because an exception leaving a destructor would end the whole test program.
    ~SessionStorageOnDiskTest() override {
        provider.reset();
        files.reset();
        storage.reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Tears down from the top, since provider refers to files and files was built from storage's
    // IO; another order would leave an upper layer referring to a destroyed one. The first call,
    // from the constructor, finds null pointers and its resets do nothing. Any store made over the
    // old provider dangles afterwards, which is why tests close such stores in a block or make new
    // ones.
    void Restart() {
        provider.reset();
        files.reset();
        storage.reset();
        Quillfern::LocalData::LocalStorageServices services;
        services.PersistentDataPath = root.string();
        storage = std::make_unique<Quillfern::LocalData::LocalStorage>(
            Quillfern::LocalData::LocalStorageConfig::Create(1), services);
        files = std::make_unique<Data::LocalStorageSaveFiles>(storage->IO());
        // The reporter is not rebuilt here, so one reporter serves every run within a test.
        provider = std::make_unique<Data::DataProviderWrapper>(*files, (root / "save").string(), reporter.Lazy());
    }

    // The copy of `key` in the save folder whose bytes decode to `value`.
    fs::path CopyHolding(const std::string& key, std::int32_t value) const {
        Data::SerializerWrapper serializer;
        for (const auto& entry : fs::directory_iterator(root / "save")) {
            // rfind with position 0 matches only at the start of the name, so for "coins" a file
            // must begin with "coins_back".
            if (entry.path().filename().string().rfind(key + "_back", 0) != 0) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            if (serializer.TryDeserialize<std::int32_t>(bytes) == value) return entry.path();
        }
        // An empty path means no copy matched; the caller asserts on it before opening the file.
        return {};
    }

    fs::path root;
    Data::Testing::PreferencesSandbox prefs;
    Data::RecordingReporter reporter;
    std::unique_ptr<Quillfern::LocalData::LocalStorage> storage;
    std::unique_ptr<Data::LocalStorageSaveFiles> files;
    std::unique_ptr<Data::DataProviderWrapper> provider;
};

TEST_F(SessionStorageOnDiskTest, PlainValuesSurviveAnAppRestart) {
    {
        DataProviderValueStore values(*provider);
        values.SetInt("hs_recycle_count", -7);
        // This number does not fit in 32 bits, so narrowing anywhere on the long path would change
        // it.
        values.SetLong("daily_stamp", 1'766'700'000'123LL);
        values.SetBool("stats_enabled", true);
        values.SetString("last_mode", "Draw3");
        // Written and then deleted, so the checks after the restart show that the deletion lasted,
        // not merely that the key was never used.
        values.SetInt("dropped", 5);
        values.Delete("dropped");
    }
    Restart();
    DataProviderValueStore values(*provider);
    EXPECT_EQ(values.GetInt("hs_recycle_count", 0), -7);
    EXPECT_EQ(values.GetLong("daily_stamp", 0), 1'766'700'000'123LL);
    EXPECT_TRUE(values.GetBool("stats_enabled", false));
    EXPECT_EQ(values.GetString("last_mode", ""), "Draw3");
    EXPECT_TRUE(values.HasKey("hs_recycle_count"));
    EXPECT_FALSE(values.HasKey("dropped"));
    EXPECT_EQ(values.GetInt("dropped", 42), 42);
    EXPECT_TRUE(reporter.Reports.empty());
}

TEST_F(SessionStorageOnDiskTest, MissingEmptyOrUnconvertibleValuesReadAsTheDefault) {
    DataProviderValueStore values(*provider);
    // A text left in the preference store by an older version that is not a number.
    provider->LegacyStore().SetValue<std::string>("old_count", "twelve");
    // This write must vanish: the empty-key case below expects 9, and a stored 3 would break it.
    values.SetInt("", 3);

    struct Case {
        const char* key;
    };
    // The three keys cover a missing value, a text that is not a number and an empty key. The
    // defaults 9, -9 and true all differ from zero and false, so falling back to a type's zero
    // value instead of the caller's default would fail.
    for (const Case& c : {Case{"never_written"}, Case{"old_count"}, Case{""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(values.GetInt(c.key, 9), 9);
        EXPECT_EQ(values.GetLong(c.key, -9), -9);
        EXPECT_TRUE(values.GetBool(c.key, true));
    }
    EXPECT_FALSE(values.HasKey(""));
    EXPECT_NO_THROW(values.Delete(""));
}

TEST_F(SessionStorageOnDiskTest, ADamagedNewestCopyGivesTheOlderValue) {
    {
        DataProviderValueStore values(*provider);
        // Two writes to one key leave two copies in the folder, one holding 100 and one holding
        // 250, which gives the provider something older to fall back to.
        values.SetInt("coins", 100);
        values.SetInt("coins", 250);
    }
    const fs::path newest = CopyHolding("coins", 250);
    ASSERT_FALSE(newest.empty());
    {
        // Only the copy holding 250 is overwritten; the one with 100 stays intact and is the value
        // expected after the restart.
        std::ofstream out(newest, std::ios::binary | std::ios::trunc);
        out << "not a container";
    }
    Restart();
    DataProviderValueStore values(*provider);
    EXPECT_EQ(values.GetInt("coins", 0), 100);
}

// The integer fields of the run all get different values, so a mapping that swapped two of them
// would show up in the comparison.
TEST_F(SessionStorageOnDiskTest, HighScoreRecordsSurviveARestartAsTheSaveModulesRecords) {
    HighScoresSessionData run;
    run.CurrentStage = 3;
    run.JokerUsed = true;
    run.TotalScore = 4200;
    run.VegasCumulativeTotalScore = -52;
    run.CurrentDrawMode = 1;
    run.HighScoreTotalScore = 9000;
    run.CurrentDifficult = 2;
    HighScoresData best;
    UpdateHighScore(best, HighScorePeriod::Day, 4200, 20251226);
    UpdateHighScore(best, HighScorePeriod::AllTime, 9000, 1);
    {
        // The block ends both stores before Restart destroys the provider they refer to.
        HighScoresSessionRecordStore runs(*provider);
        HighScoresRecordStore records(*provider);
        runs.Set(HighScoresGameSession::SessionDataKey, run);
        records.Set("highscores", best);
    }
    Restart();
    HighScoresSessionRecordStore runs(*provider);
    HighScoresRecordStore records(*provider);
    HighScoresSessionData readRun;
    HighScoresData readBest;
    ASSERT_TRUE(runs.TryGet(HighScoresGameSession::SessionDataKey, readRun));
    ASSERT_TRUE(records.TryGet("highscores", readBest));
    EXPECT_EQ(readRun, run);
    EXPECT_EQ(readBest, best);
    // Stored as the save module's own records, so its readers see the same.
    const auto saved = provider->GetValue<Data::HighScoresSessionData>(HighScoresGameSession::SessionDataKey, {});
    EXPECT_EQ(saved.CurrentStage, 3);
    EXPECT_EQ(saved.TotalScore, 4200);
    EXPECT_EQ(saved.CurrentDifficult, 2);

    // A missing key must return false and leave the output as it was, here still equal to a
    // default-built record.
    HighScoresSessionData untouched;
    EXPECT_FALSE(runs.TryGet("no_run_here", untouched));
    EXPECT_EQ(untouched, HighScoresSessionData{});
    runs.Delete(HighScoresGameSession::SessionDataKey);
    Restart();
    // The earlier stores refer to the provider that the second Restart destroyed, so the check
    // needs a new one. Reading after that restart shows the deletion reached the folder.
    HighScoresSessionRecordStore after(*provider);
    EXPECT_FALSE(after.TryGet(HighScoresGameSession::SessionDataKey, readRun));
    EXPECT_TRUE(reporter.Reports.empty());
}

// Unlike the test with one damaged copy, this one overwrites every copy of the key, so no older
// value is left to fall back to.
TEST_F(SessionStorageOnDiskTest, AStoredRunThatNoCopyCanDecodeReadsAsANewRun) {
    HighScoresSessionData run;
    run.CurrentStage = 3;
    HighScoresSessionRecordStore(*provider).Set(HighScoresGameSession::SessionDataKey, run);
    int damaged = 0;
    for (const auto& entry : fs::directory_iterator(root / "save")) {
        if (entry.path().filename().string().rfind(std::string(HighScoresGameSession::SessionDataKey) + "_back", 0) !=
            0)
            continue;
        std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
        out << "not a container";
        ++damaged;
    }
    // Without this check the test could go on with intact files if the name filter matched
    // nothing.
    ASSERT_GT(damaged, 0);
    Restart();
    HighScoresSessionData read;
    // TryGet succeeds here, whereas a key that was never written gives false. The stored run was
    // at stage 3, so a result equal to NewRun(0) cannot be the old record.
    ASSERT_TRUE(HighScoresSessionRecordStore(*provider).TryGet(HighScoresGameSession::SessionDataKey, read));
    EXPECT_EQ(read, HighScoresGameSession::NewRun(0));
}

// Builds a save with its optional lists filled, so that a round trip has something to lose in each
// of them.
GameSave GameInProgress() {
    GameSave save;
    save.GameType = Core::GameType::Random;
    save.GameMode = Core::GameMode::HighScore;
    save.DrawMode = Core::DrawMode::Draw3;
    save.SuitsMode = Core::SuitsMode::Suits1;
    save.ScoreMode = Core::ETypeScore::Vegas;
    save.Difficulty = DifficultGame::Hard;
    save.Stats.MovesCount = 12;
    save.Stats.TimeInSeconds = 95;
    save.Stats.Score = -40;
    save.GameStartPlacement = "main_screen";
    save.SaveKey = "HighScore";
    save.LevelNumber = 812;
    save.GameWasStarted = true;
    save.StartEventSent = true;
    save.AppliedScores = std::vector<std::int32_t>{5, -2};
    save.CardsIndexesWithScore = std::vector<std::uint8_t>{3, 9};
    Core::SerializedMove move;
    move.SourceId = 1;
    move.TargetId = 4;
    move.Cards = {17};
    move.Score = true;
    move.ScoreValue = 5;
    save.Moves = std::vector<Core::SerializedMove>{move};
    // The optional must hold a vector before the loop can push through it; the loop then adds the
    // card numbers 0 to 51.
    save.Cards = std::vector<std::int32_t>{};
    for (std::int32_t i = 0; i < 52; ++i) save.Cards->push_back(i);
    save.Progress = 0.25f;
    return save;
}

TEST_F(SessionStorageOnDiskTest, AGameInProgressSurvivesARestartAsTheSaveModulesRecord) {
    const GameSave written = GameInProgress();
    DataProviderGameSaveStore(*provider).Set("HighScore", written);
    Restart();
    DataProviderGameSaveStore store(*provider);
    GameSave read;
    ASSERT_EQ(store.TryGet("HighScore", read), IGameSaveStore::Source::File);
    // Both sides are compared in stored form. A field that ToStored dropped would be missing from
    // both and go unnoticed, so the checks that follow look at some fields directly.
    EXPECT_EQ(DataProviderGameSaveStore::ToStored(read), DataProviderGameSaveStore::ToStored(written));
    EXPECT_EQ(read.GameType, Core::GameType::Random);
    ASSERT_TRUE(read.Moves.has_value());
    EXPECT_EQ(read.Moves->front().Cards, std::vector<std::int32_t>{17});
    // The save module's readers see the same record.
    const auto stored = provider->GetValue<Data::GameSave>("HighScore", {});
    EXPECT_EQ(stored.LevelNumber, 812);
    EXPECT_EQ(stored.Cards.size(), 52u);

    store.Delete("HighScore");
    EXPECT_EQ(store.TryGet("HighScore", read), IGameSaveStore::Source::None);
    EXPECT_EQ(store.TryGet("", read), IGameSaveStore::Source::None);
    EXPECT_TRUE(reporter.Reports.empty());
}

// Writes the save module's record straight to the provider, bypassing the session store's Set, so
// that draw modes the session would not write itself can be read back.
TEST_F(SessionStorageOnDiskTest, StoredSavesReadBackWithEmptyListsAbsentAndUnplayableDrawModesRepaired) {
    std::vector<std::string> repairs;
    DataProviderGameSaveStore store(
        *provider, [&](const std::string& key, const std::string& what) { repairs.push_back(key + ": " + what); });
    struct Case {
        std::int32_t storedDrawMode;
        Core::DrawMode read;
        bool reported;
    };
    // Stored 0, 1 and 2 map to Draw1, Draw3 and None without a report. The numbers 7 and -1 lie
    // outside the enumeration on either side; both read as Draw1 and report one repair.
    for (const Case& c : {Case{0, Core::DrawMode::Draw1, false}, Case{1, Core::DrawMode::Draw3, false},
                          Case{2, Core::DrawMode::None, false}, Case{7, Core::DrawMode::Draw1, true},
                          Case{-1, Core::DrawMode::Draw1, true}}) {
        SCOPED_TRACE(c.storedDrawMode);
        // The callback appends to this one vector in every round; without the clear, the entry
        // from 7 would make the count for -1 two instead of one.
        repairs.clear();
        Data::GameSave stored;
        stored.SaveKey = "Random";
        stored.DrawModeInt = c.storedDrawMode;
        stored.Stats = Core::GameStats{};
        provider->SetValue<Data::GameSave>("Random", stored);
        GameSave read;
        ASSERT_EQ(store.TryGet("Random", read), IGameSaveStore::Source::File);
        EXPECT_EQ(read.DrawMode, c.read);
        EXPECT_EQ(repairs.size(), c.reported ? 1u : 0u);
        // The stored lists were left empty, and the store returns them as absent optionals, not as
        // present but empty vectors.
        EXPECT_FALSE(read.Cards.has_value());
        EXPECT_FALSE(read.Moves.has_value());
        EXPECT_FALSE(read.AppliedScores.has_value());
    }
}

}  // namespace
}  // namespace Harrowdeck::Session
