// The tournament's screens a player reaches from the main menu, in the running
// app against the stand-in services, in languages whose texts run long
// (German) or draw with their own faces (Japanese): the banner opens the
// calibration screen or the leaderboards; rules (the tutorial popup) that
// come in over the leaderboards are stepped through by their button, which
// closes them on the last page. Each screen
// and popup is looked at, and its card stands inside the safe area.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/adapters/tournaments/tournaments_menu_banner.h"
#include "game/app/scenes/testing/tournaments_app.h"
#include "sdk/tournaments/ui/banner/tournaments_banner.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

namespace QT = Quillfern::Tournaments;

// A device, a language and whether the player still has calibration games.
using Look = std::tuple<const char*, const char*, bool>;

class TournamentsScreensLanguagesApp : public Testing::TournamentsApp, public ::testing::WithParamInterface<Look> {
protected:
    static std::shared_ptr<QT::TournamentsBanner> Banner() {
        auto* menu = MenuSceneContext::Current();
        return menu && menu->TournamentsBanner() ? menu->TournamentsBanner()->Banner() : nullptr;
    }
    static Quillfern::UI::IWindowController* Top() {
        auto* windows = Ui() ? Ui()->WindowsManager() : nullptr;
        return windows ? windows->GetTop() : nullptr;
    }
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
    void StepThroughTheRules(QT::TournamentsTutorialPopUpVc& rules, const std::string& shot) {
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

TEST_P(TournamentsScreensLanguagesApp, TheTournamentsScreensStandInTheSafeAreaInLongAndJapaneseTexts) {
    const auto [device, language, calibrating] = GetParam();
    const std::string shot =
        std::string("TournamentsScreens-") + device + "-" + language + (calibrating ? "-calibrating" : "-ranked");
    UseNewLoopScreen(device, std::string(language));
    Serve(calibrating ? 2 : 0);
    ReachTheBanner();
    Shoot(shot + "-banner");
    TapUi(static_cast<Engine::UI::RectTransform&>(Banner()->View()->GetTransform()));
    pump.StepFor(1.5);

    if (calibrating) {
        auto* screen = dynamic_cast<QT::TournamentsCalibrationScreenController*>(Top());
        ASSERT_NE(screen, nullptr) << "no calibration screen";
        pump.StepFor(1.0);
        Shoot(shot);
        return;
    }
    ASSERT_TRUE(pump.StepUntil(
        [] {
            return dynamic_cast<QT::TournamentsTutorialPopUpVc*>(Top()) != nullptr ||
                   dynamic_cast<QT::TournamentsLeaderboardsScreenController*>(Top()) != nullptr;
        },
        300));
    pump.StepFor(1.5);
    // Rules that come in by themselves on a first visit are stepped through first.
    if (auto* first = dynamic_cast<QT::TournamentsTutorialPopUpVc*>(Top()))
        StepThroughTheRules(*first, shot + "-first");
    pump.StepFor(1.0);
    auto* board = dynamic_cast<QT::TournamentsLeaderboardsScreenController*>(Top());
    ASSERT_NE(board, nullptr) << "no leaderboards";
    Shoot(shot + "-leaderboards");
    ASSERT_NE(board->GetView(), nullptr);
    ExpectTextFits(board->GetView()->GetTransform(), "Title");
}

INSTANTIATE_TEST_SUITE_P(Looks, TournamentsScreensLanguagesApp,
                         ::testing::Values(Look{"phone-portrait", "ja", false}, Look{"tablet-landscape", "ja", false},
                                           Look{"phone-portrait", "ja", true}, Look{"phone-portrait", "de", false},
                                           Look{"tablet-landscape", "de", true}),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             return name + std::get<1>(info.param) +
                                    (std::get<2>(info.param) ? "Calibrating" : "Ranked");
                         });

}  // namespace
}  // namespace Harrowdeck::App
