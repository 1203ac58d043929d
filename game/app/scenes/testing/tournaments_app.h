#pragma once
// App tests of a tournament: the running app against the stand-in tournament
// and content services serving the Winter Cup, the platform's folders in the
// test's folder, and the main menu reached once the tournament and its bundle
// are in. On the win app, so that a test can win a game in the tournament.
//
//   class MyTest : public Testing::TournamentsApp {};
//   TEST_F(MyTest, X) { UseNewLoopScreen("phone-portrait"); Serve(); ReachTheMenuWithTheTournament(); }

#include <cstdint>
#include <memory>
#include <optional>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/tournaments_service.h"
#include "devserver/lib/vexa_service.h"
#include "engine/net/network_reachability.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/root/testing/test_folder_app_paths.h"
#include "game/app/root/testing/tournament_bundle.h"
#include "game/app/root/testing/winter_cup.h"
#include "game/app/scenes/testing/win_app.h"
#include "sdk/core/project_context.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"

namespace Harrowdeck::App::Testing {

class TournamentsApp : public WinApp {
protected:
    void SetUp() override {
        WinApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        // The module keeps its files under the platform's folders: here, the test's folder.
        UseTestFolderAppPaths(Folder);
        ServeTournamentBundle(vexa, WinterCupBundle);
    }
    void TearDown() override {
        WinApp::TearDown();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        UseDefaultAppPaths();
    }

    // Serves the Winter Cup ("tournament-winter-1") with `gamesLeft` calibration games left (0: ranked)
    // and points the app at the server.
    void Serve(std::int32_t gamesLeft = 0) {
        tournaments.SetTournament(WinterCup("tournament-winter-1", gamesLeft));
        ASSERT_TRUE(server.Start());
        ServicesUrl = server.BaseUrl();
    }

    static std::shared_ptr<Adapters::Tournaments::TournamentsWrapper> Wrapper() {
        return Quillfern::Core::ProjectContext::GetInstance<Adapters::Tournaments::TournamentsWrapper>();
    }
    // The module's UI controller, once the wrapper has made it.
    static Quillfern::Tournaments::TournamentsUiController* Ui() {
        const auto wrapper = Wrapper();
        const auto parts = wrapper ? wrapper->UiParts() : nullptr;
        return parts ? parts->Ui() : nullptr;
    }

    // The main menu once the tournament and its bundle are in.
    void ReachTheMenuWithTheTournament() {
        StartAtMenuPastTheTutorial();
        ASSERT_NE(MainMenu(), nullptr);
        ASSERT_TRUE(RunUntilAnswered([] {
            const auto wrapper = Wrapper();
            return wrapper && wrapper->HasActiveAndVisibleTournament() && Ui() && Ui()->CanShowUi();
        })) << "no tournament with its bundle";
    }

    DevServer::Server server;
    DevServer::TournamentsService tournaments{server};
    DevServer::VexaService vexa{server};
};

}  // namespace Harrowdeck::App::Testing
