// The leaderboards' "?" in the running app against the stand-in services: a
// tap on it brings the tournament's rules (the tutorial popup) in over the
// leaderboards, also after the player has seen them once; their button steps
// through them and closes them on the last page, back to the leaderboards.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/testing/tournaments_screens_app.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"

namespace Harrowdeck::App {
namespace {

namespace QT = Quillfern::Tournaments;

class TournamentsRulesApp : public Testing::TournamentsScreensApp,
                            public ::testing::WithParamInterface<Testing::DeviceLanguage> {
protected:
    static QT::TournamentsLeaderboardsScreenController* Board() {
        return dynamic_cast<QT::TournamentsLeaderboardsScreenController*>(Top());
    }
    static QTTutorial* Rules() { return dynamic_cast<QTTutorial*>(Top()); }
};

TEST_P(TournamentsRulesApp, TheLeaderboardsQuestionMarkBringsTheRulesInOverThem) {
    const auto [device, language] = GetParam();
    const std::string shot = std::string("TournamentsRules-") + device + (*language ? std::string("-") + language : "");
    UseNewLoopScreen(device, *language ? std::optional<std::string>(language) : std::nullopt);
    Serve();
    ReachTheBanner();
    TapUi(static_cast<Engine::UI::RectTransform&>(Banner()->View()->GetTransform()));
    ASSERT_TRUE(pump.StepUntil([] { return Rules() != nullptr || Board() != nullptr; }, 300)) << "no leaderboards";
    pump.StepFor(1.5);
    // The rules a first visit brings in by themselves go first.
    if (auto* first = Rules()) StepThroughTheRules(*first, shot + "-first");
    pump.StepFor(1.0);
    auto* board = Board();
    ASSERT_NE(board, nullptr) << "no leaderboards";
    ASSERT_NE(board->GetView(), nullptr);

    auto* info = Engine::FindPart<Engine::UI::RectTransform>(board->GetView()->GetTransform(), "InfoButton");
    ASSERT_NE(info, nullptr);
    TapUi(*info);
    ASSERT_TRUE(pump.StepUntil([] { return Rules() != nullptr; }, 120)) << "the \"?\" brought no rules in";
    pump.StepFor(1.5);
    auto* rules = Rules();
    ASSERT_NE(rules, nullptr) << "the rules went away by themselves";
    // They draw over the leaderboards: the rules' shade dims the leaderboards' white header.
    Shoot(shot + "-over-leaderboards");
    pump.Step(Frame);
    const auto frame = driver->Frames().Capture();
    ASSERT_NE(frame, nullptr);
    const auto safe = Engine::Screen::SafeArea();
    const auto header =
        frame->GetPixel(static_cast<int>(safe.x + 8), frame->Height() - 1 - static_cast<int>(safe.YMax() - 8));
    EXPECT_LT(std::max({header.r, header.g, header.b}), 180)
        << "the leaderboards draw over the rules (header pixel " << int(header.r) << "," << int(header.g) << ","
        << int(header.b) << ")";
    StepThroughTheRules(*rules, shot);
    pump.StepFor(0.5);
    EXPECT_EQ(Board(), board) << "closing the rules did not go back to the leaderboards";
}

INSTANTIATE_TEST_SUITE_P(Looks, TournamentsRulesApp, Testing::PhoneTabletAndGerman(), Testing::DeviceLanguageName);

}  // namespace
}  // namespace Harrowdeck::App
