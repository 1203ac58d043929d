/*
 * Drives the migrator through a real data manager, backend controller and request queue against a
 * local service, then checks memory, saved files, received requests and failure reports. Start
 * writes the given records to storage and builds the objects over them; RunBothSteps performs the
 * steps and pumps frames until the queue is idle. Requests and reports pile up over several starts
 * within one test, so the table tests look at the newest ones only. Two plain tests at the end
 * cover the cup ids and the version texts without the fixture.
 */
#include "sdk/awards/formats/migrator/awards_migrator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "sdk/awards/core/backend/testing/awards_backend_fixture.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"

namespace Quillfern::Awards::Migration {
namespace {

namespace fs = std::filesystem;
using DataModels::AwardsDataModel;
using DataTypes::AwardChallenge;
using DataTypes::AwardEvent;
using DataTypes::AwardState;
using Harrowdeck::DevServer::AwardsFault;
using Harrowdeck::DevServer::AwardsRequest;
using Harrowdeck::DevServer::AwardsService;
using Harrowdeck::DevServer::Reply;

// Starts with the text id "old_name", so a test can see whether the 1.6.0 step replaced it with
// one made from month and year.
AwardChallenge LegacyCup(int month, int year, AwardState state, std::uint32_t awardId = 0) {
    AwardChallenge cup;
    cup.id = "old_name";
    cup.award_type = DataTypes::AwardType::Challenge;
    cup.state = state;
    cup.received_timestamp = 20200131235959;
    cup.award_id = awardId;
    cup.Month = month;
    cup.Year = year;
    cup.RequiredValue = 31;
    cup.CurrentValue = state == AwardState::Accepted ? 31 : 3;
    return cup;
}

AwardEvent LegacyMedal(const std::string& id, AwardState state, std::uint32_t awardId = 0) {
    AwardEvent medal;
    medal.id = id;
    medal.award_type = DataTypes::AwardType::Event;
    medal.state = state;
    medal.received_timestamp = 20210405060708;
    medal.award_id = awardId;
    return medal;
}

// Object is optional because a report without an object and a report with an empty one are
// different results: an answer entry with an empty legacy id is reported with the object "".
struct Report {
    std::string Reason;
    std::optional<std::string> Object;
    std::string Message;
};

// The migrator on the real data manager, backend controller and request
// queue, against the stand-in awards service.
class AwardsMigratorTest : public Testing::AwardsBackendFixture {
protected:
    // The migrator holds references to the data manager and the backend, so it has to go before
    // the fixture tears those down.
    void TearDown() override {
        migrator.reset();
        AwardsBackendFixture::TearDown();
    }

