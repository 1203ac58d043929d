// A tournament that ends while the player plays, in the running app against
// the stand-in tournament and content services: the player wins a daily game,
// the service answers that the Winter Cup is over, and the popup that closes
// it comes in over the win screen (the medals popup when a medal was won, the
// next-time popup otherwise). Each popup stands inside the safe area, its
// texts inside its card, and its button closes it, back to the win screen.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/app/scenes/testing/finished_tournament_app.h"
#include "game/menus/win/win_screen_vc.h"

namespace Harrowdeck::App {
namespace {

// A device, a language (empty: the default) and whether the player won a medal.
using Look = std::tuple<const char*, const char*, bool>;

class FinishedTournamentsApp : public Testing::FinishedTournamentApp, public ::testing::WithParamInterface<Look> {};

TEST_P(FinishedTournamentsApp, TheTournamentsEndComesInOverTheWinScreenAndItsButtonClosesIt) {
    const auto [device, language, medal] = GetParam();
    const std::string shot =
        std::string(device) + (*language ? std::string("-") + language : "") + (medal ? "-medal" : "-nexttime");
    UseNewLoopScreen(device, *language ? std::optional<std::string>(language) : std::nullopt);
    Serve();
    ReachTheMenuWithTheTournament();
    EndTheTournament(medal);
    ASSERT_NO_FATAL_FAILURE(WinADailyGame());
    auto* winScreen = Opener().Window();
    ASSERT_NE(winScreen, nullptr);

    // The answer to the game's score ends the tournament; its popup opens on the win screen's windows.
    ASSERT_NO_FATAL_FAILURE(LookAtAndClose(medal, "FinishedTournament-" + shot, "over the win screen"));
    EXPECT_EQ(Ui()->WindowsManager(), Opener().Windows()) << "the popup did not open over the win screen";
    EXPECT_EQ(PopupTop(), winScreen) << "closing the popup did not go back to the win screen";
    EXPECT_FALSE(Wrapper()->NeedShowPopup());
}

INSTANTIATE_TEST_SUITE_P(Looks, FinishedTournamentsApp,
                         ::testing::Values(Look{"phone-portrait", "", true}, Look{"tablet-landscape", "", true},
                                           Look{"phone-portrait", "de", true}, Look{"tablet-landscape", "de", false},
                                           Look{"phone-portrait", "", false}),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             return name + std::get<1>(info.param) + (std::get<2>(info.param) ? "Medal" : "NextTime");
                         });

}  // namespace
}  // namespace Harrowdeck::App
