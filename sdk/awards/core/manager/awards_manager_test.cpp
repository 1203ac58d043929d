#include "sdk/awards/core/manager/awards_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/q_time.h"

namespace Quillfern::Awards {
namespace {

using DataTypes::AwardState;
using DataTypes::AwardType;
using Params = ClaimAwardModel::Params;

std::uint64_t AwardTime(const Engine::DateTime& t) {
    return Extensions::DateTimeExtensions::ToUnixTime(t);
}

class AwardsManagerTest : public Testing::AwardsModuleFixture {
protected:
    void SetUp() override {
        AwardsModuleFixture::SetUp();
        Install();
        Manager = std::make_unique<AwardsManager>();
        subscriptions.push_back(Manager->AwardsCountChanged.Subscribe([this] { Log.push_back("AwardsCountChanged"); }));
        subscriptions.push_back(
            Manager->UnwatchedCountChanged.Subscribe([this] { Log.push_back("UnwatchedCountChanged"); }));
        subscriptions.push_back(Manager->OnInitialized.Subscribe([this] { Log.push_back("OnInitialized"); }));
        subscriptions.push_back(Manager->OnDataActualized.Subscribe([this] { Log.push_back("OnDataActualized"); }));
    }
    void TearDown() override {
        subscriptions.clear();
        AwardsModuleFixture::TearDown();
    }

    void Init(bool badges = true) {
        Manager->Init(Setup(), BothTabs(badges), Parts.Bundle());
        Log.clear();
        ForgetSavedFile();
    }

