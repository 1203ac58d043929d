// A tournament that ends while the player is at the table, in the running app
// against the stand-in services: the service's next update comes while a
// random deal is open (no screen there may show the popup), so the popup
// waits; back on the main menu it comes in by itself, from the menu's own
// pass of forced popups, and its button closes it.

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <tuple>

#include "game/app/scenes/testing/finished_tournament_app.h"
#include "game/session/core/games_manager.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

class FinishedTournamentOnMenuApp : public Testing::FinishedTournamentApp,
                                    public ::testing::WithParamInterface<Testing::DeviceLanguage> {};

TEST_P(FinishedTournamentOnMenuApp, ATournamentThatEndsAtTheTableComesInOnTheMainMenuByItself) {
    const auto [device, language] = GetParam();
    const std::string shot = std::string("FinishedTournament-") + device +
                             (*language ? std::string("-") + language : "") + "-medal-mainmenu";
    UseNewLoopScreen(device, *language ? std::optional<std::string>(language) : std::nullopt);
    // The service asks for its next update a while after each answer.
    tournaments.SetUpdateTime(std::to_string(std::time(nullptr) + 40));
    Serve();
    ReachTheMenuWithTheTournament();
    EndTheTournament(true);

    // A random deal, where no screen may show a tournaments popup.
    auto games = Quillfern::Core::ProjectContext::GetInstance<Session::GamesManager>();
    ASSERT_NE(games, nullptr);
    games->StartNewRandom("test", Session::DifficultGame::None);
    ASSERT_TRUE(pump.StepUntil([&] { return Scene() && Scene()->GameController() && Scene()->Game(); }, 600))
        << "no table";
    Settle();
    ASSERT_TRUE(pump.StepUntil([] { return Wrapper()->NeedShowPopup(); }, 60 * 60))
        << "the scheduled update did not end the tournament at the table";
    EXPECT_NE(Wrapper()->TournamentsController()->CurrentTournament(), nullptr) << "the tournament went unseen";

    // Back on the main menu the popup comes by itself.
    ASSERT_NO_FATAL_FAILURE(BackToMenu());
    ASSERT_NO_FATAL_FAILURE(LookAtAndClose(true, shot, "on the main menu", 600));
    EXPECT_NE(MainMenu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Looks, FinishedTournamentOnMenuApp, Testing::PhoneTabletAndGerman(),
                         Testing::DeviceLanguageName);

}  // namespace
}  // namespace Harrowdeck::App
