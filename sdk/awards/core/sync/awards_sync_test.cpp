/*
 * Runs the pull, the merge, the push, the sync blob and the legacy append end to end through a
 * started awards manager. A test first puts module data in the store and answers in the service,
 * because the pull runs once per start and works on what it finds then. Settle lets the pending
 * work finish, and the test then compares the lists in memory, the saved file and the requests the
 * server saw. Tests of a later call settle once before making it, so that the start's own pull and
 * push do not mix with what they measure.
 */
#include "sdk/awards/core/sync/awards_sync.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/records/date_time_extensions.h"

namespace Quillfern::Awards {
namespace {

using DataModels::AwardsDataModelsSerializer;
using DataModels::AwardsSyncData;
using DataTypes::AwardState;
using DataTypes::AwardType;
using Harrowdeck::DevServer::AwardsFault;
using Harrowdeck::DevServer::AwardsRequest;
using Params = std::map<std::uint16_t, std::uint32_t>;
using Ids = std::vector<std::uint32_t>;

// Expected times go through the module's own conversion, so a completion stamped from the
// fixture's clock compares exactly with the award's stored number.
std::uint64_t AwardTime(const Engine::DateTime& t) {
    return Extensions::DateTimeExtensions::ToUnixTime(t);
}

// Each cup carries the time 100, so a cup that kept its record can be told from one completed at
// the fixture's Now. The blob test expects this same 100 for cup 1.
DataModels::AwardChallengeModel Cup(std::uint32_t id, AwardState state, int current, int required, bool sync) {
    DataModels::AwardChallengeModel cup;
    cup.SetAwardId(id);
    cup.SetType(AwardType::Challenge);
    cup.SetState(state);
    cup.CurrentValue = current;
    cup.RequiredValue = required;
    cup.SetIsSyncRequired(sync);
    cup.SetReceivedTimestamp(100);
    return cup;
}

// The time 200 differs from the cups' 100, which shows up any mix of the two lists in a blob.
// Accepted is the default because a blob leaves out event awards in other states.
DataModels::AwardEventModel Medal(std::uint32_t id, std::optional<Params> params, bool sync,
                                  AwardState state = AwardState::Accepted) {
    DataModels::AwardEventModel award;
    award.SetAwardId(id);
    award.SetType(AwardType::Event);
    award.SetState(state);
    award.AdditionalParams = std::move(params);
    award.SetIsSyncRequired(sync);
    award.SetReceivedTimestamp(200);
    return award;
}

// The manager on the module's own parts and the stand-in services; each test
// starts it over the module data it writes first.
class AwardsSyncTest : public Testing::AwardsModuleFixture {
protected:
    // Starts over already migrated module data holding these awards.
    AwardsManager& StartWith(std::vector<DataModels::AwardChallengeModel> cups,
                             std::vector<DataModels::AwardEventModel> medals) {
        auto data = Migrated();
        data.ChallengeModels = std::move(cups);
        data.EventModels = std::move(medals);
        WriteModuleData(data);
        return Start();
    }
    // Legacy module data whose migration waits for the awards service.
    AwardsManager& StartMigrating() {
        // One accepted legacy medal gives the migration something to ask about. The service's
        // answer, which maps it to id 7, is set before Start so that it is ready for the first
        // migrate request.
        AwardsManagerData legacy;
        DataTypes::AwardEvent medal;
        medal.id = "summer_event";
        medal.award_type = AwardType::Event;
        medal.state = AwardState::Accepted;
        legacy.MedalsEvents.push_back(medal);
        Store.SetValue(Constants::DataKey, legacy);
        Service.SetMigration({{"summer_event", 7}});
        return Start();
    }
    // Counts from the last ClearRequests, or from the start of the test when there was none.
    int Pulls() const { return Count("GET", Service.ProfilePath()); }
};

TEST_F(AwardsSyncTest, ThePullWaitsForTheUserIdAndIsMadeOnce) {
    AppController->SetQuid("");
    Sdk->WaitIdle();
    StartWith({}, {});
    // Covers three of the pull's one-second waits, so a pull that ignored the empty user id would
    // already have been counted.
    Pump.StepFor(3.5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pulls(), 0);
    AppController->SetQuid("quid-1");
    Sdk->WaitIdle();
    // Slightly more than one wait step, so the routine wakes at least once after the id is set and
    // finds it.
    Pump.StepFor(1.1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pulls(), 1);
    // Five more steps pass with the id known; a routine that kept looping after its request would
    // raise the count above one.
    Pump.StepFor(5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pulls(), 1);
}

TEST_F(AwardsSyncTest, ReceivedAwardsMergeIntoTheStoredListsAndStoredAwardsArePushed) {
    Service.SetUserAwards({
        HeldAward(1, "dc", 50),                               // stored cup: completes, watched
        HeldAward(3, "dc", 60),                               // new cup
        HeldAward(2, "liveops", 70, {{1, 100}}),              // stored event award: it wins
        HeldAward(4, "tournaments", 80, {{1, 300}, {2, 1}}),  // new event award
    });
    // Cup 1 and event award 5 start without the sync flag, event award 2 with it. Only the merge
    // can therefore put cup 1 in the push, and 5, which the service does not return, must be
    // neither pushed nor dropped. The parameters of 2 differ from the received ones, so the winner
    // is visible.
    auto& manager = StartWith({Cup(1, AwardState::Locked, 12, 31, false)},
                              {Medal(2, Params{{1, 200}, {2, 3}}, true), Medal(5, std::nullopt, false)});
    int countChanges = 0;
    // Subscribed before Settle, as the merge happens inside it and a later subscriber would miss
    // the change.
    auto s = manager.AwardsCountChanged.Subscribe([&] { ++countChanges; });
    ASSERT_TRUE(Settle());

    const auto* completed = AwardRegistration::FindChallengeAward(Stored(), 1);
    EXPECT_EQ(completed->State(), AwardState::Accepted);
    EXPECT_TRUE(completed->IsWatched());
    EXPECT_EQ(completed->CurrentValue, 1);
    EXPECT_EQ(completed->RequiredValue, 1);
    // Neither the stored 100 nor the service's 50 survives: completing a cup that was not yet
    // Accepted stamps it with now.
    EXPECT_EQ(completed->ReceivedTimestamp(), AwardTime(Now));

    const auto* newCup = AwardRegistration::FindChallengeAward(Stored(), 3);
    ASSERT_NE(newCup, nullptr);
    EXPECT_EQ(newCup->State(), AwardState::Accepted);
    EXPECT_TRUE(newCup->IsWatched());
    EXPECT_TRUE(newCup->IsSyncRequired()) << "not pushed in the run that created it";
    EXPECT_EQ(newCup->CurrentValue, 1);
    EXPECT_EQ(newCup->ReceivedTimestamp(), AwardTime(Now)) << "the service's time is replaced by now";

    EXPECT_EQ(AwardRegistration::FindEventAward(Stored(), 2)->AdditionalParams, (Params{{1, 200}, {2, 3}}));
    const auto* newMedal = AwardRegistration::FindEventAward(Stored(), 4);
    ASSERT_NE(newMedal, nullptr);
    EXPECT_EQ(newMedal->State(), AwardState::Accepted);
    EXPECT_TRUE(newMedal->IsWatched());
    // An event award that came from the service has nothing to send back, so it is registered
    // without the flag, unlike the new cup 3, and it keeps the service's time of 80.
    EXPECT_FALSE(newMedal->IsSyncRequired());
    EXPECT_EQ(newMedal->ReceivedTimestamp(), 80u);
    EXPECT_EQ(newMedal->AdditionalParams, (Params{{1, 300}, {2, 1}}));
    // One completion and two registrations raise a single change: the event is raised per merge,
    // not per award.
    EXPECT_EQ(countChanges, 1);

    // The push holds what was stored before the merge and needs sync: the
    // completed cup and the event award; it is acknowledged and saved.
    EXPECT_EQ(Pushes(), (std::vector<Ids>{{1, 2}}));
    EXPECT_FALSE(AwardRegistration::FindChallengeAward(Stored(), 1)->IsSyncRequired());
    ASSERT_TRUE(SavedData());
    // Cups 1 and 3, and event awards 2, 5 and 4: the merge adds to the lists and removes nothing.
    EXPECT_EQ(SavedData()->ChallengeModels->size(), 2u);
    EXPECT_EQ(SavedData()->EventModels->size(), 3u);
}

// Both answers leave the lists alone but differ in the push: after a failure event award 2 stays
// unsent although it is flagged, while "not modified" sends it.
TEST_F(AwardsSyncTest, AnswersThatChangeNothingAndNotModifiedPushesEverythingThatNeedsSync) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<Ids> pushes;
    } cases[] = {
        {"a failed pull", [&] { Service.SetFault(AwardsRequest::Pull, AwardsFault{400}); }, {}},
        {"not modified",
         [&] {
             // The saved timestamp equals the service's own, so the service has nothing newer to
             // return and answers "not modified".
             Store.SetValue<std::int64_t>(Constants::SavedUserAwardsTimestampKey, 5);
             Service.SetTimestamp(5);
         },
         {{2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so requests and faults of the previous case are dropped
        // first. This must come before arrange, which sets the fault or timestamp of the current
        // case.
        Server.ClearRequests();
        Service.ClearFaults();
        c.arrange();
        StartWith({Cup(1, AwardState::Locked, 0, 0, false)}, {Medal(2, std::nullopt, true)});
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Pulls(), 1);
        EXPECT_EQ(Stored().ChallengeModels->size(), 1u);
        EXPECT_EQ(Stored().EventModels->size(), 1u);
        EXPECT_EQ(Pushes(), c.pushes);
    }
}

// Id 7 arrives twice, once with the default type and once as "dc". The answer is dropped before
// anything is registered, so neither entry is taken, and a missing array likewise changes nothing.
TEST_F(AwardsSyncTest, AnAnswerThatRepeatsAnIdIsRefusedWhole) {
    auto& manager = StartWith({}, {Medal(2, std::nullopt, true)});
    ASSERT_TRUE(Settle());
    Server.ClearRequests();
    // Discards the trace of the save made during the start, so that WasSaved below speaks only of
    // the two calls under test.
    ForgetSavedFile();
    std::vector<UserAwardsResponseAwardModel> repeated(2);
    repeated[0].id = repeated[1].id = 7;
    repeated[1].type = "dc";
    manager.Sync().OnUserAwardsReceived(&repeated);
    manager.Sync().OnUserAwardsReceived(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stored().EventModels->size(), 1u);
    EXPECT_FALSE(WasSaved());
    EXPECT_TRUE(Pushes().empty());
}

// Completeness goes by the numbers, not the state: cup 1 at 31/31 is listed although Locked, and
// cup 3 at 12/31 is left out although Accepted. Event awards go by state, so the Hidden 5 is left
// out.
TEST_F(AwardsSyncTest, TheBlobListsCompleteCupsAndAcceptedEventAwardsAndMergesBackToNothingNew) {
    auto& manager = StartWith({Cup(1, AwardState::Locked, 31, 31, false),  // complete whatever its state
                               Cup(2, AwardState::Locked, 0, 0, false),    // 0/0 is not complete
                               Cup(3, AwardState::Accepted, 12, 31, false)},
                              {Medal(4, std::nullopt, false), Medal(5, std::nullopt, false, AwardState::Hidden)});
    ASSERT_TRUE(Settle());
    const auto bytes = manager.GetSyncData();
    ASSERT_TRUE(bytes);
    std::optional<AwardsSyncData> blob;
    ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(Serializer::ReadBuffer(*bytes), blob));
    ASSERT_TRUE(blob->ChallengeAwardsDict);
    // The dictionaries map award id to received time, here the 100 and 200 that the builders set.
    EXPECT_EQ(*blob->ChallengeAwardsDict, (std::map<std::uint32_t, std::uint64_t>{{1, 100}}));
    ASSERT_TRUE(blob->EventAwardsDict);
    EXPECT_EQ(*blob->EventAwardsDict, (std::map<std::uint32_t, std::uint64_t>{{4, 200}}));

    // Merged back on the same device: nothing new; only the cup that the
    // merge completed (it needs sync now) is posted.
    EXPECT_TRUE(manager.SetSyncData(*bytes));
    // Ids 1 and 4 are found in the stored lists, so the counts stay at 3 and 2 and no duplicates
    // appear.
    EXPECT_EQ(Stored().ChallengeModels->size(), 3u);
    EXPECT_EQ(Stored().EventModels->size(), 2u);
    EXPECT_TRUE(Stored().ChallengeModels->at(0).IsWatched());
    EXPECT_EQ(Stored().ChallengeModels->at(0).State(), AwardState::Accepted);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pushes(), (std::vector<Ids>{{1}}));
}

