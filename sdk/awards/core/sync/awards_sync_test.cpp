#include "sdk/awards/core/sync/awards_sync.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/app/quill_app_controller.h"

namespace Quillfern::Awards {
namespace {

using DataModels::AwardsDataModelsSerializer;
using DataModels::AwardsSyncData;
using DataTypes::AwardState;
using DataTypes::AwardType;
using Params = std::map<std::uint16_t, std::uint32_t>;

std::uint64_t AwardTime(const Engine::DateTime& t) {
    return Extensions::DateTimeExtensions::ToUnixTime(t);
}

UserAwardsResponseAwardModel Received(std::uint32_t id, std::string type, std::uint64_t time,
                                      std::optional<Params> params = std::nullopt) {
    UserAwardsResponseAwardModel a;
    a.id = id;
    a.type = std::move(type);
    a.obtained_at = time;
    a.additional_params = std::move(params);
    return a;
}

// The manager over the real data manager and the test parts, with the real
// app controller on the native stand-in (for the user id).
class AwardsSyncTest : public Testing::AwardsModuleFixture {
protected:
    void TearDown() override {
        Manager.reset();
        App.reset();
        AwardsModuleFixture::TearDown();
    }
    void Start(const std::string& quid = "player-1", bool migrationDone = true) {
        Settings.Quid = quid;
        Install();
        App = Native::QuillAppController::Create();
        App->Initialize();
        Sdk->WaitIdle();
        Core::MainThreadDispatcher::DrainQueue();
        Parts.Migrator->CompletesAtOnce = migrationDone;
        AwardsManagerSetup setup = Setup();
        setup.QuillAppController = App;
        AwardsModuleFixture::Start(std::move(setup));
    }
    DataModels::AwardChallengeModel& AddCup(std::uint32_t id, AwardState state, int current, int required, bool sync) {
        auto& cup = Data().ChallengeModels->emplace_back();
        cup.SetAwardId(id);
        cup.SetType(AwardType::Challenge);
        cup.SetState(state);
        cup.CurrentValue = current;
        cup.RequiredValue = required;
        cup.SetIsSyncRequired(sync);
        cup.SetReceivedTimestamp(100);
        return cup;
    }
    DataModels::AwardEventModel& AddEvent(std::uint32_t id, std::optional<Params> params, bool sync,
                                          AwardState state = AwardState::Accepted) {
        auto& award = Data().EventModels->emplace_back();
        award.SetAwardId(id);
        award.SetType(AwardType::Event);
        award.SetState(state);
        award.AdditionalParams = std::move(params);
        award.SetIsSyncRequired(sync);
        award.SetReceivedTimestamp(200);
        return award;
    }

