// The tournament in the main menu of the running app, against the stand-in
// tournament and content services: the tournament's bundle comes from the
// content service, its banner stands in the carousel on a phone and a
// sideways tablet, and a tap on it opens the tournament's screen (the
// calibration screen while the player still has calibration games, the
// leaderboards once ranked).

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/adapters/tournaments/tournaments_menu_banner.h"
#include "game/app/scenes/testing/tournaments_app.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/banner/tournaments_banner.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"

namespace Harrowdeck::App {
namespace {

namespace QT = Quillfern::Tournaments;

class MenuTournamentsApp : public Testing::TournamentsApp {
protected:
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
        ASSERT_NO_FATAL_FAILURE(TournamentsApp::ReachTheMenuWithTheTournament());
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
