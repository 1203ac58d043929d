// The tournament's screens a player reaches from the main menu, in the running
// app against the stand-in services, in languages whose texts run long
// (German) or draw with their own faces (Japanese): the banner opens the
// calibration screen or the leaderboards; rules (the tutorial popup) that
// come in over them on a first visit are stepped through by their button, which
// closes them on the last page. Each screen
// and popup is looked at, and its card stands inside the safe area.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/adapters/tournaments/tournaments_menu_banner.h"
#include "game/app/scenes/testing/tournaments_screens_app.h"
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

class TournamentsScreensLanguagesApp : public Testing::TournamentsScreensApp,
                                       public ::testing::WithParamInterface<Look> {};
class TournamentsScreensLanguagesCountdown : public Testing::TournamentsScreensApp,
                                             public ::testing::WithParamInterface<const char*> {};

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
        // A first visit brings the rules in over the calibration screen.
        if (auto* first = dynamic_cast<QT::TournamentsTutorialPopUpVc*>(Top()))
            StepThroughTheRules(*first, shot + "-first");
        pump.StepFor(1.0);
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

// The banner's countdown takes its unit letters from the tournament's bundle:
// in Russian and Arabic they are the language's own, not the English "d" and
// "h" beside the language's digits.
TEST_P(TournamentsScreensLanguagesCountdown, TheBannersCountdownReadsInTheLanguagesUnits) {
    const std::string language = GetParam();
    UseNewLoopScreen("phone-portrait", language);
    Serve(0);
    ReachTheBanner();
    const auto timerText = [] {
        const auto* timer = Engine::FindPart<Engine::UI::Text>(Banner()->View()->GetTransform(), "Timer");
        return timer != nullptr ? timer->GetText() : std::string();
    };
    ASSERT_TRUE(pump.StepUntil([&] { return !timerText().empty(); }, 300)) << "the banner shows no countdown";
    const auto text = timerText();
    Shoot("TournamentsBannerCountdown-" + language);
    EXPECT_EQ(
        std::count_if(text.begin(), text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }),
        0)
        << text;
    // Russian: the day's unit (the fixture's tournament runs for days).
    if (language == "ru") EXPECT_NE(text.find("\u0434"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Languages, TournamentsScreensLanguagesCountdown, ::testing::Values("ru", "ar"),
                         [](const auto& info) { return std::string(info.param); });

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
