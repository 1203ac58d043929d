#pragma once
// App tests of the tournament's screens a player reaches from the main menu's
// banner: the banner once the carousel shows it, the top of the module's
// windows, looks of a window's parts (inside the safe area, texts that fit
// their boxes), and the rules (the tutorial popup) stepped through by their
// button, which closes them on the last page.
//
//   class MyTest : public Testing::TournamentsScreensApp {};
//   TEST_F(MyTest, X) { UseNewLoopScreen("phone-portrait"); Serve(); ReachTheBanner(); ... }

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/adapters/tournaments/tournaments_menu_banner.h"
#include "game/app/scenes/testing/tournaments_app.h"
#include "sdk/tournaments/ui/banner/tournaments_banner.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App::Testing {

class TournamentsScreensApp : public TournamentsApp {
protected:
    using QTTutorial = Quillfern::Tournaments::TournamentsTutorialPopUpVc;

    static std::shared_ptr<Quillfern::Tournaments::TournamentsBanner> Banner() {
        auto* menu = MenuSceneContext::Current();
        return menu && menu->TournamentsBanner() ? menu->TournamentsBanner()->Banner() : nullptr;
    }
    // The top of the windows the module's windows open in.
    static Quillfern::UI::IWindowController* Top() { return ModuleTop(); }
    // The main menu again once the tournament is in, so that its carousel shows the banner.
    void ReachTheBanner() {
        ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheTournament());
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600));
        ASSERT_TRUE(pump.StepUntil(
            [] {
                const auto banner = Banner();
                return banner && banner->View() && banner->View()->GetGameObject().ActiveInHierarchy();
            },
            300))
            << "no tournaments banner on the main menu";
        pump.StepFor(4.0);
    }
    // The window's part inside the safe area.
    static void ExpectInsideTheSafeArea(const Engine::Component& window, const char* part) {
        auto* rect = Engine::FindPart<Engine::UI::RectTransform>(window, part);
        ASSERT_NE(rect, nullptr) << part;
        const auto c = rect->GetWorldCorners();
        const auto safe = Engine::Screen::SafeArea();
        EXPECT_GE(c[0].x, safe.x - 0.5f) << part;
        EXPECT_LE(c[2].x, safe.XMax() + 0.5f) << part;
        EXPECT_GE(c[0].y, safe.y - 0.5f) << part;
        EXPECT_LE(c[2].y, safe.YMax() + 0.5f) << part;
    }
    // The named label's lines fit its box.
    static void ExpectTextFits(const Engine::Component& window, const char* part) {
        auto* text = Engine::FindPart<Engine::UI::Text>(window, part);
        ASSERT_NE(text, nullptr) << part;
        const auto size = static_cast<Engine::UI::RectTransform&>(text->GetTransform()).Size();
        EXPECT_LE(text->PreferredHeight(), size.y + 0.5f) << part << " \"" << text->GetText() << "\" overflows";
    }
    // Taps the rules' button until they close; shoots the first and the last page.
    void StepThroughTheRules(QTTutorial& rules, const std::string& shot) {
        Shoot(shot + "-rules-first");
        ExpectInsideTheSafeArea(rules, "Content");
        ExpectTextFits(rules, "Title");
        for (int page = 0; page < 8 && Top() == &rules; ++page) {
            TapUi(*Engine::FindPart<Engine::UI::RectTransform>(rules, "ActiveButton"));
            pump.StepFor(1.0);
            if (Top() == &rules) Shoot(shot + "-rules-page" + std::to_string(page + 2));
        }
        EXPECT_NE(Top(), &rules) << "the rules' button did not close them";
    }
};

}  // namespace Harrowdeck::App::Testing