    std::shared_ptr<Native::QuillAppController> App;
};

TEST_F(AwardsSyncTest, ThePullWaitsForTheUserIdAndIsMadeOnce) {
    Start("");
    Pump.StepFor(3.5);
    EXPECT_EQ(Parts.Pull->Calls, 0);
    App->SetQuid("player-1");
    Sdk->WaitIdle();
    Pump.StepFor(1.1);
    EXPECT_EQ(Parts.Pull->Calls, 1);
    Pump.StepFor(5);
    EXPECT_EQ(Parts.Pull->Calls, 1);
}

TEST_F(AwardsSyncTest, ThePullWaitsForAMigrationThatNeedsTheServiceAndForItsPost) {
    Start("player-1", /*migrationDone=*/false);
    Pump.StepFor(2);
    EXPECT_EQ(Parts.Pull->Calls, 0);
    AddEvent(8, std::nullopt, true);
    Parts.Migrator->Complete(true);
    Pump.StepFor(2);
    EXPECT_EQ(Parts.Pull->Calls, 0) << "the migrated awards are posted first";
    Parts.UserAwards->Acknowledge();
    Pump.Step();
    EXPECT_EQ(Parts.Pull->Calls, 1);
}

TEST_F(AwardsSyncTest, ReceivedAwardsMergeIntoTheStoredListsAndStoredAwardsArePushed) {
    Start();
    Pump.Step();
    ASSERT_EQ(Parts.Pull->Calls, 1);
    AddCup(1, AwardState::Locked, 12, 31, false);
    AddEvent(2, Params{{1, 200}, {2, 3}}, true);
    AddEvent(5, std::nullopt, false);
    int countChanges = 0;
    auto s = Manager->AwardsCountChanged.Subscribe([&] { ++countChanges; });
    const std::vector<UserAwardsResponseAwardModel> received = {
        Received(1, "dc", 50),                                     // stored cup: completes, watched
        Received(3, "dc", 60),                                     // new cup
        Received(2, "liveops", 70, Params{{1, 100}}),              // stored event award: it wins
        Received(4, "tournaments", 80, Params{{1, 300}, {2, 1}}),  // new event award
    };
    Parts.Pull->Received(&received);

    // The merge appended to the lists: find the stored cup again.
    auto& growing = *AwardRegistration::FindChallengeAward(Data(), 1);
    EXPECT_EQ(growing.State(), AwardState::Accepted);
    EXPECT_TRUE(growing.IsWatched());
    EXPECT_TRUE(growing.IsSyncRequired());
    EXPECT_EQ(growing.CurrentValue, 1);
    EXPECT_EQ(growing.RequiredValue, 1);
    EXPECT_EQ(growing.ReceivedTimestamp(), AwardTime(Now));

    const auto* newCup = AwardRegistration::FindChallengeAward(Data(), 3);
    ASSERT_NE(newCup, nullptr);
    EXPECT_EQ(newCup->State(), AwardState::Accepted);
    EXPECT_TRUE(newCup->IsWatched());
    EXPECT_TRUE(newCup->IsSyncRequired());
    EXPECT_EQ(newCup->CurrentValue, 1);
    EXPECT_EQ(newCup->ReceivedTimestamp(), AwardTime(Now)) << "the service's time is replaced by now";

    EXPECT_EQ(AwardRegistration::FindEventAward(Data(), 2)->AdditionalParams, (Params{{1, 200}, {2, 3}}));
    const auto* newEvent = AwardRegistration::FindEventAward(Data(), 4);
    ASSERT_NE(newEvent, nullptr);
    EXPECT_EQ(newEvent->State(), AwardState::Accepted);
    EXPECT_TRUE(newEvent->IsWatched());
    EXPECT_FALSE(newEvent->IsSyncRequired());
    EXPECT_EQ(newEvent->ReceivedTimestamp(), 80u);
    EXPECT_EQ(newEvent->AdditionalParams, (Params{{1, 300}, {2, 1}}));

    EXPECT_EQ(countChanges, 1);
    EXPECT_TRUE(WasSaved());
    // The push holds what was stored before the merge: the completed cup and
    // the sync-required event award, not the cup the merge created.
    ASSERT_EQ(Parts.UserAwards->Posts.size(), 1u);
    EXPECT_EQ(Parts.UserAwards->Posts[0].Ids(), (std::vector<std::uint32_t>{1, 2}));
    Parts.UserAwards->Acknowledge();
    EXPECT_FALSE(growing.IsSyncRequired());
    EXPECT_TRUE(newCup->IsSyncRequired());
}

TEST_F(AwardsSyncTest, AnswersThatChangeNothing) {
    Start();
    Pump.Step();
    AddEvent(2, std::nullopt, true);
    AddCup(1, AwardState::Locked, 0, 0, false);
    const std::vector<UserAwardsResponseAwardModel> repeated = {Received(7, "dc", 1), Received(7, "liveops", 2)};
    struct Case {
        const char* what;
        std::function<void()> answer;
        std::size_t posts;
    } cases[] = {
        {"a missing array", [&] { Parts.Pull->Received(nullptr); }, 0},
        {"an answer that repeats an id", [&] { Parts.Pull->Received(&repeated); }, 0},
        {"a failed pull",
         [&] {
             Parts.Pull->Failed(Network::QNetworkRequestFailedResult(Network::QNetworkRequestFailedReason::TimeOut));
         },
         0},
        {"not modified pushes every sync-required award", [&] { Parts.Pull->NotModified(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Parts.UserAwards->Posts.clear();
        ForgetSavedFile();
        c.answer();
        EXPECT_FALSE(WasSaved());
        EXPECT_EQ(Data().ChallengeModels->size(), 1u);
        EXPECT_EQ(Data().EventModels->size(), 1u);
        EXPECT_EQ(Parts.UserAwards->Posts.size(), c.posts);
    }
    EXPECT_EQ(Parts.UserAwards->Posts[0].Ids(), (std::vector<std::uint32_t>{2}));
}

TEST_F(AwardsSyncTest, TheBlobListsCompleteCupsAndAcceptedEventAwards) {
    Start();
    AddCup(1, AwardState::Locked, 31, 31, false);  // complete whatever its state
    AddCup(2, AwardState::Locked, 0, 0, false);    // 0/0 is not complete
    AddCup(3, AwardState::Accepted, 12, 31, false);
    AddEvent(4, std::nullopt, false);
    AddEvent(5, std::nullopt, false, AwardState::Hidden);
    const auto bytes = Manager->GetSyncData();
    ASSERT_TRUE(bytes);
    std::optional<AwardsSyncData> blob;
    ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(Serializer::ReadBuffer(*bytes), blob));
    ASSERT_TRUE(blob->ChallengeAwardsDict);
    EXPECT_EQ(*blob->ChallengeAwardsDict, (std::map<std::uint32_t, std::uint64_t>{{1, 100}}));
    ASSERT_TRUE(blob->EventAwardsDict);
    EXPECT_EQ(*blob->EventAwardsDict, (std::map<std::uint32_t, std::uint64_t>{{4, 200}}));

    // Merged back on the same device: nothing new; only the cup that the
    // merge completed (it needs sync now) is posted.
    Parts.UserAwards->Posts.clear();
    EXPECT_TRUE(Manager->SetSyncData(*bytes));
    EXPECT_EQ(Data().ChallengeModels->size(), 3u);
    EXPECT_EQ(Data().EventModels->size(), 2u);
    ASSERT_EQ(Parts.UserAwards->Posts.size(), 1u);
    EXPECT_EQ(Parts.UserAwards->Posts[0].Ids(), (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(Data().ChallengeModels->at(0).IsWatched());
    EXPECT_EQ(Data().ChallengeModels->at(0).State(), AwardState::Accepted);
}

TEST_F(AwardsSyncTest, ABlobFromAnotherDeviceAddsItsAwardsWatchedAndSyncRequired) {
    Start();
    AwardsSyncData blob;
    blob.ChallengeAwardsDict = std::map<std::uint32_t, std::uint64_t>{{11, 500}};
    blob.EventAwardsDict = std::map<std::uint32_t, std::uint64_t>{{12, 600}};
    int countChanges = 0;
    auto s = Manager->AwardsCountChanged.Subscribe([&] { ++countChanges; });
    EXPECT_TRUE(Manager->SetSyncData(AwardsDataModelsSerializer::Serialize(blob)));
    const auto* cup = AwardRegistration::FindChallengeAward(Data(), 11);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->State(), AwardState::Accepted);
    EXPECT_TRUE(cup->IsWatched());
    EXPECT_TRUE(cup->IsSyncRequired());
    const auto* event = AwardRegistration::FindEventAward(Data(), 12);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->ReceivedTimestamp(), 600u);
    EXPECT_TRUE(event->IsWatched());
    ASSERT_EQ(Parts.UserAwards->Posts.size(), 1u);
    EXPECT_EQ(Parts.UserAwards->Posts[0].Ids(), (std::vector<std::uint32_t>{11, 12}));
    EXPECT_EQ(countChanges, 1);
}

TEST_F(AwardsSyncTest, BlobsAreRefusedBeforeReconciliationAndWhenDamaged) {
    Start("player-1", /*migrationDone=*/false);
    const auto empty = AwardsDataModelsSerializer::Serialize(AwardsSyncData{});
    EXPECT_FALSE(Manager->SetSyncData(empty)) << "refused silently before the data is reconciled";
    Parts.Migrator->Complete(false);
    EXPECT_FALSE(Manager->SetSyncData({}));
    EXPECT_TRUE(Manager->SetSyncData(empty));
    EXPECT_FALSE(Manager->SetSyncData({1, 2, 3}));
    Sdk->WaitIdle();
    std::vector<std::string> reports;
    for (const auto& [name, json] : Events()) {
        // The serializer reports its own failure too, under its own module.
        if (name == "game_handled_exception" && json.find(R"("module":"awards")") != std::string::npos)
            reports.push_back(json);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], R"({"module":"awards","version":"2.2.0","source":"SetSyncData","reason":"parse_error"})");
}

TEST_F(AwardsSyncTest, LegacyEventAwardsFromTheHostRerunTheMigration) {
    Start();
    auto& legacy = Manager->DataManager().LegacyData();
    legacy.IsMigratedTo200 = true;
    Data().IsDataMigratedToAwardsApi = true;
    DataTypes::AwardEvent known;
    known.id = "summer";
    legacy.MedalsEvents.push_back(known);
    const int runs = Parts.Migrator->Runs200;

    Manager->Sync().MigrateSyncEventAwardsData(std::map<std::string, std::int64_t>{{"summer", 1}, {"", 2}});
    EXPECT_EQ(legacy.MedalsEvents.size(), 1u);
    EXPECT_EQ(Parts.Migrator->Runs200, runs) << "nothing added, no re-run";
    EXPECT_TRUE(legacy.IsMigratedTo200);

    Manager->Sync().MigrateSyncEventAwardsData(std::map<std::string, std::int64_t>{{"autumn", 20231101120000}});
    ASSERT_EQ(legacy.MedalsEvents.size(), 2u);
    const auto& added = legacy.MedalsEvents.back();
    EXPECT_EQ(added.id, "autumn");
    EXPECT_EQ(added.state, AwardState::Accepted);
    EXPECT_EQ(added.award_type, AwardType::Event);
    EXPECT_TRUE(added.is_watched);
    EXPECT_EQ(added.received_timestamp, 20231101120000);
    EXPECT_FALSE(legacy.IsMigratedTo200);
    EXPECT_FALSE(Data().IsDataMigratedToAwardsApi);
    EXPECT_EQ(Parts.Migrator->Runs200, runs + 1) << "completed migrator: at once";

    // While the migrator waits for the service, the re-run follows its completion once.
    Parts.Migrator->Completed = false;
    DataTypes::AwardEvent ready;
    ready.id = "winter";
    ready.is_migrated = true;
    Manager->Sync().MigrateSyncEventAwardsData(std::vector<DataTypes::AwardEvent>{ready});
    EXPECT_EQ(Parts.Migrator->Runs200, runs + 1);
    EXPECT_FALSE(legacy.MedalsEvents.back().is_migrated);
    EXPECT_TRUE(legacy.MedalsEvents.back().is_watched);
    Parts.Migrator->Complete(false);
    Parts.Migrator->Complete(false);
    EXPECT_EQ(Parts.Migrator->Runs200, runs + 2);
}

}  // namespace
}  // namespace Quillfern::Awards
