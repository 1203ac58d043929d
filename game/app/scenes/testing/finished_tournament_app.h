#pragma once
// App tests of a tournament that ends: the Winter Cup's service answers from
// a chosen moment on that it is over, and the popup that closes it comes in
// (the medals popup when the player won a medal, the next-time popup
// otherwise). Helpers wait for that popup on top of the module's windows,
// check that its card stands inside the safe area with its texts inside it,
// and tap its button.
//
//   class MyTest : public Testing::FinishedTournamentApp {};
//   TEST_F(MyTest, X) { ...; EndTheTournament(true); ...; LookAtAndClose(true, "shot"); }

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/tournaments_app.h"
#include "game/session/core/games_manager.h"
#include "sdk/core/project_context.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_with_awards.h"
#include "sdk/tournaments/ui/finished/tournaments_next_time_pop_up_vc.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App::Testing {

class FinishedTournamentApp : public TournamentsApp {
protected:
    // From the next answer on, the Winter Cup is over: no current tournament
    // and its result, with a gold medal for the player when `medal`.
    void EndTheTournament(bool medal) {
        auto result = WinterCup("tournament-winter-1", 0);
        result.Status = "done";
        result.InfoOptionalField.at(0).EndTime = std::time(nullptr) - 60;
        if (medal)
            result.Achievements = {{"gold", WinterCupGoldMedal, "total_score", "gold", false, std::time(nullptr) - 30}};
        tournaments.SetResult(result);
        tournaments.SetTournament(std::nullopt);
    }
    // Wins a daily game; the module sends its score and gets the answer.
    void WinADailyGame() {
        auto games = Quillfern::Core::ProjectContext::GetInstance<Session::GamesManager>();
        ASSERT_NE(games, nullptr);
        games->StartDaily({{2026, 3, 7}, false}, "test");
        ASSERT_TRUE(pump.StepUntil([&] { return Scene() && Scene()->GameController() && Scene()->Game(); }, 600))
            << "no daily table";
        Settle();
        SolveTable();
        EnteredWindow();
    }
    // The top of the windows the module's windows open in now.
    static Quillfern::UI::IWindowController* PopupTop() { return ModuleTop(); }
    // Frames until the popup is on top (at most `frames`), then its entrance.
    template <typename Popup>
    Popup* WaitForPopup(int frames = 900) {
        Popup* popup = nullptr;
        pump.StepUntil(
            [&] {
                popup = dynamic_cast<Popup*>(PopupTop());
                return popup != nullptr;
            },
            frames);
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

    // Waits for the finished popup (the medals one when `medal`), shoots it as
    // `shot`, checks its card and taps its one button, which closes it and
    // with it the tournament. `where` names the screen below it, for messages.
    void LookAtAndClose(bool medal, const std::string& shot, const char* where, int frames = 900) {
        namespace QT = Quillfern::Tournaments;
        Quillfern::UI::AbstractWindowViewController* popup = nullptr;
        if (medal) {
            auto* medals = WaitForPopup<QT::TournamentsFinishedWithMedals>(frames);
            ASSERT_NE(medals, nullptr) << "no medals popup " << where;
            Shoot(shot);
            ExpectCardInPlace(*medals, {"Title", "Description", "OkText"});
            popup = medals;
        } else {
            auto* nextTime = WaitForPopup<QT::TournamentsNextTimePopUpVc>(frames);
            ASSERT_NE(nextTime, nullptr) << "no next-time popup " << where;
            Shoot(shot);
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
};

}  // namespace Harrowdeck::App::Testing
