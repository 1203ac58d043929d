#include "sdk/awards/core/manager/awards_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/records/date_time_extensions.h"

namespace Quillfern::Awards {
namespace {

using DataTypes::AwardState;
using DataTypes::AwardType;
using Harrowdeck::DevServer::AwardsFault;
using Harrowdeck::DevServer::AwardsRequest;
using Params = ClaimAwardModel::Params;
using Ids = std::vector<std::uint32_t>;

// Converts the fixture's clock to the form the records keep, so that a test can compare
// ReceivedTimestamp with Now.
std::uint64_t AwardTime(const Engine::DateTime& t) {
    return Extensions::DateTimeExtensions::ToUnixTime(t);
}

class AwardsManagerTest : public Testing::AwardsModuleFixture {
protected:
    void SetUp() override {
        AwardsModuleFixture::SetUp();
        // The catalog does not limit the claims: tests below also claim ids 1 and 2 as cups and id
        // 3, which is not listed, because the claim's own type picks the list an award is stored
        // in.
        Service.SetCatalog(
            {"https://cdn1/"},
            {CatalogAward(1), CatalogAward(2), CatalogAward(5, "dc"), CatalogAward(10), CatalogAward(20, "dc")},
            "etag-1");
    }
    void TearDown() override {
        // The handlers capture this and write to the logs, so they are detached before the base
        // teardown starts.
        subscriptions.clear();
        AwardsModuleFixture::TearDown();
    }
    // Starts, recording the manager's events, and lets the start's requests end.
    AwardsManager& Begin(AwardsManagerSettings settings = Tabs()) {
        // The callback subscribes before Init raises its events; subscribing after Start returned
        // would miss OnDataActualized and OnInitialized on a fresh install.
        Start(std::move(settings), [this](AwardsManager& m) {
            subscriptions.push_back(m.AwardsCountChanged.Subscribe([this] { Log.push_back("AwardsCountChanged"); }));
            subscriptions.push_back(
                m.UnwatchedCountChanged.Subscribe([this] { Log.push_back("UnwatchedCountChanged"); }));
            subscriptions.push_back(m.OnInitialized.Subscribe([this] { Log.push_back("OnInitialized"); }));
            subscriptions.push_back(m.OnDataActualized.Subscribe([this] { Log.push_back("OnDataActualized"); }));
            subscriptions.push_back(m.OnCatalogUpdated.Subscribe([this](bool ok) { Relayed.push_back(ok); }));
        });
        return *Manager;
    }
    // Begin, then the start's requests; the log and the saved file are cleared.
    AwardsManager& Ready(AwardsManagerSettings settings = Tabs()) {
        Begin(std::move(settings));
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a reference.
        EXPECT_TRUE(Settle());
        // Clearing comes after Settle, since the start's requests may still save or raise events
        // when they are answered.
        Log.clear();
        ForgetSavedFile();
        return *Manager;
    }
    std::size_t PushCount() {
        // Waits first, so that an unchanged count means no post was made rather than one still
        // under way.
        EXPECT_TRUE(Settle());
        return Pushes().size();
    }

