// The main menu in the whole app, driven by injected pointer events: the
// menu scene opens the main menu, its new-game button deals a table in the
// game scene, and the way back (what the game screen's back button calls)
// lands on the main menu again.

#include <gtest/gtest.h>

#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/testing/table_app.h"

namespace Harrowdeck::App {
namespace {

using MainMenuAppTest = Testing::TableApp;

TEST_F(MainMenuAppTest, StartsAtTheMenuDealsANewGameByATapAndComesBack) {
    // The first launch plays the tutorial; once it is done, the menu is where the app goes.
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    EXPECT_TRUE(HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene));
    auto* title = Engine::FindPart<Engine::UI::Text>(*MainMenu(), "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Solitaire");

    NewGameFromTheMenu();
    EXPECT_TRUE(Scene()->Error().empty()) << Scene()->Error();
    EXPECT_EQ(Table().Table().Cards().size(), 52u);
    ExpectViewsAgreeWithModel();

    BackToMenu();
    EXPECT_TRUE(HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene));
    EXPECT_EQ(ProjectContextHarrowdeck::Instance()->CurrentUIPlacement, "game_screen");
}

}  // namespace
}  // namespace Harrowdeck::App
