// The main menu in the whole app, driven by injected pointer events: the
// menu scene opens the main menu, its new-game button deals a table in the
// game scene, and the way back (what the game screen's back button calls)
// lands on the main menu again.

#include <gtest/gtest.h>

#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;

class MainMenuAppTest : public Testing::TableApp {
protected:
    // Back to the menu as the table leaves it, then frames until the main menu is on screen.
    void BackToMenu() {
        auto navigator = ProjectContext::GetInstance<Session::IMenuNavigator>();
        ASSERT_NE(navigator, nullptr) << "no way back to the menu is bound";
        navigator->GoToMenu(std::nullopt, "game_screen");
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600)) << "the main menu did not come back";
        pump.StepFor(0.6);
    }
    // The app at its main menu: a first launch plays the tutorial, and once it is done the menu is
    // where the app goes.
    void StartAtMainMenu() {
        StartAtMenu();
        if (GameSceneContext::Current() != nullptr) {
            ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
            BackToMenu();
        }
        ASSERT_NE(MainMenu(), nullptr);
    }
};

TEST_F(MainMenuAppTest, StartsAtTheMenuDealsANewGameByATapAndComesBack) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    EXPECT_TRUE(HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene));
    auto* title = Engine::FindPart<Engine::UI::Text>(*MainMenu(), "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Solitaire");

    TapUi(*MainMenuPart("NewGameButton"));
    ASSERT_TRUE(pump.StepUntil([] { return GameSceneContext::Current() != nullptr; }, 600))
        << "the new-game button did not open the table";
    Settle();
    EXPECT_TRUE(Scene()->Error().empty()) << Scene()->Error();
    EXPECT_EQ(Table().Table().Cards().size(), 52u);
    ExpectViewsAgreeWithModel();

    BackToMenu();
    EXPECT_TRUE(HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene));
    EXPECT_EQ(ProjectContextHarrowdeck::Instance()->CurrentUIPlacement, "game_screen");
}

TEST_F(MainMenuAppTest, TheMenuOpensSettingsAndTheMeHubAndComesBackToTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    auto& windows = *MenuSceneContext::Current()->Windows();
    auto topId = [&windows] { return windows.GetTop() ? windows.GetTop()->ScreenId() : ""; };
    auto partOfTop = [&windows](const char* name) -> Engine::UI::RectTransform* {
        auto* top = dynamic_cast<Engine::Component*>(windows.GetTop());
        auto* part = top ? Engine::FindDescendant(top->GetTransform(), name) : nullptr;
        return part && part->GetGameObject().ActiveInHierarchy() ? static_cast<Engine::UI::RectTransform*>(part)
                                                                 : nullptr;
    };

    // Settings: from the menu's settings button (or its scene hook where the Me tab replaces it).
    if (auto* button = MainMenuPart("SettingsButton"); button && button->GetGameObject().ActiveInHierarchy()) {
        TapUi(*button);
    } else {
        MenuSceneContext::Current()->OpenSettings();
    }
    pump.StepFor(0.8);
    ASSERT_EQ(topId(), "settings");
    ASSERT_NE(partOfTop("CloseButton"), nullptr);
    TapUi(*partOfTop("CloseButton"));
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 120)) << "closing settings shows the menu";

    // The Me hub: its tab when the bar has it, else the scene hook the tab calls.
    if (auto* me = MainMenuPart("tab_bar_me"); me && me->GetGameObject().ActiveInHierarchy()) {
        TapUi(*me);
    } else {
        MenuSceneContext::Current()->OpenMe();
    }
    pump.StepFor(0.8);
    ASSERT_EQ(topId(), "me");
    windows.BackKey();
    pump.StepFor(0.8);
    EXPECT_NE(topId(), "me");
}

}  // namespace
}  // namespace Harrowdeck::App
