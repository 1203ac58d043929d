// The tournament on the win screen of the running app, against the stand-in
// tournament and content services: a won daily game during a running
// tournament shows the tournament band with the module's widget, which has
// the tournament's data and a face.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/testing/tournaments_app.h"
#include "game/menus/win/win_screen_tournaments.h"
#include "game/session/core/games_manager.h"
#include "sdk/core/project_context.h"
#include "sdk/tournaments/ui/widget/tournaments_widget_controller.h"

namespace Harrowdeck::App {
namespace {

using Menus::WinScreenTournaments;
using Quillfern::Core::ProjectContext;
namespace QT = Quillfern::Tournaments;

class WinTournamentsApp : public Testing::TournamentsApp {
protected:
    // Wins a daily game; its win screen once its entrance and popups are over.
    Menus::WinScreenVcBase& WinADailyGame() {
        auto games = ProjectContext::GetInstance<Session::GamesManager>();
        EXPECT_NE(games, nullptr);
        games->StartDaily({{2026, 3, 7}, false}, "test");
        EXPECT_TRUE(pump.StepUntil([&] { return Scene() && Scene()->GameController() && Scene()->Game(); }, 600))
            << "no daily table";
        Settle();
        EXPECT_EQ(Game().GameMode, Core::GameMode::DailyChallenge);
        SolveTable();
        auto& window = EnteredWindow();
        pump.StepFor(4);
        return window;
    }
};

TEST_F(WinTournamentsApp, AWonGameInARunningTournamentShowsTheWidget) {
    UseNewLoopScreen("phone-portrait");
    Serve();
    ReachTheMenuWithTheTournament();
    auto& window = WinADailyGame();

    // The band and, in its slot, the module's widget, both on screen.
    auto* band = Engine::FindPartObject(window, WinScreenTournaments::RootName);
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->ActiveInHierarchy()) << "the tournament band stays hidden";
    auto* slot = Engine::FindPartObject(window, WinScreenTournaments::SlotName);
    ASSERT_NE(slot, nullptr);
    const auto widget = slot->GetComponentInChildren<QT::TournamentsWidgetController>();
    ASSERT_NE(widget, nullptr) << "no tournament widget under the slot";
    EXPECT_TRUE(widget->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(widget->IsLoadedDataTournament()) << "the widget did not get the tournament's data";
    EXPECT_NE(widget->ActiveFace(), nullptr) << "the widget shows no face";
    Shoot("WinTournaments-daily-phoneportrait");

    // The widget stands on the screen, above the ways on.
    const auto cornersOf = [](const Engine::GameObject& object) {
        return static_cast<const Engine::UI::RectTransform&>(object.GetTransform()).GetWorldCorners();
    };
    const auto w = cornersOf(widget->GetGameObject());
    EXPECT_GE(w[0].x, -0.5f) << "the widget runs off the left edge";
    EXPECT_LE(w[2].x, static_cast<float>(Engine::Screen::Width()) + 0.5f) << "the widget runs off the right edge";
    auto* buttons = Engine::FindPartObject(window, "Buttons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_GE(w[0].y, cornersOf(*buttons)[2].y) << "the widget covers the buttons below it";
}

}  // namespace
}  // namespace Harrowdeck::App
