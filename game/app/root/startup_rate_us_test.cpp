// The rate prompt in the whole app, driven by injected pointer events: won
// games count towards it, and at the configured win its star window opens
// over the win screen; the close button gives the win screen back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/net/network_reachability.h"
#include "game/app/root/root_rate_us.h"
#include "game/app/scenes/testing/win_app.h"
#include "game/rules/model/tutorial_provider.h"
#include "sdk/core/project_context.h"
#include "sdk/native/rateus/rate_us_logic_controller.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
using Quillfern::RateUs::RateUsFilteredWindowController;

class RatePromptApp : public Testing::WinApp {
protected:
    void SetUp() override {
        WinApp::SetUp();
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
        // The prompt's own star window at the second win, with no quiet periods.
        Settings.Config = {{"rate_us_custom_ui", 2},
                           {"rate_us_impression", "2"},
                           {"rate_us_days_after_rate", 0},
                           {"rate_us_days_after_crash", 0},
                           {"rate_us_days_after_anr", 0}};
        // The prompt asks only with a network.
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        Engine::NetworkReachability::SetOverride(std::nullopt);
        WinApp::TearDown();
    }
    static RatePrompt& Prompt() { return *ProjectContext::GetInstance<RatePrompt>(); }
    // From the main menu: a new game, played to a win; waits for its win screen's entrance.
    Menus::WinScreenVcBase& NewGameWon() {
        NewGameFromTheMenu();
        SolveTable();
        auto& window = EnteredWindow();
        pump.StepFor(1);
        return window;
    }
    RateUsFilteredWindowController* RateWindow() const {
        return Opener().Windows()->GetController<RateUsFilteredWindowController>();
    }
    bool RateWindowOpen() const { return Opener().Windows()->IsOpened<RateUsFilteredWindowController>(); }
    void WinTwiceAndLookAt(const std::string& shot) {
        StartAtMenuPastTheTutorial();
        ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishVariables2Tutorial();
        ASSERT_TRUE(Prompt().IsInitialized());

        auto& first = NewGameWon();
        EXPECT_EQ(Prompt().Logic()->SuccessCounter(), 1);
        EXPECT_FALSE(RateWindowOpen()) << "the first win is before the configured one";
        Press(first, "MainButton");
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600));
        pump.StepFor(0.6);

        NewGameWon();
        EXPECT_EQ(Prompt().Logic()->SuccessCounter(), 2);
        // The prompt's record is kept in the app's data folder.
        EXPECT_TRUE(std::filesystem::exists(Folder / "data/save/ops/com.quillfern.rateus"));
        ASSERT_TRUE(pump.StepUntil([&] { return RateWindowOpen(); }, 300)) << "no rate window at the second win";
        pump.StepFor(0.6);
        EXPECT_EQ(Opener().Windows()->GetTop(), RateWindow()) << "the rate window is not on top";
        Shoot(shot);
    }
};

TEST_F(RatePromptApp, TheSecondWinOpensTheStarWindowOverTheWinScreenAndCloseGivesItBack) {
    WinTwiceAndLookAt("RateUs-phone-en");
    auto* window = RateWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetView(), nullptr);
    auto* close = Engine::FindDescendant(window->GetView()->GetTransform(), "Close");
    ASSERT_NE(close, nullptr);
    TapUi(static_cast<Engine::UI::RectTransform&>(*close));
    pump.StepFor(0.6);
    EXPECT_FALSE(RateWindowOpen()) << "the close button left the rate window open";
    EXPECT_EQ(Opener().Windows()->GetTop(), Opener().Window()) << "the win screen did not come back on top";
}

TEST_F(RatePromptApp, OnATabletInLandscapeTheStarWindowSitsOverTheWinScreen) {
    UseProfile("tablet-landscape");
    Resize(Engine::Screen::Width(), Engine::Screen::Height());
    WinTwiceAndLookAt("RateUs-tablet-landscape-en");
}

}  // namespace
}  // namespace Harrowdeck::App
