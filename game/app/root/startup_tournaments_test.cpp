// The started app's tournaments against the stand-in tournament service: the
// module starts when the remote switch and the new-loop group allow, waits
// for the remote config when it is late, and a finished game that counts
// reaches the service, at once when online and on a later start when the
// first send failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/tournaments_service.h"
#include "devserver/lib/vexa_service.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/root/testing/online_startup_fixture.h"
#include "game/app/root/testing/test_folder_app_paths.h"
#include "game/app/root/testing/tournament_bundle.h"
#include "game/app/root/testing/winter_cup.h"
#include "game/app/scenes/menu_scene_context.h"
#include "sdk/core/project_context.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/model/tournament_event.h"

namespace Harrowdeck::App {
namespace {

using Adapters::Tournaments::TournamentsWrapper;
using Scenes = HarrowdeckSceneManager;

class StartupTournamentsTest : public Testing::OnlineStartupFixture {
protected:
    // The module keeps its files under the platform's folders: here, the test's folder.
    void SetUp() override {
        OnlineStartupFixture::SetUp();
        Testing::UseTestFolderAppPaths(Folder);
        // The tournament is taken up once its bundle is in.
        Testing::ServeTournamentBundle(vexa, Testing::WinterCupBundle);
    }
    void TearDown() override {
        OnlineStartupFixture::TearDown();
        Testing::UseDefaultAppPaths();
    }
    static std::shared_ptr<TournamentsWrapper> Wrapper() {
        return Quillfern::Core::ProjectContext::GetInstance<TournamentsWrapper>();
    }
    static bool HasStep(const std::string& step) {
        const auto& steps = ProjectContextHarrowdeck::Instance()->Steps();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    // The Winter Cup, with the player in it.
    static DevServer::TournamentsServiceTournament Running() { return Testing::WinterCup("tournament-running-1", 2); }
    // Every game score the service has received so far.
    std::vector<std::int32_t> ReceivedScores() const {
        std::vector<std::int32_t> scores;
        for (const auto& request : tournaments.ReceivedRequests())
            for (const auto& game : request.Games) scores.push_back(game.Score);
        return scores;
    }
    bool ServiceReceivedScore(std::int32_t score) const {
        const auto scores = ReceivedScores();
        return std::find(scores.begin(), scores.end(), score) != scores.end();
    }
    // Starts the app online with the player in the running tournament; the
    // log-in at start asks the service for the player's tournament.
    void StartInTheRunningTournament() {
        tournaments.SetTournament(Running());
        ASSERT_TRUE(server.Start());
        services = server.BaseUrl();
        StartApp();
        ASSERT_TRUE(RunUntilSecondPhase());
        auto wrapper = Wrapper();
        ASSERT_TRUE(wrapper && wrapper->IsInited());
        ASSERT_TRUE(RunUntilAnswered([&] { return wrapper->TournamentsController()->CurrentTournament() != nullptr; }));
    }
    // Starts today's daily game (it counts for tournaments) and finishes it as won with `score`.
    void WinADailyGameWithScore(std::int32_t score) {
        const auto today = Engine::DateTime::Now().Date();
        Session().Manager->StartDaily({{today.Year(), today.Month(), today.Day()}, false}, "test");
        ASSERT_TRUE(RunUntil([] {
            const auto& current = Session().Manager->Game();
            return current && current->Mode() == Core::GameMode::DailyChallenge &&
                   Scenes::IsCurrentScene(Scenes::GameScene);
        }));
        const auto game = Session().Manager->Game();
        game->Stats.Score = score;
        game->Result = Core::GameResult::Won;
        game->ChangeState(Core::GameState::Finished);
    }

    DevServer::Server server;
    DevServer::TournamentsService tournaments{server};
    DevServer::VexaService vexa{server};
};

TEST_F(StartupTournamentsTest, TheModuleStartsOnlyWhenTheRemoteSwitchAndTheNewLoopGroupAllow) {
    struct Case {
        const char* name;
        std::optional<int> remoteSwitch;
        const char* newLoopGroup;
        bool wrapperInited;
        bool moduleEnabled;
    };
    const Case cases[] = {
        {"switch absent, new loop on", std::nullopt, "ab_newloop_on", true, true},
        {"switch 1, new loop on", 1, "ab_newloop_on", true, true},
        {"switch 0, new loop on", 0, "ab_newloop_on", false, false},
        // Not 0 or 1: the game's switch reports it and reads 1, the module's own check refuses it.
        {"switch 3, new loop on", 3, "ab_newloop_on", true, false},
        {"switch 1, new loop out", 1, "ab_newloop_out", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings.Config = nlohmann::json::object();
        if (c.remoteSwitch) Settings.Config["tournaments_enabled"] = *c.remoteSwitch;
        Settings.AbGroups = {{"ab_newloop", c.newLoopGroup}};
        StartApp();
        ASSERT_TRUE(RunUntilSecondPhase());
        auto wrapper = Wrapper();
        ASSERT_NE(wrapper, nullptr) << "the wrapper is bound whatever the gate says";
        ASSERT_TRUE(RunUntilScene(Scenes::GameScene)) << "the start-up goes on to the first scene";
        EXPECT_EQ(wrapper->IsInited(), c.wrapperInited);
        EXPECT_EQ(wrapper->IsInited() && wrapper->TournamentsController()->IsEnabled(), c.moduleEnabled);
        StopApp();
        std::filesystem::remove_all(Folder / "data");
    }
}

TEST_F(StartupTournamentsTest, ALateRemoteConfigDelaysTheModulesStartButNotTheApps) {
    // The groups come at once, the config well after the second phase.
    Settings.AbDelayMs = 0;
    Settings.ConfigDelayMs = 400;
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    EXPECT_TRUE(HasStep("init TournamentsWrapper once the remote config came"));
    EXPECT_FALSE(HasStep("init TournamentsWrapper"));
    auto wrapper = Wrapper();
    ASSERT_NE(wrapper, nullptr);
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    ASSERT_TRUE(RunUntilAnswered([&] { return wrapper->IsInited(); }));
    EXPECT_TRUE(wrapper->TournamentsController()->IsEnabled());
}

TEST_F(StartupTournamentsTest, AWonDailyGameInARunningTournamentSendsItsScoreToTheService) {
    ASSERT_NO_FATAL_FAILURE(StartInTheRunningTournament());
    auto wrapper = Wrapper();
    const auto controller = wrapper->TournamentsController();
    EXPECT_EQ(controller->CurrentTournament()->Id, "tournament-running-1");
    // What the menus, the win screens and the tournament deep links ask before they go to the module.
    EXPECT_TRUE(RunUntilAnswered([&] { return wrapper->HasActiveAndVisibleTournament(); }));
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));