// Awards that a blob adds are posted in the same call, unlike a cup created by the pull, which
// stays flagged for a later push. An event award from a blob is flagged too, since the service may
// not know it.
TEST_F(AwardsSyncTest, ABlobFromAnotherDeviceAddsItsAwardsWatchedAndSyncRequired) {
    auto& manager = StartWith({}, {});
    // The start has to finish first: a blob is refused until the data is reconciled.
    ASSERT_TRUE(Settle());
    AwardsSyncData blob;
    blob.ChallengeAwardsDict = std::map<std::uint32_t, std::uint64_t>{{11, 500}};
    blob.EventAwardsDict = std::map<std::uint32_t, std::uint64_t>{{12, 600}};
    int countChanges = 0;
    auto s = manager.AwardsCountChanged.Subscribe([&] { ++countChanges; });
    EXPECT_TRUE(manager.SetSyncData(AwardsDataModelsSerializer::Serialize(blob)));
    const auto* cup = AwardRegistration::FindChallengeAward(Stored(), 11);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->State(), AwardState::Accepted);
    EXPECT_TRUE(cup->IsWatched());
    EXPECT_TRUE(cup->IsSyncRequired());
    const auto* medal = AwardRegistration::FindEventAward(Stored(), 12);
    ASSERT_NE(medal, nullptr);
    // The event award keeps the time from the blob, not the time of the merge.
    EXPECT_EQ(medal->ReceivedTimestamp(), 600u);
    EXPECT_TRUE(medal->IsWatched());
    EXPECT_EQ(countChanges, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pushes(), (std::vector<Ids>{{11, 12}}));
}

