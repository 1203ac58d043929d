// The Me tab of the new loop's main menu in the running app: the hub's
// "How to play" entry plays the tutorial game.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/tabbar/me_tab_badge.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/claim_award_model.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/me/me_window_controls.h"
#include "sdk/ui/me/me_window_settings.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::UI::TabBarButtonType;

// Runs once per device name: the parameter picks the screen in SetUp and later keeps the two runs'
// screenshots apart. The lookups are static so that captureless lambdas can call them while
// polling.
class MeTabApp : public Testing::TableApp, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TableApp::SetUp();
        // The new loop's main menu carries the tab bar with the Me tab.
        UseNewLoopScreen(GetParam());
    }
    // Gives null when there is no main menu or no active Me tab in it. The pointer is borrowed
    // from the menu, so the test looks the tab up afresh before tapping.
    static Menus::MenuTabBarButton* MeTab() {
        if (!MainMenu()) return nullptr;
        for (const auto& tab : MainMenu()->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>())
            if (tab->Type == TabBarButtonType::Me && tab->GetGameObject().ActiveInHierarchy()) return tab.get();
        return nullptr;
    }
    static Quillfern::UI::IWindowController* MenuTop() {
        auto* scene = MenuSceneContext::Current();
        return scene && scene->MenuWindows() ? scene->MenuWindows()->GetTop() : nullptr;
    }
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper,
    // hence the ASSERT_NO_FATAL_FAILURE around its call in the test.
    void AtTheMainMenu() {
        StartAtMenuPastTheTutorial();
        ASSERT_NE(MainMenu(), nullptr);
        pump.StepFor(0.6);
        ASSERT_NE(MeTab(), nullptr) << "no Me tab on the main menu";
    }
};

TEST_P(MeTabApp, HowToPlayInTheHubPlaysTheTutorialGame) {
    ASSERT_NO_FATAL_FAILURE(AtTheMainMenu());
    TapUi(MeTab()->RectTransform());
    ASSERT_TRUE(pump.StepUntil([] { return MenuTop() && MenuTop()->ScreenId() == "me"; }, 300)) << "no Me hub";
    pump.StepFor(0.6);
    auto* hub = dynamic_cast<Quillfern::UI::MeWindowController*>(MenuTop());
    ASSERT_NE(hub, nullptr);
    Quillfern::UI::MeWindowControl* entry = nullptr;
    // Matches by localization key, so the title's displayed language doesn't matter. Entries
    // without settings are skipped; with several matches the last would win, and a match whose
    // control isn't spawned leaves null for the assertion below.
    for (const auto& model : hub->Models())
        if (model && model->Settings && model->Settings->LocalizationKeyTitle == "settings_how_to_play")
            entry = model->SpawnedControl;
    ASSERT_NE(entry, nullptr) << "the hub lists no how-to-play entry";
    ASSERT_TRUE(entry->GetGameObject().ActiveInHierarchy());
    TapUi(static_cast<Engine::UI::RectTransform&>(entry->GetTransform()));
    ASSERT_TRUE(pump.StepUntil(
        [] {
            auto* scene = GameSceneContext::Current();
            // The checks run left to right, so polling simply goes on while there is no game scene
            // or no game in it yet.
            return scene && scene->Game() && scene->Game()->Mode() == Core::GameMode::Tutorial;
        },
        600))
        << "how to play started no tutorial game";
    // Needs no null checks, since the wait above ends the test unless a tutorial game exists.
    EXPECT_EQ(GameSceneContext::Current()->Game()->GameStartPlacement, "main_screen_new_game");
    Settle();
    Shoot(std::string("MeHowToPlayTutorial-") + GetParam());
}

// GoogleTest numbers these runs /0 for the phone and /1 for the tablet.
INSTANTIATE_TEST_SUITE_P(Devices, MeTabApp, ::testing::Values("phone-portrait", "tablet-landscape"));

}  // namespace
}  // namespace Harrowdeck::App
