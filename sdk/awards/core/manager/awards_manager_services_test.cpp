// The awards manager on the module's own parts (data manager, backend,
// catalog, user awards, migrator) against the stand-in server's awards and
// user-profile services.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/core/settings/awards_constants.h"

namespace Quillfern::Awards {
namespace {

using DataTypes::AwardState;
using DataTypes::AwardType;

class AwardsManagerServicesTest : public Testing::AwardsModuleFixture {
protected:
    void SetUp() override {
        AwardsModuleFixture::SetUp();
        Service.SetCatalog({"https://cdn1/"},
                           {CatalogAward(5, "dc", 0, 0, {{"dc_month", "05"}, {"dc_year", "2024"}}), CatalogAward(7),
                            CatalogAward(9, "tournaments")},
                           "etag-1");
    }
    AwardsManager& Begin() {
        return Start(Tabs(), [this](AwardsManager& m) {
            subscriptions.push_back(m.OnInitialized.Subscribe([this] { Log.push_back("OnInitialized"); }));
            subscriptions.push_back(m.OnDataActualized.Subscribe([this] { Log.push_back("OnDataActualized"); }));
        });
    }
    bool Held(std::uint32_t id) const {
        const auto held = Service.HeldAwards();
        return std::any_of(held.begin(), held.end(), [id](const UserAward& a) { return a.Id == id; });
    }

    std::vector<std::string> Log;
    std::vector<Core::Subscription> subscriptions;
};

TEST_F(AwardsManagerServicesTest, AFreshInstallLoadsTheCatalogPullsClaimsAndCompletesCups) {
    Service.SetUserAwards({HeldAward(9, "tournaments", 1000, {{1, 200}, {2, 3}})});

    auto& manager = Begin();
    EXPECT_EQ(Log, (std::vector<std::string>{"OnDataActualized", "OnInitialized"}));
    ASSERT_TRUE(Run([&] { return manager.IsCatalogDownloaded(); }));
    EXPECT_EQ(manager.GetMonthParam(5), 5);
    EXPECT_EQ(manager.GetYearParam(5), 2024);

    // The pull merges the award claimed on another device: seen, in step.
    ASSERT_TRUE(Run([&] { return AwardRegistration::FindEventAward(Stored(), 9) != nullptr; }));
    const auto* pulled = AwardRegistration::FindEventAward(Stored(), 9);
    EXPECT_TRUE(pulled->IsWatched());
    EXPECT_FALSE(pulled->IsSyncRequired());
    EXPECT_EQ(pulled->ReceivedTimestamp(), 1000u);
    // A tournament award is named by the tournament text, which these test
    // language files lack, not by its catalog title.
    EXPECT_EQ(manager.GetAwardLocalized(*pulled), "");

    // A medal claimed here reaches the service and is acknowledged.
    manager.ClaimAward(ClaimAwardModel(7, AwardType::Event, true, ClaimAwardModel::Params{{1, 100}}));
    EXPECT_EQ(manager.GetTotalUnwatched(), 1);
    ASSERT_TRUE(Run([&] { return !AwardRegistration::FindEventAward(Stored(), 7)->IsSyncRequired(); }));
    EXPECT_TRUE(Held(7));

    // A cup claimed at 0/0 and first reported full completes as seen and is sent.
    manager.ClaimAward(ClaimAwardModel(5, AwardType::Challenge, false, std::nullopt));
    manager.SetChallengeAwardValues({5, 31, 31});
    const auto* cup = AwardRegistration::FindChallengeAward(Stored(), 5);
    EXPECT_EQ(cup->State(), AwardState::Accepted);
    EXPECT_TRUE(cup->IsWatched());
    ASSERT_TRUE(Run([&] { return Held(5); }));
    ASSERT_TRUE(Run([&] { return !AwardRegistration::FindChallengeAward(Stored(), 5)->IsSyncRequired(); }));

    std::vector<std::uint32_t> listed;
    for (const auto* a : manager.GetEventsAwards()) listed.push_back(a->AwardId());
    EXPECT_EQ(listed, (std::vector<std::uint32_t>{9, 7}));
    EXPECT_EQ(manager.GetAwardsCountByType(AwardBackendType::dc), 1);

    // The next start reads everything back from the module's file.
    Manager.reset();
    auto& again = Begin();
    EXPECT_EQ(again.GetAwardsCountByType(AwardBackendType::liveops), 1);
    EXPECT_EQ(again.GetAwardsCountByType(AwardBackendType::tournaments), 1);
    EXPECT_TRUE(again.IsCatalogDownloaded()) << "the saved catalog";
}

TEST_F(AwardsManagerServicesTest, LegacyAwardsWaitForTheServiceThenArePostedBeforeThePull) {
    AwardsManagerData legacy;
    DataTypes::AwardEvent medal;
    medal.id = "summer_event";
    medal.award_type = AwardType::Event;
    medal.state = AwardState::Accepted;
    medal.received_timestamp = 20230701120000;
    legacy.MedalsEvents.push_back(medal);
    Store.SetValue(Constants::DataKey, legacy);
    Service.SetMigration({{"summer_event", 7}});

    auto& manager = Begin();
    EXPECT_EQ(Log, (std::vector<std::string>{"OnInitialized"}));
    // Claims work before the data is reconciled.
    manager.ClaimAward(ClaimAwardModel(9, AwardType::Event, false, std::nullopt));
    EXPECT_EQ(Stored().EventModels->size(), 1u);
    EXPECT_FALSE(manager.DataActualized());
    ASSERT_TRUE(Run([&] { return manager.DataActualized(); }));
    EXPECT_EQ(Log.back(), "OnDataActualized");
    const auto* migrated = AwardRegistration::FindEventAward(Stored(), 7);
    ASSERT_NE(migrated, nullptr);
    ASSERT_TRUE(Run([&] { return Held(7); }));
    ASSERT_TRUE(Run([&] { return !AwardRegistration::FindEventAward(Stored(), 7)->IsSyncRequired(); }));
    // Then the pull: the service's only award is the one just sent.
    ASSERT_TRUE(Run([&] { return Count("GET", Service.ProfilePath()) == 1; }));
}

}  // namespace
}  // namespace Quillfern::Awards