TEST_F(AwardsSyncTest, BlobsAreRefusedBeforeReconciliationAndWhenDamaged) {
    auto& manager = StartMigrating();
    // A valid blob without awards. The same bytes are refused now and accepted after
    // reconciliation, which shows that the first refusal depends on timing and not on content.
    const auto empty = AwardsDataModelsSerializer::Serialize(AwardsSyncData{});
    EXPECT_FALSE(manager.SetSyncData(empty)) << "refused silently before the data is reconciled";
    ASSERT_TRUE(Run([&] { return manager.DataActualized(); }));
    EXPECT_FALSE(manager.SetSyncData({}));
    EXPECT_TRUE(manager.SetSyncData(empty));
    EXPECT_FALSE(manager.SetSyncData({1, 2, 3}));
    // Reports have to reach the event list before it is read.
    Sdk->WaitIdle();
    std::vector<std::string> reports;
    for (const auto& [name, json] : Events()) {
        // The serializer reports its own failure too, under its own module.
        if (name == "game_handled_exception" && json.find(R"("module":"awards")") != std::string::npos) {
            reports.push_back(json);
        }
    }
    // Exactly one report is expected, for the three damaged bytes; the early refusal and the empty
    // input return false without one.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           R"({"module":"awards","version":"2.2.0","source":"SetSyncData","reason":"parse_error"})"}));
}

