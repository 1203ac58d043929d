#include "sdk/awards/formats/migrator/awards_migrator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/app_paths.h"
#include "engine/platform/preference_store.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/q_time.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::Awards::Migration {
namespace {

namespace fs = std::filesystem;
using AwardsSystem::RequestsModels::AwardsMigrationResponseAwardModel;
using DataModels::AwardsDataModel;
using DataTypes::AwardChallenge;
using DataTypes::AwardEvent;
using DataTypes::AwardState;

// The awards service's side of the migrate call, answered by the test: it
// keeps each request's ids and hands back the answer or the failure.
class HandAnsweredBackend final : public IAwardsMigrateBackend {
public:
    void Migrate(const std::vector<std::string>& legacyIds, std::function<void(const MigratedAwards&)> onSuccess,
                 std::function<void()> onFailed) override {
        Requests.push_back(legacyIds);
        _onSuccess = std::move(onSuccess);
        _onFailed = std::move(onFailed);
    }
    void Answer(const MigratedAwards& awards) { std::exchange(_onSuccess, nullptr)(awards); }
    void Fail() { std::exchange(_onFailed, nullptr)(); }

    std::vector<std::vector<std::string>> Requests;

private:
    std::function<void(const MigratedAwards&)> _onSuccess;
    std::function<void()> _onFailed;
};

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

struct Report {
    std::string Reason;
    std::optional<std::string> Object;
    std::string Message;
};

class AwardsMigratorTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        Core::ApplicationUtils::ResetCachedDirectories();
        Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
        Engine::PreferenceStore().DeleteAll();
        Core::QTime::SetClock([] { return Engine::DateTime(2025, 6, 1, 12, 0, 0); });
    }
    void TearDown() override {
        migrator.reset();
        Core::QTime::SetClock({});
        NativeSdkFixture::TearDown();
    }

    // Starts the data manager and the migrator over what the store and the
    // module folder hold, as the awards manager does.
    // Each start begins from an empty store and module folder.
    void Start(std::optional<AwardsManagerData> legacy = std::nullopt,
               std::optional<AwardsDataModel> moduleData = std::nullopt) {
        migrator.reset();
        store.DeleteAll();
        fs::remove_all(AwardsDataManager::ModuleDirectory());
        raised.clear();
        if (legacy) store.SetValue(Constants::DataKey, *legacy);
        if (moduleData) {
            const auto bytes = DataModels::AwardsDataModelsSerializer::Serialize(*moduleData);
            fs::create_directories(AwardsDataManager::ModuleDirectory());
            std::ofstream(ModuleFile(), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        data = std::make_unique<AwardsDataManager>(store, json);
        data->Initialize();
        migrator = std::make_unique<AwardsMigrator>(*data, backend, nullptr, json);
        completed = migrator->OnMigrationCompleted().Subscribe([this](bool any) { raised.push_back(any); });
    }
    // The actual start order: the 1.6.0 step, the legacy save it asks for, the 2.0.0 step.
    bool RunBothSteps() {
        const bool changed = migrator->ActualizeFor160(settings);
        if (changed) data->SaveLegacy();
        migrator->ActualizeFor200();
        return changed;
    }

    static fs::path ModuleFile() { return fs::path(AwardsDataManager::ModuleDirectory()) / "ModuleData"; }
    std::optional<AwardsDataModel> SavedModuleData() const {
        std::ifstream in(ModuleFile(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        std::optional<AwardsDataModel> saved;
        if (!DataModels::AwardsDataModelsSerializer::TryDeserialize(bytes, saved)) return std::nullopt;
        return saved;
    }
    AwardsManagerData SavedLegacy() { return store.GetValue(Constants::DataKey, AwardsManagerData{}); }

    // The migration's failure reports sent so far.
    std::vector<Report> Reports() {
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

    Json::StandardJsonProvider json;
    DataManagement::PrefsDataProvider store{std::make_shared<Json::StandardJsonProvider>()};
    std::unique_ptr<AwardsDataManager> data;
    HandAnsweredBackend backend;
    AwardsManagerSettings settings{{ActiveOptions::Challenges | ActiveOptions::Events}, nullptr};
    std::unique_ptr<AwardsMigrator> migrator;
    std::vector<bool> raised;
    Core::Subscription completed;
};

TEST_F(AwardsMigratorTest, AFreshInstallIsSetUpAndCompletesWithoutARequest) {
    Start();
    EXPECT_TRUE(migrator->ActualizeFor160(settings));
    EXPECT_EQ(data->Data().VersionStr, "1.6.0");
    EXPECT_EQ(data->Data().Options(), ActiveOptions::Challenges | ActiveOptions::Events);
    data->SaveLegacy();

    migrator->ActualizeFor200();
    EXPECT_TRUE(migrator->MigrationCompleted());
    EXPECT_TRUE(backend.Requests.empty());
    EXPECT_TRUE(raised.empty());
    const auto saved = SavedModuleData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->VersionStr, "2.2.0");
    EXPECT_TRUE(saved->IsDataMigratedToAwardsApi);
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
    legacy.MedalsEvents = {LegacyMedal("never_mapped", AwardState::Accepted)};
    Start(legacy, current);

    EXPECT_FALSE(RunBothSteps());
    EXPECT_TRUE(migrator->MigrationCompleted());
    EXPECT_TRUE(backend.Requests.empty());
    EXPECT_EQ(data->Data().Options(), ActiveOptions::Events);
    EXPECT_EQ(data->LegacyData().MedalsEvents.at(0).award_id, 0u);
}

TEST_F(AwardsMigratorTest, OldDataNamesItsCupsAndSendsTheObtainedAwardsOnce) {
    AwardsManagerData legacy;
    legacy.VersionStr = "1.5.0";
    legacy.MedalsChallenges = {LegacyCup(1, 2020, AwardState::Accepted), LegacyCup(2, 2020, AwardState::Locked),
                               LegacyCup(3, 2021, AwardState::Accepted, 88), LegacyCup(1, 2020, AwardState::Accepted)};
    legacy.MedalsEvents = {LegacyMedal("spring", AwardState::Accepted), LegacyMedal("", AwardState::Accepted),
                           LegacyMedal("summer", AwardState::Wait)};
    Start(legacy);

    EXPECT_TRUE(RunBothSteps());
    std::vector<std::string> cupIds;
    for (const auto& cup : SavedLegacy().MedalsChallenges) cupIds.push_back(cup.id);
    EXPECT_EQ(cupIds, (std::vector<std::string>{"0120", "0220", "0321", "0120"}));
    ASSERT_EQ(backend.Requests.size(), 1u);
    EXPECT_EQ(backend.Requests[0], (std::vector<std::string>{"0120", "spring"}));
    EXPECT_FALSE(migrator->MigrationCompleted());
}

TEST_F(AwardsMigratorTest, AnAnswerMapsWhatItNamesReportsTheRestAndCopiesTheAwards) {
    AwardsManagerData legacy;
    legacy.VersionStr = "1.6.0";
    legacy.MedalsChallenges = {LegacyCup(1, 2020, AwardState::Accepted), LegacyCup(1, 2020, AwardState::Accepted)};
    legacy.MedalsChallenges[0].id = legacy.MedalsChallenges[1].id = "0120";
    legacy.MedalsEvents = {LegacyMedal("spring", AwardState::Accepted)};
    AwardsDataModel moduleData;
    moduleData.VersionStr = "1.6.0";
    moduleData.OptionsField = 3;
    moduleData.IsDataMigratedFromLegacy = true;
    Start(legacy, moduleData);
    RunBothSteps();
    ASSERT_EQ(backend.Requests.size(), 1u);

    backend.Answer({{501, "0120"}});

    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, "invalid_value");
    EXPECT_FALSE(reports[0].Object);
    EXPECT_EQ(reports[0].Message, "missing award: " + json.ToJson(legacy.MedalsEvents[0]));

    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(migrator->MigrationCompleted());
    const auto savedLegacy = SavedLegacy();
    EXPECT_EQ(savedLegacy.MedalsChallenges.at(0).award_id, 501u);
    EXPECT_EQ(savedLegacy.MedalsChallenges.at(1).award_id, 501u);
    EXPECT_EQ(savedLegacy.MedalsEvents.at(0).award_id, 0u);
    const auto saved = SavedModuleData();
    ASSERT_TRUE(saved && saved->ChallengeModels);
    ASSERT_EQ(saved->ChallengeModels->size(), 1u);  // one record per award id
    EXPECT_EQ(saved->ChallengeModels->at(0).AwardId(), 501u);
    EXPECT_EQ(data->Data().VersionStr, "2.2.0");
    EXPECT_EQ(data->LegacyData().VersionStr, "2.2.0");
    EXPECT_FALSE(data->Data().IsDataMigratedToAwardsApi);
}

TEST_F(AwardsMigratorTest, MismatchedAnswersAreReportedAndMapOnlyWhatTheyName) {
    struct Case {
        const char* Name;
        IAwardsMigrateBackend::MigratedAwards Answer;
        std::vector<Report> Reports;  // messages compared by their start
        bool Copied;
    };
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
        const size_t before = Reports().size();
        AwardsManagerData legacy;
        legacy.MedalsEvents = {LegacyMedal("autumn", AwardState::Accepted),
                               LegacyMedal("autumn", AwardState::Accepted)};
        Start(legacy);
        RunBothSteps();
        ASSERT_EQ(backend.Requests.back(), std::vector<std::string>{"autumn"});
        backend.Answer(c.Answer);

        EXPECT_TRUE(migrator->MigrationCompleted());
        EXPECT_EQ(raised, std::vector<bool>{c.Copied});
        EXPECT_EQ(data->LegacyData().MedalsEvents.at(1).award_id, c.Copied ? 9u : 0u);
        const auto reports = Reports();
        ASSERT_EQ(reports.size() - before, c.Reports.size());
        for (size_t i = 0; i < c.Reports.size(); ++i) {
            const auto& got = reports[before + i];
            EXPECT_EQ(got.Reason, c.Reports[i].Reason);
            EXPECT_EQ(got.Object, c.Reports[i].Object);
            EXPECT_EQ(got.Message.rfind(c.Reports[i].Message, 0), 0u) << got.Message;
        }
    }
}

TEST_F(AwardsMigratorTest, AFailedRequestCompletesOnlyDataOfVersionTwoOrAbove) {
    for (const char* version : {"1.6.0", "2.0.0"}) {
        SCOPED_TRACE(version);
        AwardsManagerData legacy;
        legacy.MedalsEvents = {LegacyMedal("winter", AwardState::Accepted)};
        AwardsDataModel moduleData;
        moduleData.VersionStr = version;
        moduleData.OptionsField = 1;
        moduleData.IsDataMigratedFromLegacy = true;
        Start(legacy, moduleData);
        RunBothSteps();
        backend.Fail();
        EXPECT_EQ(migrator->MigrationCompleted(), std::string(version) == "2.0.0");
        EXPECT_TRUE(raised.empty());
        EXPECT_EQ(SavedLegacy().MedalsEvents.at(0).award_id, 0u);
    }
}

TEST_F(AwardsMigratorTest, AnAnswerArrivingAfterTheMigratorIsGoneIsDropped) {
    AwardsManagerData legacy;
    legacy.MedalsEvents = {LegacyMedal("late", AwardState::Accepted)};
    Start(legacy);
    RunBothSteps();
    migrator.reset();
    backend.Answer({{7, "late"}});
    EXPECT_EQ(data->LegacyData().MedalsEvents.at(0).award_id, 0u);
    EXPECT_TRUE(Reports().empty());
}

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
    const std::vector<Case> cases = {
        {"1.6.0", {1, 6, 0, -1}}, {"2.2", {2, 2, -1, -1}},       {"10.0.1.7", {10, 0, 1, 7}}, {"", {0, 0, -1, -1}},
        {"2", {0, 0, -1, -1}},    {"1.2.3.4.5", {0, 0, -1, -1}}, {"1.-2", {0, 0, -1, -1}},    {"1..2", {0, 0, -1, -1}},
        {"v2.0", {0, 0, -1, -1}}, {"2.0 ", {0, 0, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DataVersion::Parse(c.Text).Parts, c.Parts);
    }
    EXPECT_LT(DataVersion::Parse("2.2"), DataVersion::Parse("2.2.0"));
    EXPECT_LT(DataVersion::Parse("1.10.0"), DataVersion::Parse("2.0.0"));
    EXPECT_GT(DataVersion::Parse("1.10.0"), DataVersion::Parse("1.6.0"));
    EXPECT_EQ(DataVersion::Parse("2.0.0"), DataVersion::Parse("2.0.0"));
}

}  // namespace
}  // namespace Quillfern::Awards::Migration
