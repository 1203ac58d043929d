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
};

TEST_F(MainMenuAppTest, StartsAtTheMenuDealsANewGameByATapAndComesBack) {
    // The first launch plays the tutorial; once it is done, the menu is where the app goes.
    StartAtMenu();
    if (GameSceneContext::Current() != nullptr) {
        ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
        BackToMenu();
    }
    ASSERT_NE(MainMenu(), nullptr);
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

}  // namespace
}  // namespace Harrowdeck::App
