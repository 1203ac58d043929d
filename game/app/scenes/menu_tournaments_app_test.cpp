// The tournament in the main menu of the running app, against the stand-in
// tournament and content services: the tournament's bundle comes from the
// content service, its banner stands in the carousel on a phone and a
// sideways tablet, and a tap on it opens the tournament's screen (the
// calibration screen while the player still has calibration games, the
// leaderboards once ranked).

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/tournaments_service.h"
#include "devserver/lib/vexa_service.h"
#include "engine/net/network_reachability.h"
#include "game/adapters/tournaments/tournaments_menu_banner.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/root/testing/test_folder_app_paths.h"
#include "game/app/root/testing/tournament_bundle.h"
#include "game/app/scenes/testing/table_app.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/banner/tournaments_banner.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"

namespace Harrowdeck::App {
namespace {

using Adapters::Tournaments::TournamentsWrapper;
using Quillfern::Core::ProjectContext;
namespace QT = Quillfern::Tournaments;

constexpr const char* BundleId = "tournament_winter";

class MenuTournamentsApp : public Testing::TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        // The module keeps its files under the platform's folders: here, the test's folder.
        Testing::UseTestFolderAppPaths(Folder);
        Testing::ServeTournamentBundle(vexa, BundleId);
    }
    void TearDown() override {
        TableApp::TearDown();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        Testing::UseDefaultAppPaths();
    }
    // A tournament that began yesterday and runs for a week, its art in the bundle.
    void Serve(std::int32_t gamesLeft) {
        const std::int64_t now = std::time(nullptr);
        DevServer::TournamentsServiceTournament tournament;
        tournament.Uuid = "tournament-winter-1";
        tournament.GamesLeft = gamesLeft;
        DevServer::TournamentsServiceInfo info;
        info.Name = "Winter Cup";
        info.Vexa = BundleId;
        info.StartTime = now - 24 * 3600;
        info.EndTime = now + 7 * 24 * 3600;
        info.HasTotalScore = true;
        info.HasMaxScore = true;
        info.Trophies = {{3001, "total_score", "gold", 1}};
        tournament.Info = info;
        tournament.Scores = {{"Marten", false, 900, now - 3600, 2400, now - 3600, 3},
                             {"You", true, 300, now, 700, now}};
        tournaments.SetTournament(tournament);
        ASSERT_TRUE(server.Start());
        ServicesUrl = server.BaseUrl();
    }
    static std::shared_ptr<TournamentsWrapper> Wrapper() { return ProjectContext::GetInstance<TournamentsWrapper>(); }
    static QT::TournamentsUiController* Ui() {
        const auto wrapper = Wrapper();
        const auto parts = wrapper ? wrapper->UiParts() : nullptr;
        return parts ? parts->Ui() : nullptr;
    }
    static std::shared_ptr<QT::TournamentsBanner> Banner() {
        auto* menu = MenuSceneContext::Current();
        return menu && menu->TournamentsBanner() ? menu->TournamentsBanner()->Banner() : nullptr;
    }
    static Quillfern::UI::IWindowController* MenuTop() {
        auto* menu = MenuSceneContext::Current();
        return menu && menu->Windows() ? menu->Windows()->GetTop() : nullptr;
    }
    // The main menu once the tournament and its bundle are in, its banner on screen.
    void ReachTheMenuWithTheTournament() {
        StartAtMenuPastTheTutorial();
        ASSERT_NE(MainMenu(), nullptr);
        ASSERT_TRUE(RunUntilAnswered([] {
            const auto wrapper = Wrapper();
            return wrapper && wrapper->HasActiveAndVisibleTournament() && Ui() && Ui()->CanShowUi();
        })) << "no tournament with its bundle";
        // The menu comes again so that its carousel meets the running tournament.
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600)) << "the main menu did not come back";
        ASSERT_TRUE(pump.StepUntil(
            [] {
                const auto banner = Banner();
                return banner && banner->State() == Quillfern::UI::BannerState::Active && banner->View() &&
                       banner->View()->GetGameObject().ActiveInHierarchy();
            },
            300))
            << "no tournaments banner on the main menu";
        // The strip's show animations and its scroll.
        pump.StepFor(4.0);
    }

    DevServer::Server server;
    DevServer::TournamentsService tournaments{server};
    DevServer::VexaService vexa{server};
};

// A device and whether the player still has calibration games.
class MenuTournamentsBannerApp : public MenuTournamentsApp,
                                 public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(MenuTournamentsBannerApp, TheBannerStandsInTheCarouselAndATapOpensTheTournament) {
    const std::string device = std::get<0>(GetParam());
    const bool calibrating = std::get<1>(GetParam());
    const std::string shot = device + (calibrating ? "-calibrating" : "-ranked");
    UseNewLoopScreen(device);
    Serve(calibrating ? 2 : 0);
    ReachTheMenuWithTheTournament();
    const auto banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->View()->EventId, "tournament-winter-1");
    Shoot("MenuTournamentsBanner-" + shot);
    // The countdown strip stays inside the card, however narrow the carousel's slot.
    const auto card = static_cast<Engine::UI::RectTransform&>(banner->View()->GetTransform()).GetWorldCorners();
    auto* strip = static_cast<Engine::UI::RectTransform*>(
        Engine::FindDescendant(banner->View()->GetTransform(), "TimerContainer"));
    ASSERT_NE(strip, nullptr);
    const auto inner = strip->GetWorldCorners();
    EXPECT_GE(inner[0].x, card[0].x);
    EXPECT_LE(inner[2].x, card[2].x);

    TapUi(static_cast<Engine::UI::RectTransform&>(banner->View()->GetTransform()));
    pump.StepFor(1.0);
    auto* top = MenuTop();
    if (calibrating) {
        EXPECT_NE(dynamic_cast<QT::TournamentsCalibrationScreenController*>(top), nullptr)
            << "the calibration screen for a player with calibration games left";
    } else {
        EXPECT_NE(dynamic_cast<QT::TournamentsLeaderboardsScreenController*>(top), nullptr)
            << "the leaderboards for a ranked player";
    }
    EXPECT_TRUE(Ui()->IsOnTournamentsScreen());
    Shoot("MenuTournamentsScreen-" + shot);

    // Back on the main menu the banner opens the tournament again.
    MenuSceneContext::Current()->Windows()->BackKey();
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600)) << "back did not reach the main menu";
    EXPECT_FALSE(Ui()->IsOnTournamentsScreen());
    ASSERT_TRUE(pump.StepUntil(
        [] {
            const auto again = Banner();
            return again && again->View() && again->View()->GetGameObject().ActiveInHierarchy();
        },
        300));
    pump.StepFor(2.0);
    TapUi(static_cast<Engine::UI::RectTransform&>(Banner()->View()->GetTransform()));
    pump.StepFor(1.0);
    EXPECT_EQ(MenuTop() != nullptr && MenuTop() == top, true) << "the second tap opened no tournament screen";
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuTournamentsBannerApp,
                         ::testing::Combine(::testing::Values("phone-portrait", "tablet-landscape"), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             return name + (std::get<1>(info.param) ? "Calibrating" : "Ranked");
                         });

}  // namespace
}  // namespace Harrowdeck::App