    std::vector<std::string> Log;
    std::vector<Core::Subscription> subscriptions;
};

TEST_F(AwardsManagerTest, InitStartsThePartsInOrderAndIsReconciledAtOnceWhenMigrationIsDone) {
    Parts.Migrator->Changed160 = true;
    Manager->Init(Setup(), AwardsManagerSettings(), Parts.Bundle());
    EXPECT_EQ(Parts.Log, (Testing::CallLog{"catalog.Initialize", "catalog.Update", "migrator.160", "migrator.200"}));
    // The data was loaded first (a fresh install writes its file), and the
    // legacy record was saved after the 1.6.0 step changed it.
    EXPECT_TRUE(WasSaved());
    EXPECT_TRUE(Setup().DataProvider->HasKey(Constants::DataKey));
    // Reconciled before Init ends, so before OnInitialized.
    EXPECT_EQ(Log, (std::vector<std::string>{"OnDataActualized", "AwardsCountChanged", "OnInitialized"}));
    EXPECT_TRUE(Manager->IsInitialized());
    EXPECT_TRUE(Manager->DataActualized());
    EXPECT_EQ(AwardsManager::Instance(), Manager.get());
}

TEST_F(AwardsManagerTest, WaitingMigrationReconcilesLaterAndPostsWhatItLeftSyncRequired) {
    Parts.Migrator->CompletesAtOnce = false;
    Manager->Init(Setup(), AwardsManagerSettings(), Parts.Bundle());
    EXPECT_EQ(Parts.Log.back(), "migrator.200");
    EXPECT_EQ(Log, (std::vector<std::string>{"OnInitialized"}));
    EXPECT_FALSE(Manager->DataActualized());
    // Claims work before the data is reconciled.
    Manager->ClaimAward(ClaimAwardModel(5, AwardType::Event, true, std::nullopt));
    Parts.UserAwards->Posts.clear();
    // The migration copied a cup and an event award, both sync-required,
    // and one award that needs nothing.
    Data().ChallengeModels->emplace_back();
    Data().ChallengeModels->back().SetAwardId(7);
    Data().ChallengeModels->back().SetIsSyncRequired(true);
    Data().EventModels->emplace_back();
    Data().EventModels->back().SetAwardId(8);
    Data().EventModels->at(0).SetIsSyncRequired(false);
    Log.clear();
    Parts.Migrator->Complete(true);
    EXPECT_TRUE(Manager->DataActualized());
    EXPECT_EQ(Log, (std::vector<std::string>{"OnDataActualized", "AwardsCountChanged"}));
    ASSERT_EQ(Parts.UserAwards->Posts.size(), 1u);
    EXPECT_EQ(Parts.UserAwards->Posts[0].Ids(), (std::vector<std::uint32_t>{7}));
    Parts.UserAwards->Acknowledge();
    EXPECT_FALSE(Data().ChallengeModels->back().IsSyncRequired());
    // A second completion does not reconcile again.
    Log.clear();
    Parts.Migrator->Complete(false);
    EXPECT_TRUE(Log.empty());
}

TEST_F(AwardsManagerTest, OperationsBeforeInitFailClearly) {
    EXPECT_THROW(Manager->ClaimAward(ClaimAwardModel(1, AwardType::Event, true, std::nullopt)), std::logic_error);
    EXPECT_THROW((void)Manager->GetTotalUnwatched(), std::logic_error);
    EXPECT_EQ(Manager->GetAwardsCountByType("dc"), 0);
    EXPECT_FALSE(Manager->GetSyncData());
}

TEST_F(AwardsManagerTest, ClaimRegistersOnlyWhatIsNewOrCarriesMoreParameters) {
    Init();
    Manager->ClaimAward(ClaimAwardModel(10, AwardType::Event, true, Params{{1, 200}}));
    Manager->ClaimAward(ClaimAwardModel(20, AwardType::Challenge, true, std::nullopt));
    Parts.UserAwards->Posts.clear();
    struct Case {
        const char* what;
        ClaimAwardModel model;
        bool registered;
    } cases[] = {
        {"known event award, as many parameters", {10, AwardType::Event, true, Params{{2, 3}}}, false},
        {"known event award, fewer parameters", {10, AwardType::Event, true, std::nullopt}, false},
        {"known cup, whatever its parameters", {20, AwardType::Challenge, true, Params{{1, 2}, {3, 4}}}, false},
        {"a type other than the two", {30, AwardType::None, true, std::nullopt}, false},
        {"known event award, more parameters", {10, AwardType::Event, true, Params{{1, 100}, {2, 1}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log.clear();
        ForgetSavedFile();
        const auto posts = Parts.UserAwards->Posts.size();
        Manager->ClaimAward(c.model);
        EXPECT_EQ(WasSaved(), c.registered);
        EXPECT_EQ(Log.size() > 0, c.registered);
        EXPECT_EQ(Parts.UserAwards->Posts.size(), posts + (c.registered ? 1 : 0));
    }
    ASSERT_EQ(Data().EventModels->size(), 1u);
    EXPECT_EQ(Data().EventModels->at(0).AdditionalParams, (Params{{1, 100}, {2, 1}}));
    EXPECT_EQ(Data().ChallengeModels->size(), 1u);
}

TEST_F(AwardsManagerTest, ANewAwardIsStoredAsItsKindRequiresAndRecountedAtOnce) {
    Init();
    Parts.Catalog->Add(10);
    Manager->ClaimAward(ClaimAwardModel(10, AwardType::Event, true, Now, true, Params{{1, 200}}));
    Manager->ClaimAward(ClaimAwardModel(20, AwardType::Challenge, false, std::nullopt));
    const auto& event = Data().EventModels->at(0);
    EXPECT_EQ(event.State(), AwardState::Accepted);
    EXPECT_FALSE(event.IsWatched()) << "ClaimAward stores unwatched whatever the model says";
    EXPECT_TRUE(event.IsSyncRequired());
    EXPECT_EQ(event.ReceivedTimestamp(), AwardTime(Now));
    const auto& cup = Data().ChallengeModels->at(0);
    EXPECT_EQ(cup.State(), AwardState::Locked);
    EXPECT_EQ(cup.RequiredValue, 0);
    // The event award is counted and announced before AwardsCountChanged.
    EXPECT_EQ(Log, (std::vector<std::string>{"UnwatchedCountChanged", "AwardsCountChanged", "AwardsCountChanged"}));
    EXPECT_EQ(Data().TotalUnwatched, 1);
    // Only the sync-required award is posted.
    ASSERT_EQ(Parts.UserAwards->Posts.size(), 1u);
    EXPECT_EQ(Parts.UserAwards->Posts[0].Ids(), (std::vector<std::uint32_t>{10}));
    Parts.UserAwards->Acknowledge();
    EXPECT_FALSE(event.IsSyncRequired());
}

TEST_F(AwardsManagerTest, ClaimAwardsHonoursWatchedFlagsAndPostsOnce) {
    Init();
    Parts.Catalog->Add(1);
    Parts.Catalog->Add(2);
    EXPECT_FALSE(Manager->ClaimAwards({}, true));
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Manager->ClaimAwards({{1, AwardType::Event, true, Now, true, std::nullopt},
                                      {2, AwardType::Event, true, Now, false, std::nullopt},
                                      {3, AwardType::Challenge, true, std::nullopt}},
                                     false));
    EXPECT_TRUE(Data().EventModels->at(0).IsWatched());
    EXPECT_FALSE(Data().EventModels->at(1).IsWatched());
    ASSERT_EQ(Parts.UserAwards->Posts.size(), 1u);
    EXPECT_EQ(Parts.UserAwards->Posts[0].Ids(), (std::vector<std::uint32_t>{1, 2, 3}));
    // Without saveAwardsData only the recount saves and announces.
    EXPECT_EQ(Log, (std::vector<std::string>{"UnwatchedCountChanged"}));
    EXPECT_TRUE(WasSaved());
    EXPECT_FALSE(Manager->ClaimAwards({{1, AwardType::Event, true, std::nullopt}}, true));
}

TEST_F(AwardsManagerTest, CupProgressCompletesCupsOnceAndWatchedOnlyWhenFirstReportedFull) {
    Init();
    Manager->ClaimAwards(
        {{1, AwardType::Challenge, false, std::nullopt}, {2, AwardType::Challenge, false, std::nullopt}}, true);
    auto& claimedFull = Data().ChallengeModels->at(0);
    auto& growing = Data().ChallengeModels->at(1);
    Now = Now.AddDays(30);
    Manager->SetChallengeAwardValues({1, 31, 31});
    EXPECT_EQ(claimedFull.State(), AwardState::Accepted);
    EXPECT_TRUE(claimedFull.IsWatched());
    EXPECT_TRUE(claimedFull.IsSyncRequired());
    EXPECT_EQ(claimedFull.ReceivedTimestamp(), AwardTime(Now)) << "the completion time, not the claim's";

    Manager->SetChallengeAwardValues({2, 30, 31});
    EXPECT_EQ(growing.State(), AwardState::Locked);
    EXPECT_EQ(growing.CurrentValue, 30);
    Manager->SetChallengeAwardValues({2, 31, 31});
    EXPECT_EQ(growing.State(), AwardState::Accepted);
    EXPECT_FALSE(growing.IsWatched());

    // A complete cup ignores every later report, lower ones included, but is
    // posted again while it is sync-required.
    ForgetSavedFile();
    Parts.UserAwards->Posts.clear();
    Log.clear();
    Manager->SetChallengeAwardsValues({{1, 3, 31}, {2, 31, 31}, {1, 0, 0}, {99, 1, 1}});
    EXPECT_EQ(claimedFull.CurrentValue, 31);
    EXPECT_FALSE(WasSaved());
    EXPECT_TRUE(Log.empty());
    ASSERT_EQ(Parts.UserAwards->Posts.size(), 1u);
    EXPECT_EQ(Parts.UserAwards->Posts[0].Ids(), (std::vector<std::uint32_t>{1, 2, 1}));

    // A report for an id that is not stored changes and posts nothing.
    Parts.UserAwards->Posts.clear();
    Manager->SetChallengeAwardValues({99, 5, 5});
    EXPECT_TRUE(Parts.UserAwards->Posts.empty());
    EXPECT_FALSE(WasSaved());
}

TEST_F(AwardsManagerTest, AnAcceptedCupWhoseValuesDifferTakesNewValuesWithoutCompletingAgain) {
    Init();
    Manager->ClaimAward(ClaimAwardModel(1, AwardType::Challenge, false, std::nullopt));
    auto& cup = Data().ChallengeModels->at(0);
    cup.SetState(AwardState::Accepted);
    cup.RequiredValue = 31;
    cup.CurrentValue = 12;
    cup.SetReceivedTimestamp(5);
    Manager->SetChallengeAwardValues({1, 20, 20});
    EXPECT_EQ(cup.CurrentValue, 20);
    EXPECT_EQ(cup.RequiredValue, 20);
    EXPECT_EQ(cup.ReceivedTimestamp(), 5u);
    EXPECT_FALSE(cup.IsSyncRequired());
}

TEST_F(AwardsManagerTest, CatalogAccessAsksOnlyWithoutACatalogAndRelaysItsUpdates) {
    Init();
    EXPECT_FALSE(Manager->IsCatalogDownloaded());
    const int before = Parts.Catalog->Updates;
    Manager->UpdateAwardsCatalog();
    EXPECT_EQ(Parts.Catalog->Updates, before + 1);
    Parts.Catalog->Add(1);
    Manager->UpdateAwardsCatalog();
    EXPECT_EQ(Parts.Catalog->Updates, before + 1);
    EXPECT_TRUE(Manager->IsCatalogDownloaded());
    std::vector<bool> relayed;
    auto s = Manager->OnCatalogUpdated.Subscribe([&](bool ok) { relayed.push_back(ok); });
    Parts.Catalog->Updated.Raise(false);
    Parts.Catalog->Updated.Raise(true);
    EXPECT_EQ(relayed, (std::vector<bool>{false, true}));
    EXPECT_EQ(AwardsManager::GetAwardType("dc"), AwardType::Challenge);
    EXPECT_EQ(AwardsManager::GetAwardType("DC"), AwardType::Event);
}

TEST_F(AwardsManagerTest, TheStoredUnwatchedTotalIsSavedAndAnnouncedOnlyWhenItChanges) {
    Init();
    Parts.Catalog->Add(1);
    Parts.Catalog->Add(2);
    Manager->ClaimAwards({{1, AwardType::Event, false, std::nullopt}, {2, AwardType::Event, false, std::nullopt}},
                         false);
    EXPECT_EQ(Data().TotalUnwatched, 2);
    Log.clear();
    ForgetSavedFile();
    // Opening the trophy room refreshes the total in memory only.
    Data().EventModels->at(0).SetIsWatched(true);
    Manager->CheckUnwatched(true);
    EXPECT_EQ(Data().TotalUnwatched, 1);
    EXPECT_FALSE(WasSaved());
    EXPECT_TRUE(Log.empty());
    Manager->CheckUnwatched(false);
    EXPECT_FALSE(WasSaved()) << "the total did not change again";

    Manager->SetTabWatched(AwardsTabType::Challenges);
    EXPECT_TRUE(Log.empty()) << "a tab without unwatched awards saves and raises nothing";
    EXPECT_FALSE(WasSaved());
    Manager->SetTabWatched(AwardsTabType::Events);
    EXPECT_EQ(Data().TotalUnwatched, 0);
    ASSERT_TRUE(SavedData());
    EXPECT_EQ(SavedData()->TotalUnwatched, 0);
    EXPECT_TRUE(SavedData()->EventModels->at(1).IsWatched());
    EXPECT_EQ(Log, (std::vector<std::string>{"UnwatchedCountChanged"}));
    EXPECT_EQ(Manager->GetAwardsCountByType(AwardBackendType::liveops), 2);
}

TEST_F(AwardsManagerTest, WithBadgesOffEveryCountIsZeroAndTheStoredTotalBecomesZero) {
    Init(/*badges=*/false);
    Parts.Catalog->Add(1);
    Data().TotalUnwatched = 4;
    Manager->ClaimAward(ClaimAwardModel(1, AwardType::Event, false, std::nullopt));
    EXPECT_EQ(Manager->GetTotalUnwatched(), 0);
    EXPECT_EQ(Manager->GetUnwatchedCountByTab(AwardsTabType::Events), 0);
    EXPECT_EQ(Data().TotalUnwatched, 0);
}

TEST_F(AwardsManagerTest, OptionsAreSavedOnlyWhenTheyChange) {
    Init();
    Manager->SetOptions(ActiveOptions::Events);
    EXPECT_EQ(Manager->GetOptions(), ActiveOptions::Events);
    EXPECT_EQ(SavedData()->Options(), ActiveOptions::Events);
    ForgetSavedFile();
    Manager->SetOptions(ActiveOptions::Events);
    EXPECT_FALSE(WasSaved());
    EXPECT_EQ(Manager->GetAllTabs(), (std::vector<AwardsTabType>{AwardsTabType::Events}));
}

}  // namespace
}  // namespace Quillfern::Awards