    WinADailyGameWithScore(1234);
    ASSERT_TRUE(RunUntilAnswered([&] { return ServiceReceivedScore(1234); }));

    // A random deal does not count.
    const auto sent = ReceivedScores().size();
    Session().Manager->StartNewRandom("test", Session::DifficultGame::None);
    ASSERT_TRUE(RunUntil([] {
        const auto& current = Session().Manager->Game();
        return current && current->Mode() == Core::GameMode::Random;
    }));
    const auto game = Session().Manager->Game();
    game->Stats.Score = 555;
    game->Result = Core::GameResult::Won;
    game->ChangeState(Core::GameState::Finished);
    pump->StepFor(0.5);
    EXPECT_EQ(ReceivedScores().size(), sent);
}

TEST_F(StartupTournamentsTest, APopupRequestOverTheGameScreenWaitsForAScreenThatMayShowIt) {
    ASSERT_NO_FATAL_FAILURE(StartInTheRunningTournament());
    auto wrapper = Wrapper();
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    pump->StepFor(0.5);

    // The game screen is not among the screens a tournaments popup may cover.
    wrapper->ShowPendingPopUp();
    EXPECT_TRUE(wrapper->NeedShowPopup());
    // The next request clears the flag before it tests again.
    wrapper->ShowPendingPopUp();
    EXPECT_TRUE(wrapper->NeedShowPopup());
}

// The module's play button from the main menu: the player's game of the
// default mode (the high-score run, tournaments needing the new loop), not a
// random deal, and the tournaments screen after it.
TEST_F(StartupTournamentsTest, APlayRequestFromTheMenuPlaysTheDefaultModesGame) {
    ASSERT_NO_FATAL_FAILURE(StartInTheRunningTournament());
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    pump->StepFor(0.5);
    Scenes::LoadScene(Scenes::MenuScene);
    ASSERT_TRUE(RunUntil([] { return MenuSceneContext::Current() != nullptr; }));
    pump->StepFor(0.5);

    Wrapper()->AppStateSender()->PlayLevelRequested({});
    EXPECT_EQ(Scenes::DefaultScreenType, ScreenType::Tournaments);
    EXPECT_EQ(ProjectContextHarrowdeck::Instance()->CurrentUIPlacement, TournamentsWrapper::TournamentsScreenId);
    ASSERT_TRUE(RunUntil([] {
        const auto& current = Session().Manager->Game();
        return current && Scenes::IsCurrentScene(Scenes::GameScene);
    }));
    EXPECT_EQ(Session().Manager->Game()->Mode(), Core::GameMode::HighScore);
}

TEST_F(StartupTournamentsTest, AScoreFinishedOfflineIsKeptAndSentOnTheNextStart) {
    // Nothing listens at the services' address: the send fails.
    services = "http://127.0.0.1:9";
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    ASSERT_TRUE(Wrapper() && Wrapper()->IsInited());
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    WinADailyGameWithScore(4321);
    pump->StepFor(1.0);
    StopApp();

    // The game is kept until a request after the service's clock is known: the
    // service asks to be asked again in two seconds. Its clock stands still, so
    // the delay is two seconds however long the start takes (on the machine's
    // clock a slow start would pass the update time, and no request would follow).
    tournaments.SetTournament(Running());
    const auto serviceNow = std::time(nullptr);
    tournaments.SetServerTime(std::to_string(serviceNow));
    tournaments.SetUpdateTime(std::to_string(serviceNow + 2));
    ASSERT_TRUE(server.Start());
    services = server.BaseUrl();
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    // The request goes two seconds of the app's time after the answer.
    ASSERT_TRUE(RunUntilAnswered([&] { return ServiceReceivedScore(4321); }, 100, 0.1));
    const auto scores = ReceivedScores();
    EXPECT_EQ(std::count(scores.begin(), scores.end(), 4321), 1) << "sent once";
}

}  // namespace
}  // namespace Harrowdeck::App