    std::vector<std::string> Log;
    // Kept apart from Log because catalog answers arrive with the requests and would disturb the
    // event order that tests compare.
    std::vector<bool> Relayed;
    std::vector<Core::Subscription> subscriptions;
};

TEST_F(AwardsManagerTest, AFreshInstallIsReconciledAtOnceBeforeInitEnds) {
    auto& manager = Begin();
    // With no older awards to send to the service, the data is reconciled inside Init, so
    // OnDataActualized comes before OnInitialized.
    EXPECT_EQ(Log, (std::vector<std::string>{"OnDataActualized", "AwardsCountChanged", "OnInitialized"}));
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(manager.DataActualized());
    EXPECT_EQ(AwardsManager::Instance(), &manager);
    // The data was loaded first (a fresh install writes its file); the 1.6.0
    // step took the tabs from the settings and the legacy record was saved.
    EXPECT_TRUE(WasSaved());
    EXPECT_EQ(manager.GetOptions(), ActiveOptions::Challenges | ActiveOptions::Events);
    EXPECT_TRUE(Store.HasKey(Constants::DataKey));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("POST", Service.CatalogPath()), 1);
    EXPECT_EQ(Relayed, (std::vector<bool>{true}));
}

TEST_F(AwardsManagerTest, InitNeedsItsCollaboratorsAndOperationsNeedInit) {
    AwardsManager manager;
    EXPECT_THROW(manager.ClaimAward(ClaimAwardModel(1, AwardType::Event, true, std::nullopt)), std::logic_error);
    EXPECT_THROW((void)manager.GetTotalUnwatched(), std::logic_error);
    // These two calls answer without Init instead of throwing: a count of zero and no data.
    EXPECT_EQ(manager.GetAwardsCountByType("dc"), 0);
    EXPECT_FALSE(manager.GetSyncData());
    auto setup = MakeSetup();
    // The rest of the setup is complete, so the missing queue alone makes Init throw.
    setup.Network = nullptr;
    EXPECT_THROW(manager.Init(setup, Tabs()), Core::ArgumentNullException);
    EXPECT_FALSE(manager.IsInitialized());
}

TEST_F(AwardsManagerTest, AClaimRegistersOnlyWhatIsNewOrCarriesMoreParameters) {
    auto& manager = Ready();
    // Two separate claims give two posts, the baseline that every case below must leave unchanged.
    manager.ClaimAward(ClaimAwardModel(10, AwardType::Event, true, Params{{1, 200}}));
    manager.ClaimAward(ClaimAwardModel(20, AwardType::Challenge, true, std::nullopt));
    ASSERT_EQ(PushCount(), 2u);
    // The number of parameters decides, not their content: one stored against one offered under
    // another key registers nothing, while two against one does. The cases share one manager, so
    // the registering case comes last and the others all meet the single stored parameter.
    struct Case {
        const char* what;
        ClaimAwardModel model;
        bool registered;
    } cases[] = {
        {"known event award, as many parameters", {10, AwardType::Event, true, Params{{2, 3}}}, false},
        {"known event award, fewer parameters", {10, AwardType::Event, true, std::nullopt}, false},
        {"known cup, whatever its parameters", {20, AwardType::Challenge, true, Params{{1, 2}, {3, 4}}}, false},
        {"a type other than the two", {30, AwardType::None, true, std::nullopt}, false},
        // Registered and saved, but not posted: the service acknowledged it.
        {"known event award, more parameters", {10, AwardType::Event, true, Params{{1, 100}, {2, 1}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log.clear();
        ForgetSavedFile();
        manager.ClaimAward(c.model);
        EXPECT_EQ(WasSaved(), c.registered);
        EXPECT_EQ(Log.size() > 0, c.registered);
        EXPECT_EQ(PushCount(), 2u);
    }
    ASSERT_EQ(Stored().EventModels->size(), 1u);
    // The new claim's values win: key 1 goes from 200 to 100.
    EXPECT_EQ(Stored().EventModels->at(0).AdditionalParams, (Params{{1, 100}, {2, 1}}));
    EXPECT_EQ(Stored().ChallengeModels->size(), 1u);
}

TEST_F(AwardsManagerTest, ANewAwardIsStoredAsItsKindRequiresAndCountedAtOnce) {
    auto& manager = Ready();
    manager.ClaimAward(ClaimAwardModel(10, AwardType::Event, true, Now, true, Params{{1, 200}}));
    // Claimed as not yet earned, the cup is stored Locked, so it adds nothing to the unwatched
    // total and is not posted.
    manager.ClaimAward(ClaimAwardModel(20, AwardType::Challenge, false, std::nullopt));
    const auto& event = Stored().EventModels->at(0);
    EXPECT_EQ(event.State(), AwardState::Accepted);
    EXPECT_FALSE(event.IsWatched()) << "ClaimAward stores unwatched whatever the model says";
    EXPECT_TRUE(event.IsSyncRequired());
    EXPECT_EQ(event.ReceivedTimestamp(), AwardTime(Now));
    const auto& cup = Stored().ChallengeModels->at(0);
    EXPECT_EQ(cup.State(), AwardState::Locked);
    EXPECT_EQ(cup.RequiredValue, 0);
    // The event award is counted and announced before AwardsCountChanged.
    EXPECT_EQ(Log, (std::vector<std::string>{"UnwatchedCountChanged", "AwardsCountChanged", "AwardsCountChanged"}));
    EXPECT_EQ(Stored().TotalUnwatched, 1);
    // Only the sync-required award is posted, and its acknowledgement is saved.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pushes(), (std::vector<Ids>{{10}}));
    EXPECT_FALSE(Stored().EventModels->at(0).IsSyncRequired());
    EXPECT_FALSE(SavedData()->EventModels->at(0).IsSyncRequired());
}

TEST_F(AwardsManagerTest, AFailedPostLeavesTheAwardSyncRequiredForTheNextStart) {
    auto& manager = Ready();
    Service.SetFault(AwardsRequest::Push, AwardsFault{400});
    manager.ClaimAward(ClaimAwardModel(10, AwardType::Event, true, std::nullopt));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pushes().size(), 1u);
    EXPECT_TRUE(Stored().EventModels->at(0).IsSyncRequired());
    // The next start's pull finds nothing new and pushes it again.
    Service.ClearFaults();
    // The new manager reads the award back from the saved file, so the sync flag has to survive
    // there. Pushes covers both starts, hence the two entries for id 10.
    Start();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pushes(), (std::vector<Ids>{{10}, {10}}));
    EXPECT_FALSE(Stored().EventModels->at(0).IsSyncRequired());
}

TEST_F(AwardsManagerTest, ClaimAwardsHonoursWatchedFlagsAndPostsOnce) {
    auto& manager = Ready();
    EXPECT_FALSE(manager.ClaimAwards({}, true));
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(manager.ClaimAwards({{1, AwardType::Event, true, Now, true, std::nullopt},
                                     {2, AwardType::Event, true, Now, false, std::nullopt},
                                     {3, AwardType::Challenge, true, std::nullopt}},
                                    false));
    EXPECT_TRUE(Stored().EventModels->at(0).IsWatched());
    EXPECT_FALSE(Stored().EventModels->at(1).IsWatched());
    // Without saveAwardsData only the recount saves and announces.
    EXPECT_EQ(Log, (std::vector<std::string>{"UnwatchedCountChanged"}));
    EXPECT_TRUE(WasSaved());
    ASSERT_TRUE(Settle());
    // Event awards and cups share one request, in the order they were claimed.
    EXPECT_EQ(Pushes(), (std::vector<Ids>{{1, 2, 3}}));
    // Id 1 is already held and the claim brings no more parameters, so nothing is registered, even
    // with saving asked for.
    EXPECT_FALSE(manager.ClaimAwards({{1, AwardType::Event, true, std::nullopt}}, true));
}

TEST_F(AwardsManagerTest, CupProgressCompletesCupsOnceAndWatchedOnlyWhenFirstReportedFull) {
    auto& manager = Ready();
    // The service records the cups but does not acknowledge them: they stay
    // sync-required.
    Service.SetRefusedIds({1, 2});
    manager.ClaimAwards(
        {{1, AwardType::Challenge, false, std::nullopt}, {2, AwardType::Challenge, false, std::nullopt}}, true);
    // These references point into the stored list, so no further cup may be registered while they
    // are in use; adding one could move the records.
    auto& claimedFull = Stored().ChallengeModels->at(0);
    auto& growing = Stored().ChallengeModels->at(1);
    // Moves the clock so that the completion time differs from the claim time.
    Now = Now.AddDays(30);
    manager.SetChallengeAwardValues({1, 31, 31});
    EXPECT_EQ(claimedFull.State(), AwardState::Accepted);
    EXPECT_TRUE(claimedFull.IsWatched());
    EXPECT_TRUE(claimedFull.IsSyncRequired());
    EXPECT_EQ(claimedFull.ReceivedTimestamp(), AwardTime(Now)) << "the completion time, not the claim's";

    // A first report of 30 of 31 leaves the cup Locked. The later 31 of 31 then completes it as
    // unwatched, unlike cup 1, whose first report was already full.
    manager.SetChallengeAwardValues({2, 30, 31});
    EXPECT_EQ(growing.State(), AwardState::Locked);
    EXPECT_EQ(growing.CurrentValue, 30);
    manager.SetChallengeAwardValues({2, 31, 31});
    EXPECT_EQ(growing.State(), AwardState::Accepted);
    EXPECT_FALSE(growing.IsWatched());
    ASSERT_TRUE(Settle());
    // Neither the claims nor the 30 of 31 report caused a post; only a completed cup needs sync.
    EXPECT_EQ(Pushes(), (std::vector<Ids>{{1}, {2}}));

    // A complete cup ignores every later report, lower ones included, but is
    // posted again while it is sync-required; an unknown id posts nothing.
    ForgetSavedFile();
    Log.clear();
    manager.SetChallengeAwardsValues({{1, 3, 31}, {2, 31, 31}, {1, 0, 0}, {99, 1, 1}});
    EXPECT_EQ(claimedFull.CurrentValue, 31);
    EXPECT_FALSE(WasSaved());
    EXPECT_TRUE(Log.empty());
    manager.SetChallengeAwardValues({99, 5, 5});
    ASSERT_TRUE(Settle());
    // The batch makes one request with an entry per report, not per cup: id 1 was reported twice
    // and appears twice, and 99 is left out.
    EXPECT_EQ(Pushes(), (std::vector<Ids>{{1}, {2}, {1, 2, 1}}));
    EXPECT_FALSE(WasSaved());
}

TEST_F(AwardsManagerTest, AnAcceptedCupWhoseValuesDifferTakesNewValuesWithoutCompletingAgain) {
    auto& manager = Ready();
    manager.ClaimAward(ClaimAwardModel(1, AwardType::Challenge, false, std::nullopt));
    auto& cup = Stored().ChallengeModels->at(0);
    // Sets the record directly to Accepted at 12 of 31. Because the two values differ, the cup
    // does not ignore reports as a full one does.
    cup.SetState(AwardState::Accepted);
    cup.RequiredValue = 31;
    cup.CurrentValue = 12;
    cup.SetReceivedTimestamp(5);
    manager.SetChallengeAwardValues({1, 20, 20});
    EXPECT_EQ(cup.CurrentValue, 20);
    EXPECT_EQ(cup.RequiredValue, 20);
    // The report of 20 of 20 is full, but the cup was already Accepted, so its time stays 5 and it
    // is not marked for sync.
    EXPECT_EQ(cup.ReceivedTimestamp(), 5u);
    EXPECT_FALSE(cup.IsSyncRequired());
}

TEST_F(AwardsManagerTest, TheCatalogIsAskedForOnlyWhileNoneIsHeldAndItsUpdatesAreRelayed) {
    Service.SetFault(AwardsRequest::Catalog, AwardsFault{400, false, false, 1});
    auto& manager = Begin();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Relayed, (std::vector<bool>{false}));
    EXPECT_FALSE(manager.IsCatalogDownloaded());
    manager.UpdateAwardsCatalog();
    ASSERT_TRUE(Settle());
    // The fault affected only the start's request; the second succeeds without ClearFaults.
    EXPECT_EQ(Relayed, (std::vector<bool>{false, true}));
    EXPECT_TRUE(manager.IsCatalogDownloaded());
    manager.UpdateAwardsCatalog();
    ASSERT_TRUE(Settle());
    // The failed request and the successful one; the last call sends none because a catalog is now
    // held.
    EXPECT_EQ(Count("POST", Service.CatalogPath()), 2);
    EXPECT_EQ(AwardsManager::GetAwardType("dc"), AwardType::Challenge);
    // The match is case-sensitive, and a type that is not recognised counts as an event.
    EXPECT_EQ(AwardsManager::GetAwardType("DC"), AwardType::Event);
}

TEST_F(AwardsManagerTest, TheStoredUnwatchedTotalIsSavedAndAnnouncedOnlyWhenItChanges) {
    auto& manager = Ready();
    manager.ClaimAwards({{1, AwardType::Event, false, std::nullopt}, {2, AwardType::Event, false, std::nullopt}},
                        false);
    EXPECT_EQ(Stored().TotalUnwatched, 2);
    Log.clear();
    ForgetSavedFile();
    // Opening the trophy room refreshes the total in memory only.
    Stored().EventModels->at(0).SetIsWatched(true);
    manager.CheckUnwatched(true);
    EXPECT_EQ(Stored().TotalUnwatched, 1);
    EXPECT_FALSE(WasSaved());
    EXPECT_TRUE(Log.empty());
    // The silent call already stored 1, so this one finds no difference. A silent refresh
    // therefore reaches the file only with some later save.
    manager.CheckUnwatched(false);
    EXPECT_FALSE(WasSaved()) << "the total did not change again";

    manager.SetTabWatched(AwardsTabType::Challenges);
    EXPECT_TRUE(Log.empty()) << "a tab without unwatched awards saves and raises nothing";
    EXPECT_FALSE(WasSaved());
    // Award 2 is the last unwatched one, so the total goes from 1 to 0.
    manager.SetTabWatched(AwardsTabType::Events);
    EXPECT_EQ(Stored().TotalUnwatched, 0);
    ASSERT_TRUE(SavedData());
    EXPECT_EQ(SavedData()->TotalUnwatched, 0);
    EXPECT_TRUE(SavedData()->EventModels->at(1).IsWatched());
    EXPECT_EQ(Log, (std::vector<std::string>{"UnwatchedCountChanged"}));
    // Counts by type include awards already seen.
    EXPECT_EQ(manager.GetAwardsCountByType(AwardBackendType::liveops), 2);
}

TEST_F(AwardsManagerTest, WithBadgesOffEveryCountIsZeroAndTheStoredTotalBecomesZero) {
    auto data = Migrated();
    // A non-zero total on disk shows that the stored value itself is reset, not just hidden by the
    // getters.
    data.TotalUnwatched = 4;
    WriteModuleData(data);
    auto& manager = Ready(Tabs(/*badges=*/false));
    manager.ClaimAward(ClaimAwardModel(1, AwardType::Event, false, std::nullopt));
    EXPECT_EQ(manager.GetTotalUnwatched(), 0);
    EXPECT_EQ(manager.GetUnwatchedCountByTab(AwardsTabType::Events), 0);
    EXPECT_EQ(Stored().TotalUnwatched, 0);
}

TEST_F(AwardsManagerTest, OptionsAreSavedOnlyWhenTheyChange) {
    auto& manager = Ready();
    // A fresh install starts with both challenges and events, so events alone is a change.
    manager.SetOptions(ActiveOptions::Events);
    EXPECT_EQ(manager.GetOptions(), ActiveOptions::Events);
    EXPECT_EQ(SavedData()->Options(), ActiveOptions::Events);
    ForgetSavedFile();
    manager.SetOptions(ActiveOptions::Events);
    EXPECT_FALSE(WasSaved());
    // The tabs follow the stored options, so the challenges tab is gone.
    EXPECT_EQ(manager.GetAllTabs(), (std::vector<AwardsTabType>{AwardsTabType::Events}));
}

}  // namespace
}  // namespace Quillfern::Awards