TEST_F(AwardsSyncTest, LegacyEventAwardsFromTheHostRerunTheMigration) {
    auto& manager = StartWith({}, {});
    ASSERT_TRUE(Settle());
    // Held by reference, so the checks below see what the sync changes in the manager's own
    // record.
    auto& legacy = manager.DataManager().LegacyData();
    DataTypes::AwardEvent known;
    known.id = "summer";
    legacy.MedalsEvents.push_back(known);
    legacy.IsMigratedTo200 = true;
    // The start may have sent requests of its own, so only the growth from this count is compared.
    const int migrates = Count("POST", Service.MigratePath());

    // "summer" is already in the record and the other id is empty, so both are skipped. With
    // nothing appended, the migrated flag must stay set.
    manager.Sync().MigrateSyncEventAwardsData(std::map<std::string, std::int64_t>{{"summer", 1}, {"", 2}});
    EXPECT_EQ(legacy.MedalsEvents.size(), 1u);
    EXPECT_TRUE(legacy.IsMigratedTo200) << "nothing added, no re-run";

    // The mapping has to be ready before the append, which starts the migration step at once.
    Service.SetMigration({{"autumn", 12}});
    manager.Sync().MigrateSyncEventAwardsData(std::map<std::string, std::int64_t>{{"autumn", 20231101120000}});
    ASSERT_EQ(legacy.MedalsEvents.size(), 2u);
    const auto& added = legacy.MedalsEvents.back();
    EXPECT_EQ(added.id, "autumn");
    EXPECT_EQ(added.state, AwardState::Accepted);
    EXPECT_EQ(added.award_type, AwardType::Event);
    EXPECT_TRUE(added.is_watched);
    EXPECT_EQ(added.received_timestamp, 20231101120000);
    // Both records lose their migrated mark; if either kept it, the new award could be taken as
    // already handled.
    EXPECT_FALSE(legacy.IsMigratedTo200);
    EXPECT_FALSE(Stored().IsDataMigratedToAwardsApi);
    // The completed migrator runs its 2.0.0 step at once: the service maps
    // the new id and the award is copied into the module data.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("POST", Service.MigratePath()), migrates + 1);
    EXPECT_NE(AwardRegistration::FindEventAward(Stored(), 12), nullptr);
}

