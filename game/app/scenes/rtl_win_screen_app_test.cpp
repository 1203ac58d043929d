// The win screen of the app started in Arabic, in the classic loop and in the
// new loop's high-score mode: it comes in mirrored, and each screen is written
// out for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/testing/win_app.h"

namespace Harrowdeck::App {
namespace {

struct Loop {
    const char* name;
    const char* group;  // the new loop's A/B group
};

class RtlWinScreenApp : public Testing::WinApp, public ::testing::WithParamInterface<Loop> {
protected:
    void SetUp() override {
        WinApp::SetUp();
        UseNewLoopScreen("phone-portrait", "ar");
        Settings.AbGroups = {{"ab_newloop", GetParam().group}};
    }
};

TEST_P(RtlWinScreenApp, TheWinScreenComesInMirrored) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    SolveTable();
    auto& window = EnteredWindow();
    pump.StepFor(0.6);
    // The screen mirrors its own parts: the way to the menu, left of a new game in English, is on the right.
    auto centre = [&](const char* part) {
        auto* rect = Engine::FindPart<Engine::UI::RectTransform>(window, part);
        EXPECT_NE(rect, nullptr) << part;
        if (!rect) return 0.0f;
        const auto c = rect->GetWorldCorners();
        return (c[0].x + c[2].x) / 2;
    };
    EXPECT_GT(centre("MainButton"), centre("NewGameButton")) << "the win screen does not read from the right";
    Shoot(std::string("RtlWinScreen-phone-ar-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Loops, RtlWinScreenApp,
                         ::testing::Values(Loop{"classic", "ab_newloop_off"}, Loop{"newloop", "ab_newloop_on"}),
                         [](const ::testing::TestParamInfo<Loop>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Harrowdeck::App
