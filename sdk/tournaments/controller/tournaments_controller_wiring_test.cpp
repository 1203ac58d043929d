// The root started over the stand-in server: its sub-controllers log the
// player in, build the current tournament and pass games on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/event/tournaments_event_controller.h"
#include "sdk/tournaments/manager/testing/backend_service_fixture.h"
#include "sdk/tournaments/model/tournament_event.h"

namespace Quillfern::Tournaments {
namespace {

class TournamentsControllerWiringTest : public Testing::BackendServiceFixture {
protected:
    void TearDown() override {
        Root.reset();
        BackendServiceFixture::TearDown();
    }
    // The enabled root over the stand-in, initialised as the host does.
    void StartRoot() {
        StartServices(nlohmann::json{{"config_app_version", "2.0.0"}, {"tournaments_enabled", 1}});
        FrameHost = std::make_shared<Engine::NetFrameHost>(Client);
        Requests = std::make_shared<Backend::HttpRequestProvider>(FrameHost);
        Root = std::make_unique<TournamentsController>();
        Subscriptions.push_back(Root->TournamentUpdated.Subscribe([this] { ++Updates; }));
        auto data = MakeData();
        data->AppVersion = [] { return std::string("2.0.0"); };
        Root->Initialize(data, std::make_shared<TournamentsSettings>());
        ASSERT_TRUE(Root->IsEnabled());
    }

    std::unique_ptr<TournamentsController> Root;
    int Updates = 0;
};

TEST_F(TournamentsControllerWiringTest, TheStartedRootLogsInAndBuildsTheCurrentTournament) {
    StartRoot();
    // The log-in during the back end's start already reached the event
    // controller, which follows the answers from then on.
    EXPECT_EQ(Root->Events()->CurrentUser(), "desktop-quid");
    ASSERT_TRUE(PumpUntilAnswered(1));
    auto tournament = Root->CurrentTournament();
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(tournament->Id, "t-7");
    EXPECT_EQ(tournament->State, TournamentState::Active);
    EXPECT_GT(Updates, 0);

    Root->IsBannerActive(true);
    EXPECT_TRUE(Root->Events()->IsBannerActive());
}

TEST_F(TournamentsControllerWiringTest, AFinishedGameIsPostedWithItsScore) {
    StartRoot();
    ASSERT_TRUE(PumpUntilAnswered(1));
    Host->LevelCompleted.Raise(1234);
    ASSERT_TRUE(PumpUntilAnswered(2));
    const auto received = Service.ReceivedRequests();
    ASSERT_EQ(received.size(), 2U);
    ASSERT_EQ(received.back().Games.size(), 1U);
    EXPECT_EQ(received.back().Games.front().Score, 1234);
}

}  // namespace
}  // namespace Quillfern::Tournaments