TEST_F(AwardsSyncTest, LegacyAwardsArrivingDuringAMigrationWaitForItsEnd) {
    auto& manager = StartMigrating();
    ASSERT_FALSE(manager.Migrator().MigrationCompleted());
    DataTypes::AwardEvent ready;
    ready.id = "winter";
    ready.award_type = AwardType::Event;
    ready.state = AwardState::Accepted;
    // Set on purpose: the append must clear this mark and set the watched one, whatever the
    // caller's record says.
    ready.is_migrated = true;
    manager.Sync().MigrateSyncEventAwardsData(std::vector<DataTypes::AwardEvent>{ready});
    const auto& legacy = manager.DataManager().LegacyData();
    EXPECT_FALSE(legacy.MedalsEvents.back().is_migrated);
    EXPECT_TRUE(legacy.MedalsEvents.back().is_watched);
    ASSERT_TRUE(Settle());
    // The first migrate request, then one more after its completion.
    EXPECT_EQ(Count("POST", Service.MigratePath()), 2);
}

TEST_F(AwardsSyncTest, HostsReadAndReplaceLegacyEventAwardsAndRemoveTheStoredData) {
    // No store gives no value, while a store that holds no legacy data gives an empty list;
    // callers can tell the two apart.
    EXPECT_FALSE(AwardsSync::GetLegacyAwards(nullptr));
    ASSERT_TRUE(AwardsSync::GetLegacyAwards(&Store));
    EXPECT_TRUE(AwardsSync::GetLegacyAwards(&Store)->empty());
    DataTypes::AwardEvent medal;
    medal.id = "cup_2021";
    medal.state = AwardState::Accepted;
    const std::vector<DataTypes::AwardEvent> medals{medal};
    AwardsSync::SetLegacyAwards(&Store, &medals);
    // A null list is ignored and does not clear the record, so the medal written just before is
    // still read back.
    AwardsSync::SetLegacyAwards(&Store, nullptr);
    const auto read = AwardsSync::GetLegacyAwards(&Store);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->at(0).id, "cup_2021");

    auto& manager = StartWith({}, {Medal(2, std::nullopt, false)});
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WasSaved());
    bool done = false;
    manager.Sync().RemoveAwards([&] { done = true; });
    // Checked without settling: the callback runs before RemoveAwards returns.
    EXPECT_TRUE(done);
    EXPECT_FALSE(WasSaved());
    EXPECT_FALSE(Store.HasKey(Constants::DataKey));
    EXPECT_EQ(Stored().EventModels->size(), 1u) << "the awards in memory stay";
}

}  // namespace
}  // namespace Quillfern::Awards
