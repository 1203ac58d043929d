// A tournament that ends while the player plays, in the running app against
// the stand-in tournament and content services: the player wins a daily game,
// the service answers that the Winter Cup is over, and back on the main menu
// the popup that closes it comes in (the medals popup when a medal was won,
// the next-time popup otherwise). Each popup stands inside the safe area, its
// texts inside its card, and its button closes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/tournaments_app.h"
#include "game/session/core/games_manager.h"
#include "sdk/core/project_context.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_with_awards.h"
#include "sdk/tournaments/ui/finished/tournaments_next_time_pop_up_vc.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
namespace QT = Quillfern::Tournaments;

// A device, a language (empty: the default) and whether the player won a medal.
using Look = std::tuple<const char*, const char*, bool>;

class FinishedTournamentsApp : public Testing::TournamentsApp, public ::testing::WithParamInterface<Look> {
protected:
    // From the next answer on, the Winter Cup is over: no current tournament
    // and its result, with a gold medal for the player when `medal`.
    void EndTheTournament(bool medal) {
        auto result = Testing::WinterCup("tournament-winter-1", 0);
        result.Status = "done";
        result.Info->EndTime = std::time(nullptr) - 60;
        if (medal) result.Achievements = {{"gold", 3001, "total_score", "gold", false, std::time(nullptr) - 30}};
        tournaments.SetResult(result);
        tournaments.SetTournament(std::nullopt);
    }
    // Wins a daily game; the module sends its score and gets the answer.
    void WinADailyGame() {
        auto games = ProjectContext::GetInstance<Session::GamesManager>();
        ASSERT_NE(games, nullptr);
        games->StartDaily({{2026, 3, 7}, false}, "test");
        ASSERT_TRUE(pump.StepUntil([&] { return Scene() && Scene()->GameController() && Scene()->Game(); }, 600))
            << "no daily table";
        Settle();
        SolveTable();
        EnteredWindow();
    }
    static Quillfern::UI::IWindowController* PopupTop() {
        auto* windows = Ui() ? Ui()->WindowsManager() : nullptr;
        return windows ? windows->GetTop() : nullptr;
    }
    template <typename Popup>
    Popup* WaitForPopup() {
        Popup* popup = nullptr;
        pump.StepUntil(
            [&] {
                popup = dynamic_cast<Popup*>(PopupTop());
                return popup != nullptr;
            },
            900);
        // Its entrance.
        pump.StepFor(1.5);
        return popup;
    }

    // The part's world corners.
    static std::array<Engine::Vector3, 4> CornersOf(const Engine::Component& owner, const char* part) {
        auto* rect = Engine::FindPart<Engine::UI::RectTransform>(owner, part);
        EXPECT_NE(rect, nullptr) << part;
        return rect ? rect->GetWorldCorners() : std::array<Engine::Vector3, 4>{};
    }
    // The popup's card inside the safe area, and each named text inside the
    // card with its lines inside its own box.
    static void ExpectCardInPlace(const Engine::Component& popup, std::initializer_list<const char*> texts) {
        const auto card = CornersOf(popup, "Content");
        const auto safe = Engine::Screen::SafeArea();
        EXPECT_GE(card[0].x, safe.x - 0.5f) << "the card runs off the left of the safe area";
        EXPECT_LE(card[2].x, safe.XMax() + 0.5f) << "the card runs off the right of the safe area";
        EXPECT_GE(card[0].y, safe.y - 0.5f) << "the card runs below the safe area";
        EXPECT_LE(card[2].y, safe.YMax() + 0.5f) << "the card runs above the safe area";
        for (const char* name : texts) {
            SCOPED_TRACE(name);
            auto* text = Engine::FindPart<Engine::UI::Text>(popup, name);
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->GetText().empty()) << "no text";
            const auto box = CornersOf(popup, name);
            EXPECT_GE(box[0].x, card[0].x - 0.5f);
            EXPECT_LE(box[2].x, card[2].x + 0.5f);
            EXPECT_GE(box[0].y, card[0].y - 0.5f);
            EXPECT_LE(box[2].y, card[2].y + 0.5f);
            // The lines as laid out fit the box (a long word or language must wrap, not overflow).
            const auto size = static_cast<Engine::UI::RectTransform&>(text->GetTransform()).Size();
            EXPECT_LE(text->PreferredHeight(), size.y + 0.5f) << "\"" << text->GetText() << "\" is taller than its box";
        }
    }
};

TEST_P(FinishedTournamentsApp, TheTournamentsEndComesInOnTheMainMenuAndItsButtonClosesIt) {
    const auto [device, language, medal] = GetParam();
    const std::string shot =
        std::string(device) + (*language ? std::string("-") + language : "") + (medal ? "-medal" : "-nexttime");
    UseNewLoopScreen(device, *language ? std::optional<std::string>(language) : std::nullopt);
    Serve();
    ReachTheMenuWithTheTournament();
    EndTheTournament(medal);
    ASSERT_NO_FATAL_FAILURE(WinADailyGame());

    // The answer to the game's score ends the tournament; its popup waits for the main menu.
    pump.StepFor(2.0);
    ASSERT_NO_FATAL_FAILURE(BackToMenu());
    // The menu's own request for it can come while the menu is still coming in; the
    // next request (a screen's) shows it.
    pump.StepFor(2.0);
    Wrapper()->ShowPendingPopUp();
    Quillfern::UI::AbstractWindowViewController* popup = nullptr;
    if (medal) {
        auto* medals = WaitForPopup<QT::TournamentsFinishedWithMedals>();
        ASSERT_NE(medals, nullptr) << "no medals popup on the main menu";
        Shoot("FinishedTournament-" + shot);
        ExpectCardInPlace(*medals, {"Title", "Description", "OkText"});
        popup = medals;
    } else {
        auto* nextTime = WaitForPopup<QT::TournamentsNextTimePopUpVc>();
        ASSERT_NE(nextTime, nullptr) << "no next-time popup on the main menu";
        Shoot("FinishedTournament-" + shot);
        ExpectCardInPlace(*nextTime, {"Title", "Description", "Label"});
        popup = nextTime;
    }

    // One page, so its one button closes it; the tournament is then over for the app.
    TapUi(*Engine::FindPart<Engine::UI::RectTransform>(*popup, medal ? "ActiveButton" : "ActionButton"));
    ASSERT_TRUE(pump.StepUntil([&] { return PopupTop() != popup; }, 300)) << "the button did not close the popup";
    pump.StepFor(0.5);
    EXPECT_FALSE(Wrapper()->HasActiveAndVisibleTournament());
    EXPECT_EQ(Wrapper()->TournamentsController()->CurrentTournament(), nullptr) << "the ended tournament stays";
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
