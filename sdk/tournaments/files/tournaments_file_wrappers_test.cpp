/*
 * Tests the module's file wrappers against real files in a temporary storage: first reads, round
 * trips, damaged copies, deletion and asynchronous writes. Most tests write through one storage
 * and read through a second one from Restart(), so that the values compared come from disk and not
 * from a wrapper's memory. Damage() plants raw bytes in a chosen copy to drive the fallback from
 * newer to older copies. The reports gathered by the fixture show whether a fallback was noticed
 * or, on the normal paths, that nothing was reported.
 */
#include "sdk/tournaments/files/tournaments_file_wrappers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/persistence/storage/testing/storage_fixture.h"
#include "sdk/tournaments/data/common_persistent_data_wrapper.h"
#include "sdk/tournaments/data/testing/container_bytes.h"
#include "sdk/tournaments/data/testing/sample_records.h"

namespace Quillfern::Tournaments {
namespace {

using Data::Models::LastRequestData;
using Data::Models::UserTokenData;

// A container whose description holds class 40 only.
struct ForeignRoot {
    std::int32_t Value = 0;
};
QUILL_CONTAINER(ForeignRoot, 4, 40, Generation::LenientV1, QUILL_FIELD(1, Value));

class TournamentsFilesTest : public LocalData::Testing::StorageFixture {
protected:
    // Dir is built from the fixture's Data path, so the base SetUp has to run first.
    void SetUp() override {
        StorageFixture::SetUp();
        Dir = (Data / "com.quillfern.tournaments").string();
    }
    // A storage keeping three copies of every file, as after a restart.
    LocalData::LocalStorage Restart() { return MakeStorage(2); }
    // Builds the path of one numbered copy: Copy("user_token", 1) ends in "/user_token_back01".
    // The zero is part of the text, so n has to be a single digit.
    std::string Copy(const std::string& file, int n) { return Dir + "/" + file + "_back0" + std::to_string(n); }
    // Replaces one copy with the given bytes, bypassing the wrappers. The directory is created
    // first because no wrapper may have written yet. The stream is a temporary, so it is closed,
    // and its bytes are flushed, before a storage opens the file.
    void Damage(const std::string& file, int n, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(Dir);
        std::ofstream(Copy(file, n), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string Dir;
};

// Reading must leave no trace: after all nine records have been read, the directory still does not
// exist. A missing file is the normal state of a new install, so it must not be reported as a
// failed restore either.
TEST_F(TournamentsFilesTest, AFreshInstallReadsEveryFileAsItsEmptyRecordWithoutReports) {
    auto storage = Restart();
    auto token = UserTokenDataWrapper::Create(storage, Dir);
    auto last = LastRequestDataWrapper::Create(storage, Dir);
    auto answer = TournamentsResponseDataWrapper::Create(storage, Dir);
    EXPECT_EQ(token->Data(), UserTokenData{});
    EXPECT_EQ(last->Data().TimeZone, 0);
    EXPECT_EQ(last->Data().ScoreGroup, -1);
    EXPECT_EQ(last->Data().ServerState, "");
    EXPECT_TRUE(answer->Data().TournamentOptionalField.empty());
    EXPECT_TRUE(answer->Data().TournamentResultOptionalField.empty());
    EXPECT_EQ(CachedResourcesDataWrapper::Create(storage, Dir)->Data(), CachedResourcesData{});
    EXPECT_EQ(TournamentsSavedGameResultsDataWrapper::Create(storage, Dir)->Data(), TournamentsSavedGameResultsData{});
    EXPECT_EQ(TournamentsEventProgressDataWrapper::Create(storage, Dir)->Data(),
              Data::Models::TournamentsEventProgressData{});
    EXPECT_EQ(TournamentsUiDataWrapper::Create(storage, Dir)->Data(), TournamentsUiData{});
    EXPECT_EQ(TournamentInfoDataWrapper::Create(storage, Dir)->Data(), ApiMigration::TournamentInfoData{});
    EXPECT_EQ(TournamentsMigrationDataWrapper::Create(storage, Dir)->Data(), ApiMigration::TournamentsMigrationData{});
    EXPECT_FALSE(token->IsExistsOnDisk());
    EXPECT_FALSE(std::filesystem::exists(Dir));
    EXPECT_TRUE(Reports().empty());
}

// The inner block destroys the first storage and its wrappers before the second storage reads, so
// no record can survive in memory. Each file gets a value that differs from its empty record;
// otherwise a lost file would still compare equal.
TEST_F(TournamentsFilesTest, EveryFileSurvivesARestartUnderItsOwnName) {
    TournamentsResponseData answer;
    answer.TournamentOptionalField = {Testing::SampleTournament("t-1")};
    answer.TournamentResultOptionalField = {Testing::SampleTournament("t-0", 0)};
    answer.IsUpdatedFromServer = true;
    TournamentsSavedGameResultsData games;
    games.GameResults = {{5, "tok", {{1700000000, 40}, true}}};
    Data::Models::TournamentsEventProgressData progress;
    progress.SeenPlayerRanks = {3, 2};
    progress.CustomValues = {{"k", "v"}};
    progress.TournamentId = "t-1";
    {
        auto storage = Restart();
        auto token = UserTokenDataWrapper::Create(storage, Dir);
        token->Data().Value = "tok";
        ASSERT_TRUE(token->Write().IsSuccess);
        auto last = LastRequestDataWrapper::Create(storage, Dir);
        // The negative time zone also checks that the sign survives storage.
        last->Data() = {-3600, 4, "state-1"};
        ASSERT_TRUE(last->Write().IsSuccess);
        auto saved = TournamentsResponseDataWrapper::Create(storage, Dir);
        saved->Data() = answer;
        ASSERT_TRUE(saved->Write().IsSuccess);
        auto cached = CachedResourcesDataWrapper::Create(storage, Dir);
        cached->Data() = {"1.2", {"a", "b"}};
        ASSERT_TRUE(cached->Write().IsSuccess);
        auto results = TournamentsSavedGameResultsDataWrapper::Create(storage, Dir);
        results->Data() = games;
        ASSERT_TRUE(results->Write().IsSuccess);
        auto events = TournamentsEventProgressDataWrapper::Create(storage, Dir);
        events->Data() = progress;
        ASSERT_TRUE(events->Write().IsSuccess);
        auto ui = TournamentsUiDataWrapper::Create(storage, Dir);
        ui->Data().IsTutorialShown = true;
        ASSERT_TRUE(ui->Write().IsSuccess);
        auto info = TournamentInfoDataWrapper::Create(storage, Dir);
        info->Data().Id = "old-7";
        ASSERT_TRUE(info->Write().IsSuccess);
        auto migration = TournamentsMigrationDataWrapper::Create(storage, Dir);
        migration->Data().AreGamesMigrated = true;
        ASSERT_TRUE(migration->Write().IsSuccess);
    }
    // The names are spelled out here instead of taken from TournamentsPaths, so changing a
    // constant there fails this test; a renamed file would leave saves on players' devices unread.
    // One write per file is enough to create copy 0.
    for (const char* name : {"user_token", "last_request", "tournaments_response", "cached_resources",
                             "saved_game_results", "events_progress", "ui_data", "tournament_info", "migration_data"}) {
        EXPECT_TRUE(std::filesystem::exists(Copy(name, 0))) << name;
    }

    auto storage = Restart();
    EXPECT_EQ(UserTokenDataWrapper::Create(storage, Dir)->Data().Value, "tok");
    EXPECT_EQ(LastRequestDataWrapper::Create(storage, Dir)->Data(), (LastRequestData{-3600, 4, "state-1"}));
    // The record was written with the flag set to true, so the expected value is changed before
    // comparing: the flag has to come back as false.
    answer.IsUpdatedFromServer = false;  // not stored
    EXPECT_EQ(TournamentsResponseDataWrapper::Create(storage, Dir)->Data(), answer);
    EXPECT_EQ(CachedResourcesDataWrapper::Create(storage, Dir)->Data(), (CachedResourcesData{"1.2", {"a", "b"}}));
    EXPECT_EQ(TournamentsSavedGameResultsDataWrapper::Create(storage, Dir)->Data(), games);
    EXPECT_EQ(TournamentsEventProgressDataWrapper::Create(storage, Dir)->Data(), progress);
    EXPECT_TRUE(TournamentsUiDataWrapper::Create(storage, Dir)->Data().IsTutorialShown);
    EXPECT_EQ(TournamentInfoDataWrapper::Create(storage, Dir)->Data().Id, "old-7");
    EXPECT_TRUE(TournamentsMigrationDataWrapper::Create(storage, Dir)->Data().AreGamesMigrated);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TournamentsFilesTest, EmptyCollectionsReadBackEmpty) {
    {
        auto storage = Restart();
        auto results = TournamentsSavedGameResultsDataWrapper::Create(storage, Dir);
        // Written without touching Data() first, so the file holds the record from Create with an
        // empty list.
        ASSERT_TRUE(results->Write().IsSuccess);
        auto saved = TournamentsResponseDataWrapper::Create(storage, Dir);
        // The 0 gives a tournament without scores; its achievements have to be cleared separately.
        saved->Data().TournamentOptionalField = {Testing::SampleTournament("t-1", 0)};
        saved->Data().TournamentOptionalField[0].Achievements.clear();
        ASSERT_TRUE(saved->Write().IsSuccess);
    }
    auto storage = Restart();
    auto results = TournamentsSavedGameResultsDataWrapper::Create(storage, Dir);
    // Proves that the empty list below was read from a file and is not the record Create gives for
    // a missing one.
    EXPECT_TRUE(results->IsExistsOnDisk());
    EXPECT_TRUE(results->Data().GameResults.empty());
    auto saved = TournamentsResponseDataWrapper::Create(storage, Dir);
    const auto& answer = saved->Data();
    ASSERT_EQ(answer.TournamentOptionalField.size(), 1u);
    EXPECT_TRUE(answer.TournamentOptionalField[0].Scores.empty());
    EXPECT_TRUE(answer.TournamentOptionalField[0].Achievements.empty());
    EXPECT_EQ(answer.TournamentOptionalField[0].InfoOptionalField.size(), 1u);
    EXPECT_TRUE(answer.TournamentResultOptionalField.empty());
}

// The newest copy is damaged in different ways; the older copy is used, and
// the storage reports the restore.
TEST_F(TournamentsFilesTest, ADamagedNewestCopyFallsBackToTheOlderOne) {
    auto good = Testing::Write(UserTokenData{"older"});
    auto cut = Testing::Write(UserTokenData{"newer"});
    cut.resize(cut.size() - 3);
    // Begins as a well-formed container, so the changed marker is its only damage. The wrapper has
    // to refuse a container without its root record just as it refuses unreadable bytes.
    auto rootless = Testing::Write(ForeignRoot{7});
    rootless[19 + 4] = 4;  // the marker names the token's class; the description holds 40 only
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Newest;
    };
    // The last case leaves a file of zero length. Unlike a missing file it counts as a damaged
    // copy, so the restore is expected to be reported.
    const std::vector<Case> cases{
        {"garbage", {1, 9, 0, 1, 0, 0xFF}}, {"cut short", cut}, {"no root", rootless}, {"empty", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Copies left by the previous case would otherwise take part in this one.
        std::filesystem::remove_all(Dir);
        Damage("user_token", 0, good);
        Damage("user_token", 1, c.Newest);
        LocalData::AnalyticEvents::ResetProcessLimits();
        // Reasons pile up over the loop. Without this count, the restore reported by the previous
        // case would satisfy the check of the last reason even if this case reported nothing.
        const auto before = ReportReasons().size();
        auto storage = Restart();
        auto token = UserTokenDataWrapper::Create(storage, Dir);
        EXPECT_EQ(token->Data().Value, "older");
        const auto reasons = ReportReasons();
        // The container may report the failed read before the storage reports the restore, so the
        // test checks growth and the last reason, not an exact number.
        ASSERT_GT(reasons.size(), before);
        EXPECT_EQ(reasons.back(), "restore_backup_success");
    }
}

// Both existing copies are unreadable, so the read ends at Create. The second half shows that the
// damaged copies do not block recovery: after one successful write, a new storage finds the new
// record.
TEST_F(TournamentsFilesTest, NoReadableCopyGivesTheEmptyRecordAndTheNextWriteStoresAgain) {
    Damage("last_request", 0, {0xFF, 0xFF});
    Damage("last_request", 1, {1, 2, 3});
    {
        auto storage = Restart();
        auto last = LastRequestDataWrapper::Create(storage, Dir);
        EXPECT_EQ(last->Data(), LastRequestData{});
        // Checked after Data(), because the wrapper is lazy and the files are read only when the
        // record is first asked for.
        EXPECT_EQ(ReportReasons().back(), "all_backups_restore_failure");
        last->Data().ServerState = "s-2";
        ASSERT_TRUE(last->Write().IsSuccess);
    }
    auto storage = Restart();
    EXPECT_EQ(LastRequestDataWrapper::Create(storage, Dir)->Data().ServerState, "s-2");
}

TEST_F(TournamentsFilesTest, CachedResourcesAddAndRemoveWithoutWriting) {
    auto storage = Restart();
    auto cached = CachedResourcesDataWrapper::Create(storage, Dir);
    // Assigned directly, since Add would refuse the second "a" that the removal step needs.
    cached->Data().CachedResources = {"a", "b", "a"};
    struct Step {
        bool IsAdd;
        const char* Id;
        std::vector<std::string> After;
    };
    // The steps share one list, so each starts from the result of the step before and their order
    // matters. Adding "c" to a, b, a gives a, b, a, c; removing "a" then leaves b, a, c.
    const std::vector<Step> steps{
        {true, "b", {"a", "b", "a"}},  // listed already
        {true, "c", {"a", "b", "a", "c"}}, {false, "", {"a", "b", "a", "c"}},
        {false, "a", {"b", "a", "c"}},  // the first of two
        {false, "x", {"b", "a", "c"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.IsAdd ? "add " : "remove ") + s.Id);
        s.IsAdd ? cached->Add(s.Id) : cached->Remove(s.Id);
        EXPECT_EQ(cached->Data().CachedResources, s.After);
    }
    // Five edits later there is still no file, as neither Add nor Remove writes.
    EXPECT_FALSE(cached->IsExistsOnDisk());
}

// Log-out deletes the request state; the other files stay, and a wrapper
// opened on the same file keeps its own record.
TEST_F(TournamentsFilesTest, DeletedFilesReadAsNewWhileTheOthersStay) {
    auto storage = Restart();
    auto token = UserTokenDataWrapper::Create(storage, Dir);
    auto last = LastRequestDataWrapper::Create(storage, Dir);
    auto answer = TournamentsResponseDataWrapper::Create(storage, Dir);
    auto results = TournamentsSavedGameResultsDataWrapper::Create(storage, Dir);
    auto persistent = CommonPersistentDataWrapper::Create(storage, Dir);
    token->Data().Value = "tok";
    last->Data().ScoreGroup = 2;
    answer->Data().TournamentOptionalField = {Testing::SampleTournament("t-1")};
    results->Data().GameResults = {{1, "tok", {}}};
    persistent->Data().ModuleVersion = "2.5.2";
    ASSERT_TRUE(token->Write().IsSuccess);
    ASSERT_TRUE(last->Write().IsSuccess);
    ASSERT_TRUE(answer->Write().IsSuccess);
    ASSERT_TRUE(results->Write().IsSuccess);
    ASSERT_TRUE(persistent->Write().IsSuccess);
    auto otherToken = UserTokenDataWrapper::Create(storage, Dir);
    // This read loads the token into the second wrapper while the file still exists. Without it,
    // the lazy wrapper would first read after the deletion below and find nothing, and the later
    // check that it keeps "tok" would fail.
    EXPECT_EQ(otherToken->Data().Value, "tok");

    token->Delete();
    last->Delete();
    answer->Delete();
    EXPECT_FALSE(token->IsExistsOnDisk());
    // Delete also drops the record in memory, so the same wrapper now gives the empty record
    // without being reopened.
    EXPECT_EQ(token->Data().Value, "");
    EXPECT_EQ(last->Data().ScoreGroup, -1);
    EXPECT_TRUE(answer->Data().TournamentOptionalField.empty());
    EXPECT_EQ(otherToken->Data().Value, "tok");

    // A new storage shows what is really on disk, apart from what the open wrappers still hold.
    auto restarted = Restart();
    EXPECT_FALSE(TournamentsResponseDataWrapper::Create(restarted, Dir)->IsExistsOnDisk());
    EXPECT_EQ(TournamentsSavedGameResultsDataWrapper::Create(restarted, Dir)->Data().GameResults.size(), 1u);
    EXPECT_EQ(CommonPersistentDataWrapper::Create(restarted, Dir)->Data().ModuleVersion, "2.5.2");
}

TEST_F(TournamentsFilesTest, AnAsynchronousWriteStoresTheRecordAsItWasWhenCalled) {
    auto storage = Restart();
    auto ui = TournamentsUiDataWrapper::Create(storage, Dir);
    ui->Data().IsBannerShown = true;
    auto task = ui->WriteAsync();
    // Changed after the write was requested but before its result is awaited. The record in memory
    // now has both flags set, while the file must hold the banner flag only.
    ui->Data().IsTutorialShown = true;
    // Result() waits for the write, so the new storage below cannot look for the file too early.
    ASSERT_TRUE(task.Result().IsSuccess);
    auto restarted = Restart();
    EXPECT_EQ(TournamentsUiDataWrapper::Create(restarted, Dir)->Data(), (TournamentsUiData{true, false}));
}

}  // namespace
}  // namespace Quillfern::Tournaments
