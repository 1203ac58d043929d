/*
 * Exercises the migration from outside: old values go into the key/value store or a host's record,
 * a command runs, and the files are read back through new wrappers. The fixture gives each test
 * its storage and key store, and Persistent is the record that the version repairs share with the
 * test. The cases cover a fresh install, a full upgrade, both forms of saved games, the version
 * limits, progress handed over by the host and a host's own state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/data/common_persistent_data_wrapper.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/migration/legacy_records.h"
#include "sdk/tournaments/migration/migrate_to_tournament_module_command.h"
#include "sdk/tournaments/migration/tournaments_api_migration.h"
#include "sdk/tournaments/migration/tournaments_legacy_progress_data_extractor.h"
#include "sdk/tournaments/migration/tournaments_migrate_to_21_command.h"
#include "sdk/tournaments/migration/tournaments_migrate_to_local_storage_command.h"
#include "sdk/tournaments/model/tournament_event_data.h"

namespace Quillfern::Tournaments {
namespace {

using namespace TournamentsResponse;

class TournamentsMigrationTest : public Testing::TournamentsHostFixture {
protected:
    // Persistent comes last because it is created from Storage, which has to exist by then.
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        Persistent = CommonPersistentDataWrapper::Create(*Storage);
    }
    // What the root runs at start-up, in its order.
    void RunStartUp() {
        // The order matters: the first command turns the old keys into files, and the second
        // repairs those files.
        TournamentsMigrateToLocalStorageCommand(*Prefs, *Storage).Execute();
        TournamentsMigrateTo21Command(*Storage, Persistent, *ModuleVersion::Parse("2.5.2")).Execute();
    }
    template <typename W>
    bool Exists() const {
        // A new wrapper is made for each question, so the answer does not come from an object the
        // test already holds.
        return W::Create(*Storage)->IsExistsOnDisk();
    }
    template <typename W>
    auto Reread() {
        // Plain auto returns a copy, so the record stays valid after the temporary wrapper is
        // gone.
        return W::Create(*Storage)->Data();
    }

    // Handed to the repair command as a shared pointer, so a test can set the stored version in
    // memory and the command sees it.
    std::shared_ptr<CommonPersistentDataWrapper> Persistent;
};

// With no old keys there is nothing to move, yet the run must still leave its marks.
TEST_F(TournamentsMigrationTest, AFreshInstallWritesOnlyTheDefaultsAndTheCompletionMarks) {
    RunStartUp();
    // These five files would hold only values taken from old keys, so none may appear.
    EXPECT_FALSE(Exists<UserTokenDataWrapper>());
    EXPECT_FALSE(Exists<TournamentInfoDataWrapper>());
    EXPECT_FALSE(Exists<LastRequestDataWrapper>());
    EXPECT_FALSE(Exists<TournamentsResponseDataWrapper>());
    EXPECT_FALSE(Exists<TournamentsSavedGameResultsDataWrapper>());
    EXPECT_TRUE(Exists<TournamentsUiDataWrapper>());
    EXPECT_TRUE(Exists<CachedResourcesDataWrapper>());
    // Existing is not enough: both files must hold plain default records.
    EXPECT_EQ(Reread<TournamentsUiDataWrapper>(), TournamentsUiData{});
    EXPECT_EQ(Reread<CachedResourcesDataWrapper>(), CachedResourcesData{});
    const auto marks = Reread<TournamentsMigrationDataWrapper>();
    EXPECT_TRUE(marks.AreGamesMigrated);
    EXPECT_TRUE(marks.IsDataMigratedToLocalStorage);
    // No upgrade request is due here, in contrast to the next test, where old data is present.
    EXPECT_FALSE(Persistent->Data().ShouldUpgradeEvent);
}

// Sets every old key once and follows each value to its file. The texts also carry damaged parts,
// which must be dropped or replaced without harming the rest.
TEST_F(TournamentsMigrationTest, AnUpgradeFromTheKeyValueEraMovesEveryKeyIntoTheFilesAndRepairsThem) {
    Prefs->SetValue<std::string>("TournamentsUserToken", "quid-9");
    Prefs->SetValue<std::string>("TournamentsTournament", R"({"id":"t-3"})");
    Prefs->SetValue("TournamentsTutorialShown", true);
    Prefs->SetValue("TournamentsBannerShown", true);
    Prefs->SetValue<std::string>("TournamentsAppVersion", "1.9.0");
    Prefs->SetValue<std::string>("TournamentsCachedResources", R"({"Resources":["a","b"]})");
    Prefs->SetValue<std::string>("TournamentsSingleRequestInfo",
                                 R"({"timezone":3,"score_group":2,"serverState":"st"})");
    // The null trophy, the award "x1" and the null result are there on purpose: the first is
    // skipped, the second becomes 0 and the third leaves no result.
    Prefs->SetValue<std::string>("TournamentsSingleRequest", R"({
        "application": {"has_max_score": true},
        "tournament": {"uuid": "t-3", "status": "active", "games_left": 1, "timezone": 3, "score_group": 2,
            "info": {"name": "Cup", "vexa": "v-1", "start_time": 100, "end_time": 200,
                     "trophies": [{"award": "12", "type": "total_score", "medal": "gold", "max_place": 1}, null]},
            "scores": [{"u": "You", "p": true, "ms": 4, "mt": 5, "ts": 6, "tt": 7}],
            "achievements": [{"trophy": "gold", "award": "x1", "type": "total_score", "medal": "gold",
                              "claimed_at": 150}]},
        "tournament_result": null})");
    // Only game 5 may survive: 6 has time 0, 7 a negative score, 8 a time that is not a whole
    // number and 9 no token.
    Prefs->SetValue<std::string>("TournamentsSavedGameResults", R"({"Results": [
        {"ResultId": 5, "Token": "quid-9", "Result": {"RequestInfo": {"time": "1700", "score": "10"},
                                                      "hasServerTimeStamp": true}},
        {"ResultId": 6, "Token": "quid-9", "Result": {"RequestInfo": {"time": "0", "score": "10"}}},
        {"ResultId": 7, "Token": "quid-9", "Result": {"RequestInfo": {"time": "1700", "score": "-1"}}},
        {"ResultId": 8, "Token": "quid-9", "Result": {"RequestInfo": {"time": "17x", "score": "1"}}},
        {"ResultId": 9, "Token": "", "Result": {"RequestInfo": {"time": "1700", "score": "1"}}}]})");
    Prefs->SetValue("TournamentGamesMigratedKey", true);
    RunStartUp();
    TakeEvents();

    // Every old key must be gone after the run, including those whose values were only partly
    // usable.
    for (const char* key :
         {"TournamentsUserToken", "TournamentsTournament", "TournamentsTutorialShown", "TournamentsBannerShown",
          "TournamentsAppVersion", "TournamentsCachedResources", "TournamentsSingleRequestInfo",
          "TournamentsSingleRequest", "TournamentsSavedGameResults", "TournamentGamesMigratedKey"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Prefs->HasKey(key));
    }
    EXPECT_EQ(Reread<UserTokenDataWrapper>().Value, "quid-9");
    EXPECT_EQ(TournamentsApiMigration(*Storage).GetTournamentIdToMigrate(), "t-3");
    EXPECT_EQ(Reread<TournamentsUiDataWrapper>(), (TournamentsUiData{true, true}));
    // The old app version has no file of its own; it is kept with the cached resources.
    EXPECT_EQ(Reread<CachedResourcesDataWrapper>(), (CachedResourcesData{"1.9.0", {"a", "b"}}));
    // The state is dropped and an upgrade request is due (no version was stored).
    EXPECT_EQ(Reread<LastRequestDataWrapper>(), (Data::Models::LastRequestData{3, 2, ""}));
    // Asked of a new wrapper and not of Persistent, the object the command was given.
    EXPECT_TRUE(CommonPersistentDataWrapper::Create(*Storage)->Data().ShouldUpgradeEvent);

    const auto response = Reread<TournamentsResponseDataWrapper>();
    // The old text has a null result, and ReadResponse takes only objects.
    EXPECT_FALSE(TournamentResult(response));
    const auto* t = Tournament(response);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Uuid, "t-3");
    EXPECT_EQ(t->GamesLeft, 1);
    const auto* info = Info(*t);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Vexa, "v-1");
    // The flag stood under `application` in the text, so this shows that it was carried down into
    // the info.
    EXPECT_TRUE(info->HasMaxScore);
    // The old text has no such member and ReadInfo does not set it, so the flag has to come from a
    // later step.
    EXPECT_TRUE(info->HasTotalScore);
    ASSERT_EQ(info->Trophies.size(), 1u);
    EXPECT_EQ(info->Trophies[0], (TournamentsResponseTournamentTrophyData{12, "total_score", "gold", 1}));
    ASSERT_EQ(t->Scores.size(), 1u);
    // The trailing 0 is the field the old text knows nothing about.
    EXPECT_EQ(t->Scores[0], (TournamentsResponseTournamentLeaderboardData{"You", true, 4, 5, 6, 7, 0}));
    ASSERT_EQ(t->Achievements.size(), 1u);
    EXPECT_EQ(t->Achievements[0].Award, 0u);  // not a number

    const auto games = Reread<TournamentsSavedGameResultsDataWrapper>().GameResults;
    ASSERT_EQ(games.size(), 1u);
    // Time and score were the texts "1700" and "10" and must come back as numbers.
    EXPECT_EQ(games[0], (TournamentsSavedGameResultData{5, "quid-9", {{1700, 10}, true}}));
    EXPECT_TRUE(Reread<TournamentsMigrationDataWrapper>().AreGamesMigrated);
}

// Covers the list form, first with a readable text and then with two that fail in different
// places.
TEST_F(TournamentsMigrationTest, TheSecondFormOfSavedGamesIsReadAndAnUnreadableOneIsReportedOnce) {
    Prefs->SetValue<std::string>("TournamentsSavedGameResults", R"([
        {"ResultId": 3, "Token": "q", "Result": {"GameInfo": {"time": 9, "score": 0}, "hasServerTimeStamp": false}},
        {"ResultId": 0, "Token": "q", "Result": {"GameInfo": {"time": 9, "score": 1}}},
        {"ResultId": 4, "Token": "q", "Result": {"GameInfo": {"time": 0, "score": 1}}}, null])");
    TournamentsMigrateToLocalStorageCommand(*Prefs, *Storage).Execute();
    const auto games = Reread<TournamentsSavedGameResultsDataWrapper>().GameResults;
    // Game 3 stays although its score is 0, as only a negative score is refused. Id 0, time 0 and
    // the null element are dropped.
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].ResultId, 3);
    EXPECT_FALSE(Prefs->HasKey("TournamentsSavedGameResults"));
    int reports = 0;
    // The comparison adds 1 for each matching event. Games dropped one by one must not count as an
    // unreadable text, so 0 is expected.
    for (const auto& [id, json] : TakeEvents()) reports += id == "game_handled_exception";
    EXPECT_EQ(reports, 0);

    // Another install with an unreadable text (not JSON, or a number no
    // field holds): one report, nothing saved, the migration completes.
    for (const char* text : {"{not json", R"([{"ResultId": 5e121, "Token": "q", "Result": {"GameInfo": {}}}])"}) {
        SCOPED_TRACE(text);
        // Removing the games file and the marks puts the storage back to an unmigrated state; the
        // games file left by the first part would also spoil the check that none is written.
        TournamentsSavedGameResultsDataWrapper::Create(*Storage)->Delete();
        TournamentsMigrationDataWrapper::Create(*Storage)->Delete();
        // The first text already fails in Parse. The second is valid JSON, but 5e121 does not fit
        // a 64-bit id, so it fails while the members are read.
        Prefs->SetValue<std::string>("TournamentsSavedGameResults", text);
        TournamentsMigrateToLocalStorageCommand(*Prefs, *Storage).Execute();
        std::vector<std::string> found;
        for (const auto& [id, json] : TakeEvents()) {
            if (id == "game_handled_exception") found.push_back(json);
        }
        // Exactly one report is expected for each text, whichever step refused it.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NE(found[0].find("TournamentsSavedGameResult"), std::string::npos);
        EXPECT_NE(found[0].find("tournaments_migration"), std::string::npos);
        EXPECT_FALSE(Exists<TournamentsSavedGameResultsDataWrapper>());
        // An unreadable text must not hold the migration back: the mark is set and the key
        // removed, so the same text is not met again at the next start.
        EXPECT_TRUE(Reread<TournamentsMigrationDataWrapper>().IsDataMigratedToLocalStorage);
        EXPECT_FALSE(Prefs->HasKey("TournamentsSavedGameResults"));
    }
}

// Fixes the limits of the repairs: they are due without a stored version and from 2.1 up to 2.1.7,
// and no longer from 2.1.8 on. "2.1.5b" lies inside that range by its digits but must not trigger
// them.
TEST_F(TournamentsMigrationTest, TheRepairsOfVersionTwoOneRunForItsOldReleasesOnly) {
    const struct {
        const char* Saved;
        bool Runs;
    } cases[] = {
        {"", true},     {"2.1", true},    {"2.1.0", true},   {"2.1.7", true},  {"2.1.8", false},
        {"2.2", false}, {"2.5.2", false}, {"2.1.5b", false}, {"3.1.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Saved);
        // Changed in memory only and never saved here; the command reads the same record through
        // the shared pointer.
        Persistent->Data().ModuleVersion = c.Saved;
        // Only the question is asked and Execute is not called, so no case alters the files for
        // the next one.
        EXPECT_EQ(TournamentsMigrateTo21Command(*Storage, Persistent, *ModuleVersion::Parse("2.5.2")).ShouldRun(),
                  c.Runs);
    }
    // One part is too few for a version and five are too many.
    EXPECT_FALSE(ModuleVersion::Parse("2"));
    EXPECT_FALSE(ModuleVersion::Parse("1.2.3.4.5"));
    // A missing third part sorts below a zero, so "2.1" and "2.1.0" are different versions; the
    // table above therefore lists both.
    EXPECT_LT(*ModuleVersion::Parse("2.1"), *ModuleVersion::Parse("2.1.0"));
}

// First checks the conversion of an old progress record by itself, then its use as the start of a
// new progress file.
TEST_F(TournamentsMigrationTest, LegacyProgressSeedsOnlyANewProgressFile) {
    auto legacy = std::make_shared<TournamentsEventProgress>();
    // A list that is absent, as opposed to empty, must come out as an empty one.
    legacy->SeenPlayerRanks = std::nullopt;
    legacy->SeenPlayerScores = std::vector<std::int32_t>{4, 5};
    legacy->PendingScore = 30;
    legacy->FinishEventSend = true;
    // The repeated "k" tests which value wins, and "IsParticipant" is needed further down by the
    // participant check.
    legacy->CustomValues = std::vector<SimpleKeyValue>{{"k", "1"}, {"k", "2"}, {"IsParticipant", "True"}};
    std::vector<std::string> asked;
    // Notes each id it is asked for and knows only "t-1", so the test can later count how often
    // the host was bothered.
    const GetLegacyProgress getter = [&](const std::string& id) -> std::shared_ptr<TournamentsEventProgress> {
        asked.push_back(id);
        return id == "t-1" ? legacy : nullptr;
    };
    // Three ways to have nothing to extract: an empty id, an id the host does not know and no
    // getter at all.
    EXPECT_FALSE(TournamentsLegacyProgressDataExtractor::Extract(getter, ""));
    EXPECT_FALSE(TournamentsLegacyProgressDataExtractor::Extract(getter, "t-2"));
    EXPECT_FALSE(TournamentsLegacyProgressDataExtractor::Extract({}, "t-1"));
    const auto data = TournamentsLegacyProgressDataExtractor::Extract(getter, "t-1");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->SeenPlayerRanks.empty());
    EXPECT_EQ(data->SeenPlayerScores, (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(data->PendingScore, 30);
    EXPECT_TRUE(data->FinishEventSend);
    EXPECT_EQ(data->CustomValues.at("k"), "2");  // a later key replaces an earlier one
    // The old record has no id field, so the id must be the one that was asked for.
    EXPECT_EQ(data->TournamentId, "t-1");

    // The progress file of the tournament starts from it, and once it exists
    // the host is not asked again.
    asked.clear();
    // Binds the getter, leaving a function of the id alone for TournamentEventData to call.
    const auto seeded = [&](const std::string& id) {
        return TournamentsLegacyProgressDataExtractor::Extract(getter, id);
    };
    {
        // The inner block ends this object's life before the next one opens the same tournament,
        // so the two never overlap.
        TournamentEventData progress("t-1", *Storage, {}, seeded);
        EXPECT_EQ(progress.Progress().PendingScore, 30);
        // The old record has no field for this either; it comes from the custom value
        // "IsParticipant" set above.
        EXPECT_TRUE(progress.IsParticipant());
        progress.OnProgressChanged();
    }
    TournamentEventData again("t-1", *Storage, {}, seeded);
    EXPECT_EQ(again.Progress().PendingScore, 30);
    // A single entry for two objects: the second found the saved progress and did not ask the
    // host.
    EXPECT_EQ(asked, std::vector<std::string>{"t-1"});
    // Another tournament's progress starts afresh unless the host has one.
    TournamentEventData other("t-2", *Storage, {}, seeded);
    // The 30 points of "t-1" must not leak into another tournament for which the host has nothing.
    EXPECT_EQ(other.Progress().PendingScore, 0);
}

// Hands over a full record, then the same record without its token, to see where the command
// stops.
TEST_F(TournamentsMigrationTest, AHostsOwnStateIsTakenOverAsFarAsItGoes) {
    TournamentsMigrationData record;
    record.IsTutorialPopUpShown = true;
    // Only game 1 is valid: 2 has no token and 3 has time 0.
    record.SavedGames.GameResults = {{1, "q", {{50, 3}, true}}, {2, "", {{50, 3}, true}}, {3, "q", {{0, 3}, true}}};
    record.SavedUserToken = "q";
    record.SavedTournament = "t-5";
    Data::Models::TournamentsEventProgressData progress;
    progress.PendingScore = 12;
    // Differs from the saved tournament on purpose, to show below that "t-5" replaces it.
    progress.TournamentId = "other";
    record.SavedTournamentProgress = progress;

    MigrateToTournamentModuleCommand::Execute(nullptr, *Storage);
    // A null record must leave no trace, not even the mark.
    EXPECT_FALSE(Exists<TournamentsMigrationDataWrapper>());
    MigrateToTournamentModuleCommand::Execute(&record, *Storage);
    const auto games = Reread<TournamentsSavedGameResultsDataWrapper>().GameResults;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].ResultId, 1);
    EXPECT_TRUE(Reread<TournamentsMigrationDataWrapper>().AreGamesMigrated);
    EXPECT_EQ(Reread<UserTokenDataWrapper>().Value, "q");
    EXPECT_TRUE(Reread<TournamentsUiDataWrapper>().IsTutorialShown);
    EXPECT_EQ(Reread<TournamentInfoDataWrapper>().Id, "t-5");
    const auto saved = Reread<TournamentsEventProgressDataWrapper>();
    EXPECT_EQ(saved.PendingScore, 12);
    EXPECT_EQ(saved.TournamentId, "t-5");

    // Without a token the command stops after the games.
    TournamentsEventProgressDataWrapper::Create(*Storage)->Delete();
    // The files of the first run are removed, so whatever the checks below find could only come
    // from the second run.
    UserTokenDataWrapper::Create(*Storage)->Delete();
    // The tournament and its progress are still set in the record, so a missing progress file
    // shows that the absent token alone ended the run.
    record.SavedUserToken.clear();
    MigrateToTournamentModuleCommand::Execute(&record, *Storage);
    EXPECT_FALSE(Exists<UserTokenDataWrapper>());
    EXPECT_FALSE(Exists<TournamentsEventProgressDataWrapper>());
}

}  // namespace
}  // namespace Quillfern::Tournaments
