#pragma once
// The whole app for tests that win games: the open table is laid out as a
// won position and one tap on its last open ten lets auto-solve end the
// game; the win screen then comes in over the table. Helpers read and press
// the parts of the app's windows by injected pointer events.

#include <filesystem>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/screen/game_screen_vc.h"

namespace Harrowdeck::App::Testing {

class WinApp : public TableApp {
protected:
    // Lays a won position on the open table and taps its last open ten; waits for the win screen.
    // A won high-score stage has none: the run goes on to its next stage, which is then ended
    // (see EndTheRun) for the run's end screen.
    void SolveTable() {
        if (Game().GameMode == Core::GameMode::HighScore) {
            WinTheStage();
            EndTheRun();
        } else {
            WinTheTable();
        }
        EXPECT_TRUE(pump.StepUntil([&] { return Opener().Window() != nullptr; }, 1200)) << "no win screen came in";
    }
    // Lays a won position on the open table and taps its last open ten: auto-solve ends the game.
    void WinTheTable() {
        LayOutWonPosition(Game());
        for (Core::ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
        EXPECT_TRUE(Scene()->CoreGameController()->CheckAutoSolve(true));
        Table().Table().PlaceCards();
        const Core::Card* ten = Game().Tableaux()[0]->TopCard();
        Tap(Table().Table().ColumnViewOf(Game().Tableaux()[0])->GetCardPosition(*ten));
        AutoSolveIfStillOpen();
    }
    // Wins the open high-score stage and runs frames until the next stage's table is dealt and
    // at rest; no win screen comes in between.
    void WinTheStage() {
        WinTheTable();
        ASSERT_TRUE(pump.StepUntil([&] { return Game().Result == Core::GameResult::Won; }, 1200)) << "not won";
        bool screenSeen = false;
        ASSERT_TRUE(pump.StepUntil(
            [&] {
                if (auto* scene = Scene(); scene && scene->GetComponent<WinScreenOpener>() && Opener().Window())
                    screenSeen = true;
                return Scene() && Scene()->Game() && Scene()->Game()->State() != Core::GameState::Finished &&
                       Scene()->Running();
            },
            1800))
            << "the next stage's table was not dealt";
        EXPECT_FALSE(screenSeen) << "a win screen came in after a won stage";
        Settle();
    }
    // Ends the high-score run on its open stage as the table does when no move is left and no
    // joker can come: the stage animation leads to the run's end screen.
    void EndTheRun() {
        Game().Stats.JokersCount = 99;
        auto* screen = GameSceneUi::Current() ? GameSceneUi::Current()->GameScreen() : nullptr;
        ASSERT_NE(screen, nullptr);
        screen->hooks.OpenNoMovesPopup(GameScreen::GameScreenVc::ScreenIdDefault);
    }
    // Waits until the win screen's entrance has ended.
    Menus::WinScreenVcBase& EnteredWindow() {
        EXPECT_TRUE(pump.StepUntil([&] { return Opener().Window() && !Opener().Window()->IsAnimating(); }, 600));
        return *Opener().Window();
    }
    WinScreenOpener& Opener() const { return *Scene()->GetComponent<WinScreenOpener>(); }

    static std::string TextOf(const Engine::Component& window, const char* part) {
        auto* text = Engine::FindPart<Engine::UI::Text>(window, part);
        return text ? text->GetText() : "<missing " + std::string(part) + ">";
    }
    // The caption of a button part.
    static std::string CaptionOf(const Engine::Component& window, const char* button) {
        auto* rect = Engine::FindPart<Engine::UI::RectTransform>(window, button);
        return rect ? TextOf(*rect, "Text") : "<missing " + std::string(button) + ">";
    }
    // A tap on the centre of a window's part.
    void Press(const Engine::Component& owner, const char* part) {
        auto* rect = Engine::FindPart<Engine::UI::RectTransform>(owner, part);
        ASSERT_NE(rect, nullptr) << part;
        TapUi(*rect);
    }
};

}  // namespace Harrowdeck::App::Testing