    // Starts the data manager, the backend and the migrator over what the
    // store and the module folder hold, as the awards manager does. Each
    // start begins from an empty store and module folder.
    void Start(std::optional<AwardsManagerData> legacy = std::nullopt,
               std::optional<AwardsDataModel> moduleData = std::nullopt) {
        // Destroyed in the reverse of the order they are built below: the migrator refers to the
        // backend and the data manager, and the backend refers to the data manager. The store is
        // wiped only once nothing uses it.
        migrator.reset();
        Backend.reset();
        Data.reset();
        Store.DeleteAll();
        AwardsDataManager::DeleteAll();
        raised.clear();
        // Each record is written only when given; a call with neither stands for a fresh install.
        if (legacy) Store.SetValue(Constants::DataKey, *legacy);
        if (moduleData) {
            const auto bytes = DataModels::AwardsDataModelsSerializer::Serialize(*moduleData);
            fs::create_directories(AwardsDataManager::ModuleSaveDirectory());
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before Initialize runs.
            std::ofstream(ModuleFile(), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        Data = std::make_unique<AwardsDataManager>(Store, Json);
        Data->Initialize();
        Backend = std::make_unique<AwardsSystem::AwardsBackendController>(
            Queue, *Languages, *Data, *AppController, *AbController,
            AwardsServicesSettings{Service.AwardsHost(), Service.ProfileHost()}, AppVersion);
        migrator = std::make_unique<AwardsMigrator>(*Data, *Backend, nullptr, Json);
        completed = migrator->OnMigrationCompleted().Subscribe([this](bool any) { raised.push_back(any); });
    }
    // The start order of the awards manager: the 1.6.0 step, the legacy save
    // it asks for, the 2.0.0 step; then the frames until the queue is idle.
    bool RunBothSteps(float frameSeconds = 0.02f) {
        // Calls the steps directly instead of through Migrate, so the runner's check for finished
        // steps is not involved and the conditions inside each step are what is tested.
        const bool changed = migrator->ActualizeFor160(settings);
        if (changed) Data->SaveLegacy();
        migrator->ActualizeFor200();
        EXPECT_TRUE(PumpUntil([this] { return QueueIsIdle(); }, frameSeconds));
        return changed;
    }
    // Adds up four counts, so a request that is only pending, waiting or delayed still keeps the
    // frames going; checking the running ones alone could stop too early.
    bool QueueIsIdle() const {
        return Queue.RequestsInProcessNow() + Queue.RequestsInPendingNow() + Queue.RequestsWaitingNow() +
                   Queue.RequestsDelayedNow() ==
               0;
    }
    // The migrate service answers these entries, whatever was asked.
    void AnswerMigrateWith(const std::vector<std::pair<std::uint32_t, std::string>>& entries) {
        // The body is encoded once and captured by value, so the answer stays the same whatever
        // the request holds, including ids that were never sent.
        Server.SetRoute("POST", Service.MigratePath(), [body = AwardsService::EncodeMigrationAnswer(entries)](auto&) {
            Reply reply;
            reply.Body = body;
            return reply;
        });
    }
    // The legacy ids of each migrate request the service received.
    std::vector<std::vector<std::string>> MigrateRequests() const {
        // A request whose body does not decode is kept as an empty list, so the number of entries
        // still equals the number of requests.
        std::vector<std::vector<std::string>> out;
        for (const auto& r : Server.Requests()) {
            if (r.Method == "POST" && r.Path == Service.MigratePath()) {
                out.push_back(AwardsService::DecodeMigrationRequest(r.Body).value_or(std::vector<std::string>{}));
            }
        }
        return out;
    }

    static fs::path ModuleFile() { return fs::path(AwardsDataManager::ModuleSaveDirectory()) / "ModuleData"; }
    // Reads the file and not the manager's memory, so it shows what was really saved. The result
    // is empty both when the bytes do not read and when they hold no record.
    std::optional<AwardsDataModel> SavedModuleData() const {
        std::ifstream in(ModuleFile(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        std::optional<AwardsDataModel> saved;
        if (!DataModels::AwardsDataModelsSerializer::TryDeserialize(bytes, saved)) return std::nullopt;
        return saved;
    }
    AwardsManagerData SavedLegacy() { return Store.GetValue(Constants::DataKey, AwardsManagerData{}); }

    // The migration's failure reports sent so far.
    std::vector<Report> Reports() {
        // Waits for the SDK to finish its work before the events are read, so that reports still
        // under way are not missed. Events of other names or from other sources are skipped.
        Sdk->WaitIdle();
        std::vector<Report> out;
        for (const auto& [name, text] : Events()) {
            const auto j = nlohmann::json::parse(text);
            if (name != "game_handled_exception" || j.value("source", "") != "Awards.MigrateTo200") continue;
            std::optional<std::string> object;
            if (j.contains("object")) object = j["object"].get<std::string>();
            out.push_back({j.value("reason", ""), object, j.value("message", "")});
        }
        return out;
    }

    AwardsManagerSettings settings{{ActiveOptions::Challenges | ActiveOptions::Events}, nullptr};
    std::unique_ptr<AwardsMigrator> migrator;
    std::vector<bool> raised;
    Core::Subscription completed;
};

TEST_F(AwardsMigratorTest, AFreshInstallIsSetUpAndCompletesWithoutARequest) {
    Start();
    // Nothing is stored, so the version is below 1.6.0 and the options are empty; both parts of
    // the step apply.
    EXPECT_TRUE(migrator->ActualizeFor160(settings));
    EXPECT_EQ(Data->Data().VersionStr, "1.6.0");
    EXPECT_EQ(Data->Data().Options(), ActiveOptions::Challenges | ActiveOptions::Events);
    Data->SaveLegacy();

    migrator->ActualizeFor200();
    EXPECT_TRUE(migrator->MigrationCompleted());
    EXPECT_TRUE(MigrateRequests().empty());
    // With no awards to map, the step completes at once and raises no event; only the flag tells.
    EXPECT_TRUE(raised.empty());
    const auto saved = SavedModuleData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->VersionStr, "2.2.0");
    EXPECT_TRUE(saved->IsDataMigratedToAwardsApi);
    // Challenges and Events together are stored as 3.
    EXPECT_EQ(saved->OptionsField, 3);
    EXPECT_EQ(SavedLegacy().VersionStr, "2.2.0");
}

TEST_F(AwardsMigratorTest, CurrentDataIsLeftAsItIs) {
    AwardsDataModel current;
    current.VersionStr = "2.2.0";
    current.SetOptions(ActiveOptions::Events);
    current.IsDataMigratedFromLegacy = true;
    current.IsDataMigratedToAwardsApi = true;
    current.ChallengeModels.emplace();
    current.EventModels.emplace();
    AwardsManagerData legacy;
    // Obtained and without a number, so it would be sent if the version and the API flag did not
    // stop the step first.
    legacy.MedalsEvents = {LegacyMedal("never_mapped", AwardState::Accepted)};
    Start(legacy, current);

    EXPECT_FALSE(RunBothSteps());
    EXPECT_TRUE(migrator->MigrationCompleted());
    EXPECT_TRUE(MigrateRequests().empty());
    // The settings hold both options, so finding Events alone shows that stored options are not
    // overwritten.
    EXPECT_EQ(Data->Data().Options(), ActiveOptions::Events);
    EXPECT_EQ(Data->LegacyData().MedalsEvents.at(0).award_id, 0u);
}

TEST_F(AwardsMigratorTest, OldDataNamesItsCupsAndSendsTheObtainedAwardsOnce) {
    AwardsManagerData legacy;
    legacy.VersionStr = "1.5.0";
    // Each cup gets its id from month and year, but only some are sent: the second is locked, the
    // third already has number 88, and the fourth repeats the first's "0120".
    legacy.MedalsChallenges = {LegacyCup(1, 2020, AwardState::Accepted), LegacyCup(2, 2020, AwardState::Locked),
                               LegacyCup(3, 2021, AwardState::Accepted, 88), LegacyCup(1, 2020, AwardState::Accepted)};
    // Of the medals only "spring" qualifies; the second has no text id and "summer" has not been
    // obtained.
    legacy.MedalsEvents = {LegacyMedal("spring", AwardState::Accepted), LegacyMedal("", AwardState::Accepted),
                           LegacyMedal("summer", AwardState::Wait)};
    Start(legacy);

    EXPECT_TRUE(RunBothSteps());
    std::vector<std::string> cupIds;
    for (const auto& cup : SavedLegacy().MedalsChallenges) cupIds.push_back(cup.id);
    EXPECT_EQ(cupIds, (std::vector<std::string>{"0120", "0220", "0321", "0120"}));
    // The service knows none of them: an empty answer, reported, mapping nothing.
    EXPECT_EQ(MigrateRequests(), (std::vector<std::vector<std::string>>{{"0120", "spring"}}));
    // The event is still raised when nothing was mapped, with false.
    EXPECT_EQ(raised, std::vector<bool>{false});
}

TEST_F(AwardsMigratorTest, AnAnswerMapsWhatItNamesReportsTheRestAndCopiesTheAwards) {
    AwardsManagerData legacy;
    legacy.VersionStr = "1.6.0";
    legacy.MedalsChallenges = {LegacyCup(1, 2020, AwardState::Accepted), LegacyCup(1, 2020, AwardState::Accepted)};
    // The version is already 1.6.0, so the first step will not name these cups and the test has to
    // do it.
    legacy.MedalsChallenges[0].id = legacy.MedalsChallenges[1].id = "0120";
    legacy.MedalsEvents = {LegacyMedal("spring", AwardState::Accepted)};
    AwardsDataModel moduleData;
    moduleData.VersionStr = "1.6.0";
    // Any non-zero value keeps the first step from filling in the options.
    moduleData.OptionsField = 3;
    moduleData.IsDataMigratedFromLegacy = true;
    Start(legacy, moduleData);
    // The service knows the cup id but not "spring", so two ids are sent and one entry comes back.
    Service.SetMigration({{"0120", 501}});
    RunBothSteps();
    EXPECT_EQ(MigrateRequests(), (std::vector<std::vector<std::string>>{{"0120", "spring"}}));

    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, "invalid_value");
    EXPECT_FALSE(reports[0].Object);
    // "spring" is the only id missing, so the random choice can pick nothing else and the whole
    // message can be compared.
    EXPECT_EQ(reports[0].Message, "missing award: " + Json.ToJson(legacy.MedalsEvents[0]));

    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(migrator->MigrationCompleted());
    const auto savedLegacy = SavedLegacy();
    EXPECT_EQ(savedLegacy.MedalsChallenges.at(0).award_id, 501u);
    // The second cup shares the text id and takes its number from the same answer entry.
    EXPECT_EQ(savedLegacy.MedalsChallenges.at(1).award_id, 501u);
    EXPECT_EQ(savedLegacy.MedalsEvents.at(0).award_id, 0u);
    const auto saved = SavedModuleData();
    ASSERT_TRUE(saved && saved->ChallengeModels);
    ASSERT_EQ(saved->ChallengeModels->size(), 1u);  // one record per award id
    EXPECT_EQ(saved->ChallengeModels->at(0).AwardId(), 501u);
    EXPECT_EQ(Data->Data().VersionStr, "2.2.0");
    EXPECT_EQ(Data->LegacyData().VersionStr, "2.2.0");
    EXPECT_FALSE(Data->Data().IsDataMigratedToAwardsApi);
}

TEST_F(AwardsMigratorTest, MismatchedAnswersAreReportedAndMapOnlyWhatTheyName) {
    struct Case {
        const char* Name;
        std::vector<std::pair<std::uint32_t, std::string>> Answer;
        std::vector<Report> Reports;  // messages compared by their start
        bool Copied;
    };
    // One id, "autumn", is sent in each case, so the missing-awards check runs only when the
    // answer does not have exactly one entry. With none or two entries it runs; with a single
    // wrong entry the counts match, and only the unknown entry is reported.
    const std::vector<Case> cases = {
        {"empty answer", {}, {{"invalid_value", std::nullopt, "missing award: {"}}, false},
        {"an entry without a legacy id", {{9, ""}}, {{"invalid_value", "", "unknown_award"}}, false},
        {"two entries naming ids not sent",
         {{9, "not_sent"}, {9, ""}},
         {{"invalid_value", std::nullopt, "missing award: {"},
          {"invalid_value", "not_sent", "unknown_award"},
          {"invalid_value", "", "unknown_award"}},
         false},
        // Both legacy records of the id take it from the first entry; the second finds none left.
        {"the id named twice",
         {{9, "autumn"}, {9, "autumn"}},
         {{"invalid_value", std::nullopt, "missing_awards"}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reports from earlier cases are still in the list, so the new ones are counted from here.
        const size_t before = Reports().size();
        AwardsManagerData legacy;
        legacy.MedalsEvents = {LegacyMedal("autumn", AwardState::Accepted),
                               LegacyMedal("autumn", AwardState::Accepted)};
        Start(legacy);
        AnswerMigrateWith(c.Answer);
        RunBothSteps();
        // The service keeps the requests of earlier cases as well; the last one belongs to this
        // case.
        ASSERT_EQ(MigrateRequests().back(), std::vector<std::string>{"autumn"});

        EXPECT_TRUE(migrator->MigrationCompleted());
        EXPECT_EQ(raised, std::vector<bool>{c.Copied});
        // Looks at the second of two medals with the same id, so a value of 9 shows that the
        // assignment did not stop at the first.
        EXPECT_EQ(Data->LegacyData().MedalsEvents.at(1).award_id, c.Copied ? 9u : 0u);
        const auto reports = Reports();
        ASSERT_EQ(reports.size() - before, c.Reports.size());
        for (size_t i = 0; i < c.Reports.size(); ++i) {
            const auto& got = reports[before + i];
            EXPECT_EQ(got.Reason, c.Reports[i].Reason);
            EXPECT_EQ(got.Object, c.Reports[i].Object);
            // A search limited to position 0 can only match at the start, which makes this a
            // prefix check.
            EXPECT_EQ(got.Message.rfind(c.Reports[i].Message, 0), 0u) << got.Message;
        }
    }
}

TEST_F(AwardsMigratorTest, AFailedRequestCompletesOnlyDataOfVersionTwoOrAbove) {
    struct Case {
        const char* Name;
        AwardsFault Fault;
        float FrameSeconds;  // a server error is retried by the queue first
    };
    const std::vector<Case> cases = {
        {"server error", {500, false, false, -1}, 30.0f},
        {"damaged body", {0, true, false, -1}, 0.02f},
        {"empty body", {0, false, true, -1}, 0.02f},
    };
    for (const auto& c : cases) {
        // Both versions send a request: at 2.0.0 the step would return early only if the API flag
        // were set too, and this data does not set it.
        for (const char* version : {"1.6.0", "2.0.0"}) {
            SCOPED_TRACE(std::string(c.Name) + " at " + version);
            AwardsManagerData legacy;
            legacy.MedalsEvents = {LegacyMedal("winter", AwardState::Accepted)};
            AwardsDataModel moduleData;
            moduleData.VersionStr = version;
            moduleData.OptionsField = 1;
            moduleData.IsDataMigratedFromLegacy = true;
            Start(legacy, moduleData);
            Service.SetMigration({{"winter", 4}});
            // Removes the fault of the previous run before the next one is set.
            Service.ClearFaults();
            Service.SetFault(AwardsRequest::Migrate, c.Fault);
            RunBothSteps(c.FrameSeconds);
            // Checks only that something was sent, because retries and earlier runs add requests
            // of their own.
            EXPECT_FALSE(MigrateRequests().empty());
            // After a failure, 1.6.0 data stays open for another attempt at a later start, while
            // 2.0.0 data counts as complete.
            EXPECT_EQ(migrator->MigrationCompleted(), std::string(version) == "2.0.0");
            EXPECT_TRUE(raised.empty());
            // The service does know "winter" as 4, so a 0 here shows that the failed answer was
            // not applied.
            EXPECT_EQ(Data->LegacyData().MedalsEvents.at(0).award_id, 0u);
            EXPECT_EQ(SavedModuleData()->VersionStr, version);
        }
    }
}

TEST_F(AwardsMigratorTest, AnAnswerArrivingAfterTheMigratorIsGoneIsDropped) {
    AwardsManagerData legacy;
    legacy.MedalsEvents = {LegacyMedal("late", AwardState::Accepted)};
    Start(legacy);
    // The service can map this id, so the 0 checked below means that the answer was dropped and
    // not that it was empty.
    Service.SetMigration({{"late", 7}});
    migrator->ActualizeFor160(settings);
    migrator->ActualizeFor200();
    // Destroyed after the request is handed over and before any frame is pumped, so the answer can
    // only arrive later.
    migrator.reset();
    ASSERT_TRUE(PumpUntil([this] { return QueueIsIdle(); }));
    EXPECT_EQ(MigrateRequests().size(), 1u);
    EXPECT_EQ(Data->LegacyData().MedalsEvents.at(0).award_id, 0u);
    EXPECT_TRUE(Reports().empty());
}

// The last two rows cover padding: January becomes "01", and the year 2100 leaves 0, which becomes
// "00".
TEST(AwardsMigratorIds, AMonthlyCupIsNamedByTwoDigitMonthAndYear) {
    struct Case {
        int Month, Year;
        const char* Id;
    };
    for (const auto& c :
         std::vector<Case>{{3, 2021, "0321"}, {12, 2009, "1209"}, {1, 2020, "0120"}, {10, 2100, "1000"}}) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(AwardsMigrator::GetChallengeId(c.Month, c.Year), c.Id);
    }
}

TEST(AwardsDataVersions, TextsParseAndCompareByPart) {
    struct Case {
        const char* Text;
        std::array<std::int32_t, 4> Parts;
    };
    // Parts that are not given are -1. A text with a single part, more than four parts, an empty
    // or negative part, or stray characters such as a leading "v" or a trailing space gives 0.0 as
    // a whole.
    const std::vector<Case> cases = {
        {"1.6.0", {1, 6, 0, -1}}, {"2.2", {2, 2, -1, -1}},       {"10.0.1.7", {10, 0, 1, 7}}, {"", {0, 0, -1, -1}},
        {"2", {0, 0, -1, -1}},    {"1.2.3.4.5", {0, 0, -1, -1}}, {"1.-2", {0, 0, -1, -1}},    {"1..2", {0, 0, -1, -1}},
        {"v2.0", {0, 0, -1, -1}}, {"2.0 ", {0, 0, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DataVersion::Parse(c.Text).Parts, c.Parts);
    }
    // The missing third part is -1, which sorts below 0.
    EXPECT_LT(DataVersion::Parse("2.2"), DataVersion::Parse("2.2.0"));
    EXPECT_LT(DataVersion::Parse("1.10.0"), DataVersion::Parse("2.0.0"));
    // Parts compare as numbers, so 10 is above 6; compared as text, "1.10.0" would come before
    // "1.6.0".
    EXPECT_GT(DataVersion::Parse("1.10.0"), DataVersion::Parse("1.6.0"));
    EXPECT_EQ(DataVersion::Parse("2.0.0"), DataVersion::Parse("2.0.0"));
}

}  // namespace
}  // namespace Quillfern::Awards::Migration
