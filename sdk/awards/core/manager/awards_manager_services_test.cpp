// The awards manager on the module's own parts (data manager, backend,
// catalog, user awards, migrator) against the stand-in server's awards and
// user-profile services.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "sdk/awards/core/backend/testing/awards_backend_fixture.h"
#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/settings/awards_constants.h"

namespace Quillfern::Awards {
namespace {

using DataTypes::AwardState;
using DataTypes::AwardType;
using Harrowdeck::DevServer::AwardsServiceAward;
using Harrowdeck::DevServer::AwardsServiceUserAward;

AwardsServiceAward Award(std::uint32_t id, std::string type, std::map<std::string, std::string> uiParams = {}) {
    AwardsServiceAward a;
    a.AwardId = id;
    a.Type = std::move(type);
    a.Localization = {{"title", "Award " + std::to_string(id)}};
    a.UiParams = std::move(uiParams);
    a.Res = "res/" + std::to_string(id);
    return a;
}

// Borrows a fixture member as the setup's shared collaborator.
template <typename T>
std::shared_ptr<T> Borrowed(T& value) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &value);
}

class AwardsManagerServicesTest : public Testing::AwardsBackendFixture {
protected:
    void SetUp() override {
        AwardsBackendFixture::SetUp();
        // The module starts from what the store and its folder hold.
        Backend.reset();
        Data.reset();
        std::filesystem::remove_all(AwardsDataManager::ModuleDirectory());
        Service.SetCatalog(
            {"https://cdn1/"},
            {Award(5, "dc", {{"dc_month", "05"}, {"dc_year", "2024"}}), Award(7, "liveops"), Award(9, "tournaments")},
            "etag-1");
    }
    void TearDown() override {
        Manager.reset();
        AwardsBackendFixture::TearDown();
    }

    AwardsManager& Start() {
        Manager = std::make_unique<AwardsManager>();
        subscriptions.push_back(Manager->OnInitialized.Subscribe([this] { Log.push_back("OnInitialized"); }));
        subscriptions.push_back(Manager->OnDataActualized.Subscribe([this] { Log.push_back("OnDataActualized"); }));
        AwardsManagerSetup setup(Borrowed<DataManagement::IDataProvider>(Store),
                                 std::make_shared<Json::StandardJsonProvider>(), AppController, nullptr,
                                 Borrowed(Queue), Borrowed<Localization::LocalizationControllerBase>(*Languages),
                                 AbController, nullptr);
        setup.Services = {Service.AwardsHost(), Service.ProfileHost()};
        setup.AppVersion = AppVersion;
        AwardsManagerSettings::Values values;
        values.Options = ActiveOptions::Challenges | ActiveOptions::Events;
        values.ShowNewAwardsBadges = true;
        Manager->Init(std::move(setup), AwardsManagerSettings(values, nullptr));
        return *Manager;
    }
    // Frames of the game (routines) and of the request queue.
    bool Run(const std::function<bool()>& done) {
        return PumpUntil([&] {
            Pump.Step(0.02);
            return done();
        });
    }
    DataModels::AwardsDataModel& Stored() { return Manager->DataManager().Data(); }
    bool Held(std::uint32_t id) const {
        const auto held = Service.HeldAwards();
        return std::any_of(held.begin(), held.end(), [id](const AwardsServiceUserAward& a) { return a.Id == id; });
    }

    Engine::FramePump Pump;
    std::unique_ptr<AwardsManager> Manager;
    std::vector<std::string> Log;
    std::vector<Core::Subscription> subscriptions;
};

TEST_F(AwardsManagerServicesTest, AFreshInstallLoadsTheCatalogPullsClaimsAndCompletesCups) {
    AwardsServiceUserAward fromOtherDevice;
    fromOtherDevice.Id = 9;
    fromOtherDevice.Type = "tournaments";
    fromOtherDevice.ObtainedAt = 1000;
    fromOtherDevice.AdditionalParams = {{1, 200}, {2, 3}};
    Service.SetUserAwards({fromOtherDevice});

    auto& manager = Start();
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
    auto& again = Start();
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

    auto& manager = Start();
    EXPECT_EQ(Log, (std::vector<std::string>{"OnInitialized"}));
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
